#pragma once
// A wrap that holds a fruit: draws the fruit beneath the wrap's picture and, when the wrap breaks (bus 18),
// puts the fruit on the board in the wrap's cell and looks for groups around it.
//
// Ownership: filed on its wrap, which owns it; it retains the held fruit. The board is not retained (the
// board layer outlives its pieces).

#include "Classes/Components/Component.h"
#include "Classes/Components/Entities/InnerTileHolder.h"

namespace kz {

class GameEntity;
class GameWorldContentComponent;

class WrapComponent : public Component, public InnerTileHolder {
 public:
  static constexpr const char* kName = "WrapComponent";
  static constexpr int kInnerZ = -10;

  WrapComponent();
  ~WrapComponent() override;

  bool registerMessages() override;

  // Retains the new fruit and lets go of the old one.
  void setInnerTile(GameEntity* inner);
  GameEntity* getInnerTile() const override { return inner_.get(); }
  GameWorldContentComponent* getBoard() const { return board_; }
  void setBoard(GameWorldContentComponent* board) { board_ = board; }

  // Adds the held fruit under the wrap's picture.
  void createBody();
  // The fruit leaves the wrap for the wrap's cell, the wrap leaves the board; returns whether groups formed
  // around the cell, false when no fruit was held.
  bool releaseInner();

 private:
  GameEntity* wrap() const;
  void onReleaseInner(CCMessage* message);

  engine::Ref<GameEntity> inner_;
  GameWorldContentComponent* board_ = nullptr;
};

}  // namespace kz
