/*
 * Does all its work inside `start`: after the base class has taken the message, the functional
 * runs and the sound follows, with no tick scheduled.
 */
#include "Classes/Components/Effects/VineEffect.h"

#include "Classes/Components/BoardModles.h"

namespace kz {

namespace {

constexpr int kSoundVine = 68;

}  // namespace

VineEffect* VineEffect::create() { return engine::createAutoreleased<VineEffect>(); }

void VineEffect::start(const engine::Point& position, CCMessage* message) {
  GlobalEffectBase::start(position, message);
  sendMessageTodo();
  board::playSound(kSoundVine);
}

}  // namespace kz
