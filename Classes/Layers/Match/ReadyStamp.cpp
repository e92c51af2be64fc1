/*
 * Shows the ready node and puts one tilted picture in it.
 */
#include "Classes/Layers/Match/ReadyStamp.h"

#include "Engine/Render/Sprite.h"

namespace kz {

void ReadyStamp::stamp(engine::Node* readyNode) {
  if (!readyNode) return;
  readyNode->setVisible(true);
  // Emptied first, so repeated stamps don't pile up.
  readyNode->removeAllChildren();
  if (engine::Sprite* stamp = engine::Sprite::create(kPicture)) {
    stamp->setRotation(kRotation);
    readyNode->addChild(stamp);
  }
}

}  // namespace kz
