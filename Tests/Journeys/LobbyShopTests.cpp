// The shop against the real server and the desktop's sandbox store: energy and gold bought with crystals (one
// of them pressed twice), a price above the crystals left, crystals bought through the store, a purchase
// backed out of in the store's sheet, and a product the store does not have. Each answer gives its dialog or
// nothing; afterwards the server keeps, and a fresh login shows, exactly what the shop showed.

#include <array>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Classes/Layers/Main/StartLayer.h"
#include "Classes/Layers/Shop/ShopLayer.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Widgets/Dialog.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Engine/Ui/ControlButton.h"
#include "Engine/Ui/TableView.h"
#include "Tests/Journeys/LobbyJourney.h"

namespace kz {
namespace {

using journey::kBack;
using journey::LobbyGame;

constexpr const char* kAddress = "127.0.0.212";
constexpr const char* kName = "かいもの";
constexpr int kShopButton = 404;
constexpr int kEnergy = 3;
constexpr int kCrystal = 100;
constexpr int kGold = 5000;

// The shop's lists: the shipped gold and energy rows, and seven crystal rows, of which the store sells the
// first six (its catalogue); the seventh is a product it does not have.
constexpr const char* kShopData = R"(<?xml version="1.0" encoding="UTF-8"?>
<shop>
  <gold id="1" cost="10" number="1000"/>
  <gold id="2" cost="45" number="5000"/>
  <gold id="3" cost="80" number="10000"/>
  <crystal id="1" cost="120" number="60" pid="vovuva1"/>
  <crystal id="2" cost="360" number="200" pid="vovuva2"/>
  <crystal id="3" cost="600" number="330" pid="vovuva3"/>
  <crystal id="4" cost="1200" number="700" pid="vovuva4"/>
  <crystal id="5" cost="3000" number="1800" pid="vovuva5"/>
  <crystal id="6" cost="6000" number="3800" pid="vovuva6"/>
  <crystal id="7" cost="9800" number="6400" pid="vovuva7"/>
  <energy id="1" cost="5" number="1"/>
  <energy id="2" cost="20" number="5"/>
</shop>
)";

struct Totals {
  int energy = 0, gold = 0, crystal = 0;
  bool operator==(const Totals&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Totals& totals) {
  return out << totals.energy << " " << totals.gold << " " << totals.crystal;
}

UserModle* user() { return ModleFactory::shardModleFactory()->modle<UserModle>(); }
Totals shownTotals() { return {user()->energy, user()->gold, user()->crystal}; }

// One press (or two) on a row of a tab, what it must show, and what it must change.
struct Purchase {
  const char* name;
  int tab;
  unsigned row;
  bool twice;
  bool backOut;        // the store's sheet is left with its cancel
  const char* dialog;  // the dialog's key; null for none
  bool sure;           // the dialog's answer
  int tabAfter;        // the tab shown afterwards
  Totals change;
};

const std::array<Purchase, 7> kPurchases{{
    {"energy", kShopNavEnergy, 0, false, false, "UIShopBuySuccess", true, kShopNavEnergy, {1, 0, -5}},
    {"gold pressed twice",
     kShopNavGold,
     0,
     true,
     false,
     "UIShopBuySuccess",
     true,
     kShopNavGold,
     {0, 1000, -10}},
    {"gold", kShopNavGold, 2, false, false, "UIShopBuySuccess", true, kShopNavGold, {0, 10000, -80}},
    {"gold above the crystals",
     kShopNavGold,
     1,
     false,
     false,
     "UINotEnoughCrystal",
     true,
     kShopNavCrystal,
     {}},
    {"crystals", kShopNavCrystal, 0, false, false, "UIShopBuySuccess", true, kShopNavCrystal, {0, 0, 60}},
    {"crystals backed out of", kShopNavCrystal, 1, false, true, "UIShopBuyCancel", true, kShopNavCrystal, {}},
    {"crystals the store lacks",
     kShopNavCrystal,
     6,
     false,
     false,
     "UIShopBuyFail",
     true,
     kShopNavCrystal,
     {}},
}};

void buy(LobbyGame& game, ShopLayer* shop, const Purchase& purchase) {
  SCOPED_TRACE(purchase.name);
  if (shop->getNavState() != purchase.tab) {
    ASSERT_TRUE(game.driver->tap(shop->getTabButton(purchase.tab)));
    game.runFor(LobbyGame::kOpening);
  }
  ASSERT_EQ(shop->getNavState(), purchase.tab);
  const Totals before = shownTotals();
  engine::TableViewCell* row = game.rowInView(shop->getTableView(), purchase.row);
  ASSERT_NE(row, nullptr);
  engine::ControlButton* press = LobbyGame::firstButton(row);
  ASSERT_NE(press, nullptr);
  if (purchase.backOut) game.backOutOfNextPurchase();
  ASSERT_TRUE(purchase.twice ? game.pressTwice(press) : game.driver->tap(press));
  if (purchase.dialog) {
    ASSERT_TRUE(game.runUntil([&] { return game.dialog() != nullptr; }));
    EXPECT_EQ(game.dialogText(), journey::text(purchase.dialog));
    game.runFor(LobbyGame::kOpening);
    game.picture(std::string("shop-") + purchase.name);
    ASSERT_TRUE(game.answerDialog(purchase.sure));
  }
  ASSERT_TRUE(
      game.runUntil([&] { return !shop->isBuying() && !LoadingWidget::current() && !game.dialog(); }));
  // Whatever else might come (a second answer, a dialog) has had its time.
  game.runFor(LobbyGame::kOpening);
  EXPECT_EQ(game.dialog(), nullptr) << game.dialogText();
  EXPECT_EQ(shop->getNavState(), purchase.tabAfter);
  const Totals after = shownTotals();
  EXPECT_EQ(after.energy - before.energy, purchase.change.energy);
  EXPECT_EQ(after.gold - before.gold, purchase.change.gold);
  EXPECT_EQ(after.crystal - before.crystal, purchase.change.crystal);
}

void shopping(const journey::LobbyServer& server, const std::filesystem::path& home,
              const std::filesystem::path& shown) {
  LobbyGame game(server, home, "shop");
  ASSERT_TRUE(game.login());
  ASSERT_TRUE(game.reachQuietMenu());
  game.picture("shop-menu");
  ASSERT_TRUE(game.tapWhenShown([&] { return game.shown<StartLayer>()->getButton(kShopButton); }));
  ASSERT_TRUE(game.runUntil([&] { return game.shown<ShopLayer>() != nullptr; }));
  game.runFor(LobbyGame::kOpening);
  ShopLayer* shop = game.shown<ShopLayer>();
  game.picture("shop-energy");
  for (const Purchase& purchase : kPurchases) {
    buy(game, shop, purchase);
    if (testing::Test::HasFatalFailure()) return;
  }
  game.picture("shop-crystal");
  std::ofstream(shown) << shownTotals();
  ASSERT_TRUE(game.tapWhenShown([&] { return game.button(kBack); }));
  ASSERT_TRUE(game.runUntil([&] { return game.shown<StartLayer>() != nullptr; }));
}

Totals readTotals(const std::filesystem::path& file) {
  Totals totals{-1, -1, -1};
  std::ifstream(file) >> totals.energy >> totals.gold >> totals.crystal;
  return totals;
}

TEST(LobbyShop, PurchasesCostAndGiveWhatTheShopShowsAndEveryRefusalLosesNothing) {
  journey::Folder folder;
  const std::filesystem::path home = folder.path() / "home";
  server::Player player = journey::namedPlayer(journey::homeWithDevice(home, 1), kName);
  player.power = kEnergy;
  player.crystal = kCrystal;
  player.gold = kGold;
  journey::writePlayer(folder.path() / "players.db", player);
  journey::LobbyServer server(folder.path(), kAddress, {.data = {{"shop.xml", kShopData}}});
  ASSERT_TRUE(server.started());
  const auto logs = engine::test::pictureFolder("lobby-journeys");

  ASSERT_TRUE(
      journey::passedInChild(logs / "shop.log", [&] { shopping(server, home, folder.path() / "shop"); }));
  const Totals computed = readTotals(folder.path() / "shop");
  Totals expected{kEnergy, kGold, kCrystal};
  for (const Purchase& purchase : kPurchases) {
    expected.energy += purchase.change.energy;
    expected.gold += purchase.change.gold;
    expected.crystal += purchase.change.crystal;
  }
  EXPECT_EQ(computed, expected);

  const auto stored = journey::readPlayer(server.database(), player.device);
  ASSERT_TRUE(stored);
  EXPECT_EQ(computed, (Totals{stored->power, int(stored->gold), int(stored->crystal)}));
  ASSERT_TRUE(journey::passedInChild(logs / "shop-login.log", [&] {
    journey::freshLogin(server, home, "shop-login",
                        [&] { std::ofstream(folder.path() / "login") << shownTotals(); });
  }));
  EXPECT_EQ(readTotals(folder.path() / "login"), computed);
}

}  // namespace
}  // namespace kz
