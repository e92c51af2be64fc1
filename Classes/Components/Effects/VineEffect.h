#pragma once
// The vine-trap skill: its functional runs at once (the wrapped tiles show the vines) to the sound of the
// vines growing.
//
// Ownership: nothing holds it after `start`.

#include "Classes/Components/Effects/GlobalEffectBase.h"

namespace kz {

class VineEffect : public GlobalEffectBase {
 public:
  static VineEffect* create();
  void start(const engine::Point& position, CCMessage* message) override;
};

}  // namespace kz
