// The board's moves both ways: the words and fields each send writes, and the bus forms that the opponent's
// relayed moves become. A relayed cell off the 7 x 8 board never reaches the mirror.

#include <vector>

#include <gtest/gtest.h>

#include "Classes/Modles/SkillModle.h"
#include "Classes/Network/BattleRequest.h"
#include "Classes/Utils/CCScopePtr.h"
#include "Classes/Utils/CCValue.h"
#include "Libs/Message/MessageTypes.h"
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
#include "Libs/Protocol/Message/CSMsgRiseSoilReqEx.h"
#include "Libs/Protocol/Message/CSMsgUndoAffectElementsReqEx.h"
#include "Libs/Protocol/Message/CSMsgUpdateElementsReqEx.h"
#include "Libs/Protocol/Message/CSMsgUseItemReqEx.h"
#include "Libs/Protocol/Message/CSMsgUseSkillReqEx.h"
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
#include "Tests/Classes/Network/RequestTestFixture.h"

namespace kz {
namespace {

namespace proto = Oro::DiraduvER::Protocol;
namespace game = Oro::Game::Protocol;
using test::bytes;
using test::intOf;
using test::row;

// Builds the loose form in which pieces reach the sends: string keys with boxed integers. A key
// that is not listed is absent, not zero, and several cases below depend on that, such as a fruit
// without a row.
engine::Dictionary* values(std::initializer_list<std::pair<const char*, int>> entries) {
  auto* dictionary = engine::Dictionary::create();
  for (const auto& [key, value] : entries) dictionary->setObject(engine::Integer::create(value), key);
  return dictionary;
}

// Box picks the value type that the send under test takes: CCPointValue is made from float points,
// whose fractions the sends cut off, and CCIntPointValue from integer ones.
template <typename Box, typename... Points>
engine::Array* points(Points... cells) {
  // The fold over the comma operator adds the cells from left to right. The order counts for the
  // move send, which pairs neighbours in the list as from and to.
  auto* list = engine::Array::create();
  (list->addObject(Box::create(cells)), ...);
  return list;
}

// Appends one packed piece to a repeated field. The default of -1 leaves the effect unset, which
// is not the same as passing 0: the cases below pass 0 where the send writes the field and the
// default where it leaves it out.
void addElement(google::protobuf::RepeatedPtrField<proto::Element>* elements, int32_t word, int effect = -1) {
  proto::Element* element = elements->Add();
  element->set_elem(word);
  if (effect >= 0) element->set_effect(effect);
}

// Outgoing cases compare whole message bodies. Incoming ones deliver a reply and then look up the
// latest bus message of a type, so a check has to come before the next delivery that posts the
// same type.
class BoardSync : public test::RequestTest {
 protected:
  void SetUp() override {
    RequestTest::SetUp();
    // Skills 12 and 13 differ only in Target, 1 against 2, and that decides whether the opponent's
    // use of them is passed on. Keep this ahead of makeModles, so that the rows exist when the
    // models are made.
    files.writeTable(DataTable::kSkill,
                     test::dict({{"12", row({{"Target", "1"}})}, {"13", row({{"Target", "2"}})}}));
    makeModles();
    request = bind(BattleRequest::getInstance());
    listen({kMsgOppAddEntity, kMsgOppAddEntities, kMsgOppRemoveEntities, kMsgOppUpdateEntities,
            kMsgOppPackEntities, kMsgOppUnPackEntities, kMsgOppUpSoil, kMsgOppCreateSpecialEntity,
            kMsgOppBattleAttack, kMsgOppBattleSkillAttack});
  }
  // Gives null both when no message of the type has come and when its payload is not an array.
  // kMsgOppRemoveEntities comes in two forms: a bare array after SCMsgDelElementsNot, but a
  // dictionary with a points array after SCMsgClearFruitNot.
  engine::Array* lastList(unsigned type) const {
    CCMessage* message = last(type);
    return message ? dynamic_cast<engine::Array*>(message->getData()) : nullptr;
  }
  // Unboxes the cells in list order, so that a whole list can be compared at once. The list must
  // not be null and must hold CCPointValue objects only, since each cast result is used directly.
  static std::vector<IntPoint> cellsOf(engine::Array* list) {
    std::vector<IntPoint> cells;
    for (engine::Object* object : *list) cells.emplace_back(dynamic_cast<CCPointValue*>(object)->getValue());
    return cells;
  }

  // The instance bound in SetUp, never deleted here. The wrap and soil checks compare it with the
  // sender of the bus messages.
  BattleRequest* request = nullptr;
};

// Each row gives a label, the call, the message id and the exact body. An element word holds
// category, id, row and column in 4, 12, 8 and 8 bits, so category 1, id 37 at column 3, row 5 is
// 0x10250503. A position word gives row and column 16 bits each, so the same cell is 0x00050003.
TEST_F(BoardSync, EachMoveSendsItsWords) {
  using engine::Point;
  // Three points make one full pair, (2, 6) to (2, 5), and leave (3, 1) without a partner.
  auto moves = points<CCIntPointValue>(IntPoint(2, 6), IntPoint(2, 5), IntPoint(3, 1));
  expectSends({
      {"a dropped fruit", [&] { request->sendAddEntity(37, 3, 5, 1, 0, 1, 4); }, 1041,
       bytes<proto::CSMsgAddElementReq>([](auto& b) {
         // The last two arguments share this word, 1 in the high half and 4 in the low half.
         b.set_param(0x00010004);
         b.mutable_element()->set_elem(0x10250503);
         b.mutable_element()->set_effect(0);
       })},
      {"an attack's fruits",
       [&] {
         auto* fruits = engine::Array::create();
         fruits->addObject(values({{"entityId", 37}, {"column", 3}, {"row", 5}}));
         // The row is missing and is read as 0, so id 38 at column 4 becomes 0x10260004.
         fruits->addObject(values({{"entityId", 38}, {"column", 4}}));
         request->sendBattleAttackResult(fruits, 1, 0, 2);
       },
       1042, bytes<proto::CSMsgAddElementsReq>([](auto& b) {
         b.set_addtype(2);
         addElement(b.mutable_elements(), 0x10250503, 0);
         addElement(b.mutable_elements(), 0x10260004, 0);
       })},
      {"points of one entity",
       [&] {
         // Each point gets an element of its own with the shared id 9, category 1 and effect 7.
         // The 3.7 is cut to column 3, not rounded to 4, which gives 0x10090403.
         request->sendBattleAttackResult(9, points<CCPointValue>(Point(1, 2), Point(3.7f, 4)), 1, 7, 3);
       },
       1042, bytes<proto::CSMsgAddElementsReq>([](auto& b) {
         b.set_addtype(3);
         addElement(b.mutable_elements(), 0x10090201, 7);
         addElement(b.mutable_elements(), 0x10090403, 7);
       })},
      {"removed cells, truncated",
       [&] { request->sendRemoveEntities(points<CCPointValue>(Point(1.9f, 2.2f), Point(6, 7)), 2); }, 1043,
       bytes<proto::CSMsgDelElementsReq>([](auto& b) {
         b.set_deltype(2);
         // The row stands above the column: (1.9, 2.2) is cut to column 1, row 2 and packed as
         // 0x00020001.
         b.add_position(0x00020001);
         b.add_position(0x00070006);
       })},
      {"one removed cell, no delete kind", [&] { request->sendRemoveEntity(3, 5); }, 1043,
       bytes<proto::CSMsgDelElementsReq>([](auto& b) { b.add_position(0x00050003); })},
      {"moves in pairs, the odd point left out", [&] { request->sendUpdateEntitiesPosition(moves); }, 1044,
       bytes<proto::CSMsgUpdateElementsReq>([](auto& b) { b.add_position(0x06020502); })},
      {"one move",
       [&] {
         // Both ends share one word, a byte for each number from the top down: from row 6, from
         // column 2, to row 5, to column 2.
         request->sendUpdateEntityPosition({2, 6}, {2, 5});
       },
       1044, bytes<proto::CSMsgUpdateElementsReq>([](auto& b) { b.add_position(0x06020502); })},
      {"wrapped pieces",
       [&] {
         auto* pieces = engine::Array::create();
         // The functionalId travels as the element's effect, 5 here, and innerId fills the id bits
         // of the word.
         pieces->addObject(
             values({{"innerId", 9}, {"column", 2}, {"row", 1}, {"functionalId", 5}, {"category", 1}}));
         // A missing innerId and category count as 0, so only column 3 is left in the word.
         pieces->addObject(values({{"column", 3}, {"row", 0}}));
         request->sendPackEntities(40, pieces);
       },
       1053, bytes<proto::CSMsgDoAffectElementsReq>([](auto& b) {
         b.set_wrapelemid(40);
         addElement(b.mutable_elements(), 0x10090102, 5);
         addElement(b.mutable_elements(), 0x00000003);  // no functional id
       })},
      {"no wrapped pieces", [&] { request->sendPackEntities(40, nullptr); }, 1053,
       bytes<proto::CSMsgDoAffectElementsReq>([](auto& b) { b.set_wrapelemid(40); })},
      {"one wrapped piece", [&] { request->sendPackEntity(40, 9, 2, 1, 1); }, 1053,
       bytes<proto::CSMsgDoAffectElementsReq>([](auto& b) {
         b.set_wrapelemid(40);
         // The single form takes no functional id, yet it writes an effect of 0, unlike the list
         // form, which leaves the field out when the key is missing.
         addElement(b.mutable_elements(), 0x10090102, 0);
       })},
      {"unwrapped pieces read funcationalId",
       [&] {
         auto* pieces = engine::Array::create();
         // The unwrap send looks for the key funcationalId, while the wrap send reads
         // functionalId. Code that fills these dictionaries has to use the spelling of the send
         // they are meant for.
         pieces->addObject(
             values({{"innerId", 9}, {"column", 2}, {"row", 1}, {"funcationalId", 5}, {"category", 1}}));
         // The 8 stands under the other spelling and is ignored, so this element has no effect
         // field. Without a category the top bits are 0, and inner id 1 at (0, 0) gives
         // 0x00010000.
         pieces->addObject(values({{"innerId", 1}, {"column", 0}, {"row", 0}, {"functionalId", 8}}));
         // The 6 does not appear in the expected message, which carries the pieces alone.
         request->sendUnPackEntities(6, pieces);
       },
       1054, bytes<proto::CSMsgUndoAffectElementsReq>([](auto& b) {
         addElement(b.mutable_elements(), 0x10090102, 5);
         addElement(b.mutable_elements(), 0x00010000);
       })},
      {"one unwrapped piece", [&] { request->sendUnPackEntity(0, 9, 2, 1, 1, 5); }, 1054,
       bytes<proto::CSMsgUndoAffectElementsReq>(
           [](auto& b) { addElement(b.mutable_elements(), 0x10090102, 5); })},
      {"soil, the second without a cell standing on the first's",
       [&] {
         auto* soil = engine::Array::create();
         soil->addObject(values({{"soilId", 7},
                                 {"column", 2},
                                 {"row", 4},
                                 {"innerId", 9},
                                 {"category", 3},
                                 {"functionalId", 12}}));
         // This entry takes over column 2 and row 4 from the one before it, so soil 8 becomes
         // 0x00080402. The order of the list therefore matters.
         soil->addObject(values({{"soilId", 8}}));
         request->sendUpSoil(soil);
       },
       1031, bytes<proto::CSMsgRiseSoilReq>([](auto& b) {
         auto* first = b.add_soils();
         first->set_soil(0x00070402);
         // This layout differs from the element word: the category has the top 4 bits, the
         // functional id the low 14, and the inner id the bits between. Category 3, id 9 and
         // functional id 12 give 0x30000000 + 9 * 0x4000 + 0x0C = 0x3002400C.
         first->set_insideelem(0x3002400C);
         auto* second = b.add_soils();
         second->set_soil(0x00080402);
         // A soil with nothing inside still writes this field, as 0.
         second->set_insideelem(0);
       })},
      {"an attack", [&] { request->sendBattleAttack(37, 4, 0); }, 1049,
       bytes<proto::CSMsgAttackReq>([](auto& b) { b.set_attackparam(0x00250400); })},
      {"a skill used", [&] { request->sendSkillAttack(12, 1, 2); }, 1035,
       bytes<proto::CSMsgUseSkillReq>([](auto& b) { b.set_skillid(12); })},
      {"a skill tile made", [&] { request->sendcreateSKill(37, 12); }, 1097,
       bytes<proto::CSMsgCreateSkillReq>([](auto& b) {
         b.set_fruitid(37);
         b.set_skillid(12);
       })},
      {"an item used", [&] { request->sendUseItem(5, 3, 0); }, 1034,
       bytes<proto::CSMsgUseItemReq>([](auto& b) {
         b.set_itemid(5);
         b.set_useparam(0x00000003);
       })},
      {"a combo", [&] { request->sendComboCount(6); }, 1056,
       bytes<proto::CSMsgComboCountReq>([](auto& b) { b.set_count(6); })},
      {"the fever's end", [&] { request->sendFeverEnd(); }, 1096, ""},
      {"a group starts shaking", [&] { request->sendActiveStart(4, points<CCPointValue>(Point(1, 2))); },
       1020, bytes<proto::CSMsgElemActiveAddReq>([](auto& b) {
         b.set_activeid(4);
         // The cells of a group use the same position word as the removals: (1, 2) is 0x00020001.
         b.add_activeposarray(0x00020001);
       })},
      {"a group grows", [&] { request->sendActiveUpdate(4, points<CCPointValue>(Point(1, 3))); }, 1021,
       bytes<proto::CSMsgElemActiveUpdateReq>([](auto& b) {
         b.set_activeid(4);
         b.add_activearray(0x00030001);
       })},
      {"a group ends", [&] { request->sendActiveEnd(4); }, 1022,
       bytes<proto::CSMsgElemActiveDelReq>([](auto& b) { b.set_activeid(4); })},
      {"groups merge",
       [&] {
         // The merge takes boxed integers instead of points and writes the ids in list order.
         auto* ids = engine::Array::create();
         ids->addObject(engine::Integer::create(4));
         ids->addObject(engine::Integer::create(6));
         request->sendActiveMerge(ids);
       },
       1028, bytes<proto::CSMsgElemActiveMergeReq>([](auto& b) {
         b.add_activeidarray(4);
         b.add_activeidarray(6);
       })},
  });
  // The log text is matched as it is spelled, cout included. The 1 is the number of points given
  // to the group.
  EXPECT_TRUE(logged("sendActiveStart:4,cout=1"));
}

// Valid columns are 0 to 6 and valid rows 0 to 7. A single piece off the board posts nothing at
// all, while in a list only that piece is dropped and the others go on.
TEST_F(BoardSync, AddedPiecesBecomeTheMirrorsElementForm) {
  proto::SCMsgAddElementNot added;
  added.mutable_element()->set_elem(0x10250503);
  added.mutable_element()->set_effect(0);
  deliver<proto::SCMsgAddElementNotEx>(added);
  const DictionaryUtil element(lastPayload(kMsgOppAddEntity));
  EXPECT_EQ(element.getInt("category"), 1);
  EXPECT_EQ(element.getInt("entityId"), 37);
  EXPECT_EQ(element.getInt("column"), 3);
  EXPECT_EQ(element.getInt("row"), 5);
  EXPECT_EQ(element.getInt("functionalId"), 0);
  // Added pieces name no sender, whereas wraps and soil name the request.
  EXPECT_EQ(last(kMsgOppAddEntity)->getSender(), nullptr);

  // Off the board (column 7, row 8): nothing for the mirror.
  for (const int32_t word : {0x10250507, 0x10250803}) {
    added.mutable_element()->set_elem(word);
    deliver<proto::SCMsgAddElementNotEx>(added);
  }
  EXPECT_EQ(bus->count(kMsgOppAddEntity), 1);

  proto::SCMsgAddElementsNot many;
  // The second word has column 7 and the last has row 8, so both are dropped. That moves
  // 0x20040600, which is category 2, id 4 at column 0, row 6, up to index 1.
  for (const int32_t word : {0x10250503, 0x10250507, 0x20040600, 0x10250803})
    addElement(many.mutable_elements(), word, 2);
  deliver<proto::SCMsgAddElementsNotEx>(many);
  engine::Array* elements = lastList(kMsgOppAddEntities);
  ASSERT_NE(elements, nullptr);
  ASSERT_EQ(elements->count(), 2u);
  EXPECT_EQ(intOf(elements->objectAtIndex(1), "category"), 2);
  EXPECT_EQ(intOf(elements->objectAtIndex(1), "row"), 6);
  EXPECT_EQ(intOf(elements->objectAtIndex(1), "functionalId"), 2);

  // The older fruit form, which the mirror does not read.
  proto::SCMsgPutFruitNot fruit;
  fruit.set_fruitid(4);
  fruit.set_row(2);
  fruit.set_column(3);
  deliver<proto::SCMsgPutFruitNotEx>(fruit);
  const DictionaryUtil put(lastPayload(kMsgOppAddEntity));
  // The id stands under entity here, not entityId, although the bus message type is the same as
  // for a packed piece.
  EXPECT_EQ(put.getInt("entity"), 4);
  EXPECT_EQ(put.getInt("column"), 3);
  EXPECT_EQ(put.getInt("row"), 2);
  fruit.set_row(65535);
  deliver<proto::SCMsgPutFruitNotEx>(fruit);
  // The two are the first packed piece and the first fruit; the fruit at row 65535 added none.
  EXPECT_EQ(bus->count(kMsgOppAddEntity), 2);
}

// Each reply mixes words on and off the board. A move counts as one unit and is dropped whole when
// either of its ends is off the board.
TEST_F(BoardSync, RemovedAndMovedCellsStayOnTheBoard) {
  proto::SCMsgDelElementsNot removed;
  // The cast gives the braced list a single element type, which the range loop needs. The first
  // word reads as column 2, row 65535 and the last as column 7, row 0, so only (3, 5) is left.
  for (const int32_t word : {static_cast<int32_t>(0xFFFF0002u), 0x00050003, 0x00000007})
    removed.add_position(word);
  deliver<proto::SCMsgDelElementsNotEx>(removed);
  EXPECT_EQ(cellsOf(lastList(kMsgOppRemoveEntities)), (std::vector<IntPoint>{{3, 5}}));

  proto::SCMsgClearFruitNot cleared;
  // (6, 7) is the last column and the last row, so this corner has to pass the check.
  for (const int32_t word : {static_cast<int32_t>(0xFFFF0002u), 0x00070006}) cleared.add_posarray(word);
  deliver<proto::SCMsgClearFruitNotEx>(cleared);
  const DictionaryUtil clearedPayload(lastPayload(kMsgOppRemoveEntities));
  ASSERT_NE(clearedPayload.getArray("points"), nullptr);
  EXPECT_EQ(cellsOf(clearedPayload.getArray("points")), (std::vector<IntPoint>{{6, 7}}));

  // Expects the latest move list to hold just (2, 6) to (2, 5). A failed ASSERT leaves only this
  // lambda, so the test goes on to the next delivery, and the label tells the two apart in the
  // output.
  const auto expectMoves = [&](const char* what) {
    engine::Array* moves = lastList(kMsgOppUpdateEntities);
    ASSERT_NE(moves, nullptr) << what;
    ASSERT_EQ(moves->count(), 1u) << what;
    auto* move = dynamic_cast<engine::Dictionary*>(moves->objectAtIndex(0));
    ASSERT_NE(move, nullptr) << what;
    auto* from = dynamic_cast<CCIntPointValue*>(move->objectForKey("from"));
    auto* to = dynamic_cast<CCIntPointValue*>(move->objectForKey("to"));
    ASSERT_TRUE(from && to) << what;
    EXPECT_EQ(from->getValue(), IntPoint(2, 6)) << what;
    EXPECT_EQ(to->getValue(), IntPoint(2, 5)) << what;
  };
  proto::SCMsgUpdateElementsNot moved;
  // The second word starts at row 8 and the third ends at column 9, so one move remains.
  for (const int32_t word : {0x06020502, 0x08020502, 0x06020509}) moved.add_position(word);
  deliver<game::SCMsgUpdateElementsNotEx>(moved);
  expectMoves("pieces");
  proto::SCMsgUpdateFruitNot fruits;
  // The second word starts at column 9, off the board.
  for (const int32_t word : {0x06020502, 0x06090502}) fruits.add_updatearray(word);
  deliver<game::SCMsgUpdateFruitNotEx>(fruits);
  expectMoves("fruits");
}

// These replies go on as whole protocol messages inside a CCScopePtr, not as dictionaries, so a
// receiver reads protocol fields such as the effect. Wrapped pieces are filtered by cell, soil is
// not.
TEST_F(BoardSync, WrapsAndSoilTravelAsCopiesThatOutliveTheReply) {
  proto::SCMsgDoAffectElementsNot wrapped;
  wrapped.set_wrapelemid(40);
  addElement(wrapped.mutable_elements(), 0x10250503, 3);
  addElement(wrapped.mutable_elements(), 0x10250509);
  deliver<proto::SCMsgDoAffectElementsNotEx>(wrapped);
  auto* held =
      dynamic_cast<CCScopePtr<proto::SCMsgDoAffectElementsNot>*>(last(kMsgOppPackEntities)->getData());
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(last(kMsgOppPackEntities)->getSender(), request);
  EXPECT_EQ(held->get()->wrapelemid(), 40);
  ASSERT_EQ(held->get()->elements_size(), 1);  // the piece at column 9 is left out
  // The effect has to stay with its piece when the list is filtered.
  EXPECT_EQ(held->get()->elements(0).effect(), 3);

  proto::SCMsgUndoAffectElementsNot unwrapped;
  addElement(unwrapped.mutable_elements(), 0x10250503);
  deliver<proto::SCMsgUndoAffectElementsNotEx>(unwrapped);
  auto* freed =
      dynamic_cast<CCScopePtr<proto::SCMsgUndoAffectElementsNot>*>(last(kMsgOppUnPackEntities)->getData());
  ASSERT_NE(freed, nullptr);
  EXPECT_EQ(freed->get()->elements_size(), 1);

  // Soil entries stand for columns by their place; all of them go on.
  proto::SCMsgEnemySoilRiseNot soil;
  // The low byte runs from 0 to 8, so the last two entries name columns off the board. They stay,
  // because dropping an entry would shift the ones after it to other columns.
  for (int column = 0; column < 9; ++column) soil.add_soils()->set_soil(0x00070000 + column);
  deliver<proto::SCMsgEnemySoilRiseNotEx>(soil);
  auto* risen = dynamic_cast<CCScopePtr<proto::SCMsgEnemySoilRiseNot>*>(last(kMsgOppUpSoil)->getData());
  ASSERT_NE(risen, nullptr);
  EXPECT_EQ(risen->get()->soils_size(), 9);
  EXPECT_EQ(last(kMsgOppUpSoil)->getSender(), request);
}

TEST_F(BoardSync, SpecialTilesAttacksAndSkills) {
  proto::SCMsgNewElemNot created;
  // A reply with neither part still posts an empty dictionary, not a null payload.
  deliver<proto::SCMsgNewElemNotEx>(created);
  ASSERT_NE(lastPayload(kMsgOppCreateSpecialEntity), nullptr);
  EXPECT_EQ(lastPayload(kMsgOppCreateSpecialEntity)->count(), 0u);

  auto* fruit = created.mutable_elem();
  fruit->set_elemid(37);
  fruit->set_row(4);
  fruit->set_column(1);
  auto* skill = created.mutable_skill();
  skill->set_skillid(12);
  skill->set_row(2);
  skill->set_column(6);
  deliver<proto::SCMsgNewElemNotEx>(created);
  const DictionaryUtil both(lastPayload(kMsgOppCreateSpecialEntity));
  EXPECT_EQ(intOf(both.getDictionary("fruit"), "entityId"), 37);
  EXPECT_EQ(intOf(both.getDictionary("fruit"), "column"), 1);
  EXPECT_EQ(intOf(both.getDictionary("fruit"), "row"), 4);
  // The reply's fruit was given no functional id, and the payload fills in 0.
  EXPECT_EQ(intOf(both.getDictionary("fruit"), "functionalId"), 0);
  EXPECT_EQ(intOf(both.getDictionary("skill"), "skillId"), 12);
  EXPECT_EQ(intOf(both.getDictionary("skill"), "column"), 6);
  // Column 7 removes only the skill part, and the message is still posted; otherwise the latest
  // payload would be the previous one, which has a skill.
  skill->set_column(7);
  deliver<proto::SCMsgNewElemNotEx>(created);
  EXPECT_EQ(DictionaryUtil(lastPayload(kMsgOppCreateSpecialEntity)).getDictionary("skill"), nullptr);

  proto::SCMsgAttackNot attack;
  // The high half is read as signed, so 0xFFFF is entity -1; below it stand count 4 and flag 1.
  // Position words read the same half as unsigned, 65535.
  attack.set_attackparam(static_cast<int32_t>(0xFFFF0401u));
  deliver<proto::SCMsgAttackNotEx>(attack);
  const DictionaryUtil hit(lastPayload(kMsgOppBattleAttack));
  EXPECT_EQ(hit.getInt("entityId"), -1);
  EXPECT_EQ(hit.getInt("count"), 4);
  EXPECT_EQ(lastPayload(kMsgOppBattleAttack)->count(), 2u);  // the flag is not passed on

  // Skill 13 aims at its user's own side; the opponent's skill 99 is not in this client's tables.
  for (const int id : {12, 13, 99}) {
    proto::SCMsgUseSkillNot used;
    used.set_skillid(id);
    deliver<game::SCMsgUseSkillNotEx>(used);
  }
  // Of the three uses only skill 12, whose Target is 1, reaches the bus. Skill 13 is dropped for
  // its target and 99 for having no row, which is also logged.
  EXPECT_EQ(bus->count(kMsgOppBattleSkillAttack), 1);
  EXPECT_EQ(intOf(lastPayload(kMsgOppBattleSkillAttack), "skillId"), 12);
  EXPECT_TRUE(logged("no skill 99"));
}

}  // namespace
}  // namespace kz
