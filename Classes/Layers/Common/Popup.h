#pragma once
// The one way a popup is read and shown over a screen: a new default loader library (not the scene's) with
// the popup's loader and, for layouts that hold a backdrop, the "CoverLayer" loader; the layout read from
// "ccb/UI/" with its texts translated; the root added where the caller says. The popup closes by removing
// itself from its parent with clean-up. All static.

#include <string>

#include "Engine/Core/Selector.h"

namespace engine {
class Node;
class NodeLoader;
class Object;
}  // namespace engine

namespace kz {

struct PopupSpec {
  const char* loaderName = nullptr;
  engine::NodeLoader* loader = nullptr;
  const char* file = nullptr;
  // The layout holds a "CoverLayer" backdrop.
  bool backdrop = false;
  int zOrder = 0;
  int tag = -1;
  // The end of the layout's timeline goes to target->callback when both are given.
  engine::Object* target = nullptr;
  engine::CallSelector callback;
};

class Popup {
 public:
  Popup() = delete;

  // Invitation and announcement popups over the running scene's front layer.
  static constexpr int kFrontZOrder = 11000;
  // Daily-login and level-up popups.
  static constexpr int kSceneZOrder = 10000;
  static constexpr int kPopupTag = 121;

  // The popup's root added to the parent (null parent: the running scene's front layer); null when no
  // parent or no file.
  static engine::Node* show(const PopupSpec& spec, engine::Node* parent = nullptr);
};

}  // namespace kz
