#pragma once
// Change-next-fruit (functional 22): the board's next tile becomes a special fruit of a random kind (explode,
// fire, cross or three-wide cross). Takes nothing from the board.
// Ownership: like every functional.

#include <cstdint>

#include "Classes/Components/Functionals/FunctionalBase.h"

namespace kz {

class FunctionalChangeNextFruit : public FunctionalBase {
 public:
  FunctionalChangeNextFruit();
  ~FunctionalChangeNextFruit() override;

  void execWithData(engine::Dictionary* data) override;
  // The functional chosen by a draw u of 32 bits.
  static int functionalForDraw(uint32_t u);
};

}  // namespace kz
