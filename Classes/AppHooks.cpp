/*
 * Makes the hook table on first use and never deletes it, so it outlasts static destruction.
 */
#include "Classes/AppHooks.h"

namespace kz {

AppHooks& AppHooks::shared() {
  static AppHooks* hooks = new AppHooks();
  return *hooks;
}

}  // namespace kz
