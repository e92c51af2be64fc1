/*
 * Each action does its whole work in update, which ignores the progress value and acts on the
 * target node at once, or does nothing when there is no target.
 */
#include "Engine/Actions/InstantActions.h"

#include "Engine/Scene/Node.h"

namespace engine {

Show* Show::create() { return createAutoreleased<Show>(); }

void Show::update(float) {
  if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return createAutoreleased<Hide>(); }

void Hide::update(float) {
  if (target_) target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() { return createAutoreleased<ToggleVisibility>(); }

void ToggleVisibility::update(float) {
  // Flips the state found at this moment, so a second call would undo the first, while Show and
  // Hide can be repeated.
  if (target_) target_->setVisible(!target_->isVisible());
}

Place* Place::create(const Point& position) { return createAutoreleased<Place>(position); }

bool Place::init(const Point& position) {
  position_ = position;
  return true;
}

void Place::update(float) {
  if (target_) target_->setPosition(position_);
}

RemoveSelf* RemoveSelf::create(bool cleanup) { return createAutoreleased<RemoveSelf>(cleanup); }

bool RemoveSelf::init(bool cleanup) {
  cleanup_ = cleanup;
  return true;
}

void RemoveSelf::update(float) {
  // Nothing may follow this call that uses the node, as its parent lets go of it here.
  if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace engine
