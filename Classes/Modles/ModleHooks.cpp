/*
 * Creates the single hooks object on the first call and never destroys it.
 */
#include "Classes/Modles/ModleHooks.h"

namespace kz {

ModleHooks& ModleHooks::shared() {
  static auto* hooks = new ModleHooks();
  return *hooks;
}

}  // namespace kz
