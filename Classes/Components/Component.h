#pragma once
// The base of every behaviour of the battle boards: a component belongs to one owner (a board entity, or the
// board layer for the board-wide components, or the board for a matched group), and talks to the rest of the
// game only through the message bus.
//
// Ownership: an entity's components are owned by the entity's component dictionary; board-wide components by
// the layer or board that made them. The owner is never retained by its components.
//
// The registration habit: a component registers its handlers with its owner as the receiver, any sender and
// itself as the handler object (`registerOwnerMessage`), so that a message posted to a piece reaches every
// component of the piece that listens to its type. `cleanupMessages` removes exactly those registrations and
// every registration whose receiver is the component itself; `cleanup` also stops the component's timers.
// Because the bus removes registrations by handler, two components of one class on one owner share their
// registrations' fate: remove the old one before a new one registers.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Classes/Components/ComponentInterface.h"
#include "Engine/Core/Object.h"
#include "Libs/Message/CCMessageManager.h"

namespace engine {
class Dictionary;
class Scheduler;
}  // namespace engine

namespace kz {

class Component : public engine::Object, public ComponentInterface {
 public:
  static constexpr const char* kDefaultName = "Component";

  Component();
  ~Component() override;

  // Takes the director's scheduler. True.
  bool init() override;
  // Stops every timer whose target is this component, then `cleanupMessages`.
  virtual void cleanup();
  // The base registers nothing.
  bool registerMessages() override;
  void cleanupMessages() override;
  // The base only logs; no component relies on it.
  void handleMessage(CCMessage* message) override;

  engine::Object* getOwner() const override { return owner_; }
  void setOwner(engine::Object* owner) override { owner_ = owner; }
  const std::string& getName() const override { return *name_; }
  void setName(const std::string& name) override { name_ = internedName(name); }
  // The components name themselves with their class's constant: no text is made for it.
  void setName(const char* name) { name_ = internedText(name); }
  // The interned copy that `getName` answers with, which a piece files the component under.
  const std::string* nameKey() const { return name_; }

  engine::Scheduler* getScheduler() const;

  // One copy of each name for the process, never freed: a piece files its components by these names.
  static const std::string* internedName(std::string_view name);
  // The same for a constant text, found again by its address (and checked by its text) without hashing it:
  // every piece makes several components, each named in its constructor.
  static const std::string* internedText(const char* name);

  // `cleanup` on every component of a figure's dictionary, in filing order.
  static void cleanupEach(const engine::Dictionary* components);

 protected:
  // Registers the handler for the type with the owner as receiver, any sender and this component as handler
  // object, and remembers it for `cleanupMessages`. False when the bus refused it (already registered).
  bool registerOwnerMessage(unsigned type, MessageSelector handler);
  // A type and its handler, as `registerOwnerMessage` takes them.
  struct OwnerHandler {
    unsigned type;
    MessageSelector handler;
  };
  // `registerOwnerMessage` for each in turn, laid down in one pass where they are kept: the registrations
  // a component makes when it is attached.
  void registerOwnerMessages(std::initializer_list<OwnerHandler> handlers);
  // Removes one such registration before the component is cleaned up.
  void removeOwnerMessage(unsigned type, MessageSelector handler);

 private:
  using OwnerRegistration = CCMessageManager::Registration;
  // Every piece makes a few components that register a dozen handlers at most: those are kept in place, and
  // only a component with more spills into `moreRegistrations_`.
  static constexpr size_t kRegistrationsInPlace = 12;

  static const std::string* defaultName();

  // The registration made index-th, in place or spilled.
  OwnerRegistration& registrationAt(size_t index);
  void forgetRegistration(size_t index);

  void becameScheduled() override { scheduled_ = true; }

  engine::Object* owner_ = nullptr;
  const std::string* name_ = defaultName();
  engine::Ref<engine::Scheduler> scheduler_;
  // Whether a scheduler ever kept a timer for it: most components never have one, and a clear cleans up
  // dozens of them, each a look-up in the scheduler's table.
  bool scheduled_ = false;
  size_t registrationCount_ = 0;
  // Room for the registrations kept in place, left unwritten until one is made there: every piece makes
  // several components, most of which register a few handlers, and each would otherwise write the whole
  // room when it is made. Registrations are plain records, copied in and out.
  class InPlace {
   public:
    InPlace() {}
    OwnerRegistration* data() { return slots_; }
    OwnerRegistration& operator[](size_t index) { return slots_[index]; }

   private:
    union {
      OwnerRegistration slots_[kRegistrationsInPlace];
    };
  };
  static_assert(std::is_trivially_copyable_v<OwnerRegistration> &&
                std::is_trivially_destructible_v<OwnerRegistration>);

  // Ahead of the room, with the fields that making and cleaning up a component touch anyway.
  std::vector<OwnerRegistration> moreRegistrations_;
  // The first `registrationCount_` are the ones made.
  InPlace registrations_;
};

}  // namespace kz
