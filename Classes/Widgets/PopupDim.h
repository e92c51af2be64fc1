#pragma once
// The dim that a popup layout lays over the whole screen under its panel: a colour layer at the popup's root
// tagged `kTag`. A popup that opens while another is up darkens its own dim, so that the popup beneath reads
// as the background of the one on top and no part of it (a ribbon, a pair of buttons) as a part of it. The
// lowest popup keeps the dim its layout gives. All static; the popups own their dims.

#include <cstdint>

namespace engine {
class Node;
}  // namespace engine

namespace kz {

class PopupDim {
 public:
  PopupDim() = delete;

  static constexpr int kTag = 9100;
  // The least opacity of a dim drawn over another popup.
  static constexpr uint8_t kOverPopupOpacity = 225;

  // Darkens every visible popup dim of the node's tree that is drawn over another one; openers call it once
  // the popup is in the tree, so the order is right whichever of two popups came first.
  static void settle(engine::Node* node);
};

}  // namespace kz
