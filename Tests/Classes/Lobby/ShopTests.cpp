// The shop: the tab it opens on, the price texts, energy and gold bought with crystal (too little crystal,
// a double press, a refusal), crystal bought through the store (bought, cancelled, unavailable, and a
// refusal after a cancel), and the screen drawn for a person to look at.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/GameGlobals.h"
#include "Classes/JavaCallbacks.h"
#include "Classes/Layers/Shop/ShopItemCell.h"
#include "Classes/Layers/Shop/ShopLayer.h"
#include "Classes/Layers/Shop/ShopScene.h"
#include "Classes/Modles/ShopModle.h"
#include "Classes/Systems/MainThreadTasks.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Lobby/LobbyTest.h"

namespace kz {
namespace {

// Drives the shop layer through buyRow() and its tab callbacks, with the requests caught by the
// recording client and the store calls by the recording Java part. No real server or store
// answers, so each test posts the result message itself and then checks the balance, the dialog
// and the spinner. Energy and gold go through a request and are paid from the user's crystal,
// while crystal goes through the Java store call and the global gBuyState. The fixture's rows
// supply the prices and amounts that the expected numbers come from.
constexpr int kBuyPower = 1087;
constexpr int kExchangeMoney = 1120;

ShopItemProperty item(int id, int type, float price, int number, int extra = 0) {
  ShopItemProperty row;
  row.itemId = id;
  row.shopType = type;
  row.price = price;
  row.number = number;
  row.extraAmount = extra;
  return row;
}

class ShopTest : public test::LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    auto* shop = ModleFactory::shardModleFactory()->modle<ShopModle>();
    // Rows are addressed by position in these lists, so buyRow(1) on the energy tab means the item
    // with id 2, priced 20.9 for 2 energy.
    shop->setShopItems(kShopTypeEnergy,
                       {item(1, kShopTypeEnergy, 50, 5), item(2, kShopTypeEnergy, 20.9f, 2)});
    shop->setShopItems(kShopTypeGold,
                       {item(1, kShopTypeGold, 10, 1000), item(2, kShopTypeGold, 90, 10000, 1000)});
    shop->setShopItems(kShopTypeCrystal,
                       {item(1, kShopTypeCrystal, 1.5f, 60), item(2, kShopTypeCrystal, 3, 130, 10),
                        item(3, kShopTypeCrystal, 12, 600, 60)});
    // Store price texts by row position; the crystal test expects entry 2 to be passed on with row
    // 2.
    InterfaceAndroid::setArray("120", 0);
    InterfaceAndroid::setArray("250", 1);
    InterfaceAndroid::setArray("980", 2);
  }
  ShopLayer* open(int tab) {
    auto* shopScene = ScreenScene::create<ShopScene>();
    // The tab is set before the scene is shown, so the layer finds it when it opens.
    shopScene->tab = tab;
    director().replaceScene(shopScene);
    step();
    auto& children = shopScene->getContentLayer()->getChildren();
    return children.empty() ? nullptr : dynamic_cast<ShopLayer*>(children.front());
  }
  static engine::Bool* yes() { return engine::Bool::create(true); }
  static engine::Bool* no() { return engine::Bool::create(false); }
  static bool spinning() { return LoadingWidget::current() != nullptr; }
};

TEST_F(ShopTest, OpensOnTheChosenTabWithItsListAndOnlyThatTabLit) {
  for (int tab : {kShopNavEnergy, kShopNavGold, kShopNavCrystal}) {
    ShopLayer* shop = open(tab);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getNavState(), tab);
    // Indexed by the tab number, so its order has to follow the tab constants.
    const int shopType[] = {kShopTypeEnergy, kShopTypeGold, kShopTypeCrystal};
    ASSERT_FALSE(shop->getRows().empty());
    EXPECT_EQ(shop->getRows().front().shopType, shopType[tab]);
    // The selected state is the unlit look here: the open tab's button is the one that is not
    // selected.
    for (int other : {kShopNavEnergy, kShopNavGold, kShopNavCrystal})
      EXPECT_EQ(shop->getTabButton(other)->isSelected(), other != tab) << tab << " " << other;
  }
}

// A crystal row shows two decimals only when it has cents: 1.5 gives "1.50" but 3 gives "3".
// Prices in crystal are cut to whole numbers, so 20.9 shows as "20", the same amount the purchase
// test sees charged.
TEST_F(ShopTest, PricesShowCentsOnlyForStoreRows) {
  struct Case {
    ShopItemProperty row;
    const char* shown;
  } cases[] = {
      {item(1, kShopTypeCrystal, 1.5f, 1), "1.50"},
      {item(1, kShopTypeCrystal, 3, 1), "3"},
      {item(1, kShopTypeEnergy, 20.9f, 1), "20"},
      {item(1, kShopTypeGold, 90, 1), "90"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShopItemCell::priceText(c.row), c.shown);
}

TEST_F(ShopTest, ATabPressReloadsOnlyWhenItChangesTheTab) {
  ShopLayer* shop = open(kShopNavEnergy);
  ASSERT_NE(shop, nullptr);
  // The same cell object before and after the press stands for a list that was not rebuilt.
  auto* before = shop->getTableView()->cellAtIndex(0);
  shop->buttonEnergyCallback(nullptr);
  EXPECT_EQ(shop->getTableView()->cellAtIndex(0), before);
  shop->buttonMoneyCallback(nullptr);
  EXPECT_EQ(shop->getNavState(), kShopNavGold);
  EXPECT_EQ(shop->getRows().size(), 2u);
  EXPECT_FALSE(shop->getTabButton(kShopNavGold)->isSelected());
  EXPECT_TRUE(shop->getTabButton(kShopNavEnergy)->isSelected());
}

TEST_F(ShopTest, TooLittleCrystalAsksAboutTheCrystalTabAndSendsNothing) {
  // One crystal short of the first energy row's price of 50, so the check is tested right at its
  // edge.
  user()->crystal = 49;
  for (bool sure : {false, true}) {
    ShopLayer* shop = open(kShopNavEnergy);
    ASSERT_NE(shop, nullptr);
    shop->buyRow(0);  // 50 crystal
    EXPECT_TRUE(sentIds().empty());
    EXPECT_EQ(dialogText(), text("UINotEnoughCrystal"));
    answer(sure);
    // Declining stays on the energy tab and confirming moves to the crystal tab; neither answer
    // touches the balance.
    EXPECT_EQ(shop->getNavState(), sure ? kShopNavCrystal : kShopNavEnergy);
    EXPECT_EQ(user()->crystal, 49);
  }
}

TEST_F(ShopTest, EnergyAndGoldAreCreditedFromTheRowOnceTheServerAgrees) {
  struct Case {
    int tab;
    unsigned answerType;
    int requestId;
  } cases[] = {{kShopNavEnergy, kMsgBuyEnergyResult, kBuyPower},
               {kShopNavGold, kMsgChangeCrystalToMoneyResult, kExchangeMoney}};
  for (const auto& c : cases) {
    user()->crystal = 100;
    user()->energy = 1;
    user()->gold = 0;
    ShopLayer* shop = open(c.tab);
    ASSERT_NE(shop, nullptr);
    shop->buyRow(1);
    shop->buyRow(1);  // a second press while the answer is out
    // Another row is blocked as well, so the wait for an answer holds for the whole shop and not
    // just the pressed row. One request id is all that was sent.
    shop->buyRow(0);
    EXPECT_EQ(sentIds(), std::vector<int>{c.requestId});
    EXPECT_TRUE(spinning());
    post(c.answerType, yes());
    EXPECT_FALSE(spinning());
    EXPECT_EQ(dialogText(), text("UIShopBuySuccess"));
    if (c.tab == kShopNavEnergy) {
      // 1 energy plus the row's 2.
      EXPECT_EQ(user()->energy, 3);
      EXPECT_EQ(user()->crystal, 80);  // 20.9 costs 20
    } else {
      // The row's number, 10000, is credited as it stands; its extra amount of 1000 is not added
      // on top. The price of 90 leaves 10 of the 100 crystal.
      EXPECT_EQ(user()->gold, 10000);
      EXPECT_EQ(user()->crystal, 10);
    }
    // A stray second answer credits nothing more.
    post(c.answerType, yes());
    EXPECT_EQ(user()->crystal, c.tab == kShopNavEnergy ? 80 : 10);
    answer(true);
  }
}

TEST_F(ShopTest, ARefusedPurchaseChargesNothingAndFreesTheButtons) {
  user()->crystal = 100;
  ShopLayer* shop = open(kShopNavGold);
  ASSERT_NE(shop, nullptr);
  shop->buyRow(0);
  post(kMsgChangeCrystalToMoneyResult, no());
  EXPECT_EQ(user()->crystal, 100);
  EXPECT_EQ(user()->gold, 0);
  EXPECT_FALSE(spinning());
  EXPECT_FALSE(shop->isBuying());
  // Drops the first request from the record, so the next check sees only what the new press sends.
  sentIds();
  shop->buyRow(0);
  EXPECT_EQ(sentIds(), std::vector<int>{kExchangeMoney});
}

TEST_F(ShopTest, AStorePurchaseAsksForTheProductAndEndsWithItsDialog) {
  // The Java part offers only the methods named here; without "buy" the purchase would end as in
  // the test for a store without billing.
  java->present.insert("buy");
  java->present.insert("trackPayment");
  ShopLayer* shop = open(kShopNavCrystal);
  ASSERT_NE(shop, nullptr);
  shop->buyRow(2);
  shop->buyRow(2);
  const auto buys = javaCalls("buy");
  // Two presses reach the store once, because the first purchase is still open.
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(std::get<std::string>(buys[0].arguments.at(0)), "vovuva3");
  EXPECT_EQ(std::get<std::string>(buys[0].arguments.at(1)), "980");  // the price table's entry 2
  EXPECT_TRUE(gBuyState);
  post(kMsgBuyCrystalResult, yes(), BuyRequest::getInstance());
  EXPECT_EQ(dialogText(), text("UIShopBuySuccess"));
  EXPECT_TRUE(spinning());  // under the result dialog
  EXPECT_EQ(javaCalls("trackPayment").size(), 1u);
  // Confirming the result dialog is what ends the purchase: only then do the spinner, gBuyState
  // and the purchase-in-progress mark go away.
  answer(true);
  EXPECT_FALSE(spinning());
  EXPECT_FALSE(gBuyState);
  EXPECT_FALSE(InterfaceAndroid::getInstance()->isPurchaseInProgress());
}

TEST_F(ShopTest, ACancelIsToldAsSuchAndALaterRefusalIsNot) {
  java->present.insert("buy");
  ShopLayer* shop = open(kShopNavCrystal);
  ASSERT_NE(shop, nullptr);
  shop->buyRow(0);
  JavaCallbacks::buyFail(ShopLayer::kStoreCancelText);
  EXPECT_EQ(dialogText(), text("UIShopBuyCancel"));
  answer(true);
  // The second purchase must start with the cancel forgotten, or the server's refusal below would
  // be shown with the cancel text.
  shop->buyRow(0);
  post(kMsgBuyCrystalResult, no(), BuyRequest::getInstance());  // the server refused the receipt
  EXPECT_EQ(dialogText(), text("UIShopBuyFail"));
  answer(true);
  EXPECT_FALSE(gBuyState);
}

TEST_F(ShopTest, AStoreWithoutBillingEndsThePurchaseWithoutADialog) {
  ShopLayer* shop = open(kShopNavCrystal);  // the Java part has no buy method
  ASSERT_NE(shop, nullptr);
  // The failure is delivered as a later task, so the queue has to be running. That is why
  // gBuyState is still true straight after the press and false once the steps have run.
  MainThreadTasks::shared()->start();
  shop->buyRow(0);
  EXPECT_TRUE(gBuyState);
  step(3);
  EXPECT_FALSE(spinning());
  EXPECT_EQ(topDialog(), nullptr);
  EXPECT_FALSE(gBuyState);  // a later time-out is not taken for a purchase's
  EXPECT_FALSE(InterfaceAndroid::getInstance()->isPurchaseInProgress());
  // A new press opens a purchase again, which shows that the failed one left nothing blocking the
  // shop.
  shop->buyRow(0);
  EXPECT_TRUE(gBuyState);
}

TEST_F(ShopTest, TheShopIsDrawn) {
  user()->gold = 12345;
  user()->crystal = 321;
  for (int tab : {kShopNavEnergy, kShopNavGold, kShopNavCrystal}) {
    ASSERT_NE(open(tab), nullptr);
    runFor(0.5f);
    shot("shop-" + std::to_string(tab) + ".png");
  }
  // With no crystal the 90 crystal row brings up the question about too little crystal, which the
  // last picture shows.
  user()->crystal = 0;
  open(kShopNavGold)->buyRow(1);
  runFor(0.5f);
  shot("shop-not-enough.png");
}

}  // namespace
}  // namespace kz
