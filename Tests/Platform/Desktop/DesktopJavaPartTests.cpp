// The desktop's stand-in for the Java part: a stable device id per home, the sandbox store (prices before
// login, purchases answered on a later frame, orders delivered again until consumed), sharing to the
// clipboard, and the calls that only log.

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "Classes/InterfaceAndroid.h"
#include "Classes/Systems/MainThreadTasks.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Files/FileUtils.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Platform/Desktop/DesktopJavaPart.h"
#include "Platform/Desktop/DeviceId.h"
#include "Platform/Desktop/SandboxStore.h"
#include "Server/App/ServerApp.h"
#include "Server/Domains/Shop.h"
#include "Tests/Engine/Files/TempFolder.h"
#include "Tests/Support/Classes/LogLines.h"
#include "Tests/Support/Classes/PurchaseRecord.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace kz::desktop {
namespace {

using Texts = std::vector<std::string>;

class DesktopTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MainThreadTasks::shared()->start();
    engine::FileUtils::shared().setWritablePath(home.path());
    purchases.emplace();
  }
  void TearDown() override {
    InterfaceAndroid::setJavaPart(nullptr);
    purchases.reset();
    EngineTest::TearDown();
  }
  // The part, installed in the bridge as main() does.
  DesktopJavaPart& install() {
    auto part = std::make_unique<DesktopJavaPart>(home.path());
    DesktopJavaPart& installed = *part;
    InterfaceAndroid::setJavaPart(std::move(part));
    return installed;
  }
  // A pair of the purchase data ("name=value;..."), empty when it is missing.
  static std::string field(const std::string& data, const std::string& name) {
    const std::string start = name + "=";
    for (size_t from = 0; from < data.size();) {
      const size_t end = std::min(data.find(';', from), data.size());
      if (data.compare(from, start.size(), start) == 0)
        return data.substr(from + start.size(), end - from - start.size());
      from = end + 1;
    }
    return {};
  }
  InterfaceAndroid& bridge() { return *InterfaceAndroid::getInstance(); }

  // What the store delivered to the purchase request: each purchase's data and signature, "failed" for a
  // failure.
  Texts delivered() const { return purchases->data(); }
  Texts signatures() const {
    Texts texts;
    for (const auto& entry : purchases->entries()) texts.push_back(entry.signature);
    return texts;
  }

  engine::test::TempFolder home;
  std::optional<test::PurchaseRecord> purchases;
};

TEST_F(DesktopTest, AHomeKeepsOneRandomDeviceId) {
  const std::string id = DeviceId::load(home.path());
  EXPECT_TRUE(DeviceId::isValid(id)) << id;
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(DeviceId::load(home.path()), id);
  engine::test::TempFolder other;
  EXPECT_NE(DeviceId::load(other.path()), id);  // two homes, two players

  engine::FileUtils::shared().writeFileAtomically(home.file(DeviceId::kFileName), "damaged\n");
  const std::string replaced = DeviceId::load(home.path());
  EXPECT_TRUE(DeviceId::isValid(replaced));
  EXPECT_EQ(DeviceId::load(home.path()), replaced);

  install();
  EXPECT_EQ(bridge().getMacAddress(), replaced);
  EXPECT_EQ(bridge().getGcmRegid(), std::nullopt);  // no push service here
}

TEST_F(DesktopTest, TheStoreReportsItsPricesBeforeAnyoneAsks) {
  install();
  EXPECT_EQ(InterfaceAndroid::getPrice(0), 0);
  step(2);
  for (const auto& product : SandboxStore::catalogue()) {
    EXPECT_EQ(InterfaceAndroid::getPrice(product.itemId - 1), product.yen);
  }
  EXPECT_EQ(InterfaceAndroid::getPrice(0), 120);
}

TEST_F(DesktopTest, APurchaseIsAnsweredOnALaterFrameAndKeptUntilConsumed) {
  DesktopJavaPart& part = install();
  bridge().buy("vovuva3", "600");
  EXPECT_TRUE(bridge().isPurchaseInProgress());
  EXPECT_TRUE(delivered().empty());
  step(2);
  ASSERT_EQ(delivered().size(), 1u);
  EXPECT_EQ(field(delivered()[0], "product"), "vovuva3");
  const std::string order = field(delivered()[0], "order");
  EXPECT_FALSE(order.empty());
  EXPECT_FALSE(field(delivered()[0], "token").empty());
  ASSERT_EQ(part.store().unconsumed().size(), 1u);

  // Until the game consumes it, the order comes again on every restore, even after the game was closed.
  InterfaceAndroid::setJavaPart(nullptr);
  install();
  purchases->clear();
  bridge().restoreOrder();
  step(2);
  EXPECT_EQ(delivered().size(), 1u);
  EXPECT_EQ(field(delivered()[0], "order"), order);

  bridge().consumeOrder(order);
  purchases->clear();
  bridge().restoreOrder();
  step(2);
  EXPECT_TRUE(delivered().empty());
  InterfaceAndroid::setJavaPart(nullptr);
  EXPECT_TRUE(install().store().unconsumed().empty());
}

TEST_F(DesktopTest, EveryOrderIsItsOwnAndUnknownProductsFail) {
  DesktopJavaPart& part = install();
  bridge().buy("vovuva1", "120");
  bridge().buy("vovuva1", "120");
  bridge().buy("vovuva99", "1");
  step(2);
  ASSERT_EQ(delivered().size(), 3u);
  EXPECT_NE(field(delivered()[0], "order"), field(delivered()[1], "order"));
  EXPECT_EQ(delivered()[2], "failed");
  EXPECT_EQ(bridge().getLastPurchaseFailure(), "Item unavailable. (response: 4:Item Unavailable)");
  EXPECT_EQ(part.store().unconsumed().size(), 2u);
  bridge().consumeOrder("not-an-order");
  EXPECT_EQ(part.store().unconsumed().size(), 2u);
}

// The game server must credit what the store delivers: its receipts verify with the server's own check,
// under the default key and under a key set for both programs, and fail under any other key.
TEST_F(DesktopTest, TheServerCreditsTheStoresReceipts) {
  EXPECT_STREQ(SandboxStore::kDefaultKey, server::ServerApp::kDefaultStoreKey);
  struct Case {
    const char* setting;  // nullptr: unset
    std::string key;
  };
  const Case cases[] = {{nullptr, server::ServerApp::kDefaultStoreKey},
                        {"", server::ServerApp::kDefaultStoreKey},
                        {"a-deployment-key", "a-deployment-key"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting ? c.setting : "(unset)");
    if (c.setting)
      setenv(SandboxStore::kKeySetting, c.setting, 1);
    else
      unsetenv(SandboxStore::kKeySetting);
    purchases->clear();
    InterfaceAndroid::setJavaPart(nullptr);
    install();
    bridge().buy("vovuva2", "360");
    step(2);
    ASSERT_EQ(delivered().size(), 1u);
    const auto receipt = server::Shop::verify(delivered()[0], signatures()[0], c.key);
    ASSERT_TRUE(receipt.has_value()) << delivered()[0] << " " << signatures()[0];
    EXPECT_EQ(receipt->product, "vovuva2");
    EXPECT_EQ(receipt->order, field(delivered()[0], "order"));
    EXPECT_FALSE(server::Shop::verify(delivered()[0], signatures()[0], c.key + "x"));
    EXPECT_FALSE(server::Shop::verify(delivered()[0] + "0", signatures()[0], c.key));
  }
  unsetenv(SandboxStore::kKeySetting);
}

class ShareProbe : public engine::Object {
 public:
  void heard(CCMessage* message) { types.push_back(message->getType()); }
  std::vector<unsigned> types;
};

TEST_F(DesktopTest, SharingGoesToTheClipboard) {
  install();
  auto probe = engine::Ref<ShareProbe>::adopt(new ShareProbe());
  for (unsigned type : {kMsgShareDone, kMsgShareAppMissing}) {
    CCMessageManager::defaultManager()->registerReceiver(probe, type, nullptr, &ShareProbe::heard, probe);
  }
  // Without a window system there is no clipboard: the share app counts as missing.
  bridge().share("without a clipboard");
  step(2);
  EXPECT_EQ(probe->types, std::vector<unsigned>{kMsgShareAppMissing});

  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  probe->types.clear();
  bridge().share("ちゃちゃのLvが5になりました。");
  step(2);
  EXPECT_EQ(probe->types, std::vector<unsigned>{kMsgShareDone});
  char* clipboard = SDL_GetClipboardText();
  EXPECT_STREQ(clipboard, "ちゃちゃのLvが5になりました。");
  SDL_free(clipboard);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  CCMessageManager::defaultManager()->removeReceiver(probe);
}

TEST_F(DesktopTest, AnalyticsAndAdvertsOnlyLog) {
  install();
  test::LogLines log;
  auto* data = engine::Dictionary::create();
  data->setObject(engine::String::create("ちゃちゃ"), "uid");
  bridge().flurryEvent("accountEnter", data);
  bridge().setAdVisible(true);
  bridge().trackPayment("vovuva1", 120);
  bridge().goTwitter();
  EXPECT_TRUE(log.has("desktop analytics: accountEnter uid=ちゃちゃ"));
  EXPECT_TRUE(log.has("desktop: setAdVisible(true) (logged only)"));
  EXPECT_TRUE(log.mentions("desktop: trackPayment(\"vovuva1\", 120"));
  EXPECT_TRUE(log.has("desktop: goTwitter() (logged only)"));
  step(3);
  EXPECT_TRUE(delivered().empty());
  EXPECT_EQ(MainThreadTasks::shared()->pending(), 0u);
}

}  // namespace
}  // namespace kz::desktop
