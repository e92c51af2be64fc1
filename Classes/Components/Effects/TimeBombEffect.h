#pragma once
// The time-bomb skill: a bomb with a countdown is strapped to one fruit of the board; each second the digit
// drops, and at 0 the bomb goes off at the fruit's cell and the skill's functional runs there, unless the
// fruit was cleared meanwhile. On a board without fruit there is nothing to strap it to: nothing is shown
// and the functional only hears that the effect is over.
//
// Ownership: held by its one-second tick and its registration for the game's end; it retains its fruit.

#include "Classes/Components/Effects/GlobalEffectBase.h"

namespace engine {
class Sprite;
}

namespace kz {

class GameEntity;

class TimeBombEffect : public GlobalEffectBase {
 public:
  static constexpr float kTick = 1.0f;

  static TimeBombEffect* create();

  void start(const engine::Point& position, CCMessage* message) override;
  void onGameOver(CCMessage* message) override;
  void Bombupdate(float dt);

  GameEntity* getFruit() const { return fruit_.get(); }
  int getCountdown() const { return countdown_; }

 private:
  bool placeBomb();
  void goOff();
  void finish();

  int countdown_ = 0;
  engine::Ref<GameEntity> fruit_;
  engine::Ref<engine::Sprite> bomb_;
  engine::Ref<engine::Sprite> digit_;
  engine::Ref<engine::Node> blast_;
};

}  // namespace kz
