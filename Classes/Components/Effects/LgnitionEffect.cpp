/*
 * Runs the skill's functional within start itself, once the base has been given the message.
 */
#include "Classes/Components/Effects/LgnitionEffect.h"

namespace kz {

LgnitionEffect* LgnitionEffect::create() { return engine::createAutoreleased<LgnitionEffect>(); }

void LgnitionEffect::start(const engine::Point& position, CCMessage* message) {
  GlobalEffectBase::start(position, message);
  sendMessageTodo();
}

}  // namespace kz
