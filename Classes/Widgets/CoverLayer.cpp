/*
 * Claims touches for a popup's backdrop and adds an optional shadow as a child.
 */
#include "Classes/Widgets/CoverLayer.h"

namespace kz {

bool CoverLayer::init() {
  if (!engine::LayerColor::init()) return false;
  setTouchPriority(kTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

void CoverLayer::setUseShadow(bool useShadow) {
  if (useShadow == useShadow_) return;
  useShadow_ = useShadow;
  // The shadow is built once, at the content size of that moment; later calls only switch its
  // visibility.
  if (useShadow && !shadow_) {
    shadow_ = engine::LayerColor::create({kShadowColor.r, kShadowColor.g, kShadowColor.b, kShadowOpacity},
                                         getContentSize().width, getContentSize().height);
    addChild(shadow_);
  }
  if (shadow_) shadow_->setVisible(useShadow);
}

// Claiming the touch is what makes the swallowing set in init() take effect.
bool CoverLayer::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

void CoverLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}

}  // namespace kz
