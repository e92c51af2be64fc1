/*
 * Turns one board's events into messages on the in-process bus, so that two boards in the same
 * game can follow each other without a server. Each send packs its arguments into dictionaries and
 * arrays of boxed values and hands them to `post`; the single-item pack, unpack and remove calls
 * wrap their item in a list and go through the list version. The class keeps no battle state here,
 * so the order of messages is simply the order of the calls. Apart from the skill sends, which may
 * stay silent, every send posts one message, even for a null or empty list.
 */
#include "Classes/Components/GameWorld/LocalBattleRequest.h"

#include "Classes/Entities/GameEntity.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Cast.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

// "Target" of a skill that acts only on its user's own board.
constexpr int kSkillTargetSelf = 2;

engine::Integer* boxed(int value) { return engine::Integer::create(value); }

// The flag is fixed to true, so an end message can only announce a win; no loss is ever sent from
// here.
engine::Dictionary* winner() {
  auto* data = engine::Dictionary::create();
  data->setObject(engine::Bool::create(true), "IsWinner");
  return data;
}

// An entity's cell, functional and category, with its id under the given key.
engine::Dictionary* describe(const char* idKey, int id, int column, int row, int category, int functionalId) {
  // The arguments are all plain ints, so a swapped pair still compiles: the order is id, column,
  // row, category, functionalId, although functionalId is stored before category.
  auto* entity = engine::Dictionary::create();
  entity->setObject(boxed(id), idKey);
  entity->setObject(boxed(column), "column");
  entity->setObject(boxed(row), "row");
  entity->setObject(boxed(functionalId), "functionalId");
  entity->setObject(boxed(category), "category");
  return entity;
}

}  // namespace

// Made and initialised on the first call, then kept for the life of the process; nothing here
// deletes it.
LocalBattleRequest* LocalBattleRequest::getInstance() {
  static LocalBattleRequest* instance = [] {
    auto* made = new LocalBattleRequest();
    made->init();
    return made;
  }();
  return instance;
}

// The bus delivers at once, so receivers have already run when a send returns. A caller should
// therefore have its own board in a consistent state before sending.
void LocalBattleRequest::post(unsigned type, engine::Object* sender, engine::Object* data) {
  CCMessageManager::defaultManager()->dispatchMessageWithType(type, sender, nullptr, data);
}

engine::Dictionary* LocalBattleRequest::entityDictionary(int entityId, int column, int row, int category,
                                                         int functionalId) {
  return describe("entityId", entityId, column, row, category, functionalId);
}

engine::Dictionary* LocalBattleRequest::attack(int entityId, int count, bool critical) {
  auto* data = engine::Dictionary::create();
  data->setObject(boxed(entityId), "entityId");
  data->setObject(boxed(count), "count");
  data->setObject(engine::Bool::create(critical), "critical");
  return data;
}

// A null list becomes an empty one, so receivers find an array under "inners" in every case.
engine::Dictionary* LocalBattleRequest::wrapping(int wrapId, engine::Array* inners) {
  auto* data = engine::Dictionary::create();
  data->setObject(boxed(wrapId), "wrapId");
  data->setObject(inners ? inners : engine::Array::create(), "inners");
  return data;
}

// A one-element list, which lets the single pack and unpack calls share the message format of the
// list versions; the id goes under "innerId" instead of "entityId".
engine::Array* LocalBattleRequest::innerList(int innerId, int column, int row, int category,
                                             int functionalId) {
  auto* inners = engine::Array::create();
  inners->addObject(describe("innerId", innerId, column, row, category, functionalId));
  return inners;
}

// The two end calls cross over: this one posts the AI end message, while `sendAIGameEnd` posts the
// plain one.
void LocalBattleRequest::sendGameEnd() { post(kMsgAIBattleEnd, this, winner()); }

void LocalBattleRequest::sendAIGameEnd() { post(kMsgBattleEnd, this, winner()); }

void LocalBattleRequest::sendAddEntity(int entityId, int column, int row, int category, int functionalId) {
  post(kMsgOppAddEntity, nullptr, entityDictionary(entityId, column, row, category, functionalId));
}

// Cells are read from the pieces themselves, so each piece must have its column and row recorded
// before this call. Entries that are not a `GameEntity` are left out, and a null list still posts
// an empty array.
void LocalBattleRequest::sendAddEntities(engine::Array* entities) {
  auto* added = engine::Array::create();
  if (entities) {
    for (engine::Object* object : *entities) {
      auto* entity = engine::castTo<GameEntity>(object);
      if (!entity) continue;
      added->addObject(entityDictionary(static_cast<int>(entity->entityId), entity->column, entity->row,
                                        entity->category, entity->functionalId));
    }
  }
  post(kMsgOppAddEntities, nullptr, added);
}

void LocalBattleRequest::sendRemoveEntity(int column, int row) {
  auto* positions = engine::Array::create();
  // Removed cells travel as `CCPointValue`, x being the column and y the row, whereas moves use
  // `CCIntPointValue`.
  positions->addObject(
      CCPointValue::create(engine::Point(static_cast<float>(column), static_cast<float>(row))));
  sendRemoveEntities(positions);
}

void LocalBattleRequest::sendRemoveEntities(engine::Array* positions) {
  post(kMsgOppRemoveEntities, nullptr, positions);
}

void LocalBattleRequest::sendUpdateEntityPosition(const engine::Point& from, const engine::Point& to) {
  auto* move = engine::Dictionary::create();
  move->setObject(CCIntPointValue::create(IntPoint(from)), "from");
  move->setObject(CCIntPointValue::create(IntPoint(to)), "to");
  auto* moves = engine::Array::create();
  moves->addObject(move);
  post(kMsgOppUpdateEntities, nullptr, moves);
}

// Takes the flat list that gravity builds, alternating from and to, and regroups it into one
// dictionary per move in the same order. Four points give two moves.
void LocalBattleRequest::sendUpdateEntitiesPosition(engine::Array* points) {
  auto* moves = engine::Array::create();
  const size_t count = points ? points->count() : 0;
  // Testing `k + 1 < count` avoids subtracting from an unsigned zero and drops an unpaired last
  // point: with five points, k takes 0 and 2, and the fifth is ignored.
  for (size_t k = 0; k + 1 < count; k += 2) {
    engine::Object* from = points->objectAtIndex(k);
    engine::Object* to = points->objectAtIndex(k + 1);
    if (!from || !to) continue;
    auto* move = engine::Dictionary::create();
    move->setObject(from, "from");
    move->setObject(to, "to");
    moves->addObject(move);
  }
  post(kMsgOppUpdateEntities, nullptr, moves);
}

void LocalBattleRequest::sendPackEntity(int wrapId, int innerId, int column, int row, int category,
                                        int functionalId) {
  sendPackEntities(wrapId, innerList(innerId, column, row, category, functionalId));
}

void LocalBattleRequest::sendPackEntities(int wrapId, engine::Array* inners) {
  post(kMsgOppPackEntitiesLocal, this, wrapping(wrapId, inners));
}

void LocalBattleRequest::sendUnPackEntity(int wrapId, int innerId, int column, int row, int category,
                                          int functionalId) {
  sendUnPackEntities(wrapId, innerList(innerId, column, row, category, functionalId));
}

void LocalBattleRequest::sendUnPackEntities(int wrapId, engine::Array* inners) {
  post(kMsgOppUnPackEntitiesLocal, this, wrapping(wrapId, inners));
}

// With no wrap to name, the message carries 0 under "wrapId".
void LocalBattleRequest::sendUnPackEntities(engine::Array* inners) { sendUnPackEntities(0, inners); }

void LocalBattleRequest::sendUpSoil(engine::Array* row) { post(kMsgOppUpSoilLocal, this, row); }

void LocalBattleRequest::sendBattleAttack(int entityId, int count, bool critical) {
  post(kMsgAIOppBattleAttack, this, attack(entityId, count, critical));
}

void LocalBattleRequest::sendAIBattleAttack(int entityId, int count, bool critical) {
  post(kMsgAIBattleAttack, this, attack(entityId, count, critical));
}

// One dictionary per point, all with the same id, category and functionalId; only the cell
// differs. Entries that are not a `CCPointValue` are skipped, and null points give an empty list.
engine::Array* LocalBattleRequest::pointResults(int entityId, engine::Array* points, int category,
                                                int functionalId) {
  auto* entities = engine::Array::create();
  if (!points) return entities;
  for (engine::Object* object : *points) {
    auto* point = engine::castTo<CCPointValue>(object);
    if (!point) continue;
    const IntPoint cell(point->getValue());
    entities->addObject(entityDictionary(entityId, cell.x, cell.y, category, functionalId));
  }
  return entities;
}

void LocalBattleRequest::sendBattleAttackResult(int entityId, engine::Array* points, int category,
                                                int functionalId) {
  post(kMsgOppAddEntities, nullptr, pointResults(entityId, points, category, functionalId));
}

// Both directions post the same message type here, so the type alone does not tell a receiver
// which side was attacked.
void LocalBattleRequest::sendAIBattleAttackResult(int entityId, engine::Array* points, int category,
                                                  int functionalId) {
  sendBattleAttackResult(entityId, points, category, functionalId);
}

// Unlike the versions taking points, each result brings its own "entityId", "column" and "row";
// only the kind is common to all of them.
void LocalBattleRequest::sendAIBattleAttackResult(engine::Array* results, int category, int functionalId) {
  auto* entities = engine::Array::create();
  if (results && results->count() > 0) {
    // Every fruit of one attack shares its kind; its boxes are read only, so the fruits share them too.
    engine::Integer* functional = boxed(functionalId);
    engine::Integer* kind = boxed(category);
    for (engine::Object* object : *results) {
      auto* result = engine::castTo<engine::Dictionary>(object);
      if (!result) continue;
      // A new dictionary is filled rather than the result extended, so the caller's list stays
      // unchanged.
      auto* entity = engine::Dictionary::create();
      for (const char* key : {"entityId", "column", "row"}) entity->setObject(result->objectForKey(key), key);
      entity->setObject(functional, "functionalId");
      entity->setObject(kind, "category");
      entities->addObject(entity);
    }
  }
  post(kMsgOppAddEntities, nullptr, entities);
}

void LocalBattleRequest::sendSkill(unsigned type, int skillId) {
  auto* skills = ModleFactory::shardModleFactory()->modle<SkillModle>();
  // A skill aimed at its own user does not concern the other board, so nothing is posted. If the
  // skill table cannot be had, the target is unknown and the message goes out anyway.
  if (skills && skills->getTargetId(skillId) == kSkillTargetSelf) return;
  auto* data = engine::Dictionary::create();
  data->setObject(boxed(skillId), "skillId");
  post(type, nullptr, data);
}

// The last two arguments are ignored; only the skill id reaches the other side.
void LocalBattleRequest::sendAISkillAttack(int skillId, int, int) {
  sendSkill(kMsgOppBattleSkillAttack, skillId);
}

void LocalBattleRequest::sendSkillAttackAI(int skillId, int, int) {
  sendSkill(kMsgAIOppBattleSkillAttack, skillId);
}

}  // namespace kz
