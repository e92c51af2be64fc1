/*
 * Builds the shared hooks on first use, so load-time providers can come in any order.
 */
#include "Classes/Network/NetworkHooks.h"

namespace kz {

NetworkHooks& NetworkHooks::shared() {
  static NetworkHooks hooks;
  return hooks;
}

}  // namespace kz
