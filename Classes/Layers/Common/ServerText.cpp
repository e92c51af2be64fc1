/*
 * Looks a server text up in the translator, falling back to the text itself without a translator
 * or an entry.
 */
#include "Classes/Layers/Common/ServerText.h"

#include "Classes/Systems/LocalizeSystem.h"

namespace kz {

std::string ServerText::lookUp(const std::string& text) {
  LocalizeStringTranslator* translator = LocalizeSystem::sharedLocalizeSystem()->getTranslator();
  return translator ? translator->lookUp(text).value_or(text) : text;
}

}  // namespace kz
