#pragma once
// Lesson 5: a special tile of seven fruits, fired by two guided drops. Owned by the tutorial board layer.

#include "Classes/Layers/Guide/SpecialTileGuideComponent.h"

namespace kz {

class SevenFruitGuideComponent : public SpecialTileGuideComponent {
 public:
  SevenFruitGuideComponent();
};

}  // namespace kz
