/*
 * Stores the target and member function that execute later calls; it cannot fail.
 */
#include "Classes/Network/NetworkMessageHandler.h"

namespace kz {

bool NetworkMessageHandler::initWithTarget(engine::Object* target, NetworkSelector handler) {
  target_ = target;
  handler_ = handler;
  return true;
}

}  // namespace kz
