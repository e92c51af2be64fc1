// The unlock splashes announced on the bus, and particle systems made from a file parsed once.

#include <gtest/gtest.h>

#include "Classes/Systems/EffectSystem.h"
#include "Classes/Systems/UnlockGameModeSplash.h"
#include "Classes/Widgets/FrameHooks.h"
#include "Engine/Core/Values.h"
#include "Engine/Layout/LayoutCallbacks.h"
#include "Engine/Layout/Loaders/LayerColorLoader.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/ParticleSystemQuad.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Widgets/PopupTest.h"

namespace kz::test {
namespace {

// The popup backdrop of the lobby screens, as their layouts use it: it swallows every touch.
class Backdrop : public engine::LayerColor {
 public:
  bool init() override {
    if (!engine::LayerColor::init()) return false;
    setTouchPriority(-900);
    setTouchEnabled(true);
    return true;
  }
};
class BackdropLoader : public engine::LoaderOf<Backdrop, engine::LayerColorLoader> {};

// The battle screens' splash, reduced to what the effect system asks of it.
class GameModeSplash : public UnlockGameModeSplash, public engine::SelectorResolver {
 public:
  void setUnlockModleType(int type) override { this->type = type; }
  void animationComplete() override { ++completed; }
  void close(engine::Object*) {}
  engine::ObjectSelector onResolveControlSelector(engine::Object*, const std::string& name) override {
    return name == "buttonCloseCallback" || name == "buttonGotoCallback" ? &GameModeSplash::close : nullptr;
  }
  int type = 0;
  int completed = 0;
};

class EffectSystemTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    FrameHooks& hooks = FrameHooks::shared();
    hooks.makeCoverLayerLoader = [] {
      return static_cast<engine::NodeLoader*>((new BackdropLoader())->autorelease());
    };
    hooks.makeUnlockGameModeLayer = [] { return engine::createAutoreleased<GameModeSplash>(); };
    hooks.towerFloorMonsterIcon = [](int) { return std::string("UI/LevelBadge.png"); };
    EffectSystem::sharedEffectSystem()->registerMessages();
  }
  void TearDown() override {
    EffectSystem::sharedEffectSystem()->cleanupMessages();
    PopupTest::TearDown();
  }
  void post(unsigned type, engine::Object* payload) {
    CCMessageManager* bus = CCMessageManager::defaultManager();
    bus->dispatchMessageWithType(type, bus->getBusObject(), bus->getBusObject(), payload);
  }
  engine::Node* splash() const {
    return content()->getChildren().empty() ? nullptr : content()->getChildren().back();
  }
  static engine::Node* part(engine::Node* splash, int tag) {
    return splash->getChildByTag(EffectSystem::kSplashContent)->getChildByTag(tag);
  }
};

TEST_F(EffectSystemTest, AParticleFileIsParsedOnceForIndependentSystems) {
  EffectSystem* effects = EffectSystem::sharedEffectSystem();
  engine::Ref<engine::ParticleSystemQuad> one = effects->createParticle("FireExplode");
  engine::Ref<engine::ParticleSystemQuad> two = effects->createParticle("FireExplode");
  EXPECT_EQ(effects->cachedParticleCount(), 1u);
  EXPECT_NE(one.get(), two.get());
  EXPECT_NE(one->getTexture(), nullptr);
  EXPECT_EQ(one->getTotalParticles(), 70u);
}

TEST_F(EffectSystemTest, ASkillSplashShowsItsPayloadAndGoesWhenItsTimelineEnds) {
  engine::Ref<engine::Dictionary> payload = engine::Dictionary::create();
  payload->setObject(engine::String::create("新しいスキル！"), "title");
  payload->setObject(engine::String::create("Picture/PNG/UI/LevelBadge.png"), "icon");
  payload->setObject(engine::String::create("ファイアボール"), "name");
  post(kMsgPlayUnlockSkillSplash, payload);
  engine::Ref<engine::Node> shown = splash();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->getZOrder(), EffectSystem::kSplashZ);
  EXPECT_EQ(dynamic_cast<engine::LabelProtocol*>(part(shown, 2))->getString(), "新しいスキル！");
  EXPECT_EQ(dynamic_cast<engine::LabelProtocol*>(part(shown, 3))->getString(), "ファイアボール");
  EXPECT_EQ(dynamic_cast<engine::Sprite*>(part(shown, 1))->getTexture()->getPixelsWide(), 84);
  runFor(2.0f);
  EXPECT_EQ(shown->getParent(), content());
  runFor(0.6f);
  EXPECT_EQ(shown->getParent(), nullptr);
  EXPECT_TRUE(content()->getChildren().empty());
}

TEST_F(EffectSystemTest, AFloorSplashNeedsItsFloor) {
  post(kMsgPlayUnlockPveSplash, nullptr);
  EXPECT_EQ(splash(), nullptr);
  post(kMsgPlayUnlockPveSplash, engine::Integer::create(7));
  ASSERT_NE(splash(), nullptr);
  EXPECT_EQ(dynamic_cast<engine::Sprite*>(part(splash(), 1))->getTexture()->getPixelsWide(), 84);
}

TEST_F(EffectSystemTest, TheGameModeSplashTakesItsTypeAndStays) {
  for (int type : {2, 1}) {
    post(kMsgPlayUnlockGameModeSplash, engine::Integer::create(type));
    auto* shown = dynamic_cast<GameModeSplash*>(splash());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->type, type);
    runFor(0.7f);
    EXPECT_EQ(shown->completed, 1);
    EXPECT_EQ(shown->getParent(), content());
    shown->removeFromParent();
  }
}

}  // namespace
}  // namespace kz::test
