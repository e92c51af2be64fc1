#pragma once
// A board-wide effect kept for a special fruit's effect: no request type starts it and its start shows
// nothing.
//
// Ownership: as every board-wide effect; with nothing started it goes when its creator lets go.

#include "Classes/Components/Effects/GlobalEffectBase.h"

namespace kz {

class SpecialFruitEffect : public GlobalEffectBase {
 public:
  static SpecialFruitEffect* create() { return engine::createAutoreleased<SpecialFruitEffect>(); }
  void start(const engine::Point&, CCMessage*) override {}
};

}  // namespace kz
