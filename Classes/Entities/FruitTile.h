#pragma once
// The older fruit tile: a fruit with its eye picture, which can burn for a while (fire ignition), turn black
// for a while (time bomb) and show the curse look.
//
// Ownership: as Tile; the fire and black looks are its children, removed when their time is up.

#include "Classes/Entities/Tile.h"

namespace kz {

class FruitTile : public Tile {
 public:
  static constexpr int kCurseTag = 200;
  static constexpr int kCurseEyeTag = 300;

  FruitTile();
  ~FruitTile() override;

  // The entity's set-up, the two timers' handlers and the eye.
  void setup() override;
  void cleanupComponents() override;
  void Curshchange() override;
  void FinishCruse() override;
  void ChangeToFire(float duration) override;
  void FireTimeStart() override;
  virtual void ChangeToBlack(float duration);

  void FinishFire(CCMessage* message);
  // The curse look over a tile's whole cell (its own "_A" picture, and the dark eye when it has an eye), and
  // its removal; also used by the soil tile.
  static void showCurse(Tile* tile);
  static void hideCurse(Tile* tile);
  void FinishBlack(CCMessage* message);

  bool isBurning() const { return fire_ != nullptr; }
  bool isBlack() const { return burnt_ != nullptr; }

  unsigned eyeId = 0;

 private:
  engine::Ref<engine::Node> burnt_;
  engine::Ref<engine::Node> burntEye_;
  engine::Ref<engine::Node> fire_;
  engine::Ref<engine::Node> fireEye_;
  float fireDuration_ = 0;
};

}  // namespace kz
