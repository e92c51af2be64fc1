/*
 * Shows and hides the curse on the soil and its inner fruit together, and breaks with a land bomb
 * alone.
 */
#include "Classes/Entities/SoilTile.h"

#include "Classes/Entities/FruitTile.h"

namespace kz {

void SoilTile::setup() {
  // Bypasses `WrapTile::setup`, so the inner fruit is not repositioned here.
  Entity::setup();
  if (!inner_) return;
  inner_->setScale(1.0f);
  addChild(inner_.get(), kSoilInnerZ);
}

void SoilTile::Curshchange() {
  FruitTile::showCurse(this);
  if (inner_) inner_->Curshchange();
}

void SoilTile::FinishCruse() {
  FruitTile::hideCurse(this);
  if (inner_) inner_->FinishCruse();
}

void SoilTile::disappear() { disappear(0); }

void SoilTile::disappear(int) {
  state = kEntityStateHit;
  sendLandBomb();
}

}  // namespace kz
