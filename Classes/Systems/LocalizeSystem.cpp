/*
 * Resolves keys and layout texts through one translator, which `setup` creates, fills and gives
 * its language. Before `setup`, `getStringWithArguments` formats the key itself and
 * `getStringNormal` returns its input unchanged.
 */
#include "Classes/Systems/LocalizeSystem.h"

#include "Engine/Core/Log.h"
#include "Engine/Files/FileUtils.h"

namespace kz {

LocalizeSystem* LocalizeSystem::sharedLocalizeSystem() {
  static LocalizeSystem* system = new LocalizeSystem();
  return system;
}

LocalizeSystem::LocalizeSystem() { engine::log("LocalizeSystem create"); }

void LocalizeSystem::setup(const std::string& language) {
  translator_ = engine::Ref<LocalizeStringTranslator>::adopt(new LocalizeStringTranslator());
  translator_->loadStringTable(engine::FileUtils::shared().fullPathForFilename(kStringTablePath));
  translator_->setLanguage(language);
}

std::string LocalizeSystem::getStringWithArguments(const std::string& key,
                                                   const std::vector<FormatArgument>& arguments) const {
  const std::optional<std::string> text = translator_ ? translator_->lookUp(key) : std::nullopt;
  std::string formatted = formatArguments(text.value_or(key), arguments);
  // Leaves room for the terminating zero: a result of 102400 bytes or more is cut to 102399, while
  // one of 102399 stays whole.
  if (formatted.size() >= kBufferSize) formatted.resize(kBufferSize - 1);
  return formatted;
}

std::string LocalizeSystem::getStringNormal(const std::string& text) const {
  return translator_ ? translator_->translateString(text) : text;
}

}  // namespace kz
