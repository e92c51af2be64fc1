#pragma once
// The base of every screen and popup layer read from a layout: the layer answers the reader through one
// binding table (members and selectors by name, filled once by `bind`), takes its children by tag in
// `loadUI` when its layout has been read, registers its bus handlers from `init` and drops every
// registration it is the receiver of when it leaves the screen. Popups make themselves modal: they claim
// every touch below their own buttons.
//
// Owned by its parent node like any layer; the binding table retains the members it bound.

#include <initializer_list>
#include <optional>
#include <string>

#include "Classes/Layers/Common/ScreenBindings.h"
#include "Engine/Layout/LayoutCallbacks.h"
#include "Engine/Layout/NodeLoader.h"
#include "Engine/Scene/Layer.h"

namespace kz {

class ScreenLayer : public engine::Layer,
                    public engine::MemberAssigner,
                    public engine::SelectorResolver,
                    public engine::NodeLoadedListener {
 public:
  static constexpr int kSoundButton = 11;
  static constexpr int kSoundPurchase = 19;
  // A popup swallows touches at this priority; its own controls sit above at kPopupButtonPriority.
  static constexpr int kPopupTouchPriority = -128;
  static constexpr int kPopupButtonPriority = -1999;

  // The layer, then `registerMessages`.
  bool init() override;
  // The screen's bus handlers; true when they are in place.
  virtual bool registerMessages() { return true; }
  // Every registration whose receiver is this layer.
  virtual void cleanupMessages();
  void onExit() override;

  // Runs when the layout has been read: takes the children by tag and fills them.
  virtual void loadUI() {}

  bool onAssignMember(engine::Object* target, const std::string& memberName, engine::Node* node) override;
  engine::ObjectSelector onResolveControlSelector(engine::Object* target, const std::string& name) override;
  engine::ObjectSelector onResolveMenuItemSelector(engine::Object* target, const std::string& name) override;
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

  // Sound 11 (or another sound of the sound table).
  static void playSound(int id = kSoundButton);

 protected:
  // Fills the binding table; called once, at the first question of the reader.
  virtual void bind(ScreenBindings& /*bindings*/) {}
  // Claims and swallows every touch while on screen, at the popup priority.
  void makeModal();
  // Lifts the controls among the nodes (nulls skipped) above the popup's own swallowing.
  static void raiseControls(std::initializer_list<engine::Node*> nodes, int priority = kPopupButtonPriority);

 private:
  const ScreenBindings& bindings();
  std::optional<ScreenBindings> bindings_;
};

// A new loader of the class, autoreleased: what the frame's hooks hand out for the classes every layout
// knows.
template <typename Loader>
engine::NodeLoader* newAutoreleasedLoader() {
  auto* loader = new Loader();
  loader->autorelease();
  return loader;
}

}  // namespace kz
