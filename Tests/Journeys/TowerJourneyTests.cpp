// A new player's climb of the tower against a real game server, by taps alone: the menu tutorial leads
// from the main menu through the tower screen and the equipment screen into the first floor; the five board
// lessons guide their drops where the hand points; the PvP splash and the tutorial it starts; then items
// are chosen, unlocked, paid and used, floors are won, lost and paid for, and the floors' and the ladder's
// splashes show. Afterwards a fresh login of the same device must give the totals the client had reached.
// Pictures of every lesson, splash and tutorial step go to the test picture folder.

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Layers/Battle/BattleMain.h"
#include "Classes/Layers/Battle/GameEndDialogLayer.h"
#include "Classes/Layers/Battle/GameWorldLayer.h"
#include "Classes/Layers/Battle/PopWindows.h"
#include "Classes/Layers/Equip/ItemEquipLayer.h"
#include "Classes/Layers/Equip/ItemTableViewCell.h"
#include "Classes/Layers/Guide/GuideComponent.h"
#include "Classes/Layers/Guide/GuideGameWorldLayer.h"
#include "Classes/Layers/Guide/GuideOperater.h"
#include "Classes/Layers/Guide/Guider.h"
#include "Classes/Layers/Main/StartLayer.h"
#include "Classes/Layers/Skill/SkillEquipLayer.h"
#include "Classes/Layers/Skill/SkillList.h"
#include "Classes/Layers/Skill/SkillListCell.h"
#include "Classes/Layers/Tower/PveIntroCell.h"
#include "Classes/Layers/Tower/PveLayer.h"
#include "Classes/Layers/Unlock/UnlockGameModeLayer.h"
#include "Classes/Layers/Unlock/UnlockSplashPlayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/EntityModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Widgets/CoverHole.h"
#include "Engine/Ui/ControlButton.h"
#include "Tests/Support/Journey/GameProcess.h"
#include "Tests/Support/Journey/OfflineGame.h"
#include "Tests/Support/Journey/ServerProcess.h"
#include "Tests/Support/Render/OffscreenRenderer.h"

namespace kz {
namespace {

constexpr int kColumns = GameWorldContentComponent::kColumns;
constexpr float kScreenTimeout = test::GameProcess::kScreenTimeout;
constexpr float kOpening = test::GameProcess::kOpening;
// Long enough for any battle of the shipped data to end.
constexpr float kBattleTimeout = 600;
// Long enough for a guided drop to land and its group to shake, clear and fuse.
constexpr float kSettle = 3;
constexpr int kSpeedUp = 8;
constexpr int kLessons = 5;
// The floor whose win opens the ladder.
constexpr int kLadderFloor = 10;
constexpr const char* kToTower = "タワーへ";
// Plays of one free floor before a loss counts as the journey's failure.
constexpr int kFloorTries = 3;
constexpr const char* kLevelUpOk = "OK";
constexpr const char* kReturn = "もどる";
constexpr const char* kUnlock = "アンロック";
constexpr const char* kOk = "OK";
// The shipped items: one open from level 2, one that the level does not open yet (its unlock price).
constexpr int kCheapItem = 1;
constexpr int kCheapItemGold = 300;
constexpr int kLockedItem = 3;
constexpr int kLockedItemGold = 400;
constexpr int kLockedItemUnlockPrice = 20;
constexpr int kTowerTryPrice = 5;
constexpr int kSplashContentTag = UnlockSplashPlayer::kSplashContent;

// A loopback address of this program's own, apart from the other journeys'.
std::string ownAddress() { return "127.0.0." + std::to_string(150 + ::getpid() % 10); }

std::filesystem::path pictureFolder() { return engine::test::pictureFolder("tower-journey"); }

template <typename T>
T& modle() {
  return *ModleFactory::shardModleFactory()->modle<T>();
}

// Where a node is drawn: the centre of its box, in world coordinates.
engine::Point centreOf(engine::Node* node) {
  const engine::Size size = node->getContentSize();
  return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

engine::Rect worldBox(engine::Node* node) {
  const engine::Point origin = node->convertToWorldSpace({0, 0});
  return {origin.x, origin.y, node->getContentSize().width, node->getContentSize().height};
}

bool near(engine::Point a, engine::Point b) { return std::abs(a.x - b.x) < 1 && std::abs(a.y - b.y) < 1; }

std::string text(engine::Point p) {
  return "(" + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) + ")";
}

// What the client holds of the player, as one line per total, to compare with a fresh login's.
std::string totals() {
  const UserModle& user = modle<UserModle>();
  std::ostringstream out;
  out << "gold " << user.gold << "\ncrystal " << user.crystal << "\nenergy " << user.energy << "\nlevel "
      << user.level << "\nexp " << user.exp << "\nunlocked floor " << user.unlockedFloor
      << "\ncontinue floor " << user.continueFloor << "\nfree tower games " << user.pveFreeTimes << "\n";
  for (int slot = 0; slot < UserModle::kItemSlotCount; ++slot) {
    const ItemSlotData item = user.getUserItemSlotData(slot);
    out << "slot " << slot << " item " << item.itemId << " uses " << item.useCount << "\n";
  }
  for (int id : modle<EntityModle>().getSortedItemIds())
    out << "item " << id << (modle<EntityModle>().isItemPayUnlock(id) ? " bought" : " not bought") << "\n";
  return out.str();
}

// The one game process of a test: the real application played by taps against the server, at most kSpeedUp
// game seconds to a wall second, with the tower's lessons and tutorials to follow.
class Player : public test::GameProcess {
 public:
  Player(const test::ServerProcess& server, const std::filesystem::path& home)
      : GameProcess(server, home,
                    {.speedUp = kSpeedUp,
                     // The server counts free games and energy in real time.
                     .serverClockStart = true,
                     .failurePicture = pictureFolder() / "failed.png"}) {}

  void picture(const std::string& name) { driver->saveScreenshot(pictureFolder() / (name + ".png")); }

  GuideComponent* lesson() const {
    auto* board = dynamic_cast<GuideGameWorldLayer*>(playerBoard());
    return board ? board->getGuideComponent() : nullptr;
  }
  engine::Point cellCentre(int column, int row) const {
    return playerBoard()->convertToWorldSpace({(column + 0.5f) * kCell, (row + 0.5f) * kCell});
  }

  // The hand of the running menu tutorial, where it points in world coordinates; none when no hand shows.
  static engine::Node* menuHand(int guide) {
    engine::Node* hand = Guider::getGuiderById(guide)->getOperater()->getHand();
    return hand && hand->getParent() && hand->isRunning() ? hand : nullptr;
  }
  static engine::Point pointOf(engine::Node* hand) {
    return hand->getParent()->convertToWorldSpace(hand->getPosition());
  }
  // The tutorial's step shows its hand on the node; a tap where the hand points goes on.
  void followHandTo(int guide, const std::string& step, const std::function<engine::Node*()>& target) {
    ASSERT_TRUE(runUntil(
        [&] {
          engine::Node* node = target();
          return menuHand(guide) && node && node->isRunning() && node->isVisibleInTree();
        },
        kScreenTimeout))
        << step << ": no hand";
    runFor(kOpening);
    engine::Node* hand = menuHand(guide);
    ASSERT_NE(hand, nullptr) << step;
    // The fingertip rests just inside the node's edge, the hand beside it on the free side.
    EXPECT_TRUE(worldBox(target()).containsPoint(pointOf(hand)))
        << step << ": hand at " << text(pointOf(hand)) << ", node at " << text(centreOf(target()));
    ASSERT_NE(Guider::getGuiderById(guide)->getOperater()->getHole(), nullptr) << step;
    picture("guide" + std::to_string(guide) + "-" + step);
    driver->tapAt(pointOf(hand));
  }
};

// The hands of the five lessons, each on the cell where the tapped fruit lands; lesson 1 guides two drops.
struct Lesson {
  int drops;
  int hands[3][2];
};
constexpr Lesson kLessonHands[kLessons] = {
    {2, {{3, 1}, {3, 2}}},         {3, {{3, 2}, {3, 2}, {3, 3}}}, {3, {{3, 3}, {4, 3}, {4, 4}}},
    {3, {{3, 2}, {3, 1}, {3, 2}}}, {3, {{3, 2}, {4, 3}, {4, 4}}},
};

// The first special tile on the board, or null.
GameEntity* specialTile(GameWorldLayer* board) {
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < GameWorldContentComponent::kRows; ++r) {
      if (GameEntity* tile = board->getGameWorldContent()->tileAt(c, r); tile && tile->functionalId != 0)
        return tile;
    }
  }
  return nullptr;
}

bool onBoard(GameWorldLayer* board, const GameEntity* tile) {
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < GameWorldContentComponent::kRows; ++r) {
      if (board->getGameWorldContent()->tileAt(c, r) == tile) return true;
    }
  }
  return false;
}

// One lesson's guided drops: each where the hand points, landing in the hand's cell; in lessons 2 to 5
// the first makes the special tile that the other two fire.
void followLesson(Player& game, int number) {
  const Lesson& lesson = kLessonHands[number - 1];
  engine::Ref<GameEntity> fused;
  for (int drop = 0; drop < lesson.drops; ++drop) {
    const std::string step = "lesson" + std::to_string(number) + "-drop" + std::to_string(drop + 1);
    const int column = lesson.hands[drop][0], row = lesson.hands[drop][1];
    ASSERT_TRUE(game.runUntil(
        [&] {
          GuideComponent* guide = game.lesson();
          engine::Node* hand = guide ? guide->getHand() : nullptr;
          return hand && hand->getParent() && game.playerBoard()->getCurrentTile();
        },
        kScreenTimeout))
        << step << ": no hand";
    game.runFor(kOpening);
    engine::Node* hand = game.lesson()->getHand();
    ASSERT_NE(hand, nullptr) << step;
    const engine::Point at = Player::pointOf(hand);
    EXPECT_PRED2(near, at, game.cellCentre(column, row)) << step << ": hand at " << text(at);
    EXPECT_TRUE(game.lesson()->isCoverShown()) << step;
    game.picture(step);
    engine::Ref<GameEntity> fruit(game.playerBoard()->getCurrentTile());
    game.driver->tapAt(at);
    EXPECT_TRUE(fruit->column == column && fruit->row == row)
        << step << ": landed in " << fruit->column << "," << fruit->row;
    game.runFor(kSettle);
    if (number > 1 && drop == 0) {
      fused = specialTile(game.playerBoard());
      EXPECT_NE(fused, nullptr) << step << ": no special tile";
    }
  }
  if (fused) {
    EXPECT_FALSE(onBoard(game.playerBoard(), fused.get())) << "lesson " << number << ": never fired";
  }
}

// A splash that goes by itself: a newly opened floor's over the tower screen, an unlocked item's.
engine::Node* passingSplash(Player& game) {
  return game.driver->find([](engine::Node* node) {
    return node->getZOrder() == UnlockSplashPlayer::kSplashZ && node->getChildByTag(kSplashContentTag) &&
           !dynamic_cast<UnlockGameModeLayer*>(node) && node->isRunning();
  });
}
void awaitPassingSplash(Player& game, const std::string& name) {
  ASSERT_TRUE(game.runUntil([&] { return passingSplash(game) != nullptr; }, kScreenTimeout))
      << name << ": no new floor's splash";
  game.runFor(kOpening);
  game.picture(name + "-floor-splash");
  ASSERT_TRUE(game.runUntil([&] { return passingSplash(game) == nullptr; }, kScreenTimeout));
}

// The game-mode tutorial that the PvP splash starts: Go, the menu's PvP button, then the equipment screen's
// skill button, the skill list's first cell and the skill screen's return, each where the hand points.
void followGameModeTutorial(Player& game, const std::string& prefix = "") {
  game.followHandTo(kGuiderGameMode, prefix + "1-go", [&]() -> engine::Node* {
    auto* splash = game.shown<UnlockGameModeLayer>();
    return splash ? splash->getGoButton() : nullptr;
  });
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  // The level reached with the floor shows on the menu, over the tutorial's cover: its OK still answers.
  ASSERT_TRUE(game.runUntil([&] { return game.shown<StartLayer>() != nullptr; }, kScreenTimeout));
  game.runFor(kOpening);
  if (game.button(kLevelUpOk)) {
    game.picture(prefix + "menu-levelup");
    ASSERT_TRUE(game.tapWhenShown([&] { return game.button(kLevelUpOk); }));
    ASSERT_TRUE(game.runUntil([&] { return !game.button(kLevelUpOk); }, kScreenTimeout))
        << "the level-up popup cannot be closed";
  }
  game.followHandTo(kGuiderGameMode, prefix + "2-pvp-button", [&]() -> engine::Node* {
    auto* menu = game.shown<StartLayer>();
    return menu ? menu->getButton(StartLayer::kPvpButton) : nullptr;
  });
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  // These steps name no node: their holes are cut where the layouts put the skill button, the first skill
  // and the skill screen's return, and each hand points into its target.
  const std::function<engine::Node*()> targets[] = {
      [&]() -> engine::Node* {
        // The skill button lies under the first carried skill's icon.
        auto* equip = game.shown<ItemEquipLayer>();
        engine::Node* icon =
            equip ? equip->getPanel()->getChildByTag(ItemEquipLayer::kFirstSkillIconTag) : nullptr;
        return icon ? game.driver->find<engine::ControlButton>([&](engine::ControlButton* button) {
          return button->getParent() == icon->getParent() && worldBox(button).containsPoint(centreOf(icon));
        })
                    : nullptr;
      },
      [&]() -> engine::Node* {
        return game.driver->find<SkillListCell>(
            [](SkillListCell* cell) { return cell->getPosition() == engine::Point(0, skillList::kTopRow); });
      },
      [&]() -> engine::Node* { return game.shown<SkillEquipLayer>() ? game.button(kReturn) : nullptr; },
  };
  for (int step = 3; step <= 5; ++step) {
    const std::string name = prefix + "guide2-" + std::to_string(step);
    Guider* guider = Guider::getGuiderById(kGuiderGameMode);
    ASSERT_TRUE(game.runUntil(
        [&] {
          return guider->getCurrentStep() == step && Player::menuHand(kGuiderGameMode) && targets[step - 3]();
        },
        kScreenTimeout))
        << name << ": at step " << guider->getCurrentStep();
    game.runFor(kOpening);
    engine::Node* hand = Player::menuHand(kGuiderGameMode);
    ASSERT_NE(hand, nullptr) << name;
    const engine::Point at = Player::pointOf(hand);
    EXPECT_TRUE(guider->getOperater()->getHoleRect().containsPoint(at)) << name;
    EXPECT_TRUE(worldBox(targets[step - 3]()).containsPoint(at)) << name << ": hand at " << text(at);
    // The level-up lesson, begun on the lessons' equipment screens, waits: nothing of it shows meanwhile.
    EXPECT_EQ(Player::menuHand(kGuiderSkillLevel), nullptr) << name;
    game.picture(name);
    game.driver->tapAt(at);
  }
  ASSERT_TRUE(game.runUntil([&] { return game.shown<ItemEquipLayer>() != nullptr; }, kScreenTimeout))
      << "the skill screen's return led elsewhere";
  ASSERT_TRUE(game.runUntil([&] { return Guider::getGuiderById(kGuiderGameMode)->getCurrentStep() == 0; },
                            kScreenTimeout))
      << "the game-mode tutorial did not end";
  // Then the lesson has its turn, on the equipment screen that tutorial ends on.
  ASSERT_TRUE(game.runUntil([&] { return Player::menuHand(kGuiderSkillLevel) != nullptr; }, kScreenTimeout))
      << "the level-up lesson did not go on";
  game.runFor(kOpening);
  auto* equip = game.shown<ItemEquipLayer>();
  ASSERT_NE(equip, nullptr);
  EXPECT_TRUE(worldBox(equip->getPanel()->getChildByTag(ItemEquipLayer::kFirstSkillIconTag))
                  .containsPoint(Player::pointOf(Player::menuHand(kGuiderSkillLevel))));
  game.picture(prefix + "guide5-1-after-game-mode");
}

// Leaves the end dialog for the tower screen, through the level-up popup when a level was reached.
void backToTower(Player& game, const std::string& name) {
  ASSERT_TRUE(game.tapWhenShown([&] { return game.button(kToTower); })) << name << ": no way back";
  game.runUntil([&] { return game.shown<PveLayer>() || game.button(kLevelUpOk); }, kScreenTimeout);
  if (game.button(kLevelUpOk)) {
    game.picture(name + "-levelup");
    ASSERT_TRUE(game.tapWhenShown([&] { return game.button(kLevelUpOk); }));
  }
  ASSERT_TRUE(game.runUntil([&] { return game.shown<PveLayer>() != nullptr; }, kScreenTimeout))
      << name << ": no tower screen";
}

// From the tower screen's Start through the equipment screen's Start into the battle.
void startTowerBattle(Player& game, const std::string& name) {
  ASSERT_TRUE(game.tapWhenShown([&]() -> engine::Node* {
    auto* tower = game.shown<PveLayer>();
    return tower ? Player::child(tower->getContainer(), {PveLayer::kStartButtonTag}) : nullptr;
  })) << name
      << ": no tower Start";
  ASSERT_TRUE(game.tapWhenShown([&]() -> engine::Node* {
    auto* equip = game.shown<ItemEquipLayer>();
    return equip ? Player::child(equip->getPanel(), {ItemEquipLayer::kTowerGuideTag}) : nullptr;
  })) << name
      << ": no equipment Start";
}

// From the equipment screen where the game-mode tutorial ends, back to the main menu and up to the tower.
void towerFromMenu(Player& game) {
  ASSERT_TRUE(game.tapWhenShown([&] { return game.button(kReturn); })) << "no way back to the menu";
  ASSERT_TRUE(game.tapWhenShown([&]() -> engine::Node* {
    auto* menu = game.shown<StartLayer>();
    return menu ? menu->getButton(StartLayer::kTowerButton) : nullptr;
  })) << "no tower button";
}

ItemTableViewCell* itemCell(Player& game, int itemId) {
  return game.driver->find<ItemTableViewCell>(
      [&](ItemTableViewCell* cell) { return cell->getItemId() == itemId && cell->isVisibleInTree(); });
}

// A running tower battle left through the pause popup: a loss.
void loseByLeaving(Player& game, const std::string& name) {
  ASSERT_TRUE(game.runUntil([&] { return game.fruitReady(); }, kScreenTimeout)) << name << ": no battle";
  game.runFor(kOpening);
  ASSERT_TRUE(game.driver->tap(game.battleScreen()->getPauseButton())) << name;
  ASSERT_TRUE(game.tapWhenShown([&]() -> engine::Node* {
    auto* pause = game.shown<PopWindows>();
    return pause ? pause->getExitButton() : nullptr;
  })) << name
      << ": no exit";
  ASSERT_TRUE(game.runUntil([&] { return game.endDialog() != nullptr; }, kScreenTimeout)) << name;
  game.runFor(kOpening);
  EXPECT_FALSE(game.endDialog()->isWin()) << name;
  backToTower(game, name);
}

// Past the lessons: items chosen, unlocked, paid and used on floor 6; floors 6 to 10 won, the ladder's
// splash, floor 11 refused for the level, and floor 10 lost on every free game and then for crystals.
void climbOn(Player& game) {
  UserModle& user = modle<UserModle>();
  ASSERT_EQ(user.currentFloor, kLessons + 1);
  ASSERT_TRUE(game.tapWhenShown([&]() -> engine::Node* {
    auto* tower = game.shown<PveLayer>();
    return tower ? Player::child(tower->getContainer(), {PveLayer::kStartButtonTag}) : nullptr;
  })) << "no tower Start";
  ASSERT_TRUE(game.runUntil([&] { return itemCell(game, kCheapItem) != nullptr; }, kScreenTimeout));
  game.runFor(kOpening);
  const int gold = user.gold, crystal = user.crystal;
  ASSERT_TRUE(game.driver->tap(itemCell(game, kCheapItem)));
  EXPECT_EQ(user.getSlotIndexOfItem(kCheapItem), 0);
  // A locked item: its unlock popup, paid in crystals.
  ASSERT_TRUE(itemCell(game, kLockedItem)->isLock());
  ASSERT_TRUE(game.driver->tap(itemCell(game, kLockedItem)));
  ASSERT_TRUE(game.runUntil([&] { return game.button(kUnlock) != nullptr; }, kScreenTimeout))
      << "no unlock popup";
  game.runFor(kOpening);
  game.picture("item-unlock");
  ASSERT_TRUE(game.driver->tap(game.button(kUnlock)));
  ASSERT_TRUE(game.runUntil([&] { return !itemCell(game, kLockedItem)->isLock(); }, kScreenTimeout))
      << "never unlocked";
  EXPECT_EQ(user.crystal, crystal - kLockedItemUnlockPrice);
  // The unlock's splash takes every touch until it has gone by itself.
  ASSERT_TRUE(game.runUntil([&] { return passingSplash(game) != nullptr; }, kScreenTimeout)) << "no splash";
  game.runFor(kOpening);
  game.picture("item-unlocked");
  ASSERT_TRUE(game.runUntil([&] { return passingSplash(game) == nullptr; }, kScreenTimeout));
  ASSERT_TRUE(game.driver->tap(itemCell(game, kLockedItem)));
  EXPECT_EQ(user.getSlotIndexOfItem(kLockedItem), 1);
  auto* equip = game.shown<ItemEquipLayer>();
  ASSERT_NE(equip, nullptr);
  EXPECT_EQ(equip->getTotalCost(), kCheapItemGold + kLockedItemGold);
  game.runFor(kOpening);
  game.picture("equip-items");
  ASSERT_TRUE(game.driver->tap(Player::child(equip->getPanel(), {ItemEquipLayer::kTowerGuideTag})));
  ASSERT_TRUE(game.runUntil([&] { return game.fruitReady(); }, kScreenTimeout)) << "no battle";
  EXPECT_EQ(user.gold, gold - kCheapItemGold - kLockedItemGold);
  // The first slot's item lies in the bottom row's first cell: a tap there uses it.
  BattleModle& battle = modle<BattleModle>();
  const int uses = battle.getItemSlotData(0).useCount;
  game.driver->tapAt(game.cellCentre(BattleModle::getSlotColumn(0), 0));
  game.runFor(kSettle);
  game.picture("item-used");
  EXPECT_LT(battle.getItemSlotData(0).useCount, uses) << "the item was not used";
  GameEndDialogLayer* end = game.play(test::bestColumn, kBattleTimeout);
  ASSERT_NE(end, nullptr) << "floor 6: no end\n" << game.standing();
  ASSERT_TRUE(end->isWin()) << "floor 6";
  backToTower(game, "floor6");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  awaitPassingSplash(game, "floor6");
  ASSERT_FALSE(testing::Test::HasFatalFailure());

  // Floors 7 to 10, each reached by a win, are played for nothing; the tenth opens the ladder.
  const int free = user.getPveFreeTimes();
  for (int floor = kLessons + 2; floor <= kLadderFloor; ++floor) {
    const std::string name = "floor" + std::to_string(floor);
    ASSERT_EQ(user.continueFloor, floor) << name;
    // The boards are drawn from the clock, so the best column now and then loses a floor: the player plays
    // it again, and the floor a win led to stays free.
    GameEndDialogLayer* won = nullptr;
    for (int tries = 0; tries < kFloorTries && !(won && won->isWin()); ++tries) {
      if (won) {
        backToTower(game, name + "-lost");
        ASSERT_FALSE(testing::Test::HasFatalFailure());
      }
      startTowerBattle(game, name);
      ASSERT_FALSE(testing::Test::HasFatalFailure());
      won = game.play(test::bestColumn, kBattleTimeout);
      ASSERT_NE(won, nullptr) << name << ": no end\n" << game.standing();
      EXPECT_EQ(user.getPveFreeTimes(), free) << name;
    }
    ASSERT_TRUE(won->isWin()) << name << ": lost " << kFloorTries << " times";
    if (floor == kLadderFloor) break;
    backToTower(game, name);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    awaitPassingSplash(game, name);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
  }
  ASSERT_TRUE(game.runUntil([&] { return game.shown<UnlockGameModeLayer>() != nullptr; }, kScreenTimeout))
      << "no ladder splash";
  EXPECT_EQ(game.shown<UnlockGameModeLayer>()->getUnlockModleType(), kUnlockModleTypeLadder);
  game.runFor(kOpening);
  game.picture("ladder-splash");
  // The game-mode tutorial is behind the player: Go leads to the main menu by itself.
  EXPECT_EQ(Player::menuHand(kGuiderGameMode), nullptr);
  ASSERT_TRUE(game.driver->tap(game.shown<UnlockGameModeLayer>()->getGoButton()));
  ASSERT_TRUE(game.runUntil([&] { return game.shown<StartLayer>() != nullptr; }, kScreenTimeout))
      << "Go led elsewhere";
  game.runFor(kOpening);
  if (game.button(kLevelUpOk)) {
    game.picture("ladder-levelup");
    ASSERT_TRUE(game.tapWhenShown([&] { return game.button(kLevelUpOk); }));
  }
  ASSERT_TRUE(game.tapWhenShown([&]() -> engine::Node* {
    auto* menu = game.shown<StartLayer>();
    return menu ? menu->getButton(StartLayer::kTowerButton) : nullptr;
  })) << "no tower button";
  awaitPassingSplash(game, "floor10");
  ASSERT_FALSE(testing::Test::HasFatalFailure());

  // The next floor wants a higher level.
  ASSERT_EQ(user.currentFloor, kLadderFloor + 1);
  ASSERT_TRUE(game.tapWhenShown([&]() -> engine::Node* {
    auto* tower = game.shown<PveLayer>();
    return tower ? Player::child(tower->getContainer(), {PveLayer::kStartButtonTag}) : nullptr;
  }));
  ASSERT_TRUE(game.runUntil([&] { return game.button(kOk) != nullptr; }, kScreenTimeout))
      << "no level dialog";
  game.runFor(kOpening);
  game.picture("floor11-level");
  ASSERT_TRUE(game.driver->tap(game.button(kOk)));
  ASSERT_TRUE(game.runUntil([&] { return !game.button(kOk); }, kScreenTimeout));
  EXPECT_EQ(game.shown<ItemEquipLayer>(), nullptr);

  // Floor 10 again: no longer the floor a win led to, so each try takes a free game, and then crystals.
  ASSERT_TRUE(game.tapWhenShown([&]() -> engine::Node* {
    return game.driver->find<PveIntroCell>([](PveIntroCell* row) { return row->getFloor() == kLadderFloor; });
  })) << "no row of floor 10";
  EXPECT_EQ(user.currentFloor, kLadderFloor);
  for (int left = free; left > 0; --left) {
    const std::string name = "floor10-free" + std::to_string(left);
    startTowerBattle(game, name);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    EXPECT_EQ(user.getPveFreeTimes(), left - 1) << name;
    loseByLeaving(game, name);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    EXPECT_EQ(user.continueFloor, 0) << name;
  }
  const int crystalBefore = user.crystal;
  ASSERT_TRUE(game.tapWhenShown([&]() -> engine::Node* {
    auto* tower = game.shown<PveLayer>();
    return tower ? Player::child(tower->getContainer(), {PveLayer::kStartButtonTag}) : nullptr;
  }));
  ASSERT_TRUE(game.runUntil([&] { return game.button(kOk) != nullptr; }, kScreenTimeout)) << "no pay dialog";
  game.runFor(kOpening);
  game.picture("floor10-pay");
  ASSERT_TRUE(game.driver->tap(game.button(kOk)));
  ASSERT_TRUE(game.tapWhenShown([&]() -> engine::Node* {
    auto* next = game.shown<ItemEquipLayer>();
    return next ? Player::child(next->getPanel(), {ItemEquipLayer::kTowerGuideTag}) : nullptr;
  })) << "no equipment Start";
  loseByLeaving(game, "floor10-paid");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  EXPECT_EQ(user.crystal, crystalBefore - kTowerTryPrice);
  game.runFor(kOpening);  // past the screen's fade-in
  game.picture("tower-at-the-end");
}

void climb(const test::ServerProcess& server, const std::filesystem::path& home,
           const std::filesystem::path& out) {
  Player game(server, home);
  game.reachMainMenu("のぼる", 1, pictureFolder());
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  game.picture("menu");

  // The menu tutorial: the tower button, the tower screen's Start, the equipment screen's Start.
  game.followHandTo(kGuiderPve, "1-tower-button", [&]() -> engine::Node* {
    auto* menu = game.shown<StartLayer>();
    return menu ? menu->getButton(StartLayer::kTowerButton) : nullptr;
  });
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  game.followHandTo(kGuiderPve, "2-tower-start", [&]() -> engine::Node* {
    auto* tower = game.shown<PveLayer>();
    return tower ? Player::child(tower->getContainer(), {PveLayer::kStartButtonTag}) : nullptr;
  });
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  game.followHandTo(kGuiderPve, "3-equip-start", [&]() -> engine::Node* {
    auto* equip = game.shown<ItemEquipLayer>();
    return equip ? Player::child(equip->getPanel(), {ItemEquipLayer::kTowerGuideTag}) : nullptr;
  });
  ASSERT_FALSE(testing::Test::HasFatalFailure());

  for (int number = 1; number <= kLessons; ++number) {
    const std::string name = "floor" + std::to_string(number);
    ASSERT_TRUE(game.runUntil([&] { return game.lesson() != nullptr; }, kScreenTimeout)) << name;
    followLesson(game, number);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    GameEndDialogLayer* end = game.play(test::bestColumn, kBattleTimeout);
    ASSERT_NE(end, nullptr) << name << ": no end\n" << game.standing();
    game.runFor(kOpening);
    game.picture(name + "-end");
    ASSERT_TRUE(end->isWin()) << name;
    if (number == kLessons) break;
    backToTower(game, name);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    // Left, the lesson counts as done (lesson 1 may not have reached its own end before the battle's).
    EXPECT_EQ(modle<ClientDataModle>().getDataValue(kClientDataGuide), number + 1) << name;
    awaitPassingSplash(game, name);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    startTowerBattle(game, name);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
  }
  // The last lesson's floor opens PvP: its splash, and the tutorial that leads there from Go.
  ASSERT_TRUE(game.runUntil([&] { return game.shown<UnlockGameModeLayer>() != nullptr; }, kScreenTimeout))
      << "no PvP splash";
  EXPECT_EQ(game.shown<UnlockGameModeLayer>()->getUnlockModleType(), kUnlockModleTypePvp);
  game.runFor(kOpening);
  game.picture("pvp-splash");
  followGameModeTutorial(game);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  game.picture("after-game-mode-tutorial");
  towerFromMenu(game);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  awaitPassingSplash(game, "floor5");
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  EXPECT_EQ(modle<ClientDataModle>().getDataValue(kClientDataGuide), kLessons + 1);
  game.picture("tower-after-lessons");
  climbOn(game);
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  std::ofstream(out) << totals();
}

// A fresh login of the device: the totals the server gives.
void loginAgain(const test::ServerProcess& server, const std::filesystem::path& home,
                const std::filesystem::path& out) {
  Player game(server, home);
  game.reachMainMenu();
  ASSERT_FALSE(testing::Test::HasFatalFailure());
  game.picture("fresh-login");
  std::ofstream(out) << totals();
}

TEST(TowerJourney, ANewPlayerIsTaughtUpTheTowerAndAFreshLoginGivesTheTotalsTheClientReached) {
  test::Folder folder;
  const std::filesystem::path home = folder.path() / "home";
  test::homeWithDevice(home, 8);
  test::ServerProcess server(folder.path(), ownAddress());
  ASSERT_TRUE(server.started());
  ASSERT_TRUE(test::passedInChild(pictureFolder() / "climb.log",
                                  [&] { climb(server, home, folder.path() / "client.txt"); }));
  ASSERT_TRUE(test::passedInChild(pictureFolder() / "login.log",
                                  [&] { loginAgain(server, home, folder.path() / "server.txt"); }));
  const std::string client = test::readText(folder.path() / "client.txt");
  ASSERT_FALSE(client.empty());
  EXPECT_EQ(test::readText(folder.path() / "server.txt"), client);
}

}  // namespace
}  // namespace kz
