// The unlock splashes announced on the bus, and particle systems made from a file parsed once.

#include <gtest/gtest.h>

#include "Classes/Layers/Unlock/UnlockSplashPlayer.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/PveModle.h"
#include "Classes/Systems/EffectSystem.h"
#include "Classes/Utils/DictionaryData.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/ParticleSystemQuad.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Widgets/PopupTest.h"

namespace kz::test {
namespace {

// Posts unlock messages on the bus and inspects the splash that the player adds to the content
// node. The models and the player's registrations must be in place before a post.
class EffectSystemTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    // The floor splash reads the floor's monster from the tower model.
    ModleFactory::shardModleFactory()->registerModle();
    UnlockSplashPlayer::sharedUnlockSplashPlayer()->registerMessages();
  }
  void TearDown() override {
    // The player is a shared instance, so its registrations are undone before the scene is torn
    // down; left in place, they would answer posts made by a later test.
    UnlockSplashPlayer::sharedUnlockSplashPlayer()->cleanupMessages();
    PopupTest::TearDown();
  }
  // The bus object stands as both sender and receiver. The handlers run before this returns, so
  // tests look for the splash straight after posting.
  void post(unsigned type, engine::Object* payload) {
    CCMessageManager* bus = CCMessageManager::defaultManager();
    bus->dispatchMessageWithType(type, bus->getBusObject(), bus->getBusObject(), payload);
  }
  // The newest child comes last, so this is the splash just added, or null if the content is
  // empty.
  engine::Node* splash() const {
    return content()->getChildren().empty() ? nullptr : content()->getChildren().back();
  }
  // Parts sit two levels down, under the node tagged kSplashContent, which must exist. In the
  // skill splash, tag 1 is the icon, 2 the title and 3 the name.
  static engine::Node* part(engine::Node* splash, int tag) {
    return splash->getChildByTag(UnlockSplashPlayer::kSplashContent)->getChildByTag(tag);
  }
};

TEST_F(EffectSystemTest, AParticleFileIsParsedOnceForIndependentSystems) {
  EffectSystem* effects = EffectSystem::sharedEffectSystem();
  engine::Ref<engine::ParticleSystemQuad> one = effects->createParticle("FireExplode");
  engine::Ref<engine::ParticleSystemQuad> two = effects->createParticle("FireExplode");
  // Two systems from one name leave a single cache entry: the parsed file is shared, while the
  // systems are separate objects.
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
  // The Ref keeps the node alive after the player removes it, so its parent can still be checked
  // at the end.
  engine::Ref<engine::Node> shown = splash();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->getZOrder(), UnlockSplashPlayer::kSplashZ);
  EXPECT_EQ(dynamic_cast<engine::LabelProtocol*>(part(shown, 2))->getString(), "新しいスキル！");
  EXPECT_EQ(dynamic_cast<engine::LabelProtocol*>(part(shown, 3))->getString(), "ファイアボール");
  // The picture is recognised by its width: 84 pixels is the badge named in the payload.
  EXPECT_EQ(dynamic_cast<engine::Sprite*>(part(shown, 1))->getTexture()->getPixelsWide(), 84);
  runFor(2.0f);
  EXPECT_EQ(shown->getParent(), content());
  // The splash is still up after 2.0 seconds and gone after 2.0 + 0.6 = 2.6, so its timeline ends
  // in between.
  runFor(0.6f);
  EXPECT_EQ(shown->getParent(), nullptr);
  EXPECT_TRUE(content()->getChildren().empty());
}

TEST_F(EffectSystemTest, AFloorSplashNeedsItsFloor) {
  // Without a payload there is no floor number to look up, and no splash is added.
  post(kMsgPlayUnlockPveSplash, nullptr);
  EXPECT_EQ(splash(), nullptr);
  post(kMsgPlayUnlockPveSplash, engine::Integer::create(7));
  ASSERT_NE(splash(), nullptr);
  // The expected picture comes from the same model row the splash uses, so the test holds when the
  // table names another icon for floor 7.
  const DictionaryData* monster =
      ModleFactory::shardModleFactory()->modle<PveModle>()->getTowerFloorMonsterData(7);
  ASSERT_NE(monster, nullptr);
  // Comparing texture pointers works because the cache hands out one texture for a path; equal
  // pointers mean the same picture file.
  EXPECT_EQ(dynamic_cast<engine::Sprite*>(part(splash(), 1))->getTexture(),
            engine::TextureCache::getInstance()->addImage("Picture/PNG/" + monster->getStdString("Icon")));
}

}  // namespace
}  // namespace kz::test
