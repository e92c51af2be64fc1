// The computer's and the robot's hidden boards: the AI row chooses the opponent (or its defaults), a board
// without an opponent only stands, the soil rises in every column but a full one and is told to the mirror,
// the opponent plays and the mirror follows, and a full board ends the battle by game mode. And the battle
// screen that makes them: hidden, small, stored or not, the first-clear mark, and dialogs read ahead that
// never hear the unlock splash.

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/AI/AILogic.h"
#include "Classes/Components/Entities/InnerTileHolder.h"
#include "Classes/Components/Functionals/AISkillMultiFunctionalComponent.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Components/GameWorld/LocalBattleRequest.h"
#include "Classes/Components/GameWorld/TileFactoryComponent.h"
#include "Classes/Config/DataTable.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/GameObjectFactory.h"
#include "Classes/Layers/Battle/AIGameWorldLayer.h"
#include "Classes/Layers/Battle/BattleMain.h"
#include "Classes/Layers/Battle/GameWorldLayer.h"
#include "Classes/Layers/Battle/PvpRobotGameWorldLayer.h"
#include "Classes/Layers/Battle/SmallGameWorldLayer.h"
#include "Classes/Layers/Guide/GuideGameWorldLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/EntityModle.h"
#include "Classes/Modles/PveModle.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/BattleRequest.h"
#include "Classes/Network/IClient.h"
#include "Classes/Scenes/BattleScene.h"
#include "Classes/Scenes/SceneTable.h"
#include "Engine/Core/Values.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/IProtoMessage.h"
#include "Tests/Classes/Board/StandIns.h"
#include "Tests/Classes/Modles/ModleTest.h"
#include "Tests/Support/Classes/BoardText.h"
#include "Tests/Support/Classes/BusRecorder.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace kz {
namespace {

constexpr int kColumns = GameWorldContentComponent::kColumns;
constexpr int kRows = GameWorldContentComponent::kRows;
// AI rows of the tests: a quick opponent with a skill and an item in the second slot, and one without a row.
constexpr int kQuickAI = 7;
constexpr int kMissingAI = 99;
constexpr int kItemId = 2;  // a shipped item, two uses
constexpr int kSkillId = 21;

// Keeps what the battle requests send, by message id.
class SentIds : public IClient {
 public:
  void sendMessage(std::unique_ptr<Oro::Game::Protocol::IProtoMessage> message) override {
    ids.push_back(message->getId());
  }
  void registerMessage(int, engine::Object*, NetworkSelector) override {}
  void unregisterMessage(int, engine::Object*, NetworkSelector) override {}
  void unregisterMessage(int, engine::Object*) override {}
  void unregisterMessageAllForTarget(engine::Object*) override {}
  void dispatchMessage(Oro::Game::Protocol::IProtoMessage*) override {}
  std::vector<int> ids;
};

// One cell as both the real board and its mirror know it: category, entity id and a wrap's inner id.
std::string cellsOf(const GameWorldContentComponent* board) {
  std::string out;
  for (int row = kRows - 1; row >= 0; --row) {
    for (int column = 0; column < kColumns; ++column) {
      const GameEntity* tile = board->tileAt(column, row);
      if (!tile) {
        out += ". ";
        continue;
      }
      auto* holder = dynamic_cast<InnerTileHolder*>(tile->getComponent("WrapComponent"));
      const GameEntity* inner = holder ? holder->getInnerTile() : nullptr;
      out += std::to_string(tile->category) + ":" + std::to_string(tile->entityId) +
             (inner ? "(" + std::to_string(inner->entityId) + ")" : "") + " ";
    }
    out += "\n";
  }
  return out;
}

class ComputerBoardTest : public test::ModleTest {
 protected:
  void SetUp() override {
    ModleTest::SetUp();
    files.copyBuilt(POMUPIKU_RESOURCE_DIR, {"ccb", "Picture", "AudioRes", "Particles", "Document"});
    files.writeTable(DataTable::kAI,
                     test::dict({{std::to_string(kQuickAI), test::row({{"JudgeFail", "0.25"},
                                                                       {"Agility", "0.4"},
                                                                       {"SkillTriggerCondition", "2"},
                                                                       {"UpSoilDuration", "3"},
                                                                       {"Skill1", std::to_string(kSkillId)},
                                                                       {"Skill2", "0"},
                                                                       {"Skill3", "0"},
                                                                       {"Item1", "0"},
                                                                       {"Item2", std::to_string(kItemId)},
                                                                       {"Item3", "0"}})}}));
    // Floor 1 fields the quick opponent, floor 2 one without an AI row; floor 3 has no monster.
    files.writeTable(DataTable::kTowerMonster,
                     test::array({test::row({{"AI", std::to_string(kQuickAI)}, {"PetId", "1"}}),
                                  test::row({{"AI", std::to_string(kMissingAI)}, {"PetId", "1"}})}));
    writeTables();
    test::installStandIns();
    makeModles();
    auto& battle = modle<BattleModle>();
    battle.gameMode = kGameModeLocal;
    battle.networked = false;
    battle.ResetSome();
    battle.setFruitgrounp(true);
    BattleRequest::getInstance()->setClient(&sent);
  }
  void TearDown() override {
    BattleRequest::getInstance()->setClient(nullptr);
    for (const auto& board : boards) board->cleanupGameWorld();
    boards.clear();
    ModleTest::TearDown();
  }
  // Tables of a derived fixture, written over the ones above.
  virtual void writeTables() {}
  template <typename Layer = AIGameWorldLayer>
  Layer* board(int floor) {
    modle<UserModle>().currentFloor = floor;
    engine::Ref<Layer> layer(Layer::create());
    scene()->addChild(layer.get());
    layer->setup();
    boards.emplace_back(layer.get());
    return layer.get();
  }
  static void clear(GameWorldContentComponent* content) {
    for (int column = 0; column < kColumns; ++column) {
      for (int row = 0; row < kRows; ++row) {
        if (content->tileAt(column, row)) content->removeTileAt(column, row, true);
      }
    }
  }
  // The first floor's board, stopped and emptied for a drawing.
  AIGameWorldLayer* stoppedEmptyBoard() {
    AIGameWorldLayer* layer = board(1);
    runFor(1);
    layer->stop();
    clear(layer->getGameWorldContent());
    return layer;
  }
  BattleMain* battleScreen() {
    BaseScene* made = SceneTable::shared().makeScene("BattleScene");
    director().replaceScene(made);
    step();
    auto* battle = dynamic_cast<BattleScene*>(scene());
    return battle ? battle->getBattleMain() : nullptr;
  }

  SentIds sent;
  std::vector<engine::Ref<AIGameWorldLayer>> boards;
};

TEST_F(ComputerBoardTest, TheAIRowChoosesTheOpponentAndAMissingRowGivesTheDefaults) {
  struct Case {
    int floor;
    double judgeFail;
    float interval;
    int skillThreshold;
    float soilDuration;
    std::vector<int> items;
  };
  for (const Case& c : {Case{1, 0.25, 0.4f, 2, 3.0f, {kItemId}}, Case{2, 0, 1.0f, 1, 4.0f, {}}}) {
    AIGameWorldLayer* layer = board(c.floor);
    AILogic* logic = layer->getAILogic();
    ASSERT_NE(logic, nullptr) << c.floor;
    EXPECT_DOUBLE_EQ(logic->getSearch()->getJudgeFail(), c.judgeFail) << c.floor;
    EXPECT_FLOAT_EQ(logic->getInterval(), c.interval) << c.floor;
    EXPECT_EQ(logic->getSkillThreshold(), c.skillThreshold) << c.floor;
    EXPECT_FLOAT_EQ(layer->getSoilDuration(), c.soilDuration) << c.floor;
    EXPECT_FLOAT_EQ(layer->getSoilCountdown(), c.soilDuration) << c.floor;
    EXPECT_EQ(layer->getItemIds(), c.items) << c.floor;
    EXPECT_EQ(layer->getItems()->count(), c.items.size()) << c.floor;
  }
  // The item of the second column goes into slot 0: column 0 of the bottom row, with the row's uses.
  auto* item = dynamic_cast<GameEntity*>(boards[0]->getItems()->objectForKey(kItemId));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->itemSlot, 0);
  EXPECT_EQ(item->column, 0);
  EXPECT_EQ(item->getPosition(), engine::Point(0, 0));
  EXPECT_EQ(item->itemUses, 2);
  EXPECT_EQ(item->getParent(), boards[0].get());
  // The first of its two uses leaves it on the board and free to run again; the last takes it away.
  const engine::Ref<GameEntity> kept(item);
  item->specialRunning = true;  // as its functional marks it (the stand-in here does not)
  boards[0]->triggerItemUse(item, nullptr);
  EXPECT_EQ(item->itemUses, 1);
  EXPECT_FALSE(item->specialRunning);
  EXPECT_EQ(boards[0]->getItems()->objectForKey(kItemId), item);
  boards[0]->triggerItemUse(item, nullptr);
  EXPECT_EQ(boards[0]->getItems()->objectForKey(kItemId), nullptr);
  EXPECT_EQ(item->getParent(), nullptr);
}

// Floor 1 fields the quick opponent (3 s of soil), floor 2 one with the defaults (4 s) and floor 3 the same
// with a pet whose soil talent makes the period half as long again.
class ComputerSoilTest : public ComputerBoardTest {
 protected:
  void writeTables() override {
    const std::string missing = std::to_string(kMissingAI);
    files.writeTable(DataTable::kTowerMonster,
                     test::array({test::row({{"AI", std::to_string(kQuickAI)}, {"PetId", "1"}}),
                                  test::row({{"AI", missing}, {"PetId", "1"}}),
                                  test::row({{"AI", missing}, {"PetId", std::to_string(kSoilTalent)}})}));
    files.writeTable(DataTable::kTalent,
                     test::dict({{std::to_string(kSoilTalent),
                                  test::row({{"Func1ValueType", "1"}, {"Func1Value", "50"}})}}));
  }
  static constexpr int kSoilTalent = 4;
};

// A tick takes 0.04 s off the countdown at the starting speed (0.2 s x 5 x 4 / 100), so a period of 3 s rises
// on the 75th tick and one of 4 s on the 100th. The talent lengthens the periods after the first, which
// counts down from the period set before it.
TEST_F(ComputerSoilTest, TheSoilRisesOnTheTickThatEndsItsPeriodWithOrWithoutATalent) {
  struct Case {
    int floor;
    std::vector<int> rises;
  };
  const int framesPerTick =
      static_cast<int>(std::lround(KZConfig::gameConfig.GameWorldProgressTimer * kFramesPerSecond));
  for (const Case& c : {Case{1, {75, 150}}, Case{2, {100, 200}}, Case{3, {100, 250}}}) {
    auto recorder = test::BusRecorder::listen({kMsgOppUpSoilLocal});
    AIGameWorldLayer* layer = board(c.floor);
    // The soil timer starts with the board, and ticks from the next frame on.
    while (layer->getState() != kGameWorldStateRunning) step();
    layer->getAILogic()->stop();
    std::vector<int> rises;
    for (int tick = 1; tick <= c.rises.back(); ++tick) {
      const int before = recorder->count(kMsgOppUpSoilLocal);
      step(framesPerTick);
      if (recorder->count(kMsgOppUpSoilLocal) > before) rises.push_back(tick);
    }
    EXPECT_EQ(rises, c.rises) << c.floor;
    layer->cleanupGameWorld();
  }
}

TEST_F(ComputerBoardTest, WithoutAnOpponentTheBoardOnlyStands) {
  engine::test::ExpectLogged noRobot("robot user must be null");
  modle<BattleModle>().robotBattle = true;
  for (AIGameWorldLayer* layer :
       {board(3), static_cast<AIGameWorldLayer*>(board<PvpRobotGameWorldLayer>(1))}) {
    EXPECT_EQ(layer->getAILogic(), nullptr);
    GameEntity* waiting = layer->getCurrentTile();
    runFor(AIGameWorldLayer::kStartCountdown + 5);
    EXPECT_EQ(layer->getState(), kGameWorldStateRunning);
    EXPECT_EQ(layer->getCurrentTile(), waiting);  // nothing dropped
    layer->pause();
    EXPECT_EQ(layer->getState(), kGameWorldStatePaused);
    layer->restore();
    EXPECT_EQ(layer->getState(), kGameWorldStateRunning);
    layer->stop();
    layer->doGameEnd();
    EXPECT_EQ(layer->getState(), kGameWorldStateStopped);
  }
}

TEST_F(ComputerBoardTest, AStartingNumberOfKindsAboveTheMaximumStartsWithTheMaximum) {
  auto& battle = modle<BattleModle>();
  battle.battleFruitCount = 3;
  battle.initFruitCount = 5;
  AIGameWorldLayer* layer = board(1);
  EXPECT_EQ(layer->getFruitKinds(), 3);
  EXPECT_EQ(layer->getTileFactory()->getFruitIds().size(), 3u);
  EXPECT_NE(layer->getCurrentTile(), nullptr);
}

TEST_F(ComputerBoardTest, ABattleWhoseLevelsAllowNoKindStillDealsOne) {
  // A level below the table's, as the server may send one, allows no kind at all.
  modle<BattleModle>().battleFruitCount = 0;
  AIGameWorldLayer* layer = board(1);
  EXPECT_EQ(layer->getTileFactory()->getFruitIds().size(), 1u);
  EXPECT_NE(layer->getCurrentTile(), nullptr);
  runFor(1);
}

TEST_F(ComputerBoardTest, SoilRisesInEveryColumnButAFullOneAndTheMirrorIsTold) {
  AIGameWorldLayer* layer = board(1);
  runFor(1);
  GameWorldContentComponent* content = layer->getGameWorldContent();
  clear(content);
  // Column 3 is full; in column 1 a fruit hangs over a hole.
  test::fill(content,
             ". . . 1 . . .\n"
             ". . . 2 . . .\n"
             ". . . 1 . . .\n"
             ". . . 2 . . .\n"
             ". . . 1 . . .\n"
             ". 3 . 2 . . .\n"
             ". . . 1 . . .\n"
             "4 2 . 2 . . 3\n",
             test::BoardKind::kComputer);
  auto recorder = test::BusRecorder::listen({kMsgOppUpdateEntities, kMsgOppUpSoilLocal});
  layer->upSoil();
  recorder->stop();
  const int soil = modle<EntityModle>().getSoilWrapId();
  const int soilWithFruit = modle<EntityModle>().getSoilWithFruitWrapId();
  for (int column = 0; column < kColumns; ++column) {
    const GameEntity* bottom = content->tileAt(column, 0);
    ASSERT_NE(bottom, nullptr) << column;
    if (column == 3) {
      EXPECT_EQ(bottom->category, kCategoryFruit);
      continue;
    }
    EXPECT_EQ(bottom->category, kCategoryWrap) << column;
    EXPECT_TRUE(int(bottom->entityId) == soil || int(bottom->entityId) == soilWithFruit) << column;
  }
  // The hanging fruit came down, and the mirror heard of it, before the whole column rose.
  EXPECT_EQ(content->tileAt(1, 1)->entityId, 2u);
  EXPECT_EQ(content->tileAt(1, 2)->entityId, 3u);
  EXPECT_EQ(content->tileAt(1, 3), nullptr);
  EXPECT_EQ(content->tileAt(0, 1)->entityId, 4u);
  EXPECT_EQ(content->tileAt(3, 7)->entityId, 1u);
  ASSERT_EQ(recorder->messages.size(), 2u);
  EXPECT_EQ(recorder->messages[0]->getType(), unsigned(kMsgOppUpdateEntities));
  ASSERT_EQ(recorder->count(kMsgOppUpSoilLocal), 1);
  auto* report = dynamic_cast<engine::Array*>(recorder->messages[1]->getData());
  ASSERT_NE(report, nullptr);
  ASSERT_EQ(report->count(), 7u);
  for (int column = 0; column < kColumns; ++column) {
    auto* entry = dynamic_cast<engine::Dictionary*>(report->objectAtIndex(column));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->count() == 0, column == 3) << column;
  }
}

// A shaking group holds up what lies over it while the cells beneath it are taken (here, a burnt row); the
// soil stops the group before it clears. Its fruits must not stay hanging: the whole-column rise would carry
// the hole up for good, and with the top row full the computer could neither drop nor fill its board.
TEST_F(ComputerBoardTest, TheFruitsOfAGroupTheSoilStopsDoNotStayHangingOverAHole) {
  AIGameWorldLayer* layer = stoppedEmptyBoard();
  GameWorldContentComponent* content = layer->getGameWorldContent();
  test::fill(content,
             "1 1 1 . . . .\n"
             "4 2 3 . . . .\n"
             "2 3 4 . . . .\n",
             test::BoardKind::kComputer);
  ASSERT_EQ(content->checkActiveStatus(), 1);
  ASSERT_TRUE(content->tileAt(0, 2)->shaking);
  for (int column = 0; column < 3; ++column) content->removeTileAt(column, 1, true);
  layer->upSoil();
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 1; row < kRows; ++row) {
      EXPECT_TRUE(content->tileAt(column, row) == nullptr || content->tileAt(column, row - 1) != nullptr)
          << "a hole under (" << column << ", " << row << "):\n"
          << cellsOf(content);
    }
  }
  for (int column = 0; column < 3; ++column) {
    ASSERT_NE(content->tileAt(column, 2), nullptr) << column;
    EXPECT_EQ(content->tileAt(column, 2)->entityId, 1u) << column;
  }
}

TEST_F(ComputerBoardTest, APieceThatAGrowingGroupLeavesBehindStopsShakingAndFalls) {
  GameWorldContentComponent* content = stoppedEmptyBoard()->getGameWorldContent();
  test::fill(content,
             "1 . . . . . .\n"
             "1 1 . . . . .\n",
             test::BoardKind::kComputer);
  ASSERT_EQ(content->checkActiveStatus(), 1);
  GameEntity* left = content->tileAt(0, 1);
  ASSERT_TRUE(left->shaking);
  // The group's top piece is carried off while it shakes; a fourth fruit then joins what stays of it.
  content->moveTileTo(left, 3, 3);
  test::fill(content, ". . 1 . . . .\n", test::BoardKind::kComputer);
  content->checkActiveStatusAroundCell(2, 0);
  ASSERT_EQ(content->getActiveGroups()->count(), 1u);
  EXPECT_TRUE(content->tileAt(2, 0)->shaking);
  EXPECT_FALSE(left->shaking);
  // Still again, it falls like any piece over a hole.
  content->downHangingTiles();
  EXPECT_EQ(content->tileAt(3, 0), left) << cellsOf(content);
}

// A computer's skill component registers its own handler for bus 40; its clean-up must take those rows too,
// or the bus holds the component, and all that its functionals hold, for the rest of the process.
TEST_F(ComputerBoardTest, AFiredComputerSkillTileLeavesNothingOnTheBus) {
  test::useRealFunctionals();
  AIGameWorldLayer* layer = board(1);
  GameObjectFactory* factory = GameObjectFactory::sharedGameObjectFactory();
  GameEntity* tile = factory->createSkill(kSkillId);
  ASSERT_NE(tile, nullptr);
  factory->setupAISkillComponents(tile, layer->getGameWorldContent());
  layer->getSkillTiles()->addObject(tile);
  engine::Ref<engine::Object> component(tile->getComponent("MultiFunctionalComponent"));
  ASSERT_NE(dynamic_cast<AISkillMultiFunctionalComponent*>(component.get()), nullptr);
  step();  // the tile's autorelease
  modle<BattleModle>().aiSkillCount = layer->getAILogic()->getSkillThreshold();
  layer->getAILogic()->useSkill();
  ASSERT_EQ(layer->getSkillTiles()->count(), 0u);
  step();
  EXPECT_FALSE(CCMessageManager::defaultManager()->isRegisterReceiver(
      component.get(), kMsgExecFunction, nullptr, &AISkillMultiFunctionalComponent::onExecFunction));
  EXPECT_EQ(component->retainCount(), 1u);
}

// Before the soil rises, a fruit hanging over a hole comes down beside two of its kind in a full column,
// which does not rise. Were they a group already, the rise would lift the fallen fruit away from them while
// they all shook: a group of three that touch no more, which a later fruit joining the lifted one would split
// for good, its other fruits shaking on with no group to end it, over whatever empties beneath them.
TEST_F(ComputerBoardTest, AFallBeforeTheSoilRisesStartsNoGroupThatTheRiseSplits) {
  AIGameWorldLayer* layer = stoppedEmptyBoard();
  GameWorldContentComponent* content = layer->getGameWorldContent();
  test::fill(content,
             ". . . . . . 3\n"
             ". . . . . . 2\n"
             ". . . . . . 3\n"
             ". . . . . . 2\n"
             ". . . . . 1 3\n"
             ". . . . . . 2\n"
             ". . . . . . 1\n"
             ". . . . . 4 1\n",
             test::BoardKind::kComputer);
  layer->upSoil();
  EXPECT_TRUE(content->getActiveGroups()->empty());
  ASSERT_NE(content->tileAt(5, 2), nullptr) << test::print(content);
  EXPECT_EQ(content->tileAt(5, 2)->entityId, 1u);
  for (const auto& [column, row] : {std::pair{5, 2}, {6, 0}, {6, 1}}) {
    EXPECT_FALSE(content->tileAt(column, row)->shaking) << column << ", " << row;
  }
  // Three fruits that do not touch never clear.
  runFor(2);
  for (const auto& [column, row] : {std::pair{5, 2}, {6, 0}, {6, 1}}) {
    ASSERT_NE(content->tileAt(column, row), nullptr) << column << ", " << row << "\n" << test::print(content);
    EXPECT_EQ(content->tileAt(column, row)->entityId, 1u) << column << ", " << row;
  }
}

TEST_F(ComputerBoardTest, APausedBoardFormsNoGroupFromAttackFruitsUntilItStartsAgain) {
  AIGameWorldLayer* layer = board(1);
  runFor(1);
  GameWorldContentComponent* content = layer->getGameWorldContent();
  clear(content);
  // Wherever an apple lands, two apples lie beneath it.
  test::fill(content,
             "1 1 1 1 1 1 1\n"
             "1 1 1 1 1 1 1\n",
             test::BoardKind::kComputer);
  layer->pause();
  LocalBattleRequest::getInstance()->sendBattleAttack(1, 1, false);
  runFor(1);
  EXPECT_EQ(content->getEmptyTile(), kColumns * kRows - 2 * kColumns - 1) << "the attack fruit landed";
  EXPECT_EQ(content->getActiveGroups()->count(), 0u);
  layer->start();
  EXPECT_GT(content->getActiveGroups()->count(), 0u);
}

TEST_F(ComputerBoardTest, TheOpponentPlaysAndTheMirrorFollows) {
  BattleMain* screen = battleScreen();
  ASSERT_NE(screen, nullptr);
  AIGameWorldLayer* computer = screen->getAIGameWorldLayer();
  ASSERT_NE(computer, nullptr);
  const GameWorldContentComponent* mirror = screen->getSmallGameWorldLayer()->getGameWorldContent();
  EXPECT_EQ(cellsOf(computer->getGameWorldContent()), cellsOf(mirror));  // the same starting board
  auto drops = test::BusRecorder::listen({kMsgOppAddEntity});
  runFor(AIGameWorldLayer::kStartCountdown + 15);
  drops->stop();
  EXPECT_GT(drops->count(kMsgOppAddEntity), 10);  // a drop every 0.4 s
  GameEntity* waiting = computer->getCurrentTile();
  computer->pause();
  runFor(2);
  EXPECT_EQ(cellsOf(computer->getGameWorldContent()), cellsOf(mirror));
  EXPECT_EQ(computer->getCurrentTile(), waiting);  // paused: nothing more dropped
  screen->getGameWorldLayer()->cleanupGameWorld();
}

TEST_F(ComputerBoardTest, AFullBoardEndsTheBattleByGameMode) {
  struct Case {
    int gameMode;
    bool robot;
    int battleEnds;  // bus 73 posted
    std::vector<int> sentIds;
  };
  constexpr int kPveEnd = 1091, kRobotEnd = 1135;
  for (const Case& c : {Case{kGameModeLocal, false, 1, {}}, Case{kGameModePve, false, 0, {kPveEnd}},
                        Case{kGameModePvpBattle, true, 0, {kRobotEnd}}}) {
    auto& battle = modle<BattleModle>();
    battle.gameMode = c.gameMode;
    battle.robotBattle = c.robot;
    battle.robot = c.robot ? engine::Ref<UserProperty>::adopt(new UserProperty()) : nullptr;
    sent.ids.clear();
    AIGameWorldLayer* layer = c.robot ? board<PvpRobotGameWorldLayer>(1) : board(1);
    runFor(AIGameWorldLayer::kStartCountdown + 0.5f);
    std::string full;
    for (int row = 0; row < kRows; ++row) full += row % 2 ? "1 2 1 2 1 2 1\n" : "2 1 2 1 2 1 2\n";
    GameWorldContentComponent* content = layer->getGameWorldContent();
    for (int column = 0; column < kColumns; ++column) {
      for (int row = 0; row < kRows; ++row) {
        if (content->tileAt(column, row)) content->removeTileAt(column, row, true);
      }
    }
    test::fill(content, full, test::BoardKind::kComputer);
    auto recorder = test::BusRecorder::listen({kMsgBattleEnd});
    runFor(3);  // the game timer sees it full once
    recorder->stop();
    EXPECT_EQ(layer->getState(), kGameWorldStateStopped) << c.gameMode;
    EXPECT_EQ(recorder->count(kMsgBattleEnd), c.battleEnds) << c.gameMode;
    if (c.battleEnds > 0) {
      auto* payload = dynamic_cast<engine::Dictionary*>(recorder->messages[0]->getData());
      auto* won = payload ? dynamic_cast<engine::Bool*>(payload->objectForKey("IsWinner")) : nullptr;
      ASSERT_NE(won, nullptr);
      EXPECT_TRUE(won->getValue());
    }
    EXPECT_EQ(sent.ids, c.sentIds) << c.gameMode;
  }
}

TEST_F(ComputerBoardTest, ThePlayersEndStopsTheComputersBoard) {
  AIGameWorldLayer* layer = board(1);
  runFor(AIGameWorldLayer::kStartCountdown + 0.5f);
  ASSERT_EQ(layer->getState(), kGameWorldStateRunning);
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgAIBattleEnd, nullptr, nullptr);
  EXPECT_EQ(layer->getState(), kGameWorldStateStopped);
  GameEntity* waiting = layer->getCurrentTile();
  runFor(3);
  EXPECT_EQ(layer->getCurrentTile(), waiting);
}

// The battle screen

TEST_F(ComputerBoardTest, OfflineAndTowerBattlesMakeTheComputersHiddenBoard) {
  for (int mode : {kGameModeLocal, kGameModePve}) {
    modle<BattleModle>().gameMode = mode;
    BattleMain* screen = battleScreen();
    ASSERT_NE(screen, nullptr);
    AIGameWorldLayer* computer = screen->getAIGameWorldLayer();
    ASSERT_NE(computer, nullptr) << mode;
    EXPECT_EQ(computer->getParent(), screen);
    EXPECT_FALSE(computer->isVisible());
    EXPECT_FLOAT_EQ(computer->getScale(), 0.3f);
    EXPECT_EQ(computer->getPosition(), engine::Point(0, 960 - 400));
    screen->getGameWorldLayer()->cleanupGameWorld();
  }
}

TEST_F(ComputerBoardTest, ARobotBattleMakesTheRobotsBoardWhichTheAccessorDoesNotReturn) {
  auto& battle = modle<BattleModle>();
  battle.gameMode = kGameModePvpBattle;
  battle.robotBattle = true;
  battle.robot = engine::Ref<UserProperty>::adopt(new UserProperty());
  BattleMain* screen = battleScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->getAIGameWorldLayer(), nullptr);
  PvpRobotGameWorldLayer* robot = nullptr;
  for (engine::Node* child : screen->getChildren()) {
    if (auto* found = dynamic_cast<PvpRobotGameWorldLayer*>(child)) robot = found;
  }
  ASSERT_NE(robot, nullptr);
  EXPECT_FALSE(robot->isVisible());
  EXPECT_EQ(cellsOf(robot->getGameWorldContent()),
            cellsOf(screen->getSmallGameWorldLayer()->getGameWorldContent()));
  robot->cleanupGameWorld();
  screen->getGameWorldLayer()->cleanupGameWorld();
}

TEST_F(ComputerBoardTest, ATowerBattleDuringTheFirstLessonPlaysTheLessonBoardAndStillTheComputer) {
  modle<BattleModle>().gameMode = kGameModePve;
  modle<UserModle>().currentFloor = 1;  // the first lesson's floor
  modle<ClientDataModle>().setClientDataList({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  BattleMain* screen = battleScreen();
  ASSERT_NE(screen, nullptr);
  EXPECT_NE(dynamic_cast<GuideGameWorldLayer*>(screen->getGameWorldLayer()), nullptr);
  EXPECT_FALSE(screen->getPauseButton()->isVisible());
  ASSERT_NE(screen->getAIGameWorldLayer(), nullptr);
  EXPECT_FALSE(screen->getAIGameWorldLayer()->isVisible());
  // The lesson asked to hold the computer's board before it was made: it waits, paused.
  runFor(AIGameWorldLayer::kStartCountdown + 0.5f);
  EXPECT_EQ(screen->getAIGameWorldLayer()->getState(), kGameWorldStatePaused);
  screen->getGameWorldLayer()->cleanupGameWorld();
}

TEST_F(ComputerBoardTest, TheFirstClearMarkFollowsTheHighestUnlockedFloor) {
  modle<BattleModle>().gameMode = kGameModePve;
  for (const auto& [unlocked, current, first] : {std::tuple{3, 3, true}, {4, 3, false}}) {
    modle<UserModle>().unlockedFloor = unlocked;
    modle<UserModle>().currentFloor = current;
    BattleMain* screen = battleScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(modle<PveModle>().firstClear, first) << unlocked;
    screen->getGameWorldLayer()->cleanupGameWorld();
  }
}

TEST_F(ComputerBoardTest, DialogsReadAheadNeverHearTheUnlockSplash) {
  std::vector<std::string> asked;
  SceneTable::shared().replace("MainScene", [&](int) -> BaseScene* {
    asked.push_back("MainScene");
    return ScreenScene::create<BattleScene>();
  });
  BattleMain* screen = battleScreen();
  ASSERT_NE(screen, nullptr);
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgUnlockGameModeGoto, nullptr, nullptr);
  step();
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(dynamic_cast<BattleScene*>(scene())->getBattleMain(), screen);
  screen->getGameWorldLayer()->cleanupGameWorld();
}

}  // namespace
}  // namespace kz
