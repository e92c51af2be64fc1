/*
 * Makes sprites and gives them a texture or a sprite frame, then a rectangle, flips and blend. The
 * picture step is a static method, so ProgressTimerLoader can fill a sprite of its own with it.
 */
#include "Engine/Layout/Loaders/SpriteLoader.h"

#include "Engine/Core/Log.h"
#include "Engine/Layout/LayoutProperties.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteFrame.h"
#include "Engine/Render/Texture2D.h"

namespace engine {

Node* SpriteLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) { return Sprite::create(); }

void SpriteLoader::takePicture(Sprite* sprite, LayoutProperties& properties) {
  if (auto file = properties.takePath("picture")) {
    // The texture cache logs a picture that cannot be read; the sprite then stays empty.
    if (Texture2D* texture = TextureCache::getInstance()->addImage(*file)) {
      sprite->setTexture(texture);
      // Shows the whole texture: a 64 by 32 picture gets the rectangle 0,0,64,32.
      sprite->setTextureRect(Rect(Point(), texture->getContentSize()));
    }
  }
  // Taken after the picture, so a frame that is found replaces it; one that is not found is logged
  // and leaves the picture showing.
  if (auto name = properties.takeText("frame")) {
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(*name)) {
      sprite->setDisplayFrame(frame);
    } else {
      logMissing("sprite frame", *name);
    }
  }
}

void SpriteLoader::onHandleProperties(Node* node, Node* parent, LayoutProperties& properties,
                                      LayoutReader* reader) {
  if (auto* sprite = nodeAs<Sprite>(node, properties, "Sprite")) {
    takePicture(sprite, properties);
    // This must follow takePicture, which sets the rectangle to the whole texture and would
    // overwrite the layout's.
    if (auto rect = properties.takeRect("rect")) sprite->setTextureRect(*rect);
    if (auto flip = properties.takeBool("flipX")) sprite->setFlipX(*flip);
    if (auto flip = properties.takeBool("flipY")) sprite->setFlipY(*flip);
    if (auto blend = properties.takeBlend("blend")) sprite->setBlendFunc(*blend);
  }
  NodeLoader::onHandleProperties(node, parent, properties, reader);
}

}  // namespace engine
