#pragma once
// A board-wide effect kept for an item's explosion: no request type starts it and its start shows nothing.
//
// Ownership: as every board-wide effect; with nothing started it goes when its creator lets go.

#include "Classes/Components/Effects/GlobalEffectBase.h"

namespace kz {

class ExplodeItemEffect : public GlobalEffectBase {
 public:
  static ExplodeItemEffect* create() { return engine::createAutoreleased<ExplodeItemEffect>(); }
  void start(const engine::Point&, CCMessage*) override {}
};

}  // namespace kz
