// The level-up popup: which rewards it shows, applying them only when no new login came in, and the share
// button hidden by the share app's answer. Drawn for a person to look at.

#include <gtest/gtest.h>

#include "Classes/Layers/Common/Popup.h"
#include "Classes/Layers/Popups/LevelUpRewardLayer.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/LabelProtocol.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Layers/LobbyScreenTest.h"

namespace kz {
namespace {

// One entry of a reward list: a dictionary of three boxed integers under the keys the popup is fed
// with. The entry is autoreleased, so it lives on only once an array that is itself held has taken
// it.
engine::Dictionary* reward(int type, int value, int number) {
  auto* entry = engine::Dictionary::create();
  entry->setObject(engine::Integer::create(type), "Type");
  entry->setObject(engine::Integer::create(value), "Value");
  entry->setObject(engine::Integer::create(number), "Number");
  return entry;
}

// Counts the closing posts.
class ClosedCounter : public engine::Object {
 public:
  void onClosed(CCMessage*) { ++count; }
  int count = 0;
};

class LevelUpPopupTest : public test::LobbyScreenTest {
 protected:
  LevelUpRewardLayer* show(engine::Array* rewards) {
    const engine::Ref<engine::Array> held(rewards);  // across the frames that drain the pool
    director().replaceScene(ScreenScene::create<test::StandInScene>());
    step();
    auto* base = dynamic_cast<BaseScene*>(scene());
    if (!base) return nullptr;
    PopupSpec spec;
    spec.loaderName = LevelUpRewardLayer::kLoaderName;
    spec.loader = newAutoreleasedLoader<LevelUpRewardLayerLoader>();
    spec.file = LevelUpRewardLayer::kLayout;
    spec.zOrder = Popup::kSceneZOrder;
    spec.tag = Popup::kPopupTag;
    auto* popup = dynamic_cast<LevelUpRewardLayer*>(Popup::show(spec, base->getFrontLayer()));
    if (!popup) return nullptr;
    popup->setExp(7);
    popup->setlevel(12);
    popup->setreward(rewards);
    // The stamp is the login count at the time of showing. A test plays a new login by raising the
    // user's count afterwards, which makes the two differ.
    popup->setLoginStamp(user()->loginCount);
    step();
    return popup;
  }
  // The two kinds keep their amount in different fields: energy in Value (5), gold in Number
  // (1000). The other field of each entry is 1, so reading the wrong one would show "*1" and fail.
  static engine::Array* energyAndGold() {
    auto* rewards = engine::Array::create();
    rewards->addObject(reward(LevelUpRewardLayer::kRewardEnergy, 5, 1));
    rewards->addObject(reward(LevelUpRewardLayer::kRewardGold, 1, 1000));
    return rewards;
  }
  static std::string text(LevelUpRewardLayer* popup, int parent, int tag) {
    auto* label = childByTag<engine::LabelProtocol>(popup->getChildByTag(parent), tag);
    return label ? label->getString() : "<none>";
  }
  // A missing node counts as hidden, so a false result alone does not prove that the node exists.
  static bool visible(LevelUpRewardLayer* popup, int tag) {
    engine::Node* node = childByTag(popup->getChildByTag(LevelUpRewardLayer::kPanel), tag);
    return node && node->isVisible();
  }
};

TEST_F(LevelUpPopupTest, ShowsEnergyByValueAndGoldByNumberAndHidesOtherKinds) {
  for (bool withOthersOnly : {false, true}) {
    engine::Ref<engine::Array> rewards = engine::Array::create();
    if (withOthersOnly) {
      // A type that is neither energy nor gold: both icons and both labels have to be hidden.
      rewards->addObject(reward(201, 3, 3));
    } else {
      rewards = energyAndGold();
    }
    LevelUpRewardLayer* popup = show(rewards.get());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, LevelUpRewardLayer::kLevelHolder, LevelUpRewardLayer::kLevelLabel), "12");
    for (int tag : {LevelUpRewardLayer::kGoldIcon, LevelUpRewardLayer::kGoldLabel,
                    LevelUpRewardLayer::kEnergyIcon, LevelUpRewardLayer::kEnergyLabel}) {
      EXPECT_EQ(visible(popup, tag), !withOthersOnly) << tag;
    }
    if (!withOthersOnly) {
      EXPECT_EQ(text(popup, LevelUpRewardLayer::kPanel, LevelUpRewardLayer::kEnergyLabel), "*5");
      EXPECT_EQ(text(popup, LevelUpRewardLayer::kPanel, LevelUpRewardLayer::kGoldLabel), "*1000");
    }
  }
}

TEST_F(LevelUpPopupTest, OkAppliesTheLevelOnlyWhenNoNewLoginCameIn) {
  // The first pass changes the user, so every pass sets its starting values again. Without a new
  // login the level and experience are replaced (11 to 12, 99 to 7), while the rewards are added:
  // 10 + 1000 gold and 0 + 5 energy.
  for (bool newLogin : {false, true}) {
    user()->level = 11;
    user()->exp = 99;
    user()->gold = 10;
    user()->energy = 0;
    LevelUpRewardLayer* popup = show(energyAndGold());
    ASSERT_NE(popup, nullptr);
    // Must come after show(), which took the stamp; raised earlier, the two counts would be equal
    // and the level would be applied.
    if (newLogin) ++user()->loginCount;
    engine::Ref<ClosedCounter> closed = engine::Ref<ClosedCounter>::adopt(new ClosedCounter());
    auto* bus = CCMessageManager::defaultManager();
    bus->registerReceiver(closed.get(), kMsgLevelUpRewardClosed, nullptr, &ClosedCounter::onClosed,
                          closed.get());
    popup->buttonOKCallback(nullptr);
    // Each pass registers a counter of its own, so this one leaves the bus before the next pass
    // begins.
    bus->removeReceiver(closed.get());
    // The closing is posted once in both passes: a new login holds back the rewards, not the
    // closing.
    EXPECT_EQ(closed->count, 1);
    EXPECT_EQ(dynamic_cast<BaseScene*>(scene())->getFrontLayer()->getChildByTag(Popup::kPopupTag), nullptr);
    EXPECT_EQ(user()->level, newLogin ? 11 : 12);
    EXPECT_EQ(user()->exp, newLogin ? 99 : 7);
    EXPECT_EQ(user()->gold, newLogin ? 10 : 1010);
    EXPECT_EQ(user()->energy, newLogin ? 0 : 5);
  }
}

TEST_F(LevelUpPopupTest, AMissingShareAppHidesTheShareButtonOnce) {
  LevelUpRewardLayer* popup = show(nullptr);
  ASSERT_NE(popup, nullptr);
  auto* bus = CCMessageManager::defaultManager();
  // Two taps before any answer: the button has to stay until the share app's answer comes, and the
  // answer has to clear up after both taps.
  popup->buttonshare(nullptr);
  popup->buttonshare(nullptr);
  EXPECT_TRUE(visible(popup, LevelUpRewardLayer::kShareButton));
  engine::Node* ok =
      popup->getChildByTag(LevelUpRewardLayer::kPanel)->getChildByTag(LevelUpRewardLayer::kOkButton);
  ASSERT_NE(ok, nullptr);
  EXPECT_GT(ok->getPositionX(), 0) << "beside the share button at first";
  EXPECT_TRUE(
      bus->isRegisterReceiver(popup, kMsgShareAppMissing, nullptr, &LevelUpRewardLayer::notInstall, popup));
  bus->dispatchMessageWithType(kMsgShareAppMissing, nullptr, nullptr);
  EXPECT_FALSE(visible(popup, LevelUpRewardLayer::kShareButton));
  EXPECT_FLOAT_EQ(ok->getPositionX(), 0) << "the lone OK stands in the middle of the panel";
  // The answer ends the wait for either outcome, so the popup is no longer registered for the
  // finished share or for the missing app.
  EXPECT_FALSE(bus->isRegisterReceiver(popup, kMsgShareDone, nullptr, &LevelUpRewardLayer::shareDone, popup));
  EXPECT_FALSE(
      bus->isRegisterReceiver(popup, kMsgShareAppMissing, nullptr, &LevelUpRewardLayer::notInstall, popup));
}

TEST_F(LevelUpPopupTest, ThePopupIsDrawn) {
  engine::test::OffscreenRenderer offscreen;
  ASSERT_NE(show(energyAndGold()), nullptr);
  // The test fails only when the popup cannot be shown; the picture is written but not compared
  // with anything.
  runFor(1.0f);
  writeScreenshot(offscreen, "levelup.png");
}

}  // namespace
}  // namespace kz
