// The skill screen against the real server, reached from the main menu through the equipment screen: a
// skill learned for crystals and one refused for too few of them, three skills carried, one levelled up with
// gold and books by a double press, one with the missing books bought for crystals, and one refused for too
// few. The equipment screen shows what is carried; the server keeps, and a fresh login shows, exactly what
// the screen computed.

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Layers/Equip/ItemEquipLayer.h"
#include "Classes/Layers/Main/StartLayer.h"
#include "Classes/Layers/Skill/SkillEquipLayer.h"
#include "Classes/Layers/Skill/SkillEquipPay.h"
#include "Classes/Layers/Skill/SkillList.h"
#include "Classes/Layers/Skill/SkillListCell.h"
#include "Classes/Layers/Unlock/UnLockLayer.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Widgets/CoverLayer.h"
#include "Classes/Widgets/Dialog.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Engine/Ui/ControlButton.h"
#include "Tests/Journeys/LobbyJourney.h"

namespace kz {
namespace {

using journey::kBack;
using journey::LobbyGame;

constexpr const char* kAddress = "127.0.0.218";
constexpr const char* kName = "スキル";
constexpr const char* kUnlock = "アンロック";
constexpr int kPvpButton = StartLayer::kPvpButton;
// The equipment screen's skill row, in its panel.
constexpr engine::Point kSkillRow{320, 240};
// Two learned skills of the first level; one to learn (60 crystals) and one whose price is then too high.
constexpr int kFirst = 11, kSecond = 21, kLearned = 61, kTooDear = 81;
// Level 2 of the first: 3200 gold and three books of kind 1.
constexpr int kFirstLevelTwo = 12, kLevelTwoGold = 3200, kBook = 1, kLevelTwoBooks = 3;
constexpr int kLearnPrice = 60;
// Level 2 of the second: 3400 gold and three books of kind 2, none held, at 3 crystals each.
constexpr int kSecondLevelTwo = 22, kSecondLevelTwoGold = 3400, kSecondBooksPrice = 3 * 3;
constexpr int kCrystal = 100, kGold = 10000;

UserModle* user() { return ModleFactory::shardModleFactory()->modle<UserModle>(); }

SkillEquipLayer* skillScreen(LobbyGame& game) {
  SkillEquipLayer* screen = game.shown<SkillEquipLayer>();
  // The splash of a skill just learned holds every touch until it has gone.
  return screen && screen->getList() && !screen->getList()->getCells().empty() && !LoadingWidget::current() &&
                 !game.shown<CoverLayer>()
             ? screen
             : nullptr;
}

// The list's cell of the skill or of its group's next levels, brought into view, and touched.
bool touchSkill(LobbyGame& game, int skillId) {
  if (!game.runUntil([&] { return skillScreen(game) != nullptr; })) return false;
  game.runFor(LobbyGame::kOpening);
  skillList* list = skillScreen(game)->getList();
  for (SkillListCell* cell : list->getCells()) {
    if (cell->getSkillId() != skillId) continue;
    engine::Node* button = cell->getChildByTag(SkillListCell::kButton);
    return game.bringIntoView(list, button) && game.driver->tap(button);
  }
  return false;
}

// The pay popup's button that buys what is missing with crystals.
engine::Node* payButton(LobbyGame& game) {
  constexpr int kPayButton = 40;
  SkillEquipPay* popup = game.shown<SkillEquipPay>();
  return popup ? LobbyGame::child(popup, {SkillEquipPay::kPanel, kPayButton}) : nullptr;
}

void expectDialog(LobbyGame& game, const std::string& text, const std::string& picture, bool sure) {
  ASSERT_TRUE(game.runUntil([&] { return game.dialog() != nullptr; })) << text;
  EXPECT_EQ(game.dialogText(), text);
  game.runFor(LobbyGame::kOpening);
  game.picture(picture);
  ASSERT_TRUE(game.answerDialog(sure));
  ASSERT_TRUE(game.runUntil([&] { return game.dialog() == nullptr; }));
}

void skills(const journey::LobbyServer& server, const std::filesystem::path& home,
            const std::filesystem::path& shown) {
  LobbyGame game(server, home, "skills");
  ASSERT_TRUE(game.login());
  ASSERT_TRUE(game.reachQuietMenu());
  ASSERT_TRUE(game.tapWhenShown([&] { return game.shown<StartLayer>()->getButton(kPvpButton); }));
  ASSERT_TRUE(game.runUntil([&] { return game.shown<ItemEquipLayer>() != nullptr; }));
  game.runFor(LobbyGame::kOpening);
  game.tapAt(game.shown<ItemEquipLayer>()->getPanel()->convertToWorldSpace(kSkillRow));
  ASSERT_TRUE(game.runUntil([&] { return skillScreen(game) != nullptr; }));
  game.runFor(LobbyGame::kOpening);
  game.picture("skills");

  // A skill not yet learned asks to be unlocked, for crystals.
  ASSERT_TRUE(touchSkill(game, kLearned));
  ASSERT_TRUE(game.tapWhenShown([&] { return game.button(kUnlock); }));
  game.picture("skills-unlock");
  ASSERT_TRUE(game.runUntil([&] { return game.shown<CoverLayer>() != nullptr; })) << "no splash";
  game.runFor(LobbyGame::kOpening);
  game.picture("skills-learned");
  ASSERT_TRUE(game.runUntil([&] { return user()->isInUsedSkillID(kLearned) && skillScreen(game); }));
  EXPECT_EQ(user()->crystal, kCrystal - kLearnPrice);
  EXPECT_EQ(game.dialog(), nullptr) << game.dialogText();

  // The next costs more than is left: its dialog, and nothing learned.
  ASSERT_TRUE(touchSkill(game, kTooDear));
  ASSERT_TRUE(game.tapWhenShown([&] { return game.button(kUnlock); }));
  expectDialog(game, journey::text("UINotEnoughCrystal"), "skills-too-dear", false);
  game.runFor(LobbyGame::kOpening);
  EXPECT_FALSE(user()->isInUsedSkillID(kTooDear));
  EXPECT_EQ(user()->crystal, kCrystal - kLearnPrice);
  if (game.shown<UnLockLayer>()) {
    ASSERT_TRUE(game.driver->tap(game.button("やめる")));
  }

  // Three learned skills carried, one a slot.
  for (int skill : {kFirst, kSecond, kLearned}) ASSERT_TRUE(touchSkill(game, skill)) << skill;
  game.runFor(LobbyGame::kOpening);
  SkillEquipLayer* screen = skillScreen(game);
  ASSERT_NE(screen, nullptr);
  std::vector<int> slots{screen->getSlot(0), screen->getSlot(1), screen->getSlot(2)};
  std::sort(slots.begin(), slots.end());
  EXPECT_EQ(slots, (std::vector<int>{kFirst, kSecond, kLearned}));
  game.picture("skills-carried");

  // The first levelled up with gold and books; a second press while the answer is out asks nothing more.
  ASSERT_TRUE(touchSkill(game, kFirst));
  game.runFor(LobbyGame::kOpening);
  ASSERT_EQ(skillScreen(game)->getFocus(), kFirst);
  ASSERT_TRUE(game.pressTwice(skillScreen(game)->panelChild(SkillEquipLayer::kLevelUpButton)));
  ASSERT_TRUE(game.runUntil([&] { return user()->isInUsedSkillID(kFirstLevelTwo) && skillScreen(game); }));
  game.runFor(LobbyGame::kOpening);
  EXPECT_EQ(game.dialog(), nullptr) << game.dialogText();
  EXPECT_EQ(user()->gold, kGold - kLevelTwoGold);
  EXPECT_EQ(user()->getSkillBookNum(kBook), 0);
  game.picture("skills-levelled");

  // The second, without its books: the missing ones bought with crystals, and the gold paid.
  ASSERT_TRUE(touchSkill(game, kSecond));
  ASSERT_TRUE(
      game.tapWhenShown([&] { return skillScreen(game)->panelChild(SkillEquipLayer::kLevelUpButton); }));
  ASSERT_TRUE(game.tapWhenShown([&] { return payButton(game); }));
  ASSERT_TRUE(game.runUntil([&] { return user()->isInUsedSkillID(kSecondLevelTwo) && skillScreen(game); }));
  game.runFor(LobbyGame::kOpening);
  EXPECT_EQ(game.dialog(), nullptr) << game.dialogText();
  EXPECT_EQ(user()->crystal, kCrystal - kLearnPrice - kSecondBooksPrice);
  EXPECT_EQ(user()->gold, kGold - kLevelTwoGold - kSecondLevelTwoGold);
  // Its next level costs more gold than is left and more crystals than would make it up.
  ASSERT_TRUE(touchSkill(game, kSecondLevelTwo));
  ASSERT_TRUE(
      game.tapWhenShown([&] { return skillScreen(game)->panelChild(SkillEquipLayer::kLevelUpButton); }));
  ASSERT_TRUE(game.tapWhenShown([&] { return payButton(game); }));
  expectDialog(game, journey::text("UINotEnoughCrystal"), "skills-level-too-dear", false);
  if (game.shown<SkillEquipPay>()) {
    ASSERT_TRUE(game.driver->tap(game.button("やめる")));
  }
  game.runFor(LobbyGame::kOpening);
  EXPECT_EQ(user()->crystal, kCrystal - kLearnPrice - kSecondBooksPrice);
  EXPECT_FALSE(user()->isInUsedSkillID(kSecondLevelTwo + 1));

  // Back on the equipment screen with the three carried.
  ASSERT_TRUE(game.driver->tap(game.button(kBack)));
  ASSERT_TRUE(game.runUntil([&] { return game.shown<ItemEquipLayer>() != nullptr; }));
  game.runFor(LobbyGame::kOpening);
  ItemEquipLayer* equipment = game.shown<ItemEquipLayer>();
  for (int slot = 0; slot < ItemEquipLayer::kSkillCount; ++slot) {
    EXPECT_TRUE(equipment->getPanel()->getChildByTag(ItemEquipLayer::kFirstSkillIconTag + slot)->isVisible())
        << slot;
  }
  game.picture("skills-equipment");
  ASSERT_TRUE(game.driver->tap(game.button(kBack)));
  ASSERT_TRUE(game.reachQuietMenu());
  std::ofstream(shown) << user()->gold << " " << user()->crystal;
}

TEST(LobbySkills, SkillsAreLearnedCarriedAndLevelledAndTheServerKeepsThem) {
  journey::Folder folder;
  const std::filesystem::path home = folder.path() / "home";
  server::Player player = journey::namedPlayer(journey::homeWithDevice(home, 1), kName);
  // PvP opens at level 12 and tower floor 11.
  player.level = 12;
  player.pveUnlock = player.pveLast = 11;
  player.crystal = kCrystal;
  player.gold = kGold;
  player.skills = {kFirst, kSecond};
  player.books = {{kBook, kLevelTwoBooks}};
  journey::writePlayer(folder.path() / "players.db", player);
  journey::LobbyServer server(folder.path(), kAddress);
  ASSERT_TRUE(server.started());
  const auto logs = engine::test::pictureFolder("lobby-journeys");
  ASSERT_TRUE(
      journey::passedInChild(logs / "skills.log", [&] { skills(server, home, folder.path() / "skills"); }));

  const auto stored = journey::readPlayer(server.database(), player.device);
  ASSERT_TRUE(stored);
  EXPECT_EQ(journey::readText(folder.path() / "skills"),
            std::to_string(stored->gold) + " " + std::to_string(stored->crystal));
  std::vector<int> learned = stored->skills, carried = stored->carry;
  std::sort(learned.begin(), learned.end());
  std::sort(carried.begin(), carried.end());
  EXPECT_EQ(learned, (std::vector<int>{kFirstLevelTwo, kSecondLevelTwo, kLearned}));
  EXPECT_EQ(carried, (std::vector<int>{kFirstLevelTwo, kSecondLevelTwo, kLearned}));
  EXPECT_FALSE(stored->books.contains(kBook) && stored->books.at(kBook) > 0);
  ASSERT_TRUE(journey::passedInChild(logs / "skills-login.log", [&] {
    journey::freshLogin(server, home, "skills-login", [&] {
      std::ofstream(folder.path() / "login") << user()->gold << " " << user()->crystal;
    });
  }));
  EXPECT_EQ(journey::readText(folder.path() / "login"), journey::readText(folder.path() / "skills"));
}

}  // namespace
}  // namespace kz
