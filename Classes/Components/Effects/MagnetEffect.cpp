/*
 * Puts a magnet on the two bar holders of the battle screen, runs the functional at once and
 * leaves the rest to the inherited clock. Either finish or the game's end takes the magnets away.
 */
#include "Classes/Components/Effects/MagnetEffect.h"

#include <utility>

#include "Classes/Components/GameWorld/GameWorld.h"
#include "Engine/Scene/Node.h"

namespace kz {

namespace {

// The battle screen's soil bar holders, and the size of the magnet on each.
struct Bar {
  int tag;
  float scale;
};
constexpr Bar kOwnBar{201, 0.9f};
constexpr Bar kRivalBar{204, 0.33f};

}  // namespace

MagnetEffect* MagnetEffect::create() { return engine::createAutoreleased<MagnetEffect>(); }

void MagnetEffect::start(const engine::Point& position, CCMessage* message) {
  GlobalEffectBase::start(position, message);
  startClock();
  registerMessages();
  GameWorld* layer = boardLayer();
  // Without a battle screen no magnets are shown, but the clock and the functional still run.
  engine::Node* battle = layer && layer->getParent() ? layer->battleNode() : nullptr;
  if (battle) {
    for (auto [bar, magnet] : {std::pair{&kOwnBar, &own_}, std::pair{&kRivalBar, &rival_}}) {
      engine::Node* holder = layer->battlePart(bar->tag);
      // A missing holder costs only its own magnet; the other bar still gets one.
      if (!holder) continue;
      *magnet = engine::Ref<engine::Node>(play("PKZ_magnet_skill_effect_1.ccbi", "Default Timeline",
                                               holder->getPosition(), bar->scale, nullptr, kEffectZ, battle));
      if (*magnet) (*magnet)->setAnchorPoint({0.5f, 0.5f});
    }
  }
  sendMessageTodo();
}

// The clock has already been stopped by update, so only the magnets and the registration are left
// to undo.
void MagnetEffect::finish() {
  removeNode(own_);
  removeNode(rival_);
  cleanupMessages();
}

// Stopping the clock keeps finish from running later, and may release a hold on the effect, hence
// the reference to itself.
void MagnetEffect::onGameOver(CCMessage* message) {
  engine::Ref<MagnetEffect> self(this);
  stopClock();
  GlobalEffectBase::onGameOver(message);
  removeNode(own_);
  removeNode(rival_);
}

}  // namespace kz
