#pragma once
// The older soil tile: a clod of earth that may hold a fruit; it shows the curse with its fruit and goes with
// a land bomb.
//
// Ownership: as WrapTile.

#include "Classes/Entities/WrapTile.h"

namespace kz {

class SoilTile : public WrapTile {
 public:
  static constexpr int kSoilInnerZ = -1;

  // The entity's set-up and the inner fruit inside at scale 1.
  void setup() override;
  void Curshchange() override;
  void FinishCruse() override;
  void disappear() override;
  void disappear(int argument) override;
};

}  // namespace kz
