#pragma once
// The computer's hidden board pieces: the same state changes as TileEffectComponent (shaking, hit, settled)
// and the same reports, at once and without drawing anything.
//
// Ownership: filed on its piece, which owns it; the piece is not retained.

#include "Classes/Components/Component.h"

namespace kz {

class GameEntity;

class AITileEffectComponent : public Component {
 public:
  static constexpr const char* kName = "AITileEffectComponent";

  AITileEffectComponent();
  ~AITileEffectComponent() override;

  bool registerMessages() override;

  void appear();
  void active();
  void stopActive();
  void disappear();

 private:
  GameEntity* tile() const;
  void onDisappear(CCMessage* message);
  void onAppear(CCMessage* message);
  void onActive(CCMessage* message);
  void onStopActive(CCMessage* message);
};

}  // namespace kz
