/*
 * Keeps a fruit inside a wrap and swaps it onto the board on release. `setInnerTile` must come
 * before `createBody`, which hangs the fruit on the wrap; `releaseInner` then detaches it, removes
 * the wrap and gives the fruit the wrap's cell.
 */
#include "Classes/Components/Effects/WrapComponent.h"

#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Engine/Core/Log.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr float kCell = 75;

}  // namespace

WrapComponent::WrapComponent() {
  setName(kName);
  engine::log("WrapComponent create");
}

WrapComponent::~WrapComponent() { engine::log("WrapComponent destroy"); }

GameEntity* WrapComponent::wrap() const { return static_cast<GameEntity*>(getOwner()); }

bool WrapComponent::registerMessages() {
  engine::log("WrapComponent::registerMessages");
  registerOwnerMessage(kMsgWrapReleaseInner, &WrapComponent::onReleaseInner);
  return true;
}

void WrapComponent::setInnerTile(GameEntity* inner) { inner_ = engine::Ref<GameEntity>(inner); }

void WrapComponent::createBody() {
  if (!inner_ || !wrap()) return;
  inner_->setPosition({0, 0});
  wrap()->addChild(inner_.get(), kInnerZ);
}

bool WrapComponent::releaseInner() {
  if (!inner_) return false;
  // The wrap's removal may free this component; everything needed afterwards is held here.
  engine::Ref<GameEntity> outer(wrap());
  engine::Ref<GameEntity> fruit(inner_);
  GameWorldContentComponent* board = board_;
  const int column = outer->column, row = outer->row;
  // Back from wrap-relative to board coordinates: column 4, row 2 gives (300, 150).
  fruit->setPosition({column * kCell, row * kCell});
  fruit->setScale(1.0f);
  fruit->state = kEntityStateSettled;
  // A node has one parent at a time, so the fruit must leave the wrap before the board takes it.
  fruit->removeFromParentAndCleanup(false);
  // A second release now finds nothing and returns false.
  inner_ = engine::Ref<GameEntity>();
  if (!board) return false;
  // The wrap goes first, so that the cell is free for the fruit.
  board->removeTile(outer.get(), true);
  board->addTileAt(fruit.get(), column, row);
  return board->checkActiveStatusAroundCell(column, row) != 0;
}

void WrapComponent::onReleaseInner(CCMessage*) { releaseInner(); }

}  // namespace kz
