// Where the player's board reports: the choice of the link from the battle model, the robot's mix of the
// server and the relay, and the relay's side of a battle against the computer on the bus.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/GameWorld/BattleLinkChoice.h"
#include "Classes/Components/GameWorld/LocalBattleRequest.h"
#include "Classes/Components/GameWorld/RelayBattleLink.h"
#include "Classes/Components/GameWorld/RobotBattleLink.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Utils/CCValue.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Board/RecordingBattleLink.h"
#include "Tests/Classes/Modles/ModleTest.h"
#include "Tests/Support/Classes/BusRecorder.h"

namespace kz {
namespace {

using test::RecordingBattleLink;

TEST(BattleLinkChoice, TheBattleModelPicksTheServerTheRobotOrTheRelay) {
  BattleLink server, robot, relay;
  struct Case {
    const char* name;
    bool networked, robotBattle;
    BattleLink* chosen;
  };
  for (const Case& battle :
       {Case{"against a player", true, false, &server}, Case{"against the robot", true, true, &robot},
        Case{"against the computer", false, false, &relay},
        // A robot left flagged beside a tower battle does not take the server's part.
        Case{"offline with a robot flagged", false, true, &relay}}) {
    SCOPED_TRACE(battle.name);
    BattleModle model;
    model.networked = battle.networked;
    model.robotBattle = battle.robotBattle;
    EXPECT_EQ(&chooseBattleLink(model, server, robot, relay), battle.chosen);
  }
}

// Every report of the player's board made once, with values that show where each went.
void reportEverything(BattleLink& link) {
  auto* cells = engine::Array::create();
  cells->addObject(CCPointValue::create(engine::Point(1, 2)));
  link.sendAddEntity(4, 1, 2, 1, 0, 1, 3);
  link.sendRemoveEntities(cells, 1);
  link.sendUpdateEntitiesPosition(cells);
  link.sendUnPackEntities(cells);
  link.sendPackEntities(102, cells);
  link.sendcreateSKill(5, 11);
  link.sendBattleAttack(6, 3, false);
  link.sendBattleAttackResult(engine::Array::create(), 1, 0, 2);
  link.sendSkillAttack(12, -1, -1);
  link.sendComboCount(4);
  link.sendFeverEnd();
}

TEST(RobotBattleLink, TheServerHearsTheCourseAndTheRelayTheAttacksAndSkills) {
  std::vector<std::string> toServer, toRelay;
  // Both ends record whatever reaches them, so that the mix alone decides.
  RecordingBattleLink server(RecordingBattleLink::End::kServer, toServer);
  RecordingBattleLink relay(RecordingBattleLink::End::kServer, toRelay);
  RobotBattleLink robot(server, relay);
  reportEverything(robot);
  EXPECT_EQ(toServer, (std::vector<std::string>{"link.sendSkillAttack 12 -1,-1", "server.sendComboCount 4",
                                                "server.sendFeverEnd"}));
  EXPECT_EQ(toRelay,
            (std::vector<std::string>{"server.sendBattleAttack 6,3,0", "link.sendSkillAttack 12 -1,-1"}));
}

class RelayLink : public test::ModleTest {
 protected:
  void SetUp() override {
    ModleTest::SetUp();
    makeModles();
  }
};

TEST_F(RelayLink, OnlyTheAttacksAndSkillsReachTheComputersBoard) {
  auto heard =
      test::BusRecorder::listen({kMsgOppAddEntity, kMsgOppRemoveEntities, kMsgOppUpdateEntities,
                                 kMsgOppPackEntitiesLocal, kMsgOppUnPackEntitiesLocal, kMsgAIBattleAttack,
                                 kMsgAIOppBattleAttack, kMsgAIOppBattleSkillAttack, kMsgOppAddEntities});
  RelayBattleLink relay;
  reportEverything(relay);
  ASSERT_EQ(heard->messages.size(), 2u);
  const CCMessage& attack = *heard->messages[0];
  EXPECT_EQ(attack.getType(), kMsgAIOppBattleAttack);
  EXPECT_EQ(attack.getSender(), LocalBattleRequest::getInstance());
  DictionaryUtil values(dynamic_cast<engine::Dictionary*>(attack.getData()));
  EXPECT_EQ(values.getInt("entityId"), 6);
  EXPECT_EQ(values.getInt("count"), 3);
  EXPECT_EQ(heard->messages[1]->getType(), kMsgAIOppBattleSkillAttack);
  EXPECT_EQ(
      DictionaryUtil(dynamic_cast<engine::Dictionary*>(heard->messages[1]->getData())).getInt("skillId"), 12);
  heard->stop();
}

}  // namespace
}  // namespace kz
