/*
 * Adds the event model's maker to the model factory under its slot during static initialization.
 */
#include "Classes/Modles/EventModle.h"

#include "Classes/Modles/ModleFactory.h"

namespace kz {

namespace {

[[maybe_unused]] const bool kRegistered =
    ModleFactory::addModleMaker(EventModle::kModleSlot, &ModleFactory::makeModle<EventModle>);

}  // namespace

}  // namespace kz
