/*
 * Sets its program up to twice: the default in init, then, after loading, the one its layout
 * chose, if the lookup gives one.
 */
#include "Classes/Widgets/ShaderSprite.h"

#include "Engine/Render/Program.h"

namespace kz {

bool ShaderSprite::init() {
  if (!engine::Sprite::init()) return false;
  setShaderProgram(
      engine::ProgramCache::getInstance()->programForKey(engine::ProgramCache::kPositionTextureColor));
  return true;
}

void ShaderSprite::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  if (engine::Program* program = shader_.program()) setShaderProgram(program);
}

}  // namespace kz
