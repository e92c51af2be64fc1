#include "Engine/Actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) { return createAutoreleased<DelayTime>(duration); }

void DelayTime::update(float) {}

}  // namespace engine
