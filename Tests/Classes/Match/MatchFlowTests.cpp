// One player's way through the real screens: the equipment screen, the search, the robot when nobody
// comes, the battle start, the end dialog and back into a fresh search, and Return all the way out.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Layers/Battle/EndDialogTable.h"
#include "Classes/Layers/Battle/GameEndDialogLayer.h"
#include "Classes/Layers/Equip/ItemEquipLayer.h"
#include "Classes/Layers/Equip/ItemEquipScene.h"
#include "Classes/Layers/Match/MatchPlayerLayer.h"
#include "Classes/Layers/Match/MatchPlayerScene.h"
#include "Classes/Modles/UserProperty.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Match/MatchTest.h"

namespace kz {
namespace {

class MatchFlowTest : public test::MatchTest {
 protected:
  void post(unsigned type, engine::Object* data = nullptr) {
    CCMessageManager::defaultManager()->dispatchMessageWithType(type, nullptr, nullptr, data);
  }
  void cancelAnswered() {
    engine::Dictionary* payload = engine::Dictionary::create();
    payload->setObject(engine::Integer::create(0), "result");
    post(kMsgMatchCancelled, payload);
    step();
  }
  template <typename SceneClass>
  SceneClass* shown() {
    return dynamic_cast<SceneClass*>(scene());
  }
};

TEST_F(MatchFlowTest, FromTheEquipmentThroughARobotBattleBackToAFreshSearchAndOut) {
  battle().gameMode = kGameModePvp;
  user()->energy = 5;
  user()->gold = 1000;
  ScreenScene::showNow(ItemEquipScene::create());
  runFor(0.6f);
  shown<ItemEquipScene>()->getLayer()->buttonStartCallBack(nullptr);
  step();
  ASSERT_NE(shown<MatchPlayerScene>(), nullptr);
  EXPECT_EQ(takeSent(),
            (std::vector<std::string>{"CSMsgCarryItemReq", "CSMsgWaitMatchReq", "CSMsgAskRobotInfoReq"}));

  // Nobody comes: the robot does, and the battle starts against it.
  UserProperty* robot = UserProperty::create();
  robot->name = "ロボ";
  battle().robot = robot;
  runFor(16);
  cancelAnswered();
  EXPECT_EQ(takeSent(), (std::vector<std::string>{"CSMsgCancelMatchReq", "CSMsgRobotPvpStartReq"}));
  post(kMsgBattleStart);
  EXPECT_EQ(battle().gameMode, kGameModePvpBattle);
  EXPECT_EQ(asked, (std::vector<std::string>{"MainScene:0", "BattleScene:0"}));
  runFor(0.1f);

  // Won; OK leads back to match-making, which searches afresh without the robot.
  ScreenScene::showNow(ScreenScene::create<test::StandInScene>());
  step();
  GameEndDialogLayer* dialog = EndDialogTable::create(kGameModePvpBattle, true, 0, nullptr, nullptr);
  scene()->addChild(dialog, 10000, 301);
  step();
  dialog->buttonOKCallback(nullptr);
  step();
  ASSERT_NE(shown<MatchPlayerScene>(), nullptr);
  EXPECT_EQ(battle().gameMode, kGameModePvp);
  EXPECT_FALSE(battle().robotBattle);
  EXPECT_EQ(battle().robot, nullptr);
  // The first PvP win's once-flag goes to the server with the client data.
  EXPECT_EQ(takeSent(), (std::vector<std::string>{"CSMsgUpdateClientDataReq", "CSMsgWaitMatchReq",
                                                  "CSMsgAskRobotInfoReq"}));

  // Return: the cancel, its answer, the equipment screen; its Return, the menu.
  shown<MatchPlayerScene>()->getLayer()->buttonReturnCallBack(nullptr);
  cancelAnswered();
  ASSERT_NE(shown<ItemEquipScene>(), nullptr);
  EXPECT_EQ(takeSent(), (std::vector<std::string>{"CSMsgCancelMatchReq"}));
  asked.clear();
  runFor(0.6f);
  shown<ItemEquipScene>()->getLayer()->buttonReturnCallBack(nullptr);
  EXPECT_EQ(asked, (std::vector<std::string>{"MainScene:0"}));
  EXPECT_EQ(battle().gameMode, kGameModeNone);
}

}  // namespace
}  // namespace kz
