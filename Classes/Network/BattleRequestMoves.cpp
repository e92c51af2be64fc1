// The player's board moves sent to the game server, which relays them to the opponent's mirror board.

#include <optional>

#include "Classes/Components/Component.h"
#include "Classes/Components/Entities/InnerTileHolder.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Network/BattleRequest.h"
#include "Classes/Network/BoardWords.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Classes/Utils/GameUtils.h"
#include "Engine/Core/Log.h"
#include "Libs/Protocol/Message/CSMsgAddElementReqEx.h"
#include "Libs/Protocol/Message/CSMsgAddElementsReqEx.h"
#include "Libs/Protocol/Message/CSMsgAttackReqEx.h"
#include "Libs/Protocol/Message/CSMsgComboCountReqEx.h"
#include "Libs/Protocol/Message/CSMsgCreateSkillReqEx.h"
#include "Libs/Protocol/Message/CSMsgDelElementsReqEx.h"
#include "Libs/Protocol/Message/CSMsgDoAffectElementsReqEx.h"
#include "Libs/Protocol/Message/CSMsgElemActiveAddReqEx.h"
#include "Libs/Protocol/Message/CSMsgElemActiveDelReqEx.h"
#include "Libs/Protocol/Message/CSMsgElemActiveMergeReqEx.h"
#include "Libs/Protocol/Message/CSMsgElemActiveUpdateReqEx.h"
#include "Libs/Protocol/Message/CSMsgFeverEndEx.h"
#include "Libs/Protocol/Message/CSMsgRiseSoilReqEx.h"
#include "Libs/Protocol/Message/CSMsgUndoAffectElementsReqEx.h"
#include "Libs/Protocol/Message/CSMsgUpdateElementsReqEx.h"
#include "Libs/Protocol/Message/CSMsgUseItemReqEx.h"
#include "Libs/Protocol/Message/CSMsgUseSkillReqEx.h"

namespace kz {

namespace {

namespace proto = Oro::DiraduvER::Protocol;
using Elements = google::protobuf::RepeatedPtrField<proto::Element>;
using Words = google::protobuf::RepeatedField<int32_t>;

// Shared by the add, pack and unpack senders so that they all build elements the same way. It
// appends to a list the message body owns, so nothing has to be freed. No cell is checked against
// the board here; the handlers for relayed elements drop those that lie outside it.
void addElement(Elements* elements, int category, int entityId, int column, int row,
                std::optional<int> effect) {
  proto::Element* element = elements->Add();
  // Despite its name, unpackElement builds the word from the four parts; packElement, used by the
  // receiving handlers, splits it again.
  element->set_elem(BoardWords::unpackElement(category, entityId, column, row));
  // An empty optional leaves the effect field unset, whereas 0 is written as a value. Callers that
  // pass a plain int therefore set the field every time.
  if (effect) element->set_effect(*effect);
}

// The elements of wrapped or unwrapped pieces, from dictionaries whose functional id is under `effectKey`
// (the unwrapping caller spells it "funcationalId"); an element without one carries no functional id.
void addWrapElements(Elements* elements, engine::Array* entities, const char* effectKey) {
  if (!entities) return;
  for (engine::Object* object : *entities) {
    auto* entity = dynamic_cast<engine::Dictionary*>(object);
    if (!entity) continue;
    const DictionaryUtil values(entity);
    // Declared inside the loop so that a piece without the key cannot take over the functional id
    // of the piece before it.
    int effect = 0;
    // The conditional runs safeGetInt before it reads `effect`, so the optional holds the value
    // just fetched. A dictionary without the key gives nullopt and still yields an element.
    addElement(elements, values.getInt("category"), values.getInt("innerId"), values.getInt("column"),
               values.getInt("row"),
               values.safeGetInt(effectKey, effect) ? std::optional(effect) : std::nullopt);
  }
}

// One element per point value (column x, row y), all of the same entity.
void addPointElements(Elements* elements, engine::Array* points, int entityId, int category,
                      int functionalId) {
  // A null list adds nothing, and the caller still sends its message with an empty element list.
  if (!points) return;
  for (engine::Object* object : *points) {
    if (auto* point = dynamic_cast<CCPointValue*>(object)) {
      // The conversion to IntPoint drops the fraction instead of rounding: a point of (2.9, 5.0)
      // names column 2, row 5. Callers must pass board cells, not pixel positions.
      const IntPoint cell(point->getValue());
      addElement(elements, category, entityId, cell.x, cell.y, functionalId);
    }
  }
}

// One position word per point value.
void addPositions(Words* words, engine::Array* points) {
  if (!points) return;
  for (engine::Object* object : *points) {
    if (auto* point = dynamic_cast<CCPointValue*>(object)) {
      const IntPoint cell(point->getValue());
      // Column in the low 16 bits, row above them, the layout onOppRemoveFruit takes apart: column
      // 3, row 5 gives 5 * 65536 + 3 = 327683.
      words->Add(BoardWords::packPosition(cell.x, cell.y));
    }
  }
}

// Folds both cells of a move into one word, which movesPayload splits on receipt. The order
// matters: swapping the arguments would send the move backwards.
int32_t moveWord(IntPoint from, IntPoint to) {
  return BoardWords::packUpdatePosition(from.x, from.y, to.x, to.y);
}

}  // namespace

// The add kind and its value share the single param word, while the piece itself travels in the
// element. onOppAddEntity forwards only the element to the mirror board.
void BattleRequest::sendAddEntity(int entityId, int column, int row, int category, int functionalId,
                                  int addKind, int value) {
  proto::CSMsgAddElementReq body;
  body.set_param(BoardWords::packAttack(addKind, value));
  proto::Element* element = body.mutable_element();
  element->set_elem(BoardWords::unpackElement(category, entityId, column, row));
  element->set_effect(functionalId);
  send<proto::CSMsgAddElementReqEx>(body);
}

// Reads each piece's cell at the time of the call, so the entities must already stand where the
// opponent should see them. Objects that are not a GameEntity are skipped.
void BattleRequest::sendAddEntities(engine::Array* entities, int addType) {
  proto::CSMsgAddElementsReq body;
  body.set_addtype(addType);
  if (entities) {
    for (engine::Object* object : *entities) {
      if (auto* entity = dynamic_cast<GameEntity*>(object)) {
        addElement(body.mutable_elements(), entity->category, static_cast<int>(entity->entityId),
                   entity->column, entity->row, entity->functionalId);
      }
    }
  }
  send<proto::CSMsgAddElementsReqEx>(body);
}

// Category and functional id come from the arguments and apply to the whole list; the dictionaries
// supply just the id and the cell of each piece.
void BattleRequest::sendBattleAttackResult(engine::Array* entities, int category, int functionalId,
                                           int addType) {
  proto::CSMsgAddElementsReq body;
  body.set_addtype(addType);
  if (entities) {
    for (engine::Object* object : *entities) {
      auto* entity = dynamic_cast<engine::Dictionary*>(object);
      if (!entity) continue;
      const DictionaryUtil values(entity);
      addElement(body.mutable_elements(), category, values.getInt("entityId"), values.getInt("column"),
                 values.getInt("row"), functionalId);
    }
  }
  send<proto::CSMsgAddElementsReqEx>(body);
}

void BattleRequest::sendBattleAttackResult(int entityId, engine::Array* points, int category,
                                           int functionalId, int addType) {
  proto::CSMsgAddElementsReq body;
  body.set_addtype(addType);
  addPointElements(body.mutable_elements(), points, entityId, category, functionalId);
  send<proto::CSMsgAddElementsReqEx>(body);
}

// The last argument is the add type, not a functional id. The functional id is sent as an explicit
// 0.
void BattleRequest::sendBattleAttackResult(int entityId, engine::Array* points, int category, int addType) {
  sendBattleAttackResult(entityId, points, category, 0, addType);
}

// The delete kind applies to the whole list. onOppRemoveEntities reads the positions alone, so the
// mirror board does not learn the kind from it.
void BattleRequest::sendRemoveEntities(engine::Array* points, int delType) {
  proto::CSMsgDelElementsReq body;
  body.set_deltype(delType);
  addPositions(body.mutable_position(), points);
  send<proto::CSMsgDelElementsReqEx>(body);
}

void BattleRequest::sendRemoveEntity(int x, int y) {
  // Without a delete kind, as the peers have it; the frame is written all the same.
  proto::CSMsgDelElementsReq body;
  body.add_position(BoardWords::packPosition(x, y));
  send<proto::CSMsgDelElementsReqEx>(body);
}

void BattleRequest::sendUpdateEntitiesPosition(engine::Array* points) {
  proto::CSMsgUpdateElementsReq body;
  if (points) {
    // Comparing i + 1 with the count keeps the second index in range and also copes with an empty
    // list, where count - 1 could wrap around. Five points give the pairs (0, 1) and (2, 3), and
    // the fifth is ignored.
    for (size_t i = 0; i + 1 < points->count(); i += 2) {
      auto* from = dynamic_cast<CCIntPointValue*>(points->objectAtIndex(i));
      auto* to = dynamic_cast<CCIntPointValue*>(points->objectAtIndex(i + 1));
      // A pair with an object of another type is skipped whole. The index still moves on by two,
      // so the later pairs stay aligned.
      if (from && to) body.add_position(moveWord(from->getValue(), to->getValue()));
    }
  }
  send<proto::CSMsgUpdateElementsReqEx>(body);
}

void BattleRequest::sendUpdateEntityPosition(IntPoint from, IntPoint to) {
  proto::CSMsgUpdateElementsReq body;
  body.add_position(moveWord(from, to));
  send<proto::CSMsgUpdateElementsReqEx>(body);
}

// The wrap id is given once for the message, so every piece in the list must belong to that same
// wrap operation.
void BattleRequest::sendPackEntities(int wrapEntityId, engine::Array* entities) {
  proto::CSMsgDoAffectElementsReq body;
  body.set_wrapelemid(wrapEntityId);
  addWrapElements(body.mutable_elements(), entities, "functionalId");
  send<proto::CSMsgDoAffectElementsReqEx>(body);
}

void BattleRequest::sendPackEntity(int wrapEntityId, int entityId, int column, int row, int category,
                                   int functionalId) {
  proto::CSMsgDoAffectElementsReq body;
  body.set_wrapelemid(wrapEntityId);
  addElement(body.mutable_elements(), category, entityId, column, row, functionalId);
  send<proto::CSMsgDoAffectElementsReqEx>(body);
}

// Sends a functional id of 0, unlike the list form, which leaves the field unset when the
// dictionary has no such key.
void BattleRequest::sendPackEntity(int wrapEntityId, int entityId, int column, int row, int category) {
  sendPackEntity(wrapEntityId, entityId, column, row, category, 0);
}

void BattleRequest::sendPackEntitiesWithTiles(int wrapEntityId, engine::Array* wraps) {
  proto::CSMsgDoAffectElementsReq body;
  body.set_wrapelemid(wrapEntityId);
  if (wraps) {
    for (engine::Object* object : *wraps) {
      auto* wrap = dynamic_cast<GameEntity*>(object);
      if (!wrap) continue;
      // dynamic_cast passes null through, so an entity without the wrap component ends up with no
      // inner piece and is skipped like an empty wrap.
      auto* holder = dynamic_cast<InnerTileHolder*>(wrap->getComponent(GameUtils::kWrapComponentName));
      GameEntity* inner = holder ? holder->getInnerTile() : nullptr;
      // The held piece has no cell of its own while wrapped: it stands in the wrap's.
      if (inner) {
        // Identity comes from the held piece and the cell from the wrap: a piece with id 118 held
        // by a wrap at column 3, row 4 is sent as 118 at (3, 4).
        addElement(body.mutable_elements(), inner->category, static_cast<int>(inner->entityId), wrap->column,
                   wrap->row, inner->functionalId);
      }
    }
  }
  send<proto::CSMsgDoAffectElementsReqEx>(body);
}

void BattleRequest::sendUnPackEntities(engine::Array* entities) {
  proto::CSMsgUndoAffectElementsReq body;
  // The key's spelling must match the one the callers put in their dictionaries; with any other
  // the pieces would be sent without their functional ids.
  addWrapElements(body.mutable_elements(), entities, "funcationalId");
  send<proto::CSMsgUndoAffectElementsReqEx>(body);
}

// The undo message is filled with elements only, so the first argument has no effect on what is
// sent.
void BattleRequest::sendUnPackEntities(int, engine::Array* entities) { sendUnPackEntities(entities); }

void BattleRequest::sendUnPackEntity(int, int entityId, int column, int row, int category, int functionalId) {
  proto::CSMsgUndoAffectElementsReq body;
  addElement(body.mutable_elements(), category, entityId, column, row, functionalId);
  send<proto::CSMsgUndoAffectElementsReqEx>(body);
}

void BattleRequest::sendUnPackEntity(int unused, int entityId, int column, int row, int category) {
  sendUnPackEntity(unused, entityId, column, row, category, 0);
}

void BattleRequest::sendUpSoil(engine::Array* soils) {
  proto::CSMsgRiseSoilReq body;
  // A soil without a cell stands where the previous one of the list stood.
  int column = 0;
  // Both live outside the loop because safeGetInt leaves its output alone when a key is absent. A
  // soil at (2, 7) followed by one holding just row 6 sends (2, 7) and then (2, 6).
  int row = 0;
  if (soils) {
    for (engine::Object* object : *soils) {
      auto* soil = dynamic_cast<engine::Dictionary*>(object);
      if (!soil) continue;
      const DictionaryUtil values(soil);
      values.safeGetInt("column", column);
      values.safeGetInt("row", row);
      // The order of the list must be kept: onOppUpSoil passes soil entries on by their place,
      // which stands for the column.
      proto::SoilInfo* info = body.add_soils();
      info->set_soil(BoardWords::unpackSoil(values.getInt("soilId"), column, row));
      // The piece buried in the soil goes in a second word without a cell of its own, since it
      // shares the soil's.
      info->set_insideelem(BoardWords::unpackInsideElem(values.getInt("category"), values.getInt("innerId"),
                                                        values.getInt("functionalId")));
    }
  }
  send<proto::CSMsgRiseSoilReqEx>(body);
}

// All three values share one word. onBattleAttack unpacks them in the same order but posts only
// the entity id and the count.
void BattleRequest::sendBattleAttack(int entityId, int count, int flag) {
  proto::CSMsgAttackReq body;
  body.set_attackparam(BoardWords::packAttackParam(entityId, count, flag));
  send<proto::CSMsgAttackReqEx>(body);
}

// Only the skill id is sent. The receiving client looks it up in its own tables, drops an id it
// does not hold and ignores skills aimed at their own side.
void BattleRequest::sendSkillAttack(int skillId, int, int) {
  proto::CSMsgUseSkillReq body;
  body.set_skillid(skillId);
  send<proto::CSMsgUseSkillReqEx>(body);
}

void BattleRequest::sendcreateSKill(int groupEntityId, int skillId) {
  proto::CSMsgCreateSkillReq body;
  body.set_fruitid(groupEntityId);
  body.set_skillid(skillId);
  send<proto::CSMsgCreateSkillReqEx>(body);
}

void BattleRequest::sendUseItem(int itemId, int column, int row) {
  proto::CSMsgUseItemReq body;
  body.set_itemid(itemId);
  // The target cell uses the same position word as removals and active groups, so column and row
  // must keep this order.
  body.set_useparam(BoardWords::packPosition(column, row));
  send<proto::CSMsgUseItemReqEx>(body);
}

void BattleRequest::sendComboCount(int count) {
  proto::CSMsgComboCountReq body;
  body.set_count(count);
  send<proto::CSMsgComboCountReqEx>(body);
}

// Carries no data; its arrival is the whole signal.
void BattleRequest::sendFeverEnd() { send<proto::CSMsgFeverEndEx>({}); }

void BattleRequest::sendActiveStart(int groupId, engine::Array* points) {
  // The count is guarded against a null list, and cast because %d in a variadic call needs exactly
  // an int.
  engine::log("sendActiveStart:%d,cout=%d", groupId, points ? static_cast<int>(points->count()) : 0);
  proto::CSMsgElemActiveAddReq body;
  body.set_activeid(groupId);
  addPositions(body.mutable_activeposarray(), points);
  send<proto::CSMsgElemActiveAddReqEx>(body);
}

// Sends the full list of points it is given, with nothing to mark which were added or removed
// since the start or the last update.
void BattleRequest::sendActiveUpdate(int groupId, engine::Array* points) {
  engine::log("sendActiveUpdate:%d", groupId);
  proto::CSMsgElemActiveUpdateReq body;
  body.set_activeid(groupId);
  addPositions(body.mutable_activearray(), points);
  send<proto::CSMsgElemActiveUpdateReqEx>(body);
}

void BattleRequest::sendActiveEnd(int groupId) {
  engine::log("sendActiveEnd:%d", groupId);
  proto::CSMsgElemActiveDelReq body;
  body.set_activeid(groupId);
  send<proto::CSMsgElemActiveDelReqEx>(body);
}

// The message names no surviving group; it holds just the ids in list order, so callers must not
// reorder them carelessly. Objects other than boxed integers are skipped.
void BattleRequest::sendActiveMerge(engine::Array* groupIds) {
  proto::CSMsgElemActiveMergeReq body;
  if (groupIds) {
    for (engine::Object* object : *groupIds) {
      if (auto* id = dynamic_cast<engine::Integer*>(object)) body.add_activeidarray(id->getValue());
    }
  }
  send<proto::CSMsgElemActiveMergeReqEx>(body);
}

}  // namespace kz
