#pragma once
// Lesson 3: a special tile of five fruits, fired by two guided drops. Owned by the tutorial board layer.

#include "Classes/Layers/Guide/SpecialTileGuideComponent.h"

namespace kz {

class FiveFruitGuideComponent : public SpecialTileGuideComponent {
 public:
  FiveFruitGuideComponent();
};

}  // namespace kz
