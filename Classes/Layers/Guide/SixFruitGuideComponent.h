#pragma once
// Lesson 4: a special tile of six fruits, fired by two guided drops. Owned by the tutorial board layer.

#include "Classes/Layers/Guide/SpecialTileGuideComponent.h"

namespace kz {

class SixFruitGuideComponent : public SpecialTileGuideComponent {
 public:
  SixFruitGuideComponent();
};

}  // namespace kz
