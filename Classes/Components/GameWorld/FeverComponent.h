#pragma once
// Quick chains of the player's own attacks: attacks that follow each other within the fever window add to
// the chain, each showing the combo number with a sound chosen by the chain; a chain that reaches the
// threshold starts FEVER, a timed mode with its own effect and sound, during which attacks do not count. In
// a battle against another player the chain and the end of a fever go to the server. A board-wide component
// of the player's board layer, which owns it and cleans it up.

#include <cstdint>

#include "Classes/Components/Component.h"

namespace kz {

class GameWorld;

class FeverComponent : public Component {
 public:
  enum State { kIdle = 0, kChaining = 1, kInFever = 2 };
  static constexpr int kFeverEffectTag = 1786;
  static constexpr int kFeverNodeTag = 203;
  static constexpr const char* kFeverFile = "pkz_effect_FEVER.ccbi";

  static FeverComponent* create();
  FeverComponent();
  ~FeverComponent() override;

  bool init() override;
  bool registerMessages() override;
  void setOwner(engine::Object* owner) override;

  void onBattleAttack(CCMessage* message);
  // The fever clock, per frame while in fever.
  void update(float dt) override;
  void doFever();
  void doEndFever();
  // The chain's sound: 42 to 51 for chains 1 to 10, none above.
  void PlayMusic(int chain);

  int getState() const { return state_; }
  int getChain() const { return chain_; }

 private:
  unsigned feverSound_ = 0;
  GameWorld* layer_ = nullptr;
  double feverLength_ = 0;  // seconds
  double feverWindow_ = 0;  // milliseconds
  int threshold_ = 0;
  int chain_ = 0;
  double elapsed_ = 0;
  int64_t lastAttackMicros_ = 0;
  int state_ = kIdle;
};

}  // namespace kz
