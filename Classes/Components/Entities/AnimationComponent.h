#pragma once
// The base of the components that play a figure's named animations: the animations by integer key. This base
// loads and plays nothing. Owned by its figure.

#include <string>

#include "Classes/Components/Component.h"
#include "Engine/Core/Dictionary.h"

namespace kz {

class AnimationComponent : public Component {
 public:
  // Makes the empty animation dictionary.
  bool init() override;
  virtual void loadAnimations();
  virtual void setupAnimations();
  virtual void playAnimation(const std::string& name);

 protected:
  engine::Ref<engine::Dictionary> animations_;
};

}  // namespace kz
