/*
 * Gives components their scheduler, their message registrations made for an owner, and shared name
 * strings. Registrations go to the message bus and are also recorded here, first in a fixed array
 * and then in an overflow vector, with registrationCount_ covering both. The records let cleanup
 * take back exactly what was registered. The owner must be set before registering, since each
 * record takes owner_ as it is at that moment.
 */
#include "Classes/Components/Component.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>

#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/TextHash.h"
#include "Engine/Scene/Director.h"

namespace kz {

Component::Component() = default;

Component::~Component() = default;

bool Component::init() {
  engine::log("Component init");
  scheduler_ = engine::Director::getInstance()->getScheduler();
  return true;
}

// Falls back to the director's scheduler, so it also works before init has run.
engine::Scheduler* Component::getScheduler() const {
  return scheduler_ ? scheduler_.get() : engine::Director::getInstance()->getScheduler();
}

// Timers are only removed when scheduled_ is set, so code that schedules on this component has to
// set it.
void Component::cleanup() {
  if (scheduled_) getScheduler()->unscheduleAllForTarget(this);
  cleanupMessages();
}

bool Component::registerMessages() {
  engine::log("Component::registerMessages");
  return true;
}

void Component::cleanupMessages() {
  // Removing the last registration may let go of the last hold on this component: held to the end.
  engine::Ref<Component> hold(this);
  const size_t inPlace = std::min(registrationCount_, kRegistrationsInPlace);
  std::vector<OwnerRegistration> more;
  more.swap(moreRegistrations_);
  // The records are emptied before the bus is called, so a cleanup entered again during the
  // removal finds nothing to remove twice. inPlace has to be read before this reset.
  registrationCount_ = 0;
  auto* bus = CCMessageManager::defaultManager();
  bus->removeReceiver(this);
  bus->removeReceivers(std::span(registrations_.data(), inPlace));
  if (!more.empty()) bus->removeReceivers(more);
}

// Every value must be a Component, as the cast is not checked. The references are collected first
// because a cleanup may change the dictionary or drop a component.
void Component::cleanupEach(const engine::Dictionary* components) {
  if (!components) return;
  std::vector<engine::Ref<Component>> held;
  for (const engine::Dictionary::Entry& entry : components->entries()) {
    held.emplace_back(static_cast<Component*>(entry.value));
  }
  for (const auto& component : held) component->cleanup();
}

void Component::handleMessage(CCMessage*) { engine::log("Component::handleMessage"); }

bool Component::registerOwnerMessage(unsigned type, MessageSelector handler) {
  OwnerRegistration registration{owner_, type, handler};
  // Recorded only after the bus accepts it, so a refused registration leaves no trace here.
  if (!CCMessageManager::defaultManager()->registerOwned(registration, this)) return false;
  if (registrationCount_ < kRegistrationsInPlace) {
    std::construct_at(&registrations_[registrationCount_], registration);
  } else {
    moreRegistrations_.push_back(registration);
  }
  ++registrationCount_;
  return true;
}

void Component::registerOwnerMessages(std::initializer_list<OwnerHandler> handlers) {
  if (registrationCount_ + handlers.size() > kRegistrationsInPlace) {
    for (const OwnerHandler& handler : handlers) registerOwnerMessage(handler.type, handler.handler);
    return;
  }
  // Written straight into the room after those made; a refused one (none, unless a handler is there
  // already) leaves its place to the next.
  OwnerRegistration* const run = registrations_.data() + registrationCount_;
  size_t at = 0;
  for (const OwnerHandler& handler : handlers) {
    std::construct_at(run + at++, OwnerRegistration{owner_, handler.type, handler.handler});
  }
  CCMessageManager::defaultManager()->registerOwnedRun(std::span(run, handlers.size()), this);
  // Closes the gaps left by refused entries, which have no record: if the second of three is
  // refused, the third is copied into its place and the count grows by 2.
  size_t kept = 0;
  for (size_t from = 0; from < handlers.size(); ++from) {
    if (!run[from].record) continue;
    if (kept != from) run[kept] = run[from];
    ++kept;
  }
  registrationCount_ += kept;
}

Component::OwnerRegistration& Component::registrationAt(size_t index) {
  return index < kRegistrationsInPlace ? registrations_[index]
                                       : moreRegistrations_[index - kRegistrationsInPlace];
}

// With room for 4 in place and 6 records, forgetting index 1 moves records 2 to 5 up by one; the
// count becomes 5, and the vector shrinks from 2 to 1. From 4 records down to 3 the vector is
// already empty and is left alone.
void Component::forgetRegistration(size_t index) {
  // In registration order, as they were made: the later ones move up by one.
  for (size_t at = index; at + 1 < registrationCount_; ++at) registrationAt(at) = registrationAt(at + 1);
  --registrationCount_;
  if (registrationCount_ >= kRegistrationsInPlace) moreRegistrations_.pop_back();
}

void Component::removeOwnerMessage(unsigned type, MessageSelector handler) {
  for (size_t at = 0; at < registrationCount_; ++at) {
    const OwnerRegistration& entry = registrationAt(at);
    if (entry.type != type || !(entry.handler == handler)) continue;
    // Copied because forgetRegistration overwrites the place that entry refers to. The bus call
    // comes last, as it may release this component, and nothing of it is touched afterwards.
    const OwnerRegistration registration = entry;
    forgetRegistration(at);
    CCMessageManager::defaultManager()->removeReceiver(registration.receiver, registration.type,
                                                       registration.handler);
    return;
  }
}

const std::string* Component::defaultName() {
  static const std::string* const name = internedName(kDefaultName);
  return name;
}

const std::string* Component::internedText(const char* name) {
  struct Seen {
    const char* text = nullptr;
    const std::string* interned = nullptr;
  };
  // A few dozen constants: one slot each, by address; a slot taken by another text is taken back.
  static std::array<Seen, 64> seen;
  // Texts at 4096 and 4608 both land in slot 0 (512 and 576, modulo 64); taking turns costs a set
  // lookup but returns the same pointers. The content is compared as well, since an address may
  // later hold another text.
  Seen& slot = seen[(reinterpret_cast<uintptr_t>(name) >> 3) % seen.size()];
  if (slot.text != name || *slot.interned != name) slot = Seen{name, internedName(name)};
  return slot.interned;
}

// Equal names give the same pointer, so they can be compared by address. The pointers stay valid
// because the set's elements do not move when it grows and none is erased.
const std::string* Component::internedName(std::string_view name) {
  // Left for the process's end: a component still held then may still be asked its name.
  static auto* names = new std::unordered_set<std::string, engine::TextHash, std::equal_to<>>();
  auto found = names->find(name);
  if (found == names->end()) found = names->emplace(name).first;
  return &*found;
}

}  // namespace kz
