#include "Classes/Components/BoardHooks.h"

namespace kz {

BoardHooks& BoardHooks::shared() {
  static BoardHooks hooks;
  return hooks;
}

}  // namespace kz
