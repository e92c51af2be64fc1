#include "Classes/Components/BoardHooks.h"

namespace kz {

// The component makers are filed by the sources that define the components.
BoardHooks& BoardHooks::shared() {
  static BoardHooks hooks;
  return hooks;
}

}  // namespace kz
