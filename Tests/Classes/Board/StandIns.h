#pragma once
// What the board tests put in place of the components that other sources define: the tile effect's shake
// flag and disappear report (after the disappear time on the player's board, at once on the computer's), the
// wrap's held fruit and its release onto the board, a recorder of the specials that run, and plain named
// components for the rest. `installStandIns` files their makers.

#include <vector>

#include "Classes/Components/Component.h"
#include "Classes/Components/Entities/InnerTileHolder.h"
#include "Classes/Components/Entities/TileEffectHolder.h"
#include "Classes/Entities/PieceKit.h"
#include "Engine/Core/Object.h"

namespace kz {
class GameEntity;
class GameWorldContentComponent;
}  // namespace kz

namespace kz::test {

class StandInTileEffect : public Component, public TileEffectHolder {
 public:
  // The player's board shrinks a cleared fruit in 0.3 s and closes a fused one in 0.03 s.
  static constexpr float kDisappearTime = 0.3f;
  static constexpr float kDisappearToTime = 0.03f;

  explicit StandInTileEffect(bool instant = false);
  bool registerMessages() override;

  // The effect ids added to the tile (kMsgAddEffect).
  std::vector<int> added;
  std::vector<int> getEffectIds() const override { return added; }

 private:
  void onAddEffect(CCMessage*);
  void onActive(CCMessage*);
  void onStopActive(CCMessage*);
  void onDisappear(CCMessage*);
  void onDisappearTo(CCMessage*);
  void disappearAfter(float seconds);
  void disappeared();
  GameEntity* tile() const;
  bool instant_;
};

class StandInAITileEffect : public StandInTileEffect {
 public:
  StandInAITileEffect() : StandInTileEffect(true) {}
};

class StandInWrap : public Component, public InnerTileHolder {
 public:
  StandInWrap();
  ~StandInWrap() override;
  void hold(GameEntity* inner, GameWorldContentComponent* board);
  bool registerMessages() override;
  GameEntity* getInnerTile() const override { return inner_.get(); }

 private:
  void onReleaseInner(CCMessage*);
  engine::Ref<GameEntity> inner_;
  GameWorldContentComponent* board_ = nullptr;
};

// The skill tile's effects: the types it heard.
class StandInSkillEffect : public Component {
 public:
  StandInSkillEffect();
  bool registerMessages() override;
  std::vector<unsigned> heard;

 private:
  void onMessage(CCMessage*);
};

// Every special run (kMsgRunSpecial) of a piece that carries one, in order.
class StandInFunctional : public Component {
 public:
  StandInFunctional();
  bool registerMessages() override;
  static std::vector<engine::Ref<GameEntity>>& runs();

 private:
  void onRunSpecial(CCMessage*);
};

// The factory's piece kit with these stand-ins in every entry.
void installStandIns();
// The game's own makers of the functional components back in the piece kit; the effects stay as they are.
void useRealFunctionals();
// The factory's piece kit, whose entries a test replaces.
PieceKit& pieceKit();

}  // namespace kz::test
