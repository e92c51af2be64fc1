#pragma once
// The look of an older sprite tile's special function: its owner tile asks for one of four looks (explosion
// star, flames, cross of light, whirl) by kind with bus 27, and the look is added to the tile for good.
//
// Ownership: owned by its tile (not retained); the looks are children of the tile and nothing here keeps
// them.

#include "Classes/Components/Component.h"

namespace kz {

class EffectComponent : public Component {
 public:
  EffectComponent();
  ~EffectComponent() override;

  bool init() override;
  bool registerMessages() override;
  void cleanupMessages() override;
  void handleMessage(CCMessage* message) override;

  // Adds the look of the kind to the tile; other kinds add nothing.
  void onChangeEffect(CCMessage* message);
  void onAnswerFunctinalEffect(CCMessage* message);
};

}  // namespace kz
