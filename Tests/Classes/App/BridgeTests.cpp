// The Java bridge: every call reaches its Java method by name and signature, missing methods are logged and
// skipped, the price table, the analytics arrays, and the effects of the Java part's callbacks, which run on
// a later frame of the main thread.

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/GameGlobals.h"
#include "Classes/InterfaceAndroid.h"
#include "Classes/JavaCallbacks.h"
#include "Classes/SDKMessage.h"
#include "Classes/Systems/MainThreadTasks.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Support/Classes/LogLines.h"
#include "Tests/Support/Classes/PurchaseRecord.h"
#include "Tests/Support/Classes/RecordingJavaPart.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace kz {
namespace {

using test::RecordingJavaPart;
using Texts = std::vector<std::string>;

constexpr const char* kActivity = "jp/vellomarine/pomupiku/ZorvikJP";

// Counts the bus messages of the types it listens for.
class BusProbe : public engine::Object {
 public:
  void listen(unsigned type) {
    CCMessageManager::defaultManager()->registerReceiver(this, type, nullptr, &BusProbe::heard, this);
  }
  // Types are kept in order of arrival, repeats included, so a test can check the count and the
  // sequence at once. A type that was not listened for leaves no trace here.
  void heard(CCMessage* message) { types.push_back(message->getType()); }
  ~BusProbe() override = default;
  std::vector<unsigned> types;
};

// The bridge owns the recorder, but its State is shared with the fixture: a test says there which
// Java methods exist and what they answer, and reads back the calls that were made.
class BridgeTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MainThreadTasks::shared()->start();
    InterfaceAndroid::setJavaPart(std::make_unique<RecordingJavaPart>(java));
    probe = engine::Ref<BusProbe>::adopt(new BusProbe());
  }
  void TearDown() override {
    // The bus is a shared instance that was given the probe as receiver, so the registration goes
    // before the fixture lets go of the probe.
    CCMessageManager::defaultManager()->removeReceiver(probe.get());
    EngineTest::TearDown();
  }
  InterfaceAndroid& bridge() { return *InterfaceAndroid::getInstance(); }
  // Adds to the methods already present; a test that wants exactly one method assigns the set
  // instead.
  void have(std::initializer_list<const char*> names) {
    for (const char* name : names) java->present.insert(name);
  }

  std::shared_ptr<RecordingJavaPart::State> java = std::make_shared<RecordingJavaPart::State>();
  engine::Ref<BusProbe> probe;
};

TEST_F(BridgeTest, EveryCallReachesItsJavaMethodBySignature) {
  struct Case {
    std::function<void(InterfaceAndroid&)> call;
    const char* name;
    const char* signature;
    std::vector<JavaValue> arguments;
  };
  // Each row pairs a call with the name, signature and arguments Java must see: queryPrice(4) has
  // to arrive as "(I)V" with the single integer 4. A method added to the bridge needs a row here,
  // since nothing else in this test would notice it.
  const Case cases[] = {
      {[](auto& b) { b.getMacAddress(); }, "getDeviceID", "()Ljava/lang/String;", {}},
      {[](auto& b) { b.buy("vovuva3", "600"); },
       "buy",
       "(Ljava/lang/String;Ljava/lang/String;)V",
       {std::string("vovuva3"), std::string("600")}},
      {[](auto& b) { b.queryPrice(4); }, "queryPrice", "(I)V", {4}},
      {[](auto& b) { b.share("いっしょに"); }, "share", "(Ljava/lang/String;)V", {std::string("いっしょに")}},
      {[](auto& b) { b.goTwitter(); }, "goTwitter", "()V", {}},
      {[](auto& b) { b.trackPayment("vovuva1", 1.5f); },
       "trackPayment",
       "(Ljava/lang/String;F)V",
       {std::string("vovuva1"), 1.5f}},
      {[](auto& b) { b.trackEvent(7); }, "trackEvent", "(I)V", {7}},
      {[](auto& b) { b.setAdVisible(true); }, "setAdVisible", "(Z)V", {true}},
      {[](auto& b) { b.setFullAdVisible(false); }, "setFullAdVisible", "(Z)V", {false}},
      {[](auto& b) { b.showNewApp(); }, "showNewApp", "()V", {}},
      {[](auto& b) { b.setMeTapsUserId("みかん"); },
       "setuserid",
       "(Ljava/lang/String;)V",
       {std::string("みかん")}},
      {[](auto& b) { b.consumeOrder("SANDBOX.1"); },
       "consumeOrder",
       "(Ljava/lang/String;)V",
       {std::string("SANDBOX.1")}},
      {[](auto& b) { b.restoreOrder(); }, "restoreOrder", "()V", {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // Only the expected method exists, so a call under another name finds nothing and the count
    // below stays 0. That is how the name is checked without being compared.
    java->present = {each.name};
    java->calls.clear();
    each.call(bridge());
    ASSERT_EQ(java->calls.size(), 1u);
    EXPECT_EQ(java->calls[0].classPath, kActivity);
    EXPECT_EQ(java->calls[0].signature, each.signature);
    EXPECT_EQ(java->calls[0].arguments, each.arguments);
  }
  // Kept out of the table because this method lives in a class of its own, while the loop expects
  // the activity's class for its rows.
  java->present = {"getGcmRegid"};
  java->calls.clear();
  bridge().getGcmRegid();
  ASSERT_EQ(java->calls.size(), 1u);
  EXPECT_EQ(java->calls[0].classPath, "jp/vellomarine/pomupiku/GcmHelper");
  EXPECT_EQ(java->calls[0].signature, "()Ljava/lang/String;");
}

TEST_F(BridgeTest, MissingMethodsAreLoggedAndSkipped) {
  test::LogLines log;
  // No method is present in a fresh fixture, so each lookup misses. A getter then gives no value
  // at all, which is not the same as an empty text.
  EXPECT_EQ(bridge().getMacAddress(), std::nullopt);
  EXPECT_EQ(bridge().getGcmRegid(), std::nullopt);
  bridge().share("text");
  bridge().trackPayment("vovuva1", 1);
  bridge().setFullAdVisible(true);
  bridge().consumeOrder("order");
  // The texts are matched as they are logged, down to the two spaces in the trackPayment line. The
  // line for setFullAdVisible is the one that does not name its method.
  for (const char* line :
       {"jni:此函数不存在 getMacAddress", "jni 函数不存在 getGcmRegid", "jni 函数不存在 share",
        "jni:此函数不存在  trackPayment", "验证结束  hello", "jni 函数不存在 consumeOrder"}) {
    EXPECT_TRUE(log.has(line)) << line;
  }
  EXPECT_TRUE(java->calls.empty());

  // A getter that answers null gives no text either.
  have({"getDeviceID"});
  EXPECT_EQ(bridge().getMacAddress(), std::nullopt);
  java->results["getDeviceID"] = std::string("0123456789abcdef0123456789abcdef");
  EXPECT_EQ(bridge().getMacAddress(), "0123456789abcdef0123456789abcdef");
}

TEST_F(BridgeTest, ThePushIdItselfStaysOutOfTheLog) {
  have({"getGcmRegid"});
  java->results["getGcmRegid"] = std::string("push-registration-secret");
  test::LogLines log;
  EXPECT_EQ(bridge().getGcmRegid(), "push-registration-secret");
  // The log tells that an id came, but not which; the second check looks for the id within the
  // lines, not just for a line equal to it.
  EXPECT_TRUE(log.has("getGmcRegid = (obtained)"));
  EXPECT_FALSE(log.mentions("push-registration-secret"));
}

TEST_F(BridgeTest, ABuyWithoutTheStoresMethodReportsBillingUnsupportedOnALaterFrame) {
  probe->listen(kMsgBillingNotSupported);
  bridge().buy("vovuva1", "120");
  EXPECT_TRUE(bridge().isPurchaseInProgress());
  EXPECT_TRUE(probe->types.empty());  // not inside the shop's own call
  // Work posted between frames sits out the next frame and runs in the one after, so a single step
  // would still find the list empty.
  step(2);
  EXPECT_EQ(probe->types, std::vector<unsigned>{kMsgBillingNotSupported});

  // With the method, the store answers; nothing is posted here.
  probe->types.clear();
  have({"buy"});
  bridge().buy("vovuva1", "120");
  // One frame more than a posted message needs, so an empty list here means that nothing was
  // posted.
  step(3);
  EXPECT_TRUE(probe->types.empty());
}

TEST_F(BridgeTest, ThePriceTableKeepsTheLeadingDigits) {
  // An index whose price was never set reads as 0.
  EXPECT_EQ(InterfaceAndroid::getPrice(5), 0);
  const std::pair<const char*, int> prices[] = {
      {"300", 300}, {"abc", 0}, {"￥120", 0}, {"120円", 120}, {"", 0}};
  // The rows share index 2 on purpose: "abc" comes after "300" and must give 0, so a text without
  // leading digits overwrites the old price instead of leaving it. "120円" stops at the sign and
  // gives 120, while "￥120" begins with one and gives 0.
  for (const auto& [text, price] : prices) {
    JavaCallbacks::setPrice(2, text);
    EXPECT_EQ(InterfaceAndroid::getPrice(2), price) << text;
  }
  JavaCallbacks::setPrice(99, "6000");
  EXPECT_EQ(InterfaceAndroid::getPrice(99), 6000);
  // The table holds indexes 0 to 99. A price set just outside either end is dropped, and reading
  // there gives 0.
  for (int outside : {-1, 100}) {
    JavaCallbacks::setPrice(outside, "500");
    EXPECT_EQ(InterfaceAndroid::getPrice(outside), 0);
  }
}

TEST_F(BridgeTest, AnAnalyticsEventSendsKeysAndTextsInOrder) {
  // The method is looked up under exactly this spelling.
  have({"flurryEvnet"});
  auto* data = engine::Dictionary::create();
  data->setObject(engine::String::create("みかん"), "uid");
  data->setObject(engine::Integer::create(3), "floor");  // not a text: sent empty
  data->setObject(engine::String::create("1"), "result");
  SDKMessage::getInstance()->StatisticsMessage("towerpass", data);
  ASSERT_EQ(java->calls.size(), 1u);
  EXPECT_EQ(java->calls[0].signature, "(Ljava/lang/String;[Ljava/lang/String;[Ljava/lang/String;)V");
  // The two arrays are read side by side, so a value that is not a text still takes its place. If
  // "floor" were left out of the second array, the result "1" would fall under "floor".
  const std::vector<JavaValue> expected = {std::string("towerpass"), Texts{"uid", "floor", "result"},
                                           Texts{"みかん", "", "1"}};
  EXPECT_EQ(java->calls[0].arguments, expected);
}

TEST_F(BridgeTest, TheStoresAnswersReachThePurchaseRequest) {
  test::PurchaseRecord purchases;
  JavaCallbacks::postBuySuccess("{\"orderId\":\"1\"}", "sig");
  JavaCallbacks::postBuyFail("User canceled. (response: -1005:User cancelled)");
  EXPECT_TRUE(purchases.seen().empty());
  step(2);
  // Both answers were posted before any frame ran and arrive in that order. The failure reaches
  // the request without its reason, which the bridge keeps for whoever asks.
  EXPECT_EQ(purchases.seen(), (Texts{"{\"orderId\":\"1\"}|sig", "failed"}));
  EXPECT_EQ(bridge().getLastPurchaseFailure(), "User canceled. (response: -1005:User cancelled)");
}

TEST_F(BridgeTest, TheShareAppsAnswer) {
  probe->listen(kMsgShareDone);
  probe->listen(kMsgShareAppMissing);
  // Set by hand, since no share is started here; the flag has to be true for the two answers to
  // show their difference.
  gShareState = true;
  JavaCallbacks::isInstall(true);
  EXPECT_TRUE(gShareState);  // a share that went through is ended by the error system or the screens
  JavaCallbacks::isInstall(false);
  EXPECT_FALSE(gShareState);
  // No frame was stepped, so these messages went out inside the calls themselves, unlike the
  // billing message above.
  EXPECT_EQ(probe->types, (std::vector<unsigned>{kMsgShareDone, kMsgShareAppMissing}));
}

TEST_F(BridgeTest, QuitGameEndsTheDirector) {
  JavaCallbacks::postQuitGame();
  step(2);
  EXPECT_TRUE(director().isEnding());
}

TEST_F(BridgeTest, HandedOverWorkRunsInOrderOnALaterFrame) {
  std::vector<int> ran;
  MainThreadTasks& tasks = *MainThreadTasks::shared();
  tasks.post([&] {
    ran.push_back(1);
    tasks.post([&] { ran.push_back(3); });  // waits for a later frame again
  });
  tasks.post([&] { ran.push_back(2); });
  // The join makes sure that 4 is queued before the first step and after 2, which fixes the order
  // expected below.
  std::thread([&] { tasks.post([&] { ran.push_back(4); }); }).join();
  step();
  EXPECT_TRUE(ran.empty());
  step();
  // Tasks 1, 2 and 4 were waiting before the frame began. Task 3 was posted while they ran and
  // must not join them, or a task that posts itself again would never let the frame end.
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 4}));
  step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 4, 3}));
  EXPECT_EQ(tasks.pending(), 0u);
}

}  // namespace
}  // namespace kz
