// The opponent's moves relayed by the game server, turned into the bus messages on which the mirror board and
// the player's own board act. The cells come from the other device, so a cell off the board is never passed
// on: the mirror's grid has 7 columns and 8 rows and indexes them directly.

#include <string>
#include <utility>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/SoundModle.h"
#include "Classes/Network/BattleRequest.h"
#include "Classes/Network/BoardWords.h"
#include "Classes/Network/RequestSupport.h"
#include "Classes/Utils/CCScopePtr.h"
#include "Engine/Core/Log.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/SCMsgAddElementNotEx.h"
#include "Libs/Protocol/Message/SCMsgAddElementsNotEx.h"
#include "Libs/Protocol/Message/SCMsgAttackNotEx.h"
#include "Libs/Protocol/Message/SCMsgClearFruitNotEx.h"
#include "Libs/Protocol/Message/SCMsgDelElementsNotEx.h"
#include "Libs/Protocol/Message/SCMsgDoAffectElementsNotEx.h"
#include "Libs/Protocol/Message/SCMsgEnemySoilRiseNotEx.h"
#include "Libs/Protocol/Message/SCMsgNewElemNotEx.h"
#include "Libs/Protocol/Message/SCMsgPutFruitNotEx.h"
#include "Libs/Protocol/Message/SCMsgUndoAffectElementsNotEx.h"
#include "Libs/Protocol/Message/SCMsgUpdateElementsNotEx.h"
#include "Libs/Protocol/Message/SCMsgUpdateFruitNotEx.h"
#include "Libs/Protocol/Message/SCMsgUseSkillNotEx.h"

namespace kz {

namespace {

using namespace request;
using Elements = google::protobuf::RepeatedPtrField<proto::Element>;
using Words = google::protobuf::RepeatedField<int32_t>;

// The sound of an attack landing on the player's board.
constexpr int kSoundAttackReceived = 76;
// A skill aimed at its own side is not shown on the player's board.
constexpr int kSkillTargetSelf = 2;

struct ElementParts {
  int category = 0, entityId = 0, column = 0, row = 0;
};

ElementParts partsOf(const proto::Element& element) {
  ElementParts parts;
  BoardWords::packElement(element.elem(), &parts.category, &parts.entityId, &parts.column, &parts.row);
  return parts;
}

bool onBoard(const proto::Element& element) {
  const ElementParts parts = partsOf(element);
  return BattleRequest::isBoardCell(parts.column, parts.row);
}

// The element form of the mirror: "category", "entityId", "column", "row", "functionalId"; null off the
// board.
engine::Dictionary* elementPayload(const proto::Element& element) {
  const ElementParts parts = partsOf(element);
  if (!BattleRequest::isBoardCell(parts.column, parts.row)) return nullptr;
  return request::payload({{"category", boxed(parts.category)},
                           {"entityId", boxed(parts.entityId)},
                           {"column", boxed(parts.column)},
                           {"row", boxed(parts.row)},
                           {"functionalId", boxed(element.effect())}});
}

// The moves of a list of update-position words: {"from", "to"} integer points, both on the board.
engine::Array* movesPayload(const Words& words) {
  auto* moves = engine::Array::createWithCapacity(static_cast<size_t>(words.size()));
  for (const int32_t word : words) {
    IntPoint from, to;
    BoardWords::unpackUpdatePosition(word, &from.x, &from.y, &to.x, &to.y);
    if (!BattleRequest::isBoardCell(from.x, from.y) || !BattleRequest::isBoardCell(to.x, to.y)) continue;
    moves->addObject(
        request::payload({{"from", CCIntPointValue::create(from)}, {"to", CCIntPointValue::create(to)}}));
  }
  return moves;
}

engine::Object* cellPoint(IntPoint cell) {
  return CCPointValue::create(engine::Point(static_cast<float>(cell.x), static_cast<float>(cell.y)));
}

// A copy of a relayed message for the bus, which outlives the received one, without the elements that lie
// off the board.
template <typename Message>
CCScopePtr<Message>* boardCopy(const Message& received) {
  auto* copy = new Message(received);
  Elements kept;
  for (const proto::Element& element : copy->elements()) {
    if (onBoard(element)) *kept.Add() = element;
  }
  copy->mutable_elements()->Swap(&kept);
  return CCScopePtr<Message>::create(copy);
}

}  // namespace

void BattleRequest::onOppAddEntity(IProtoMessage* message) {
  if (engine::Dictionary* element = elementPayload(bodyOf<proto::SCMsgAddElementNot>(message).element())) {
    post(kMsgOppAddEntity, nullptr, element);
  }
}

void BattleRequest::onOppAddEntities(IProtoMessage* message) {
  const auto& added = bodyOf<proto::SCMsgAddElementsNot>(message);
  auto* elements = engine::Array::createWithCapacity(static_cast<size_t>(added.elements_size()));
  for (const proto::Element& element : added.elements()) elements->addObject(elementPayload(element));
  post(kMsgOppAddEntities, nullptr, elements);
}

void BattleRequest::onOppAddFruit(IProtoMessage* message) {
  const auto& fruit = bodyOf<proto::SCMsgPutFruitNot>(message);
  if (!isBoardCell(fruit.column(), fruit.row())) return;
  post(kMsgOppAddEntity, nullptr,
       request::payload({{"column", boxed(fruit.column())},
                         {"row", boxed(fruit.row())},
                         {"entity", boxed(fruit.fruitid())}}));
}

void BattleRequest::onOppRemoveEntities(IProtoMessage* message) {
  const auto& removed = bodyOf<proto::SCMsgDelElementsNot>(message);
  auto* points = engine::Array::createWithCapacity(static_cast<size_t>(removed.position_size()));
  for (const int32_t word : removed.position()) {
    IntPoint cell;
    BoardWords::unpackPosition(word, &cell.x, &cell.y);
    if (isBoardCell(cell.x, cell.y)) points->addObject(cellPoint(cell));
  }
  post(kMsgOppRemoveEntities, nullptr, points);
}

void BattleRequest::onOppRemoveFruit(IProtoMessage* message) {
  const auto& cleared = bodyOf<proto::SCMsgClearFruitNot>(message);
  auto* points = engine::Array::createWithCapacity(static_cast<size_t>(cleared.posarray_size()));
  for (const int32_t word : cleared.posarray()) {
    // The position word's layout, with the row read signed.
    const IntPoint cell(static_cast<int>(static_cast<uint32_t>(word) & 0xFFFF), word >> 16);
    if (isBoardCell(cell.x, cell.y)) points->addObject(cellPoint(cell));
  }
  post(kMsgOppRemoveEntities, nullptr, request::payload({{"points", points}}));
}

void BattleRequest::onOppUpdateEntitiesPosition(IProtoMessage* message) {
  post(kMsgOppUpdateEntities, nullptr,
       movesPayload(bodyOf<proto::SCMsgUpdateElementsNot>(message).position()));
}

void BattleRequest::onOppUpdateFruit(IProtoMessage* message) {
  post(kMsgOppUpdateEntities, nullptr,
       movesPayload(bodyOf<proto::SCMsgUpdateFruitNot>(message).updatearray()));
}

void BattleRequest::onOppPackEntities(IProtoMessage* message) {
  post(kMsgOppPackEntities, this, boardCopy(bodyOf<proto::SCMsgDoAffectElementsNot>(message)));
}

void BattleRequest::onOppUnPackEntities(IProtoMessage* message) {
  post(kMsgOppUnPackEntities, this, boardCopy(bodyOf<proto::SCMsgUndoAffectElementsNot>(message)));
}

void BattleRequest::onOppUpSoil(IProtoMessage* message) {
  // Soil entries stand for columns by their place in the list, so none is dropped here; the mirror reads the
  // first seven only.
  const auto& soil = bodyOf<proto::SCMsgEnemySoilRiseNot>(message);
  post(kMsgOppUpSoil, this,
       CCScopePtr<proto::SCMsgEnemySoilRiseNot>::create(new proto::SCMsgEnemySoilRiseNot(soil)));
}

void BattleRequest::onOppCreareSpecialEntity(IProtoMessage* message) {
  const auto& created = bodyOf<proto::SCMsgNewElemNot>(message);
  auto* parts = engine::Dictionary::create();
  if (created.has_elem() && isBoardCell(created.elem().column(), created.elem().row())) {
    const auto& fruit = created.elem();
    parts->setObject(request::payload({{"entityId", boxed(fruit.elemid())},
                                       {"column", boxed(fruit.column())},
                                       {"row", boxed(fruit.row())},
                                       {"functionalId", boxed(fruit.effectid())}}),
                     "fruit");
  }
  if (created.has_skill() && isBoardCell(created.skill().column(), created.skill().row())) {
    const auto& skill = created.skill();
    parts->setObject(request::payload({{"skillId", boxed(skill.skillid())},
                                       {"column", boxed(skill.column())},
                                       {"row", boxed(skill.row())}}),
                     "skill");
  }
  post(kMsgOppCreateSpecialEntity, nullptr, parts);
}

void BattleRequest::onBattleAttack(IProtoMessage* message) {
  modle<SoundModle>().playMusic(kSoundAttackReceived);
  int entityId = 0, count = 0, flag = 0;
  BoardWords::unpackAttackParam(bodyOf<proto::SCMsgAttackNot>(message).attackparam(), &entityId, &count,
                                &flag);
  post(kMsgOppBattleAttack, nullptr,
       request::payload({{"entityId", boxed(entityId)}, {"count", boxed(count)}}));
}

void BattleRequest::onBattleSkillAttack(IProtoMessage* message) {
  const int skillId = bodyOf<proto::SCMsgUseSkillNot>(message).skillid();
  const auto& skills = modle<SkillModle>();
  // The opponent chose the skill: one that this client's tables do not hold cannot be shown or applied.
  if (!skills.getSkillData(skillId)) {
    engine::log("onBattleSkillAttack: no skill %d, dropped", skillId);
    return;
  }
  if (skills.getTargetId(skillId) == kSkillTargetSelf) return;
  post(kMsgOppBattleSkillAttack, nullptr, request::payload({{"skillId", boxed(skillId)}}));
}

}  // namespace kz

namespace kz {

void BattleRequest::onOppRemoveEntity(IProtoMessage*) {}

void BattleRequest::onOppUpdateEntityPosition(IProtoMessage*) {}

void BattleRequest::onBattleSkillSellect(IProtoMessage* message) {
  // Bound to no message kind, so field 1 is read from the message's wire form: the last varint under that
  // number, as a parser keeps it; absent reads 0.
  const std::string wire = message->getMessage()->SerializePartialAsString();
  google::protobuf::io::CodedInputStream input(reinterpret_cast<const uint8_t*>(wire.data()),
                                               static_cast<int>(wire.size()));
  uint64_t value = 0;
  while (const uint32_t tag = input.ReadTag()) {
    if (tag == google::protobuf::internal::WireFormatLite::MakeTag(
                   1, google::protobuf::internal::WireFormatLite::WIRETYPE_VARINT)) {
      if (!input.ReadVarint64(&value)) return;
    } else if (!google::protobuf::internal::WireFormatLite::SkipField(&input, tag)) {
      return;
    }
  }
  if (value != 0) post(kMsgBattleSkillSelect, this);
}

}  // namespace kz
