// The player's board's operations that no control of the battle screen reaches: leaving a finished battle
// for the screen of its mode, the win fireworks, the item count and the developer shortcuts.

#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Layers/Battle/BattleMain.h"
#include "Classes/Layers/Battle/GameWorldLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Scene.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Battle/ShippedBattle.h"
#include "Tests/Support/Classes/BoardText.h"
#include "Tests/Support/Classes/BusRecorder.h"

namespace kz {
namespace {

// Calls the player's board directly for operations that the battle screen offers no control for,
// and checks what they send over the bus and do to the scene or the grid. SetUp opens a battle and
// empties its grid, so that no starting fruit disturbs a test. The fixture holds its own reference
// to the board, which therefore outlives the scene that a test leaves. TearDown cleans the board
// and lets go of it before the base class takes the rest down.
class BoardShortcuts : public test::ShippedBattleTest {
 protected:
  void SetUp() override {
    ShippedBattleTest::SetUp();
    screen = openShippedBattle();
    ASSERT_NE(screen, nullptr);
    board = screen->getGameWorldLayer();
    ASSERT_NE(board.get(), nullptr);
    emptyBoard(board->getGameWorldContent());
  }
  void TearDown() override {
    if (board) board->cleanupGameWorld();
    board = nullptr;
    ModleTest::TearDown();
  }
  static CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

  BattleMain* screen = nullptr;
  engine::Ref<GameWorldLayer> board;
};

// One board is left three times, once per mode. After the first pass its own scene is gone and
// only the fixture's reference keeps it alive.
TEST_F(BoardShortcuts, LeavingAFinishedBattleOpensTheScreenOfItsModeAndDropsTheObjectsRegistrations) {
  struct Case {
    int mode;
    const char* scene;  // the class name's tail
    int modeAfter;
  };
  const Case cases[] = {
      {kGameModePvpBattle, "MatchPlayerScene", kGameModePvp},
      {kGameModeLadderBattle, "LadderResultShowScene", kGameModeLadderBattle},
      {kGameModePve, "PveScene", kGameModePve},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // Made anew in each pass, since leaving the battle strips the listener of its registrations.
    auto listener = test::BusRecorder::listen({kMsgDialogResult});
    modle<BattleModle>().gameMode = c.mode;
    board->ensureGameOver(listener.get());
    step(2);
    // The text of a type name depends on the compiler and may carry namespace or mangling, so only
    // the class name is searched for in it.
    const std::string shown = typeid(*scene()).name();
    EXPECT_NE(shown.find(c.scene), std::string::npos) << shown;
    // Only the player-versus-player battle changes its mode on leaving, from kGameModePvpBattle to
    // kGameModePvp.
    EXPECT_EQ(modle<BattleModle>().gameMode, c.modeAfter);
    // The listener had asked for this message, so a count of zero shows that ensureGameOver
    // dropped its registration.
    bus()->dispatchMessageWithType(kMsgDialogResult, nullptr, nullptr, nullptr);
    EXPECT_EQ(listener->count(kMsgDialogResult), 0);
  }
}

TEST_F(BoardShortcuts, AnOfflineBattleStaysWhereItIsWhenLeftThatWay) {
  engine::Scene* before = scene();
  // Null is accepted here: there is no object whose registrations should go.
  board->ensureGameOver(nullptr);
  step(2);
  EXPECT_EQ(scene(), before);
}

TEST_F(BoardShortcuts, TheWinFireworksGoOffAtTheirPlacesOneAfterAnother) {
  auto effects = test::BusRecorder::listen({kMsgPlayGlobalEffect}, bus()->getBusObject());
  // The fireworks among the board-wide effects asked for (the countdown asks for its ready-go too).
  auto fireworks = [&] {
    std::vector<engine::Point> places;
    for (const auto& message : effects->messages) {
      auto* payload = dynamic_cast<engine::Dictionary*>(message->getData());
      auto* type = payload ? dynamic_cast<engine::Integer*>(payload->objectForKey("type")) : nullptr;
      auto* at = payload ? dynamic_cast<CCPointValue*>(payload->objectForKey("position")) : nullptr;
      // Messages of another type or without a position are skipped, so the list holds fireworks
      // alone, in the order they were asked for.
      if (type && type->getValue() == 11 && at) places.push_back(at->getValue());
    }
    return places;
  };
  board->showWinAnimation();
  const auto& config = KZConfig::gameConfig;
  // Just past the first time, when exactly one may have gone off.
  runFor(config.FireExplodeFirstTime + 0.05f);
  EXPECT_EQ(fireworks().size(), 1u);
  // Adds the gap between first and third, which brings the total to the third time plus the same
  // 0.05 seconds.
  runFor(config.FireExplodeThirdTime - config.FireExplodeFirstTime);
  const std::vector<engine::Point> expected = {{config.FireExplodeFirstPosX, config.FireExplodeFirstPosY},
                                               {config.FireExplodeSecondPosX, config.FireExplodeSecondPosY},
                                               {config.FireExplodeThirdPosX, config.FireExplodeThirdPosY}};
  // Comparing whole lists checks the number, the places and the order together.
  EXPECT_EQ(fireworks(), expected);
  effects->stop();
}

TEST_F(BoardShortcuts, TheDeveloperShortcutsThrowSkillsEndTheComputerAndRaiseSoil) {
  auto heard = test::BusRecorder::listen({kMsgOppBattleSkillAttack, kMsgAIBattleEnd});
  board->skillOneCallback(nullptr);
  board->skillTwoCallback(nullptr);
  board->skillThreeCallback(nullptr);
  board->skillFourCallback(nullptr);
  board->addCallback(nullptr);
  // Stops the test before the fixed indexes 0 to 4 below could run past the list. The messages
  // arrive during the calls, so no frame is needed.
  ASSERT_EQ(heard->messages.size(), 5u);
  // In the order of the four calls above: skillOneCallback sends 86, skillTwoCallback 116 and so
  // on.
  const int skills[] = {86, 116, 106, 96};
  for (int i = 0; i < 4; ++i) {
    auto* payload = dynamic_cast<engine::Dictionary*>(heard->messages[i]->getData());
    ASSERT_NE(payload, nullptr);
    EXPECT_EQ(dynamic_cast<engine::Integer*>(payload->objectForKey("skillId"))->getValue(), skills[i]);
  }
  auto* end = dynamic_cast<engine::Dictionary*>(heard->messages[4]->getData());
  ASSERT_NE(end, nullptr);
  // addCallback reports the computer's board as the loser.
  EXPECT_FALSE(dynamic_cast<engine::Bool*>(end->objectForKey("IsWinner"))->getValue());
  heard->stop();

  test::fill(board->getGameWorldContent(), "1 . . . . . .", test::BoardKind::kPlayer);
  // Held by reference to recognise the very same piece after it has moved from row 0 to row 1.
  engine::Ref<GameEntity> bottom(board->getGameWorldContent()->tileAt(0, 0));
  ASSERT_NE(bottom.get(), nullptr);
  board->delCallback(nullptr);
  runFor(1.0f);
  EXPECT_EQ(board->getGameWorldContent()->tileAt(0, 1), bottom.get());  // lifted by the new soil row
  // The new soil row fills all seven columns, including the six that were empty before.
  for (int column = 0; column < 7; ++column)
    EXPECT_NE(board->getGameWorldContent()->tileAt(column, 0), nullptr);

  // Comes last because it ends the battle, and the soil check needs a running board.
  board->randomCallback(nullptr);
  EXPECT_EQ(board->getState(), kGameWorldStateEnded);
}

}  // namespace
}  // namespace kz
