#include "Libs/Message/CCMessageManager.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <type_traits>

#include "Engine/Core/Log.h"

using engine::Object;
using engine::Ref;

namespace {

constexpr intptr_t kAnySender = 0;
constexpr unsigned kEveryType = 0;

intptr_t keyOf(const Object* object) { return object ? static_cast<intptr_t>(object->id()) : kAnySender; }

// A place in a receiver's record: its type, then its sender key (object ids are 32 bits).
uint64_t placeKey(unsigned type, intptr_t sender) {
  return static_cast<uint64_t>(type) << 32 | static_cast<uint32_t>(sender);
}

// A receiver's gone places are tidied away once they outnumber its live ones by this many.
constexpr size_t kGonePlacesKept = 8;

// A chain's dead slots are cleared away once they outnumber its live lists this many times over, or, after a
// walk of the chain, this many.
constexpr size_t kDeadPerLiveKept = 3;
constexpr size_t kDeadPerLiveAfterWalk = 0;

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
  receivers_.forEach([this](Receiver& receiver) {
    const List* lists = receiver.lists;
    for (uint32_t at = 0; at < receiver.used; ++at) {
      for (const Entry& entry : lists[at]) dropped_.push_back(entry.handlerObject);
    }
  });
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

// A receiver's record

CCMessageManager::Receiver::~Receiver() {
  List* const all = lists;
  for (uint32_t at = 0; at < capacity; ++at) delete all[at].more;
}

inline uint32_t CCMessageManager::Receiver::lowerBound(uint64_t key) {
  // Halving without branches on the keys: a piece has a dozen or two.
  if (used == 0) return 0;
  const uint64_t* first = keys;
  for (uint32_t length = used; length > 1;) {
    const uint32_t half = length / 2;
    first = first[half] < key ? first + half : first;
    length -= half;
  }
  return static_cast<uint32_t>(first - keys) + (*first < key ? 1 : 0);
}

inline CCMessageManager::List* CCMessageManager::Receiver::find(uint64_t key) {
  const uint32_t at = lowerBound(key);
  if (at == used || keys[at] != key) return nullptr;
  List* const list = &lists[at];
  return list->empty() ? nullptr : list;
}

void CCMessageManager::Receiver::insertAt(uint32_t at, uint64_t key) {
  if (used == capacity) {
    // Everything moves to a block twice the size; the block's room stays with the record.
    const uint32_t grown = capacity * 2;
    auto keysNow = std::make_unique<uint64_t[]>(grown);
    auto listsNow = std::make_unique<List[]>(grown);
    std::copy(keys, keys + capacity, keysNow.get());
    std::copy(lists, lists + capacity, listsNow.get());
    // What stays behind in the record is never read as a list again: its numbers name no list, and its
    // room went with the lists.
    for (List& left : listsInRecord) left = List{};
    moreKeys = std::move(keysNow);
    moreLists = std::move(listsNow);
    keys = moreKeys.get();
    lists = moreLists.get();
    capacity = grown;
  }
  uint64_t* const all = keys;
  std::copy_backward(all + at, all + used, all + used + 1);
  all[at] = key;
  // The spare place past the end lends its room to the place at `at`.
  static_assert(std::is_trivially_copyable_v<List>);
  std::vector<Entry>* const room = lists[used].more;
  std::copy_backward(lists + at, lists + used, lists + used + 1);
  lists[at] = List{};
  lists[at].more = room;
  ++used;
}

void CCMessageManager::Receiver::tidy() {
  uint64_t* const all = keys;
  uint32_t to = 0;
  for (uint32_t at = 0; at < used; ++at) {
    if (lists[at].empty()) continue;
    if (to != at) {
      all[to] = all[at];
      std::swap(lists[to], lists[at]);  // the gone list's room stays in the record
    }
    ++to;
  }
  used = to;
}

// Tables and chains

inline CCMessageManager::List* CCMessageManager::findList(intptr_t receiver, unsigned type, intptr_t sender) {
  Receiver* const noted = receivers_.find(receiver);
  return noted ? noted->find(placeKey(type, sender)) : nullptr;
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

inline CCMessageManager::Chain* CCMessageManager::keptChain(unsigned type) const {
  if (type < kTypesByNumber && !keptByType_[type]) return nullptr;
  Table* const table = findTable(type);
  return table && table->anySender.kept ? &table->anySender : nullptr;
}

[[gnu::always_inline]] inline void CCMessageManager::List::add(const Entry& entry) {
  // A removal of a list's one registration reads and writes this line of the record alone.
  static_assert(offsetof(List, first) + sizeof(Entry) <= 64);
  if (count == 0) {
    first = entry;
  } else {
    if (count == 1) {
      if (!more) more = new std::vector<Entry>();
      more->clear();
      more->push_back(first);
    }
    more->push_back(entry);
  }
  ++count;
}

void CCMessageManager::List::eraseAt(size_t at) {
  --count;
  if (count == 0) return;
  more->erase(more->begin() + static_cast<std::ptrdiff_t>(at));
  if (count == 1) first = more->front();
}

CCMessageManager::List& CCMessageManager::listOf(Slot& slot, uint64_t key) {
  Receiver& receiver = *slot.receiver;
  List* const lists = receiver.lists;
  if (slot.at < receiver.used && lists[slot.at].number == slot.number) return lists[slot.at];
  // Moved inside its record since: a receiver has one place for each key.
  slot.at = receiver.lowerBound(key);
  ENGINE_ASSERT(lists[slot.at].number == slot.number, "CCMessageManager: a chain's list left its record");
  return lists[slot.at];
}

void CCMessageManager::compact(Chain& chain, size_t deadPerLive, uint64_t key) {
  if (chain.dead <= (chain.slots.size() - chain.dead) * deadPerLive) return;
  // The live lists move up, and learn where they are now.
  size_t to = 0;
  for (Slot& slot : chain.slots) {
    if (slot.number == 0) continue;
    listOf(slot, key).slot = static_cast<uint32_t>(to) & 0x7fffffffu;
    chain.slots[to++] = slot;
  }
  chain.slots.resize(to);
  chain.dead = 0;
}

void CCMessageManager::keep(Chain& chain, unsigned type) {
  chain.kept = true;
  if (type < kTypesByNumber) keptByType_.set(type);
  const uint64_t key = placeKey(type, kAnySender);
  receivers_.forEach([&chain, key](Receiver& receiver) {
    const uint32_t at = receiver.lowerBound(key);
    if (at == receiver.used || receiver.keys[at] != key) return;
    const List& list = receiver.lists[at];
    if (!list.empty()) chain.slots.push_back(Slot{&receiver, list.number, at});
  });
  std::sort(chain.slots.begin(), chain.slots.end(),
            [](const Slot& a, const Slot& b) { return a.number < b.number; });
  for (size_t at = 0; at < chain.slots.size(); ++at) {
    chain.slots[at].receiver->lists[chain.slots[at].at].slot = static_cast<uint32_t>(at) & 0x7fffffffu;
  }
}

inline void CCMessageManager::makeList(Receiver& receiver, uint32_t at, unsigned type, intptr_t sender) {
  List& list = receiver.lists[at];
  list.number = ++lists_;
  list.forSender = sender != kAnySender;
  list.chain = nullptr;
  Chain* chain = nullptr;
  if (list.forSender) {
    chain = &tableOf(type).senders[sender];
    chain->kept = true;
    list.chain = chain;
    ++chain->live;
  } else {
    chain = keptChain(type);
  }
  if (chain) {
    list.slot = static_cast<uint32_t>(chain->slots.size()) & 0x7fffffffu;
    chain->slots.push_back(Slot{&receiver, list.number, at});
  }
}

[[gnu::always_inline]] inline void CCMessageManager::retire(Receiver& receiver, uint32_t at) {
  --receiver.live;
  List& list = receiver.lists[at];
  if (list.forSender) --receiver.forSender;
  const uint64_t key = receiver.keys[at];
  const unsigned type = static_cast<unsigned>(key >> 32);
  Chain* const chain = list.forSender ? list.chain : keptChain(type);
  if (!chain) return;
  chain->slots[list.slot].number = 0;
  ++chain->dead;
  if (list.forSender && --chain->live == 0 && chain->walks == 0) {
    findTable(type)->senders.erase(static_cast<intptr_t>(static_cast<uint32_t>(key)));
    return;
  }
  // Moving the slots up writes to every live list: seldom, away from a walk.
  if (chain->walks == 0) compact(*chain, kDeadPerLiveKept, key);
}

void CCMessageManager::tidy(Receiver& receiver) {
  if (receiver.live == 0) {
    receiver.used = 0;
    receiver.forSender = 0;
    receivers_.erase(receiver.key);
    receiver.key = 0;  // a registration's note names this record no more
  } else if (receiver.used > 2 * receiver.live + kGonePlacesKept) {
    receiver.tidy();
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
  return receiver;
}

[[gnu::always_inline]] inline bool CCMessageManager::place(Receiver& receiver, Registration& registration,
                                                           intptr_t sender, Object* handlerObject) {
  const unsigned type = registration.type;
  const uint64_t key = placeKey(type, sender);
  uint32_t at = receiver.lowerBound(key);
  const bool placed = at != receiver.used && receiver.keys[at] == key;
  List* list = placed ? &receiver.lists[at] : nullptr;
  if (list && !list->empty()) {
    for (const Entry& existing : *list) {
      if (existing.handler == registration.handler && existing.handlerObject == handlerObject) {
        ENGINE_ASSERT(false, "Handle has register");
        return false;
      }
    }
  } else {
    // A gone place of the same type and sender is taken again; otherwise one is made in order.
    if (!placed) receiver.insertAt(at, key);
    makeList(receiver, at, type, sender);
    list = &receiver.lists[at];
    ++receiver.live;
    if (sender != kAnySender) ++receiver.forSender;
  }
  list->add(Entry{registration.handler, handlerObject});
  handlerObject->retain();
  registration.record = &receiver;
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
    registration.record = nullptr;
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
  if (!acceptable(Registration{receiver, type, handler}, handlerObject)) return false;
  const List* list = findList(keyOf(receiver), type, keyOf(sender));
  if (!list) return false;
  return std::any_of(list->begin(), list->end(), [&](const Entry& entry) {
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
  const size_t from = dropped_.size();
  // Nothing here moves the record's lists: they are tidied once the removal is done.
  const uint64_t* const keys = noted->keys;
  List* const lists = noted->lists;
  // One type: its places looked up, not walked to (a piece's components register for dozens of types).
  uint32_t index = type ? noted->lowerBound(placeKey(*type, kAnySender)) : 0;
  for (; index < noted->used; ++index) {
    if (type && keys[index] >> 32 != *type) break;
    List& list = lists[index];
    if ((sender && static_cast<intptr_t>(static_cast<uint32_t>(keys[index])) != *sender) || list.empty())
      continue;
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
    if (list.empty()) retire(*noted, index);
  }
  tidy(*noted);
  releaseDropped(from);
}

void CCMessageManager::removeUnder(Object* receiver, std::span<const Registration> registrations) {
  // As registered through `registerOwned`, the registration names the receiver's record: still the
  // receiver's unless every list of the receiver went since.
  const intptr_t key = keyOf(receiver);
  Receiver* const noted = registrations.front().record && registrations.front().record->key == key
                              ? registrations.front().record
                              : receivers_.find(key);
  if (!noted) return;
  const uint64_t* const keys = noted->keys;
  List* const lists = noted->lists;
  const uint32_t used = noted->used;  // nothing here moves the lists
  for (const Registration& registration : registrations) {
    // Every sender key of the type: only the first place, any sender's, while the receiver has no lists for
    // one sender.
    uint32_t at = noted->lowerBound(placeKey(registration.type, kAnySender));
    const uint32_t end = noted->forSender == 0 ? std::min(at + 1, used) : used;
    for (; at < end && keys[at] >> 32 == registration.type; ++at) {
      if (!lists[at].empty() && takeFromList(lists[at], registration.handler)) retire(*noted, at);
    }
  }
  tidy(*noted);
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
    List* const lists = receiver.lists;
    for (uint32_t at = 0; at < receiver.used; ++at) {
      List& list = lists[at];
      if (list.empty()) continue;
      for (const Entry& entry : list) drop(entry, list.number);
      list.clear();
      retire(receiver, at);
    }
    receiver.used = 0;
    receiver.forSender = 0;
    receiver.key = 0;
  });
  // The records stay, for the registrations' notes that still name them.
  receivers_.eraseAll();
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
  const Object* const sender = message->getSender();
  if (receiver) {
    // The receiver's own lists, found in its record: no chain is walked. The record is looked up again
    // after a run, whose handlers may have changed it.
    const intptr_t key = keyOf(receiver);
    Receiver* noted = receivers_.find(key);
    if (!noted) return;
    if (sender && noted->forSender != 0) {
      const List* list = noted->find(placeKey(type, keyOf(sender)));
      if (list && list->number <= newest) {
        runList(*list, message);
        if (!(noted = receivers_.find(key))) return;
      }
    }
    const List* list = noted->find(placeKey(type, kAnySender));
    if (list && list->number <= newest) runList(*list, message);
    return;
  }
  // The table stays where it is while handlers add types.
  Table& table = tableOf(type);
  if (sender) runSender(table, type, keyOf(sender), message, newest);
  runSender(table, type, kAnySender, message, newest);
}

void CCMessageManager::runSender(Table& table, unsigned type, intptr_t sender, CCMessage* message,
                                 uint64_t newest) {
  Chain* chain = &table.anySender;
  if (sender != kAnySender) {
    const auto found = table.senders.find(sender);
    if (found == table.senders.end()) return;
    chain = &found->second;
  }
  // Handlers add and remove registrations while this goes on: the slots stay where they are while a walk is
  // on the chain, new lists join at the end, and the lists after this one are as the handlers left them,
  // wherever in their records they moved.
  if (!chain->kept) keep(*chain, type);
  const uint64_t key = placeKey(type, sender);
  ++chain->walks;
  for (size_t at = 0; at < chain->slots.size(); ++at) {
    Slot& slot = chain->slots[at];
    if (slot.number == 0) continue;
    if (slot.number > newest) break;
    runList(listOf(slot, key), message);  // the slot is not read again once the list runs
  }
  if (--chain->walks != 0) return;
  if (sender != kAnySender && chain->live == 0) {
    table.senders.erase(sender);
  } else {
    // The walk has just read the live lists.
    compact(*chain, kDeadPerLiveAfterWalk, key);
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
