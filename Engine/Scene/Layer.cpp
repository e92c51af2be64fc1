/*
 * Keeps a full-screen node's touch registration in step with its time on stage. The setters record
 * what is wanted and touch the dispatcher only for a live layer; entering and exiting apply or
 * withdraw the rest.
 */
#include "Engine/Scene/Layer.h"

#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/FullScreen.h"

namespace engine {

namespace {

TouchDispatcher* touchDispatcher() { return Director::getInstance()->getTouchDispatcher(); }

}  // namespace

Layer* Layer::create() { return createAutoreleased<Layer>(); }

Layer::Layer() = default;

bool Layer::init() {
  coverScreen(*this);
  return true;
}

// `registered_` records that this layer asked to be registered, whatever an override of
// `registerWithTouchDispatcher` did, so that exactly that registration is taken back.
void Layer::setTouchEnabled(bool enabled) {
  if (touchEnabled_ == enabled) return;
  touchEnabled_ = enabled;
  // Off stage only the wish is kept, for onEnter to act on.
  if (!running_) return;
  if (enabled) {
    registerWithTouchDispatcher();
    registered_ = true;
  } else if (registered_) {
    touchDispatcher()->removeDelegate(this);
    registered_ = false;
  }
}

void Layer::setTouchPriority(int priority) {
  if (touchPriority_ == priority) return;
  touchPriority_ = priority;
  if (!registered_) return;
  // The priority is handed over at registration, so a new one needs a fresh registration.
  touchDispatcher()->removeDelegate(this);
  registerWithTouchDispatcher();
}

void Layer::registerWithTouchDispatcher() {
  touchDispatcher()->addTargetedDelegate(this, touchPriority_, swallowsTouches_);
}

void Layer::onEnter() {
  // This precedes the base call that enters the children, so this layer registers before layers
  // inside it.
  if (touchEnabled_ && !registered_) {
    registerWithTouchDispatcher();
    registered_ = true;
  }
  Node::onEnter();
}

void Layer::onExit() {
  // The enabled flag stays set, so entering again registers again.
  if (registered_) {
    touchDispatcher()->removeDelegate(this);
    registered_ = false;
  }
  Node::onExit();
}

bool Layer::onTouchBegan(Touch*, Event*) { return true; }

}  // namespace engine
