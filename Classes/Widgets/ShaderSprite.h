#pragma once
// A layout sprite drawn with the colour-key program that its "shader" property names. It starts as an
// ordinary sprite with the default picture program, so a sprite whose property is missing or refused still
// draws as any sprite. Known to the effect layouts' reader as "ShaderSprite"; owned by its parent.

#include "Classes/Widgets/ShaderChoice.h"
#include "Engine/Layout/Loaders/SpriteLoader.h"
#include "Engine/Render/Sprite.h"

namespace kz {

class ShaderSprite : public ShaderKeyed<engine::Sprite> {
 public:
  ShaderSprite() : ShaderKeyed("ShaderSprite") {}
  bool init() override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
};

class ShaderSpriteLoader : public engine::LoaderOf<ShaderSprite, engine::SpriteLoader> {};

}  // namespace kz
