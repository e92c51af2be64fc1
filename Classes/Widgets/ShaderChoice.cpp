/*
 * Checks a layout's value against the pipe shader keys and keeps only the key; the program itself
 * is looked up in the cache each time it is asked for.
 */
#include "Classes/Widgets/ShaderChoice.h"

#include "Classes/Utils/KZShaderManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Layout/LayoutValue.h"
#include "Engine/Render/Program.h"

namespace kz {

bool ShaderChoice::assign(const std::string& name, const engine::LayoutValue& value) {
  if (name != "shader") return false;
  // Stored before the check, so a refused value also displaces an earlier accepted one.
  name_ = value.stringValue();
  if (KZShaderManager::isPipeShader(name_)) return true;
  engine::log("%s::onAssignCCBCustomProperty:unkown property", className_);
  name_.clear();
  return false;
}

engine::Program* ShaderChoice::program() const {
  if (name_.empty()) return nullptr;
  return engine::ProgramCache::getInstance()->programForKey(name_);
}

}  // namespace kz
