#pragma once
// A floating coloured text that removes itself after its lifetime, shown over the running scene, which
// owns it.

#include <string>

#include "Engine/Scene/Node.h"

namespace engine {
class LabelTTF;
}

namespace kz {

class Tip : public engine::Node {
 public:
  static constexpr int kZOrder = 9999;
  static constexpr float kBigFontSize = 40;

  // Null when no scene runs.
  static Tip* showTip(const std::string& text, engine::Color3B colour, engine::Point position, float fontSize,
                      float lifetime);
  static Tip* showBigTip(const std::string& text, engine::Color3B colour, engine::Point position,
                         float lifetime);
  bool init() override;

  void show();
  void hide();
  void onDisappear(float dt);
  engine::LabelTTF* getLabel() const { return label_; }
  engine::Color3B getColour() const { return colour_; }

 private:
  engine::LabelTTF* label_ = nullptr;  // a child
  float lifetime_ = 0;
  engine::Color3B colour_;
};

}  // namespace kz
