#pragma once
// What layers and scenes share: they cover the design size with their origin at their position, and scale and
// rotate about their centre.

#include "Engine/Scene/Director.h"
#include "Engine/Scene/Node.h"

namespace engine {

inline void coverScreen(Node& node) {
  constexpr Point kCentre{0.5f, 0.5f};
  node.ignoreAnchorPointForPosition(true);
  node.setAnchorPoint(kCentre);
  node.setContentSize(Director::getInstance()->getWinSize());
}

}  // namespace engine
