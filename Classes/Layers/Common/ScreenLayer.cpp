/*
 * Connects a layer to the layout reader, the message bus and touch handling. Reader questions go
 * to a table built on first use, and the end of the read leads to loadUI. Bus registrations made
 * on the way in are dropped again in onExit.
 */
#include "Classes/Layers/Common/ScreenLayer.h"

#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/SoundModle.h"
#include "Engine/Ui/Control.h"
#include "Libs/Message/CCMessageManager.h"

namespace kz {

bool ScreenLayer::init() {
  if (!engine::Layer::init()) return false;
  // The result of registerMessages becomes that of init, so a subclass that returns false makes
  // the whole layer fail to initialise.
  return registerMessages();
}

void ScreenLayer::cleanupMessages() { CCMessageManager::defaultManager()->removeReceiver(this); }

void ScreenLayer::onExit() {
  // A virtual call, so a subclass can replace which registrations are dropped here.
  cleanupMessages();
  engine::Layer::onExit();
}

const ScreenBindings& ScreenLayer::bindings() {
  // The optional itself records that bind has run, so a screen that binds nothing is not asked
  // again.
  if (!bindings_) {
    bindings_.emplace();
    bind(*bindings_);
  }
  return *bindings_;
}

bool ScreenLayer::onAssignMember(engine::Object* target, const std::string& memberName, engine::Node* node) {
  if (target != this) return false;
  return bindings().assignMember(memberName, node, __FILE__, __func__, __LINE__);
}

engine::ObjectSelector ScreenLayer::onResolveControlSelector(engine::Object* target,
                                                             const std::string& name) {
  if (target != this) return nullptr;
  return bindings().controlSelector(name);
}

engine::ObjectSelector ScreenLayer::onResolveMenuItemSelector(engine::Object* target,
                                                              const std::string& name) {
  if (target != this) return nullptr;
  return bindings().menuItemSelector(name);
}

void ScreenLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) { loadUI(); }

void ScreenLayer::playSound(int id) {
  if (auto* sound = ModleFactory::shardModleFactory()->modle<SoundModle>()) sound->playMusic(id);
}

void ScreenLayer::makeModal() {
  setTouchPriority(kPopupTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
}

void ScreenLayer::raiseControls(std::initializer_list<engine::Node*> nodes, int priority) {
  for (engine::Node* node : nodes) {
    // The cast skips nulls and nodes that are not controls. With the defaults, controls at -1999
    // are asked before the layer at -128, which would otherwise swallow their touches.
    if (auto* control = dynamic_cast<engine::Control*>(node)) control->setTouchPriority(priority);
  }
}

}  // namespace kz
