// The equipment screen: what filling and emptying the slots costs, what Start pays and where it leads (on
// to match-making, or into a tower battle paid with a free play or crystals), the item list's cells and
// the unlock chain from the confirmation to the server's answer.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Layers/Equip/ItemEquipLayer.h"
#include "Classes/Layers/Equip/ItemEquipScene.h"
#include "Classes/Layers/Equip/ItemListLayer.h"
#include "Classes/Layers/Equip/ItemTableViewCell.h"
#include "Classes/Layers/Unlock/UnLockLayer.h"
#include "Classes/Modles/EntityModle.h"
#include "Classes/Widgets/Dialog.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/LabelProtocol.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/CSMsgCarryItemReqEx.h"
#include "Tests/Classes/Match/MatchTest.h"

namespace kz {
namespace {

namespace proto = Oro::DiraduvER::Protocol;

// These tests open the real equipment screen on a player of level 3 with 1000 gold and press its
// buttons by calling their callbacks directly. Results are read from the player's gold, crystals
// and slots, from the messages sent and from the scenes asked for. Both records grow until they
// are cleared, so tests with several parts empty them between parts; takeSent() empties the sent
// messages as it reads them, while carried() leaves them in place. Item 1 costs 100 gold and item
// 2 costs 200, which the expected totals rest on.
class ItemEquipTest : public test::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    standIn({"MatchPlayerScene"});
    user()->level = 3;  // items 1 and 2 unlocked by level, 3 and 4 locked
    user()->gold = 1000;
  }
  // The flag chooses where Start leads: match-making when true, a tower battle when false. Returns
  // null if the scene shown is not the equipment scene.
  ItemEquipLayer* open(bool goToMatch = true) {
    ScreenScene::showNow(ItemEquipScene::create(goToMatch));
    runFor(0.6f);
    // The local variable hides the fixture's scene() method, hence the explicit this.
    auto* scene = dynamic_cast<ItemEquipScene*>(this->scene());
    return scene ? scene->getLayer() : nullptr;
  }
  std::string label(ItemEquipLayer* layer, int tag) {
    auto* text = dynamic_cast<engine::LabelProtocol*>(layer->getPanel()->getChildByTag(tag));
    // A missing label or a node of another kind reads as empty text, so the caller's comparison
    // fails instead of crashing.
    return text ? text->getString() : "";
  }
  // The carried list of the last CSMsgCarryItemReq as "slot:item".
  std::vector<std::string> carried() {
    std::vector<std::string> entries;
    for (const auto& message : client.sent) {
      auto* body = dynamic_cast<proto::CSMsgCarryItemReq*>(message->getMessage());
      if (!body) continue;
      // Cleared at each carry message, so only the last one's list remains. Other messages fail
      // the cast and are skipped.
      entries.clear();
      for (const auto& item : body->carryitems())
        entries.push_back(std::to_string(item.fieldid()) + ":" + std::to_string(item.itemid()));
    }
    return entries;
  }
  void noFreePlays() {
    user()->pveFreeTimes = 0;
    user()->pveRestoreDelay = 600;
    // Stamped with the present time, so the delay of 600 has not run out and no free play comes
    // back during the test.
    user()->pveRestoreStamp = static_cast<int>(engine::Clock::wallSeconds());
  }
};

TEST_F(ItemEquipTest, TakingAnItemOutCostsOrRefundsByWhatWasPaid) {
  struct Case {
    const char* what;
    int uses;
    bool paid;
    bool emptied;
    int totalAfter;  // the screen opens with the slot's price in the total unless paid with uses left
    int goldAfter;
  };
  // Item 1 at 100 gold in each case. Refunded: 1000 + 100 = 1100. Unpaid or used up: the total
  // opens at 100 and falls to 0 with gold untouched. Partly used: the slot keeps its item, and the
  // total is 0 throughout.
  const Case cases[] = {
      {"paid, every use left: refunded", 3, true, true, 0, 1100},
      {"unpaid: its price leaves the total", 3, false, true, 0, 1000},
      {"paid, used up: its new price leaves the total", 0, true, true, 0, 1000},
      {"paid, partly used: it stays", 1, true, false, 0, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    user()->gold = 1000;
    user()->cleanItemSlot();
    user()->setSlotItem(0, 1, c.uses);
    // Marks the item already in the slot as paid, so it has to follow setSlotItem(). It takes no
    // gold itself: the partly used case still ends with 1000.
    if (c.paid) user()->paySlotItem(0);
    ItemEquipLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    // The callback's number counts from 1, the slot data from 0.
    layer->slotItem1CallBack(nullptr);
    EXPECT_EQ(user()->getUserItemSlotData(0).itemId == 0, c.emptied);
    EXPECT_EQ(layer->getTotalCost(), c.totalAfter);
    EXPECT_EQ(label(layer, ItemEquipLayer::kTotalLabelTag), std::to_string(c.totalAfter));
    EXPECT_EQ(user()->gold, c.goldAfter);
  }
}

TEST_F(ItemEquipTest, StartPaysOnceAndGoesOnToMatchMaking) {
  ItemEquipLayer* layer = open();
  ASSERT_NE(layer, nullptr);
  layer->buttonStartCallBack(nullptr);
  // The list goes out even when there is nothing to pay, and has an entry for each of the three
  // slots, with -1 for an empty one.
  EXPECT_EQ(carried(), (std::vector<std::string>{"0:-1", "1:-1", "2:-1"}));
  EXPECT_EQ(asked, (std::vector<std::string>{"MatchPlayerScene:0"}));
  EXPECT_EQ(user()->gold, 1000);

  // Two items chosen from the list: 100 + 200 to pay, paid once.
  asked.clear();
  client.sent.clear();
  layer = open();
  ItemListLayer* list = layer->getItemList();
  ASSERT_NE(list, nullptr);
  // Touched items fill the empty slots in order: item 1 goes to slot 0, item 2 to slot 1.
  for (int id : {1, 2}) list->tableCellTouched(list->getTableView(), list->getCellByItemId(id));
  EXPECT_EQ(layer->getTotalCost(), 300);
  layer->buttonStartCallBack(nullptr);
  EXPECT_EQ(carried(), (std::vector<std::string>{"0:1", "1:2", "2:-1"}));
  EXPECT_EQ(user()->gold, 700);
  EXPECT_TRUE(user()->getUserItemSlotData(0).paid);
  // The slots are marked paid by now, so a second press leaves the gold at 1000 - 300 = 700.
  layer->buttonStartCallBack(nullptr);
  EXPECT_EQ(user()->gold, 700);

  // Short of gold: told so, nothing sent, the screen stays.
  asked.clear();
  client.sent.clear();
  // The slots still hold the two paid items from the part above. Without emptying them there would
  // be nothing left to pay, and the lack of gold would not show.
  user()->cleanItemSlot();
  user()->gold = 50;
  layer = open();
  layer->getItemList()->tableCellTouched(nullptr, layer->getItemList()->getCellByItemId(1));
  layer->buttonStartCallBack(nullptr);
  step();
  EXPECT_NE(find<Dialog>(scene()), nullptr);
  EXPECT_TRUE(takeSent().empty());
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(user()->gold, 50);
}

TEST_F(ItemEquipTest, ATowerTryUsesAFreePlayOrCrystalsAndNeverGoesBelowZero) {
  struct Case {
    const char* what;
    int currentFloor;
    int continueFloor;
    bool freePlays;
    int crystal;
    bool starts;
    int crystalAfter;
  };
  // The crystal rows put the price between two holdings: 7 is enough and 3 is not. In the second
  // row the current floor equals the continued one, so the try starts with no free play and no
  // crystals.
  const Case cases[] = {
      {"a free play", 4, 0, true, 0, true, 0},
      {"the floor of a running challenge costs nothing", 4, 4, false, 0, true, 0},
      {"no free play: crystals", 4, 0, false, 7, true, 7 - kTowerTryPrice},
      {"no free play, crystals short: nothing starts", 4, 0, false, 3, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    runFor(0.1f);  // the scene director's switch into the last battle done
    asked.clear();
    client.sent.clear();
    user()->currentFloor = c.currentFloor;
    user()->continueFloor = c.continueFloor;
    user()->crystal = c.crystal;
    user()->pveFreeTimes = 3;
    user()->pveRestoreStamp = 0;
    // Has to come after the defaults above, which hand out three free plays.
    if (!c.freePlays) noFreePlays();
    user()->cleanItemSlot();
    // One unpaid item worth 100 gold, so a try that starts ends with 900.
    user()->setSlotItem(0, 1);
    user()->gold = 1000;
    ItemEquipLayer* layer = open(false);
    ASSERT_NE(layer, nullptr);
    layer->buttonStartCallBack(nullptr);
    step();
    const std::vector<std::string> sent = takeSent();
    // The items and the try go together: when the try cannot be paid, no carry message is sent and
    // the gold stays at 1000.
    EXPECT_EQ(has(sent, "CSMsgPveGameStartReq"), c.starts);
    EXPECT_EQ(has(sent, "CSMsgCarryItemReq"), c.starts);
    EXPECT_EQ(user()->crystal, c.crystalAfter);
    EXPECT_EQ(user()->gold, c.starts ? 900 : 1000);
    // Both branches name the vector type because a bare brace list cannot stand in a conditional
    // expression.
    EXPECT_EQ(asked, c.starts ? std::vector<std::string>{"BattleScene:0"} : std::vector<std::string>{});
    if (!c.starts) {
      Dialog* dialog = find<Dialog>(scene());
      ASSERT_NE(dialog, nullptr);
      dialog->buttonSureCallBack(nullptr);
      // Accepting the dialog leads to shop tab 2, the crystal tab.
      EXPECT_EQ(asked, (std::vector<std::string>{"ShopScene:2"}));
    }
  }
}

TEST_F(ItemEquipTest, EveryRowShowsItsOwnItemAfterScrollingBackFar) {
  // Twelve items in a list that shows four: scrolled to the end and back in single steps.
  test::Entries items;
  // Each price is the id with a 0 behind it, item 7 costing 70, so the label alone tells which
  // item a cell shows. The picture is the same for all.
  for (int id = 1; id <= 12; ++id) {
    const std::string key = std::to_string(id);
    items.emplace_back(
        key, test::row({{"Id", key}, {"BuyCount", "3"}, {"Gold", key + "0"}, {"Res", "item_1.png"}}));
  }
  // The order matters: the table is written first, then setup() reads it, and the models are made
  // anew from that data before the screen opens.
  files().writeTable(DataTable::kItem, test::dict(items));
  DataFactory::sharedDataFactory()->setup();
  makeModles();
  ItemEquipLayer* layer = open();
  ASSERT_NE(layer, nullptr);
  KZTableView* table = layer->getItemList()->getTableView();
  // Scrolling right makes the offset negative. The last position is the width of twelve cells less
  // the visible width, so with four in view it is minus eight cell widths.
  const float end = -(12 * ItemListLayer::kCellWidth - table->getViewSize().width);
  for (float x : {end / 2, end, end / 3, 0.0f, end, 0.0f}) {
    table->setContentOffset({x, 0});
    step();
    for (unsigned idx = 0; idx < 12; ++idx) {
      auto* cell = dynamic_cast<ItemTableViewCell*>(table->cellAtIndex(idx));
      // Rows out of view have no cell. The others may be reused cells, which must have taken on
      // the new row's data.
      if (!cell) continue;
      EXPECT_EQ(cell->getItemId(), static_cast<int>(idx) + 1) << "offset " << x;
      // getName() gives the label that shows the price: row 0 holds item 1 and reads "10".
      EXPECT_EQ(cell->getName()->getString(), std::to_string(idx + 1) + "0");
    }
  }
}

TEST_F(ItemEquipTest, UnlockingALockedItemTakesCrystalsOnlyOnTheServersYes) {
  // Listening starts before the screen opens, so no splash can be missed in the count at the end.
  auto splashes = test::BusRecorder::listen({kMsgPlayUnlockSkillSplash},
                                            CCMessageManager::defaultManager()->getBusObject());
  ItemEquipLayer* layer = open();
  ItemListLayer* list = layer->getItemList();
  ItemTableViewCell* locked = list->getCellByItemId(3);
  ASSERT_NE(locked, nullptr);
  ASSERT_TRUE(locked->isLock());
  EXPECT_FALSE(list->getCellByItemId(1)->isLock());

  // Touched: the confirmation opens, the description and the hover mark follow the touch.
  list->tableCellTouched(list->getTableView(), locked);
  step();
  UnLockLayer* popup = find<UnLockLayer>(scene());
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(locked->isHover());
  EXPECT_FALSE(layer->getPanel()->getChildByTag(ItemEquipLayer::kListHintTag)->isVisible());
  EXPECT_EQ(label(layer, ItemEquipLayer::kNameTag),
            LocalizeSystem::sharedLocalizeSystem()->getString("ItemName3"));
  runFor(0.4f);
  picture("equip-unlock.png");

  // Short of crystals: the shop is offered, nothing is asked of the server.
  user()->crystal = kUnlockPrice - 1;
  popup->buttonSureCallBack(nullptr);
  step();
  EXPECT_NE(find<Dialog>(scene()), nullptr);
  EXPECT_TRUE(takeSent().empty());
  find<Dialog>(scene())->buttonCancelCallBack(nullptr);
  step();

  // Enough: asked; a refusal keeps the lock, a yes takes the price once and shows the splash.
  user()->crystal = 25;
  // The confirmation is opened again by a new touch, since the earlier one ended in the shop
  // offer.
  list->tableCellTouched(list->getTableView(), locked);
  step();
  find<UnLockLayer>(scene())->buttonSureCallBack(nullptr);
  EXPECT_EQ(takeSent(), (std::vector<std::string>{"CSMsgUnlockItemReq"}));
  CCMessageManager* bus = CCMessageManager::defaultManager();
  bus->dispatchMessageWithType(kMsgUnlockItemResult, nullptr, nullptr, engine::Bool::create(true));
  // The same answer a second time must change nothing: the item is already unlocked, so the price
  // is taken once and one splash is counted.
  bus->dispatchMessageWithType(kMsgUnlockItemResult, nullptr, nullptr, engine::Bool::create(true));
  EXPECT_FALSE(locked->isLock());
  EXPECT_EQ(user()->crystal, 25 - kUnlockPrice);
  // The unlock must be kept in the model too, not just on the cell.
  EXPECT_TRUE(ModleFactory::shardModleFactory()->modle<EntityModle>()->isItemPayUnlock(3));
  EXPECT_EQ(splashes->count(kMsgPlayUnlockSkillSplash), 1);
  splashes->stop();
}

TEST_F(ItemEquipTest, AListLeftWithTheConfirmationOpenNeverHearsItsAnswer) {
  user()->crystal = 100;
  ItemEquipLayer* layer = open();
  ItemListLayer* list = layer->getItemList();
  list->tableCellTouched(list->getTableView(), list->getCellByItemId(4));
  step();
  UnLockLayer* popup = find<UnLockLayer>(scene());
  ASSERT_NE(popup, nullptr);
  // Holds a reference so the popup outlives its scene. Without it the button press below would go
  // through a dangling pointer.
  engine::Ref<UnLockLayer> keep(popup);
  // A scene change (the top bar, a dialog's shop button ...) while the confirmation is open.
  ScreenScene::showNow(ScreenScene::create<test::StandInScene>());
  step();
  keep->buttonSureCallBack(nullptr);
  // The list that would have sent the unlock request left with its scene, so the late confirmation
  // sends nothing and costs nothing.
  EXPECT_TRUE(takeSent().empty());
  EXPECT_EQ(user()->crystal, 100);
}

TEST_F(ItemEquipTest, PictureOfTheScreen) {
  user()->setSlotItem(0, 2);
  // One use left and paid, beside an unpaid item in slot 0, so the picture shows both kinds of
  // slot.
  user()->setSlotItem(1, 1, 1);
  user()->paySlotItem(1);
  ItemEquipLayer* layer = open();
  ASSERT_NE(layer, nullptr);
  layer->getItemList()->tableCellTouched(nullptr, layer->getItemList()->getCellByItemId(1));
  runFor(0.4f);
  picture("equip.png");
}

}  // namespace
}  // namespace kz
