#pragma once
// The player's board alone, in a container where the battle screen puts it: the shipped tables, the random
// streams seeded as a battle's set-up seeds them, the board reporting through the link the battle screen
// would choose for the battle, the board set up and past its start countdown, and taps through the touch
// dispatch. An offline battle on the board tests' stand-ins unless a fixture derived from
// it says otherwise in `prepareBattle`. Header-only, for the battle tests.

#include <gtest/gtest.h>

#include "Classes/Components/GameWorld/BattleLinkChoice.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Components/GameWorld/RelayBattleLink.h"
#include "Classes/Components/GameWorld/RobotBattleLink.h"
#include "Classes/Layers/Battle/GameWorldLayer.h"
#include "Classes/Layers/Battle/ServerBattleLink.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Network/BattleRequest.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Systems/RandomSystem.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Director.h"
#include "Tests/Classes/Battle/ShippedBattle.h"
#include "Tests/Classes/Board/StandIns.h"

namespace kz::test {

class PlayerBoardTest : public ShippedBattleTest {
 protected:
  static constexpr float kCell = GameWorldContentComponent::kCellSize;
  // The board container's place on the battle screen.
  static inline const engine::Point kBoardOrigin{75, 75};
  static constexpr uint32_t kSeedBase = 20250401;

  void SetUp() override {
    ShippedBattleTest::SetUp();
    // The shipped tables: the board draws its fruits from the player's fruit list, which the Fruit tables
    // give, as the battle screen's set-up does before it builds the board.
    copyShippedResources();
    if (standIns_) installStandIns();
    makeShippedModles();
    auto& battle = modle<BattleModle>();
    battle.networked = false;
    battle.gameMode = kGameModeLocal;
    battle.setFruitgrounp(true);
    prepareBattle(battle);
    // Fixed seeds, as a battle's set-up stores them; a stream seeded with 0 draws only zeros.
    auto& seeds = RandomSystem::sharedRandomSystem()->seeds;
    for (size_t slot = 0; slot < seeds.size(); ++slot) seeds[slot] = static_cast<uint32_t>(kSeedBase + slot);
    container = engine::Node::create();
    container->setPosition(kBoardOrigin);
    scene()->addChild(container);
    layer = GameWorldLayer::create();
    layer->setBattleLink(&chooseBattleLink(battle, serverLink_, robotLink_, relayLink_));
    layer->setCurrentTilePlace({600, 500});
    layer->setNextTilePlace({600, 400});
    container->addChild(layer);
    layer->setup();
    runFor(GameWorldLayer::kStartCountdown + 0.1f);
  }
  void TearDown() override {
    if (layer) layer->cleanupGameWorld();
    if (layer) layer->setBattleLink(nullptr);
    if (container) container->removeFromParent();
    layer.reset();
    container.reset();
    ModleTest::TearDown();
    if (reportsTaken_) BattleRequest::getInstance()->setClient(KZNetwork::sharedKZNetwork());
  }
  // The battle as the fixture wants it, before the board is made.
  virtual void prepareBattle(BattleModle&) {}
  // For `prepareBattle`: a battle against another player, whose board reports go to `client` instead of the
  // network until the fixture ends.
  void playAgainstAPlayer(BattleModle& battle, IClient* client) {
    battle.networked = true;
    battle.robotBattle = false;
    battle.gameMode = kGameModePvp;
    BattleRequest::getInstance()->setClient(client);
    reportsTaken_ = true;
  }
  // The pieces get the game's own components rather than the stand-ins; for the constructor of a fixture.
  void useGameComponents() { standIns_ = false; }

  engine::Point screenPoint(int column, int row) const {
    return {kBoardOrigin.x + (column + 0.5f) * kCell, kBoardOrigin.y + (row + 0.5f) * kCell};
  }
  void tap(const engine::Point& at) {
    auto* touches = engine::Director::getInstance()->getTouchDispatcher();
    touches->touchBegan(1, at);
    touches->touchEnded(1, at);
  }
  void clearBoard() { clear(board()); }
  static void clear(GameWorldContentComponent* grid) {
    for (int column = 0; column < GameWorldContentComponent::kColumns; ++column) {
      for (int row = 0; row < GameWorldContentComponent::kRows; ++row) {
        if (grid->tileAt(column, row)) grid->removeTileAt(column, row, true);
      }
    }
  }
  GameWorldContentComponent* board() const { return layer->getGameWorldContent(); }

  engine::Ref<engine::Node> container;
  engine::Ref<GameWorldLayer> layer;

 private:
  bool standIns_ = true;
  bool reportsTaken_ = false;
  ServerBattleLink serverLink_;
  RelayBattleLink relayLink_;
  RobotBattleLink robotLink_{serverLink_, relayLink_};
};

}  // namespace kz::test
