#include "Libs/Message/CCMessageManager.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "Engine/Core/Log.h"

using engine::Object;
using engine::Ref;

namespace {

constexpr intptr_t kAnySender = 0;
constexpr unsigned kEveryType = 0;

intptr_t keyOf(const Object* object) { return object ? static_cast<intptr_t>(object->id()) : kAnySender; }

// A receiver's first lists get room for this many places at once: a piece's components register for about
// a dozen types on it.
constexpr size_t kPlacesAtFirst = 16;
// A receiver's gone places are tidied away once they outnumber its live ones by this many.
constexpr size_t kGonePlacesKept = 8;

// A chain's dead slots are cleared away once they outnumber its live lists this many times over, or, after a
// walk of the chain, this many.
constexpr size_t kDeadPerLiveKept = 3;
constexpr size_t kDeadPerLiveAfterWalk = 0;

// The game's message types are small numbers: their tables are found by number.
constexpr unsigned kTypesByNumber = 1024;

// A receiver's places are sorted by type, then sender key.
constexpr auto kPlacedBefore = [](const auto& place, const std::pair<unsigned, intptr_t>& key) {
  return place.type < key.first ||
         (place.type == key.first && static_cast<intptr_t>(place.sender) < key.second);
};

bool checkRemovalReceiver(const Object* receiver) {
  return ENGINE_ASSERT(receiver, "CCMessageManager:removeReceiver:receiver can't be null!");
}

}  // namespace

// CCMessage

CCMessage::~CCMessage() = default;

CCMessage* CCMessage::create() {
  auto* message = new CCMessage();
  message->autorelease();
  return message;
}

bool CCMessage::initWithType(unsigned type, Object* sender) {
  type_ = type;
  sender_ = sender;  // Ref retains the new object before it releases the old one
  return true;
}

bool CCMessage::initWithType(unsigned type, Object* sender, Object* receiver) {
  initWithType(type, sender);
  receiver_ = receiver;
  return true;
}

bool CCMessage::initWithType(unsigned type, Object* sender, Object* receiver, Object* data) {
  initWithType(type, sender, receiver);
  data_ = data;
  return true;
}

void CCMessage::letGo() {
  data_.reset();
  receiver_.reset();
  sender_.reset();
}

// CCMessageHandler

bool CCMessageHandler::initWithTarget(Object* handlerObject, MessageSelector handler) {
  target_ = handlerObject;
  handler_ = handler;
  return true;
}

void CCMessageHandler::execute(CCMessage* message) { handler_(target_.get(), message); }

// CCMessageManager

CCMessageManager* CCMessageManager::defaultManager() {
  static CCMessageManager* manager = new CCMessageManager();
  return manager;
}

CCMessageManager::CCMessageManager() {
  engine::log("CCMessageManager create");
  busObject_ = Ref<Object>::adopt(new Object());
}

CCMessageManager::~CCMessageManager() {
  engine::log("CCMessageManager destroy begin");
  const size_t from = dropped_.size();
  for (const List& list : listStore_) {
    for (const Entry& entry : list) dropped_.push_back(entry.handlerObject);
  }
  receivers_.clear();
  tablesByType_.clear();
  otherTables_.clear();
  tableStore_.clear();
  releaseDropped(from);
  busObject_.reset();
  spareMessages_.clear();
  receiverIndex_.clear();
  engine::log("CCMessageManager destroy end");
}

inline const CCMessageManager::Place* CCMessageManager::findPlace(intptr_t receiver, unsigned type,
                                                                  intptr_t sender) const {
  const Receiver* noted = receivers_.find(receiver);
  if (!noted) return nullptr;
  const auto& places = noted->places;
  const auto at = std::lower_bound(places.begin(), places.end(), std::pair(type, sender), kPlacedBefore);
  return at != places.end() && at->type == type && at->sender == sender && at->live(noted) ? &*at : nullptr;
}

CCMessageManager::Table& CCMessageManager::makeTable(unsigned type) {
  Table& table = tableStore_.emplace_back(&chainPool_);
  if (type < kTypesByNumber) {
    if (tablesByType_.size() <= type) tablesByType_.resize(type + 1, nullptr);
    tablesByType_[type] = &table;
  } else {
    otherTables_.emplace(type, &table);
  }
  return table;
}

inline CCMessageManager::Table* CCMessageManager::findTable(unsigned type) const {
  if (type < kTypesByNumber) return type < tablesByType_.size() ? tablesByType_[type] : nullptr;
  const auto found = otherTables_.find(type);
  return found == otherTables_.end() ? nullptr : found->second;
}

inline CCMessageManager::Table& CCMessageManager::tableOf(unsigned type) {
  Table* table = findTable(type);
  return table ? *table : makeTable(type);
}

[[gnu::always_inline]] inline void CCMessageManager::List::add(const Entry& entry) {
  // A removal of a list's one registration reads and writes this line of the record alone.
  static_assert(offsetof(List, first) + sizeof(Entry) <= 64);
  if (count == 0) {
    first = entry;
  } else {
    if (count == 1) {
      more.clear();
      more.push_back(first);
    }
    more.push_back(entry);
  }
  ++count;
}

void CCMessageManager::List::eraseAt(size_t at) {
  --count;
  if (count == 0) return;
  more.erase(more.begin() + static_cast<std::ptrdiff_t>(at));
  if (count == 1) first = more.front();
}

void CCMessageManager::compact(Chain& chain, size_t deadPerLive) {
  if (chain.dead <= (chain.slots.size() - chain.dead) * deadPerLive) return;
  // The live lists move up, and learn where they are now.
  size_t to = 0;
  for (const Slot& slot : chain.slots) {
    if (slot.number == 0) continue;
    slot.list->slot = static_cast<uint32_t>(to) & 0x7fffffffu;
    chain.slots[to++] = slot;
  }
  chain.slots.resize(to);
  chain.dead = 0;
}

void CCMessageManager::keep(Chain& chain, unsigned type) {
  chain.kept = true;
  for (List& list : listStore_) {
    if (list.type == type && !list.forSender && !list.empty())
      chain.slots.push_back(Slot{&list, list.number});
  }
  std::sort(chain.slots.begin(), chain.slots.end(),
            [](const Slot& a, const Slot& b) { return a.number < b.number; });
  for (size_t at = 0; at < chain.slots.size(); ++at) {
    chain.slots[at].list->slot = static_cast<uint32_t>(at) & 0x7fffffffu;
  }
}

inline CCMessageManager::List* CCMessageManager::makeList(Receiver& receiver, unsigned type,
                                                          intptr_t sender) {
  List* list = nullptr;
  if (spareLists_.empty()) {
    list = &listStore_.emplace_back();
  } else {
    list = spareLists_.back();
    spareLists_.pop_back();
  }
  Table& table = tableOf(type);
  Chain* chain = &table.anySender;
  list->number = ++lists_;
  list->receiver = &receiver;
  list->type = type;
  list->sender = static_cast<uint32_t>(sender);
  list->forSender = sender != kAnySender;
  if (list->forSender) {
    chain = &table.senders[sender];
    chain->kept = true;
    list->table = &table;
    list->chain = chain;
    ++chain->live;
  }
  if (chain->kept) {
    list->slot = static_cast<uint32_t>(chain->slots.size()) & 0x7fffffffu;
    chain->slots.push_back(Slot{list, list->number});
  }
  return list;
}

inline CCMessageManager::Chain& CCMessageManager::chainOf(const List& list) const {
  return list.forSender ? *list.chain : findTable(list.type)->anySender;
}

[[gnu::always_inline]] inline void CCMessageManager::retire(List& list) {
  --list.receiver->live;
  spareLists_.push_back(&list);
  Chain& chain = chainOf(list);
  if (!chain.kept) return;
  chain.slots[list.slot].number = 0;
  ++chain.dead;
  if (list.forSender) {
    --list.receiver->forSender;
    if (--chain.live == 0 && chain.walks == 0) {
      list.table->senders.erase(static_cast<intptr_t>(list.sender));
      return;
    }
  }
  // Moving the slots up writes to every live list: seldom, away from a walk.
  if (chain.walks == 0) compact(chain, kDeadPerLiveKept);
}

void CCMessageManager::tidy(Receiver& receiver) {
  if (receiver.live == 0) {
    receiver.places.clear();
    receiver.forSender = 0;
    receivers_.erase(receiver.key);
  } else if (receiver.places.size() > 2 * receiver.live + kGonePlacesKept) {
    std::erase_if(receiver.places, [&receiver](const Place& place) { return !place.live(&receiver); });
  }
}

bool CCMessageManager::registerReceiver(Object* receiver, unsigned type, Object* sender,
                                        MessageSelector handler, Object* handlerObject) {
  Registration registration{receiver, type, handler};
  return registerAs(registration, keyOf(sender), handlerObject);
}

[[gnu::always_inline]] inline bool CCMessageManager::acceptable(const Registration& registration,
                                                                const Object* handlerObject) {
  if (!ENGINE_ASSERT(registration.receiver, "MessageManage:registerReceiver:receiver can't be null"))
    return false;
  if (!ENGINE_ASSERT(registration.handler, "MessageManage:registerReceiver:handle")) return false;
  return ENGINE_ASSERT(handlerObject, "MessageManage:registerReceiver:handleObject");
}

[[gnu::always_inline]] inline CCMessageManager::Receiver& CCMessageManager::receiverOf(intptr_t key) {
  Receiver& receiver = receivers_.findOrAdd(key);
  receiver.key = key;
  if (receiver.places.empty()) receiver.places.reserve(kPlacesAtFirst);
  return receiver;
}

[[gnu::always_inline]] inline bool CCMessageManager::place(Receiver& receiver, Registration& registration,
                                                           intptr_t sender, Object* handlerObject) {
  auto& places = receiver.places;
  const unsigned type = registration.type;
  const auto at = std::lower_bound(places.begin(), places.end(), std::pair(type, sender), kPlacedBefore);
  const bool placed = at != places.end() && at->type == type && at->sender == sender;
  List* list = nullptr;
  if (placed && at->live(&receiver)) {
    list = at->list;
    for (const Entry& existing : *list) {
      if (existing.handler == registration.handler && existing.handlerObject == handlerObject) {
        ENGINE_ASSERT(false, "Handle has register");
        return false;
      }
    }
  } else {
    list = makeList(receiver, type, sender);
    ++receiver.live;
    if (sender != kAnySender) ++receiver.forSender;
    const Place place{type, static_cast<uint32_t>(sender), list};
    if (placed) {
      *at = place;  // the gone place of the same type and sender
    } else {
      // Moved up by hand: a receiver has a few dozen places at most.
      const size_t index = static_cast<size_t>(at - places.begin());
      places.push_back(place);
      for (size_t to = places.size() - 1; to > index; --to) places[to] = places[to - 1];
      places[index] = place;
    }
  }
  list->add(Entry{registration.handler, handlerObject});
  handlerObject->retain();
  registration.list = list;
  return true;
}

bool CCMessageManager::registerAs(Registration& registration, intptr_t sender, Object* handlerObject) {
  if (!acceptable(registration, handlerObject)) return false;
  return place(receiverOf(keyOf(registration.receiver)), registration, sender, handlerObject);
}

void CCMessageManager::registerOwnedRun(std::span<Registration> registrations, Object* handlerObject) {
  // A run names one receiver, or a few in stretches: each stretch looks its receiver up once. A receiver's
  // record stays where it is while registrations are added.
  Receiver* receiver = nullptr;
  for (Registration& registration : registrations) {
    registration.list = nullptr;
    if (!acceptable(registration, handlerObject)) continue;
    const intptr_t key = keyOf(registration.receiver);
    if (!receiver || receiver->key != key) receiver = &receiverOf(key);
    place(*receiver, registration, kAnySender, handlerObject);
  }
}

bool CCMessageManager::registerReceiver(Object* receiver, unsigned type, Object* sender,
                                        MessageSelector handler) {
  return registerReceiver(receiver, type, sender, handler, receiver);
}

bool CCMessageManager::isRegisterReceiver(Object* receiver, unsigned type, Object* sender,
                                          MessageSelector handler, Object* handlerObject) {
  if (!ENGINE_ASSERT(receiver, "MessageManage:registerReceiver:receiver can't be null")) return false;
  if (!ENGINE_ASSERT(handler, "MessageManage:registerReceiver:handle")) return false;
  if (!ENGINE_ASSERT(handlerObject, "MessageManage:registerReceiver:handleObject")) return false;
  const Place* place = findPlace(keyOf(receiver), type, keyOf(sender));
  if (!place) return false;
  return std::any_of(place->list->begin(), place->list->end(), [&](const Entry& entry) {
    return entry.handler == handler && entry.handlerObject == handlerObject;
  });
}

bool CCMessageManager::isRegisterReceiver(Object* receiver, unsigned type, Object* sender,
                                          MessageSelector handler) {
  return isRegisterReceiver(receiver, type, sender, handler, receiver);
}

// Removal

[[gnu::always_inline]] inline void CCMessageManager::drop(const Entry& entry, uint64_t list) {
  // The outermost run that saw the registration ends last: it keeps the handler object.
  for (Held& held : running_) {
    if (!held.owned && held.list == list && held.handlerObject == entry.handlerObject &&
        held.handler == entry.handler) {
      held.owned = true;
      return;
    }
  }
  dropped_.push_back(entry.handlerObject);
}

void CCMessageManager::releaseDropped(size_t from) {
  // A handler object that goes may use the bus in its destructor: what that drops is added past `end` and
  // released by that call.
  const size_t end = dropped_.size();
  for (size_t next = from; next < end; ++next) dropped_[next]->release();
  dropped_.resize(from);
}

[[gnu::always_inline]] inline bool CCMessageManager::takeFromList(List& list, MessageSelector handler) {
  // From the last registration to the first, as they are let go of.
  for (size_t at = list.count; at-- > 0;) {
    const Entry& entry = list.begin()[at];
    if (handler && !(entry.handler == handler)) continue;
    drop(entry, list.number);
    list.eraseAt(at);
  }
  return list.empty();
}

void CCMessageManager::remove(Object* receiver, std::optional<unsigned> type, std::optional<intptr_t> sender,
                              MessageSelector handler, const Object* handlerObject) {
  Receiver* noted = receivers_.find(keyOf(receiver));
  if (!noted) return;
  auto& places = noted->places;
  const size_t from = dropped_.size();
  // One type: its places looked up, not walked to (a piece's components register for dozens of types).
  size_t index = 0;
  if (type) {
    index = static_cast<size_t>(std::lower_bound(places.begin(), places.end(),
                                                 std::pair(*type, std::numeric_limits<intptr_t>::min()),
                                                 kPlacedBefore) -
                                places.begin());
  }
  for (; index < places.size(); ++index) {
    const Place& place = places[index];
    if (type && place.type != *type) break;
    if ((sender && static_cast<intptr_t>(place.sender) != *sender) || !place.live(noted)) continue;
    List& list = *place.list;
    if (handlerObject) {
      // Exactly one registration, the first with both.
      const Entry* found = std::find_if(list.begin(), list.end(), [&](const Entry& entry) {
        return entry.handler == handler && entry.handlerObject == handlerObject;
      });
      if (found != list.end()) {
        drop(*found, list.number);
        list.eraseAt(static_cast<size_t>(found - list.begin()));
      }
    } else {
      takeFromList(list, handler);
    }
    if (list.empty()) retire(list);
  }
  tidy(*noted);
  releaseDropped(from);
}

void CCMessageManager::removeUnder(Object* receiver, std::span<const Registration> registrations) {
  Receiver* noted = nullptr;
  for (const Registration& registration : registrations) {
    // As registered through `registerOwned`, and the receiver has only any-sender lists: the list noted is
    // the one place the registration can be, if it is still the receiver's list of that type from any
    // sender (the same list, or the one made again in its record).
    List* const list = registration.list;
    if (list && !list->empty() && list->type == registration.type && !list->forSender &&
        list->receiver->forSender == 0 && list->receiver->key == keyOf(receiver)) {
      noted = list->receiver;
      if (takeFromList(*list, registration.handler)) retire(*list);
      continue;
    }
    if (!noted && !(noted = receivers_.find(keyOf(receiver)))) return;
    auto& places = noted->places;
    auto at =
        std::lower_bound(places.begin(), places.end(),
                         std::pair(registration.type, std::numeric_limits<intptr_t>::min()), kPlacedBefore);
    for (; at != places.end() && at->type == registration.type; ++at) {
      if (at->live(noted) && takeFromList(*at->list, registration.handler)) retire(*at->list);
    }
  }
  if (noted) tidy(*noted);
}

void CCMessageManager::removeReceivers(std::span<const Registration> registrations) {
  const size_t from = dropped_.size();
  for (size_t first = 0; first < registrations.size();) {
    Object* receiver = registrations[first].receiver;
    size_t end = first + 1;
    while (end < registrations.size() && registrations[end].receiver == receiver) ++end;
    if (checkRemovalReceiver(receiver)) removeUnder(receiver, registrations.subspan(first, end - first));
    first = end;
  }
  releaseDropped(from);
}

void CCMessageManager::removeReceiver(Object* receiver) { removeReceiver(receiver, MessageSelector()); }

void CCMessageManager::removeReceiver(Object* receiver, MessageSelector handler) {
  if (!checkRemovalReceiver(receiver)) return;
  remove(receiver, std::nullopt, std::nullopt, handler);
}

void CCMessageManager::removeReceiver(Object* receiver, unsigned type) {
  removeReceiver(receiver, type, MessageSelector());
}

void CCMessageManager::removeReceiver(Object* receiver, unsigned type, MessageSelector handler) {
  if (!checkRemovalReceiver(receiver)) return;
  remove(receiver, type, std::nullopt, handler);
}

void CCMessageManager::removeReceiver(Object* receiver, unsigned type, Object* sender) {
  removeReceiver(receiver, type, sender, MessageSelector());
}

void CCMessageManager::removeReceiver(Object* receiver, unsigned type, Object* sender,
                                      MessageSelector handler) {
  if (!checkRemovalReceiver(receiver)) return;
  remove(receiver, type, sender ? std::optional(keyOf(sender)) : std::nullopt, handler);
}

void CCMessageManager::removeReceiver(Object* receiver, unsigned type, Object* sender,
                                      MessageSelector handler, Object* handlerObject) {
  if (!checkRemovalReceiver(receiver)) return;
  if (!handler || !handlerObject) return;  // no registration has a null handler or handler object
  remove(receiver, type, keyOf(sender), handler, handlerObject);
}

void CCMessageManager::removeReceiver(Object* receiver, Object* sender) {
  removeReceiver(receiver, sender, MessageSelector());
}

void CCMessageManager::removeReceiver(Object* receiver, Object* sender, MessageSelector handler) {
  if (!checkRemovalReceiver(receiver)) return;
  remove(receiver, std::nullopt, sender ? std::optional(keyOf(sender)) : std::nullopt, handler);
}

void CCMessageManager::reset() {
  const size_t from = dropped_.size();
  receivers_.forEach([this](Receiver& receiver) {
    for (const Place& place : receiver.places) {
      if (!place.live(&receiver)) continue;
      for (const Entry& entry : *place.list) drop(entry, place.list->number);
      place.list->clear();
      retire(*place.list);
    }
    receiver.places.clear();
  });
  receivers_.clear();
  releaseDropped(from);
}

// Dispatch

void CCMessageManager::dispatchMessageWithType(unsigned type, Object* sender, Object* receiver) {
  dispatchMessageWithType(type, sender, receiver, nullptr);
}

void CCMessageManager::dispatchMessageWithType(unsigned type, Object* sender, Object* receiver,
                                               Object* data) {
  Ref<CCMessage> message;
  if (spareMessages_.empty()) {
    message = Ref<CCMessage>::adopt(new CCMessage());
  } else {
    message = std::move(spareMessages_.back());
    spareMessages_.pop_back();
  }
  message->initWithType(type, sender, receiver, data);
  dispatchMessage(message);
  // A message that a handler kept is its own from now on.
  if (message->retainCount() != 1) return;
  // What it held goes now, as it went when the message did; whatever that posts takes other messages.
  message->letGo();
  if (message->retainCount() == 1) spareMessages_.push_back(std::move(message));
}

void CCMessageManager::dispatchMessage(CCMessage* message) {
  dispatchMessage(message, message->getReceiver());
}

void CCMessageManager::dispatchMessage(CCMessage* message, Object* receiver) {
  Ref<CCMessage> hold(message);
  const uint64_t newest = lists_;
  if (message->getType() != kEveryType) deliver(kEveryType, message, receiver, newest);
  deliver(message->getType(), message, receiver, newest);
}

void CCMessageManager::deliver(unsigned type, CCMessage* message, Object* receiver, uint64_t newest) {
  // The table stays where it is while handlers add types.
  Table* const found = findTable(type);
  if (!found) return;
  Table& table = *found;
  if (Object* sender = message->getSender()) runSender(table, type, keyOf(sender), message, receiver, newest);
  runSender(table, type, kAnySender, message, receiver, newest);
}

void CCMessageManager::runSender(Table& table, unsigned type, intptr_t sender, CCMessage* message,
                                 Object* receiver, uint64_t newest) {
  if (receiver) {
    const Place* place = findPlace(keyOf(receiver), type, sender);
    if (place && place->list->number <= newest) runList(*place->list, message);
    return;
  }
  Chain* chain = &table.anySender;
  if (sender != kAnySender) {
    const auto found = table.senders.find(sender);
    if (found == table.senders.end()) return;
    chain = &found->second;
  }
  // Handlers add and remove registrations while this goes on: the slots stay where they are while a walk is
  // on the chain, new lists join at the end, and the lists after this one are as the handlers left them.
  if (!chain->kept) keep(*chain, type);
  ++chain->walks;
  for (size_t at = 0; at < chain->slots.size(); ++at) {
    const Slot slot = chain->slots[at];
    if (slot.number == 0) continue;
    if (slot.number > newest) break;
    runList(*slot.list, message);
  }
  if (--chain->walks != 0) return;
  if (sender != kAnySender && chain->live == 0) {
    table.senders.erase(sender);
  } else {
    // The walk has just read the live lists.
    compact(*chain, kDeadPerLiveAfterWalk);
  }
}

// One list's run: its registrations as they are when its turn comes, in a stretch of `running_`; a
// registration removed meanwhile still runs, and its handler object goes when the whole list has run.
class CCMessageManager::ListRun {
 public:
  ListRun(CCMessageManager& bus, const List& list) : bus_(bus), from_(bus.running_.size()) {
    for (const Entry& entry : list) {
      bus.running_.push_back(Held{entry.handlerObject, entry.handler, list.number, false});
    }
    to_ = bus.running_.size();
  }
  ListRun(const ListRun&) = delete;
  ListRun& operator=(const ListRun&) = delete;
  ~ListRun() {
    // What it kept goes now, in the list's order, once removals no longer find this run.
    const size_t dropped = bus_.dropped_.size();
    for (size_t at = from_; at < to_; ++at) {
      if (bus_.running_[at].owned) bus_.dropped_.push_back(bus_.running_[at].handlerObject);
    }
    bus_.running_.resize(from_);
    bus_.releaseDropped(dropped);
  }
  void run(CCMessage* message) {
    for (size_t at = from_; at < to_; ++at) {
      const Held held = bus_.running_[at];  // by value: the handler may make the list of runs grow
      held.handler(held.handlerObject, message);
    }
  }

 private:
  CCMessageManager& bus_;
  size_t from_;
  size_t to_;
};

void CCMessageManager::runList(const List& list, CCMessage* message) { ListRun(*this, list).run(message); }

void CCMessageManager::addReceiverMap(Object* receiver, MessageSelector handler, unsigned, Object*,
                                      Object* handlerObject) {
  if (!checkRemovalReceiver(receiver) || !handler || !handlerObject) return;
  receiverIndex_.emplace_back(handlerObject);
}

// CCMessageTarget

bool CCMessageTarget::registerMessage(unsigned type, MessageSelector handler, Object* sender) {
  return CCMessageManager::defaultManager()->registerReceiver(this, type, sender, handler, this);
}

void CCMessageTarget::unregisterMessage(unsigned type, MessageSelector handler, Object* sender) {
  CCMessageManager::defaultManager()->removeReceiver(this, type, sender, handler);
}

void CCMessageTarget::sendMessage(unsigned type, Object* receiver) {
  CCMessageManager::defaultManager()->dispatchMessageWithType(type, this, receiver);
}

void CCMessageTarget::sendMessage(unsigned type, Object* receiver, Object* data) {
  CCMessageManager::defaultManager()->dispatchMessageWithType(type, this, receiver, data);
}

void CCMessageTarget::cleanupMessages() { CCMessageManager::defaultManager()->removeReceiver(this); }
