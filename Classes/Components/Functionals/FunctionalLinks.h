#pragma once
// What the functionals ask of other sources beyond the board's own hooks (BoardHooks): the tile factory's
// attack fruit. It is filed when the library loads (FunctionalLinks.cpp); a test may replace it, and an
// empty link does nothing.

#include <functional>

namespace kz {

class GameWorldContentComponent;

struct FunctionalLinks {
  // The attack fruit of the board's owner layer's tile factory.
  std::function<int(GameWorldContentComponent*)> attackEntityId;
  static FunctionalLinks& shared() {
    static FunctionalLinks links;
    return links;
  }
};

}  // namespace kz
