#pragma once
// An item lying over a board tile: the covered tile is hidden and out of play (state new) until the cover is
// released, when it settles and shows again. Filed on its item, which owns it; it holds the covered tile.

#include "Classes/Components/Component.h"
#include "Classes/Components/Entities/InnerTileHolder.h"

namespace kz {

class GameEntity;
class GameWorldContentComponent;

class OverWrapComponent : public Component, public InnerTileHolder {
 public:
  static constexpr const char* kName = "OverWrapComponent";

  OverWrapComponent();
  ~OverWrapComponent() override;

  // kMsgWrapReleaseInner (none or a boxed bool: whether to look for groups) and kMsgWrapRetainInner (the
  // tile to cover), addressed to the item.
  bool registerMessages() override;

  // Covers the tile: held, state new, hidden.
  void retainInner(GameEntity* entity);
  // Shows the covered tile again, settled, and with `check` looks for groups at its cell.
  void releaseInner(bool check);
  // Replaces the held tile without changing its state or look.
  void setInnerTile(GameEntity* entity);
  GameEntity* getInnerTile() const override { return inner_.get(); }

  GameWorldContentComponent* getBoard() const { return board_; }
  void setBoard(GameWorldContentComponent* board) { board_ = board; }

 private:
  void onReleaseInner(CCMessage* message);
  void onRetainInner(CCMessage* message);

  engine::Ref<GameEntity> inner_;
  GameWorldContentComponent* board_ = nullptr;
};

}  // namespace kz
