#pragma once
// A fruit's picture with its eyes: the fruits have none of their own, the eye picture of the fruit kind is
// drawn over the body. Filed as "RenderComponent" on its fruit, which owns it.

#include "Classes/Components/Entities/RenderComponent.h"

namespace kz {

class FruitRenderComponent : public RenderComponent {
 public:
  static constexpr int kEyeTag = 12345;
  static constexpr const char* kEyePicture = "Picture/PNG/Eyes/%u.png";

  // The body, then the eyes (none for eye id 0); a second call leaves one eye sprite.
  void createBody() override;

  int getEyeId() const { return eyeId_; }
  void setEyeId(int eyeId) { eyeId_ = eyeId; }

 private:
  int eyeId_ = 0;
};

}  // namespace kz
