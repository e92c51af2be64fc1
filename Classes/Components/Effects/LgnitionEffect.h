#pragma once
// The ignition skill shows nothing of its own (the ignited tiles show their flames): its functional runs at
// once.
//
// Ownership: nothing holds it after `start`.

#include "Classes/Components/Effects/GlobalEffectBase.h"

namespace kz {

class LgnitionEffect : public GlobalEffectBase {
 public:
  static LgnitionEffect* create();
  void start(const engine::Point& position, CCMessage* message) override;
};

}  // namespace kz
