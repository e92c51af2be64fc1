/*
 * Makes nine-slice sprites, turning either a picture file or a named sprite frame into the one
 * frame the sprite shows.
 */
#include "Engine/Layout/Loaders/Scale9SpriteLoader.h"

#include "Engine/Core/Log.h"
#include "Engine/Layout/LayoutProperties.h"
#include "Engine/Render/Scale9Sprite.h"
#include "Engine/Render/SpriteFrame.h"
#include "Engine/Render/Texture2D.h"

namespace engine {

Node* Scale9SpriteLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) {
  return Scale9Sprite::create();
}

void Scale9SpriteLoader::onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                                            LayoutReader* reader) {
  if (auto* sprite = nodeAs<Scale9Sprite>(node, properties, "Scale9Sprite")) {
    if (auto insets = properties.takeRect("insets")) sprite->setCapInsets(*insets);
    SpriteFrame* frame = nullptr;
    if (auto file = properties.takePath("picture")) {
      if (Texture2D* texture = TextureCache::getInstance()->addImage(*file)) {
        // A picture file becomes a frame that covers the whole texture, so both sources end in the
        // same setSpriteFrame call.
        frame = SpriteFrame::createWithTexture(texture, Rect(Point(), texture->getContentSize()));
      }
    }
    // This lookup comes after the picture and overwrites its result, so the frame decides when a
    // layout gives both.
    if (auto name = properties.takeText("frame")) {
      frame = SpriteFrameCache::getInstance()->spriteFrameByName(*name);
      if (!frame) logMissing("sprite frame", *name);
    }
    if (frame) {
      sprite->setSpriteFrame(frame);
      // The test leaves "size" in the properties, and NodeLoader then applies it through
      // setContentSize.
      if (!properties.has("size")) sprite->setPreferredSize(sprite->getOriginalSize());
    }
    if (auto blend = properties.takeBlend("blend")) sprite->setBlendFunc(*blend);
  }
  NodeLoader::onHandleProperties(node, parent, properties, reader);
}

}  // namespace engine
