#pragma once
// The root of what the director shows. Its origin is the screen's bottom left; its size is the design size.

#include "Engine/Scene/Node.h"

namespace engine {

class Scene : public Node {
 public:
  static Scene* create();
  Scene();
  bool init() override;
};

}  // namespace engine
