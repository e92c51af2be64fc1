#pragma once
// A board-wide effect kept for a brush stroke over the board: no request type starts it and its start shows
// nothing.
//
// Ownership: as every board-wide effect; with nothing started it goes when its creator lets go.

#include "Classes/Components/Effects/GlobalEffectBase.h"

namespace kz {

class BrushEffect : public GlobalEffectBase {
 public:
  static BrushEffect* create() { return engine::createAutoreleased<BrushEffect>(); }
  void start(const engine::Point&, CCMessage*) override {}
};

}  // namespace kz
