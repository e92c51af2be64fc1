#pragma once
// A text on a background that removes itself after its lifetime (the tutorials' speech boxes); a lifetime of
// 0 keeps it until `hide`. The caller supplies both nodes; the box holds them as children and is owned by
// its parent.

#include "Engine/Scene/Node.h"

namespace kz {

class TipBox : public engine::Node {
 public:
  static constexpr int kLabelZ = 10;
  static constexpr int kBackgroundZ = 0;

  static TipBox* create(engine::Node* label, engine::Node* background, float lifetime);
  bool init() override { return engine::Node::init(); }

  // Each replaces the previous node of its kind.
  void setLabel(engine::Node* label);
  void setBackground(engine::Node* background);
  engine::Node* getLabel() const { return label_; }

  // Starts the lifetime, when there is one.
  void show();
  void hide();
  void onDisappear(float dt);

 private:
  void replace(engine::Node*& slot, engine::Node* node, int zOrder);

  engine::Node* label_ = nullptr;       // a child
  engine::Node* background_ = nullptr;  // a child
  float lifetime_ = 0;
};

}  // namespace kz
