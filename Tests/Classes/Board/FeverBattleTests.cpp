// The fever chain of the player's own attacks: the first attack only starts the clock, quick attacks count up
// and show the combo, the threshold starts a fever that ignores attacks until its time is over, and a
// networked battle hears of every chain that ends.

#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/GameWorld/BattleLink.h"
#include "Classes/Components/GameWorld/FeverComponent.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Modles/BattleModle.h"
#include "Engine/Core/Clock.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Board/RecordingBattleLink.h"
#include "Tests/Classes/Modles/ModleTest.h"

namespace kz {
namespace {

// The server's end of the battle as the fever reports to it: chains sent, -1 for a fever's end.
class ChainsSent : public BattleLink {
 public:
  explicit ChainsSent(std::vector<int>& sent) : sent_(sent) {}
  void sendComboCount(int chain) override { sent_.push_back(chain); }
  void sendFeverEnd() override { sent_.push_back(-1); }

 private:
  std::vector<int>& sent_;
};

// A board layer that writes down the combo numbers it is asked to show.
class ComboWorld : public GameWorld {
 public:
  void showCombo(int combo) override { shown->push_back(combo); }
  std::vector<int>* shown = nullptr;
};

class Fever : public test::ModleTest {
 protected:
  void SetUp() override {
    ModleTest::SetUp();
    makeModles();
    modle<BattleModle>().networked = false;
    layer = engine::Ref<ComboWorld>::adopt(new ComboWorld());
    layer->init();
    layer->shown = &combos;
    scene()->addChild(layer);
    layer->setBattleLink(&link);
    fever = FeverComponent::create();
    fever->setOwner(layer);
    fever->registerMessages();
  }
  void TearDown() override {
    fever->cleanup();
    layer->removeFromParent();
    ModleTest::TearDown();
  }
  // An own attack, after the given pause.
  void attackAfter(float seconds) {
    if (seconds > 0) runFor(seconds);
    CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgBattleAttack, nullptr, layer);
  }

  engine::Ref<ComboWorld> layer;
  engine::Ref<FeverComponent> fever;
  std::vector<int> combos;
  std::vector<int> sent;  // chains sent, -1 for a fever's end
  ChainsSent server{sent};
  // The relay hears nothing of the fever.
  BattleLink relay;
  test::FollowingBattleLink link{server, relay};
};

TEST_F(Fever, TheFirstAttackOnlyStartsTheClockAndQuickOnesCountUp) {
  attackAfter(0);
  EXPECT_TRUE(combos.empty());
  EXPECT_EQ(fever->getState(), FeverComponent::kChaining);
  attackAfter(0.5f);
  attackAfter(0.5f);
  EXPECT_EQ(combos, (std::vector<int>{1, 2}));
  attackAfter(1.2f);  // too slow: a new chain of 1
  EXPECT_EQ(combos.back(), 1);
  EXPECT_TRUE(sent.empty());  // offline
}

TEST_F(Fever, TheSixthQuickAttackStartsAFeverThatIgnoresAttacksUntilItEnds) {
  for (int attack = 0; attack < 6; ++attack) attackAfter(attack == 0 ? 0 : 0.3f);
  EXPECT_EQ(combos, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(fever->getState(), FeverComponent::kInFever);
  attackAfter(0.3f);
  EXPECT_EQ(combos.size(), 5u);
  runFor(5.0f);
  EXPECT_EQ(fever->getState(), FeverComponent::kIdle);
  EXPECT_EQ(fever->getChain(), 0);
  attackAfter(0.1f);  // starts the clock again only
  EXPECT_EQ(combos.size(), 5u);
  EXPECT_EQ(fever->getState(), FeverComponent::kChaining);
}

TEST_F(Fever, ANetworkedBattleHearsOfEndedChainsAndFevers) {
  modle<BattleModle>().networked = true;
  attackAfter(0);
  for (int attack = 0; attack < 3; ++attack) attackAfter(0.5f);
  // Exactly one window later: not quick enough.
  engine::Clock::advance(1'000'000);
  attackAfter(0);
  EXPECT_EQ(sent, (std::vector<int>{3}));
  EXPECT_EQ(combos.back(), 1);

  for (int attack = 0; attack < 4; ++attack) attackAfter(0.2f);
  EXPECT_EQ(fever->getState(), FeverComponent::kInFever);
  runFor(5.1f);
  EXPECT_EQ(sent, (std::vector<int>{3, 5, -1}));
}

}  // namespace
}  // namespace kz
