/*
 * Starts the base sweep from the middle of the bottom row towards both ends, then gives the second
 * beam a scale of -1 so that it mirrors the first.
 */
#include "Classes/Components/Effects/RowEffect.h"

#include "Engine/Scene/Node.h"

namespace kz {

namespace {

constexpr engine::Point kRowMiddle{259, 37};
constexpr engine::Point kRowLeft{37, 37};
constexpr engine::Point kRowRight{525, 37};

}  // namespace

RowEffect* RowEffect::create() { return engine::createAutoreleased<RowEffect>(); }

void RowEffect::start(const engine::Point& position, CCMessage* message) {
  GlobalEffectBase::start(position, message);
  sweep(kRowMiddle, kRowLeft, kRowRight, false);
  if (getSecond()) getSecond()->setScale(-1);
}

}  // namespace kz
