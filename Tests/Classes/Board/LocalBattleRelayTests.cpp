// The local relay between the player's board and the computer's: every report reaches the bus at once, with
// the payload the network client would give, from the sender the boards listen for.

#include <string>

#include <gtest/gtest.h>

#include "Classes/Components/GameWorld/LocalBattleRequest.h"
#include "Classes/Utils/CCValue.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Modles/ModleTest.h"
#include "Tests/Support/Classes/BusRecorder.h"

namespace kz {
namespace {

using test::row;

// Calls each send method of LocalBattleRequest directly and reads what lands on the bus: type,
// sender, receiver and payload. The fixture writes the skill table, makes the modles and then
// starts one recorder on a fixed list of message types, which every test reads through only() or
// the message list. Nothing here waits or ticks, so a report must have been delivered by the time
// its send method returns. A test that sends in several phases clears the list between them,
// because only() expects exactly one message.
class Relay : public test::ModleTest {
 protected:
  void SetUp() override {
    ModleTest::SetUp();
    // The skills differ only in Target: 1 for 11, 2 for 12 and 0 for 13. The tests expect 11 and
    // 13 to go out, and 12 to be dropped by both skill methods.
    files.writeTable(DataTable::kSkill, test::dict({{"11", row({{"Id", "11"}, {"Target", "1"}})},
                                                    {"12", row({{"Id", "12"}, {"Target", "2"}})},
                                                    {"13", row({{"Id", "13"}, {"Target", "0"}})}}));
    makeModles();
    // The recorder is asked for these types only, so a report on a further type has to be added
    // here before a test can expect it.
    recorder = test::BusRecorder::listen(
        {kMsgBattleEnd, kMsgAIBattleEnd, kMsgOppAddEntity, kMsgOppAddEntities, kMsgOppRemoveEntities,
         kMsgOppUpdateEntities, kMsgOppPackEntitiesLocal, kMsgOppUnPackEntitiesLocal, kMsgOppUpSoilLocal,
         kMsgAIBattleAttack, kMsgAIOppBattleAttack, kMsgOppBattleSkillAttack, kMsgAIOppBattleSkillAttack});
  }
  void TearDown() override {
    recorder->stop();
    ModleTest::TearDown();
  }

  LocalBattleRequest& relay() { return *LocalBattleRequest::getInstance(); }
  // The only message recorded.
  CCMessage& only() {
    // A fatal ASSERT_ cannot be used in a function that returns a value, hence the EXPECT_. With
    // several messages the count fails and the test goes on with the last one.
    EXPECT_EQ(recorder->messages.size(), 1u);
    return *recorder->messages.back();
  }
  static DictionaryUtil entity(engine::Object* data) {
    return DictionaryUtil(dynamic_cast<engine::Dictionary*>(data));
  }
  // Flattens a list of entity dictionaries into one string, so a single comparison covers order,
  // cell, functional and category. Entity 3 at column 1, row 2 with functional 4 and category 1
  // gives "3@1,2 f4 c1;".
  static std::string cells(engine::Array* entities) {
    std::string text;
    for (engine::Object* each : *entities) {
      DictionaryUtil e = entity(each);
      text += std::to_string(e.getInt("entityId")) + "@" + std::to_string(e.getInt("column")) + "," +
              std::to_string(e.getInt("row")) + " f" + std::to_string(e.getInt("functionalId")) + " c" +
              std::to_string(e.getInt("category")) + ";";
    }
    return text;
  }

  engine::Ref<test::BusRecorder> recorder;
};

TEST_F(Relay, EachReportGoesOutOnItsTypeFromTheSenderTheBoardsListenFor) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*send)(LocalBattleRequest&);
    unsigned type;
    // True when the relay itself must be the sender; false means the message carries a null
    // sender.
    bool fromRelay;
  };
  // The ends cross over: the player's end goes out on kMsgAIBattleEnd and the computer's on
  // kMsgBattleEnd. The attacks have a type for each direction as well, so swapping two rows' types
  // would tell the wrong board.
  const Case cases[] = {
      {"player's end", [](LocalBattleRequest& r) { r.sendGameEnd(); }, kMsgAIBattleEnd, true},
      {"computer's end", [](LocalBattleRequest& r) { r.sendAIGameEnd(); }, kMsgBattleEnd, true},
      {"add", [](LocalBattleRequest& r) { r.sendAddEntity(3, 1, 2, 1, 4); }, kMsgOppAddEntity, false},
      {"remove", [](LocalBattleRequest& r) { r.sendRemoveEntity(1, 2); }, kMsgOppRemoveEntities, false},
      {"move",
       [](LocalBattleRequest& r) {
         r.sendUpdateEntityPosition({1.9f, 7}, {1, 0});
       },
       kMsgOppUpdateEntities, false},
      {"pack", [](LocalBattleRequest& r) { r.sendPackEntity(102, 3, 1, 2, 1); }, kMsgOppPackEntitiesLocal,
       true},
      {"unpack", [](LocalBattleRequest& r) { r.sendUnPackEntity(102, 3, 1, 2, 1, 5); },
       kMsgOppUnPackEntitiesLocal, true},
      {"soil", [](LocalBattleRequest& r) { r.sendUpSoil(engine::Array::create()); }, kMsgOppUpSoilLocal,
       true},
      {"player's attack", [](LocalBattleRequest& r) { r.sendBattleAttack(3, 2, false); },
       kMsgAIOppBattleAttack, true},
      {"computer's attack", [](LocalBattleRequest& r) { r.sendAIBattleAttack(3, 2, true); },
       kMsgAIBattleAttack, true},
      {"computer's skill", [](LocalBattleRequest& r) { r.sendAISkillAttack(11); }, kMsgOppBattleSkillAttack,
       false},
      {"player's skill", [](LocalBattleRequest& r) { r.sendSkillAttackAI(13); }, kMsgAIOppBattleSkillAttack,
       false},
  };
  for (const Case& each : cases) {
    recorder->messages.clear();
    each.send(relay());
    CCMessage& message = only();
    EXPECT_EQ(message.getType(), each.type) << each.name;
    EXPECT_EQ(message.getSender(), each.fromRelay ? &relay() : nullptr) << each.name;
    EXPECT_EQ(message.getReceiver(), nullptr) << each.name;
  }
}

TEST_F(Relay, PayloadsCarryTheMirrorsKeys) {
  relay().sendGameEnd();
  relay().sendAIGameEnd();
  // Both ends carry IsWinner as true, whichever side sent them.
  for (auto& message : recorder->messages) EXPECT_TRUE(entity(message->getData()).getBool("IsWinner"));

  recorder->messages.clear();
  relay().sendAddEntity(3, 1, 2, 1, 4);
  // Leaving out the fifth argument gives functional 0, which shows as "f0" in the expected text.
  relay().sendAddEntity(5, 6, 7, 3);
  auto* added = engine::Array::create();
  added->addObject(recorder->messages[0]->getData());
  added->addObject(recorder->messages[1]->getData());
  EXPECT_EQ(cells(added), "3@1,2 f4 c1;5@6,7 f0 c3;");

  recorder->messages.clear();
  relay().sendRemoveEntity(4, 5);
  auto* removed = dynamic_cast<engine::Array*>(only().getData());
  ASSERT_EQ(removed->count(), 1u);
  // A removed cell travels as a CCPointValue, while the ends of a move below are CCIntPointValue,
  // so a reader has to cast to the right one.
  EXPECT_EQ(dynamic_cast<CCPointValue*>(removed->objectAtIndex(0))->getValue(), engine::Point(4, 5));

  recorder->messages.clear();
  // Fractions are cut off and not rounded: (1.9, 7.5) becomes (1, 7), where rounding would give
  // (2, 8).
  relay().sendUpdateEntityPosition({1.9f, 7.5f}, {1, 0});
  auto* moves = dynamic_cast<engine::Array*>(only().getData());
  ASSERT_EQ(moves->count(), 1u);
  DictionaryUtil move = entity(moves->objectAtIndex(0));
  EXPECT_EQ(dynamic_cast<CCIntPointValue*>(move.objectFor("from"))->getValue(), IntPoint(1, 7));
  EXPECT_EQ(dynamic_cast<CCIntPointValue*>(move.objectFor("to"))->getValue(), IntPoint(1, 0));
}

TEST_F(Relay, MovesGoInPairsAndAnOddLastPointIsDropped) {
  auto* points = engine::Array::create();
  // Five points make the pairs (0,1) and (2,3) by column; the point in column 4 has no partner and
  // must not produce a move.
  for (int column : {0, 1, 2, 3, 4}) points->addObject(CCIntPointValue::create(IntPoint(column, 7)));
  relay().sendUpdateEntitiesPosition(points);
  auto* moves = dynamic_cast<engine::Array*>(only().getData());
  ASSERT_EQ(moves->count(), 2u);
  for (size_t k = 0; k < 2; ++k) {
    DictionaryUtil move = entity(moves->objectAtIndex(k));
    // Pointers are compared here, so the move has to hold the very objects that were passed in and
    // not equal copies.
    EXPECT_EQ(move.objectFor("from"), points->objectAtIndex(2 * k));
    EXPECT_EQ(move.objectFor("to"), points->objectAtIndex(2 * k + 1));
  }
}

TEST_F(Relay, WrapReportsListTheirInnersAndAnUnnamedUnwrapIsWrapZero) {
  relay().sendPackEntity(102, 3, 1, 2, 1);
  relay().sendUnPackEntities(engine::Array::create());
  ASSERT_EQ(recorder->messages.size(), 2u);
  DictionaryUtil pack = entity(recorder->messages[0]->getData());
  EXPECT_EQ(pack.getInt("wrapId"), 102);
  auto* inners = pack.getArray("inners");
  ASSERT_EQ(inners->count(), 1u);
  DictionaryUtil inner = entity(inners->objectAtIndex(0));
  EXPECT_EQ(inner.getInt("innerId"), 3);
  // Folds both coordinates into one check: column 1 and row 2 give 1 * 10 + 2 = 12.
  EXPECT_EQ(inner.getInt("column") * 10 + inner.getInt("row"), 12);
  EXPECT_EQ(inner.getInt("category"), 1);
  // Asks for the object and not its number, so the key has to be present even though the call
  // named no functional.
  EXPECT_TRUE(inner.objectFor("functionalId"));
  DictionaryUtil unpack = entity(recorder->messages[1]->getData());
  EXPECT_EQ(unpack.getInt("wrapId"), 0);
  EXPECT_TRUE(unpack.objectFor("wrapId"));
  EXPECT_EQ(unpack.getArray("inners")->count(), 0u);
}

TEST_F(Relay, DroppedAttackFruitsReachTheMirrorAsEntities) {
  auto* results = engine::Array::create();
  for (auto [column, row] : {std::pair{2, 0}, std::pair{6, 3}}) {
    auto* result = engine::Dictionary::create();
    result->setObject(engine::Integer::create(7), "entityId");
    result->setObject(engine::Integer::create(column), "column");
    result->setObject(engine::Integer::create(row), "row");
    results->addObject(result);
  }
  // The two numbers after the list turn up as category 1 and functional 0 on every entity; id and
  // cell come from each result.
  relay().sendAIBattleAttackResult(results, 1, 0);
  EXPECT_EQ(cells(dynamic_cast<engine::Array*>(only().getData())), "7@2,0 f0 c1;7@6,3 f0 c1;");

  recorder->messages.clear();
  auto* points = engine::Array::create();
  points->addObject(CCPointValue::create({3.7f, 1.2f}));
  // Here one id, 9, serves for all points, and the point (3.7, 1.2) is cut down to cell (3, 1).
  relay().sendBattleAttackResult(9, points, 1);
  EXPECT_EQ(cells(dynamic_cast<engine::Array*>(only().getData())), "9@3,1 f0 c1;");
}

TEST_F(Relay, AttacksAndSkillsCarryTheirValuesAndASelfOnlySkillStaysHome) {
  relay().sendBattleAttack(3, 0, true);
  DictionaryUtil attack = entity(only().getData());
  EXPECT_EQ(attack.getInt("entityId"), 3);
  EXPECT_TRUE(attack.objectFor("count"));  // an attack of 0 still goes
  EXPECT_TRUE(attack.getBool("critical"));

  recorder->messages.clear();
  relay().sendAISkillAttack(12);
  relay().sendSkillAttackAI(12);
  EXPECT_TRUE(recorder->messages.empty());
  // Sending skill 11 through the same recorder also shows that the silence before it came from
  // skill 12 and not from a recorder that had stopped hearing.
  relay().sendSkillAttackAI(11);
  EXPECT_EQ(entity(only().getData()).getInt("skillId"), 11);
}

}  // namespace
}  // namespace kz
