#include "Libs/Message/CCMessageManager.h"

#include <algorithm>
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

// A table's records are found by binary search on their sender key and list.
struct ListKey {
  intptr_t sender;
  uint64_t list;
};
constexpr auto kRecordBefore = [](const auto& record, const ListKey& key) {
  return record.sender < key.sender || (record.sender == key.sender && record.list < key.list);
};
constexpr auto kKeyBefore = [](const ListKey& key, const auto& record) {
  return key.sender < record.sender || (key.sender == record.sender && key.list < record.list);
};
// The list's records, dead ones among them: a list is a few records long, so its end is walked to.
template <typename Records>
auto listRange(Records& records, intptr_t sender, uint64_t list) {
  const auto first = std::lower_bound(records.begin(), records.end(), ListKey{sender, list}, kRecordBefore);
  auto last = first;
  while (last != records.end() && last->sender == sender && last->list == list) ++last;
  return std::pair(first, last);
}

// A receiver's places are sorted by type, then sender key.
constexpr auto kPlacedBefore = [](const auto& place, const std::pair<unsigned, intptr_t>& key) {
  return place.type < key.first || (place.type == key.first && place.sender < key.second);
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
  for (auto& [type, table] : tables_) {
    for (const Record& record : table.records) {
      if (record.live()) dropped_.push_back(record.handlerObject);
    }
  }
  tables_.clear();
  places_.clear();
  releaseDropped(from);
  busObject_.reset();
  spareMessages_.clear();
  receiverIndex_.clear();
  engine::log("CCMessageManager destroy end");
}

const CCMessageManager::Place* CCMessageManager::findPlace(intptr_t receiver, unsigned type,
                                                           intptr_t sender) const {
  const auto noted = places_.find(receiver);
  if (noted == places_.end()) return nullptr;
  const auto& places = noted->second;
  const auto at = std::lower_bound(places.begin(), places.end(), std::pair(type, sender), kPlacedBefore);
  return at != places.end() && at->type == type && at->sender == sender ? &*at : nullptr;
}

bool CCMessageManager::registerReceiver(Object* receiver, unsigned type, Object* sender,
                                        MessageSelector handler, Object* handlerObject) {
  if (!ENGINE_ASSERT(receiver, "MessageManage:registerReceiver:receiver can't be null")) return false;
  if (!ENGINE_ASSERT(handler, "MessageManage:registerReceiver:handle")) return false;
  if (!ENGINE_ASSERT(handlerObject, "MessageManage:registerReceiver:handleObject")) return false;

  const intptr_t receiverKey = keyOf(receiver), senderKey = keyOf(sender);
  uint64_t list = 0;
  Table* table = nullptr;
  std::vector<Record>::iterator at;
  if (const Place* place = findPlace(receiverKey, type, senderKey)) {
    list = place->list;
    table = place->table;
    // A dead record has no handler object, so it is never the same registration.
    const auto [first, last] = listRange(table->records, senderKey, list);
    for (auto existing = first; existing != last; ++existing) {
      if (existing->handler == handler && existing->handlerObject == handlerObject) {
        ENGINE_ASSERT(false, "Handle has register");
        return false;
      }
    }
    at = last;
  } else {
    // A new list: the last of its sender's, since no list was made after it.
    list = ++lists_;
    table = &tableOf(type);
    auto& places = places_[receiverKey];
    if (places.empty()) places.reserve(kPlacesAtFirst);
    places.insert(std::lower_bound(places.begin(), places.end(), std::pair(type, senderKey), kPlacedBefore),
                  Place{type, senderKey, list, table});
    at = std::lower_bound(table->records.begin(), table->records.end(), ListKey{senderKey, list},
                          kRecordBefore);
  }
  table->records.insert(at, Record{senderKey, list, handler, handlerObject});
  handlerObject->retain();
  return true;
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
  const auto [first, last] = listRange(place->table->records, place->sender, place->list);
  return std::any_of(first, last, [&](const Record& record) {
    return record.handler == handler && record.handlerObject == handlerObject;
  });
}

bool CCMessageManager::isRegisterReceiver(Object* receiver, unsigned type, Object* sender,
                                          MessageSelector handler) {
  return isRegisterReceiver(receiver, type, sender, handler, receiver);
}

// Removal

void CCMessageManager::drop(const Record& record) {
  // The outermost run that saw the registration ends last: it keeps the handler object.
  for (Held& held : running_) {
    if (!held.owned && held.list == record.list && held.handlerObject == record.handlerObject &&
        held.handler == record.handler) {
      held.owned = true;
      return;
    }
  }
  dropped_.push_back(record.handlerObject);
}

void CCMessageManager::kill(Table& table, Record& record) {
  drop(record);
  record.handlerObject = nullptr;
  ++table.dead;
}

void CCMessageManager::compactIfSparse(Table& table) {
  // Half the table at least: each compaction moves no more records than removals have been made since the
  // last one.
  if (table.dead == 0 || table.dead * 2 < table.records.size()) return;
  std::erase_if(table.records, [](const Record& record) { return !record.live(); });
  table.dead = 0;
}

void CCMessageManager::releaseDropped(size_t from) {
  // A handler object that goes may use the bus in its destructor: what that drops is added past `end` and
  // released by that call.
  const size_t end = dropped_.size();
  for (size_t next = from; next < end; ++next) dropped_[next]->release();
  dropped_.resize(from);
}

void CCMessageManager::remove(Object* receiver, std::optional<unsigned> type, std::optional<intptr_t> sender,
                              MessageSelector handler, const Object* handlerObject) {
  const auto noted = places_.find(keyOf(receiver));
  if (noted == places_.end()) return;
  auto& places = noted->second;
  const size_t from = dropped_.size();
  // One type: its places looked up, not walked to (a piece's components register for dozens of types).
  size_t index = 0;
  if (type) {
    index = static_cast<size_t>(std::lower_bound(places.begin(), places.end(),
                                                 std::pair(*type, std::numeric_limits<intptr_t>::min()),
                                                 kPlacedBefore) -
                                places.begin());
  }
  while (index < places.size()) {
    const Place place = places[index];
    if (type && place.type != *type) break;
    if (sender && place.sender != *sender) {
      ++index;
      continue;
    }
    Table& table = *place.table;
    const auto [first, last] = listRange(table.records, place.sender, place.list);
    size_t kept = 0;  // the list's live records that stay
    if (handlerObject) {
      // Exactly one registration, the first with both.
      bool taken = false;
      for (auto record = first; record != last; ++record) {
        if (!record->live()) continue;
        if (!taken && record->handler == handler && record->handlerObject == handlerObject) {
          kill(table, *record);
          taken = true;
        } else {
          ++kept;
        }
      }
    } else {
      // From the last registration to the first, as they are let go of.
      for (auto record = last; record-- != first;) {
        if (!record->live()) continue;
        if (handler && !(record->handler == handler)) {
          ++kept;
          continue;
        }
        kill(table, *record);
      }
    }
    compactIfSparse(table);
    if (kept == 0) {
      places.erase(places.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
      ++index;
    }
  }
  if (places.empty()) places_.erase(noted);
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
  for (auto& [type, table] : tables_) {
    for (const Record& record : table.records) {
      if (record.live()) drop(record);
    }
    table.records.clear();
    table.dead = 0;
  }
  places_.clear();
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
  const auto found = tables_.find(type);
  if (found == tables_.end()) return;
  // The table stays where it is while handlers add types: only erasing would move it, and types stay.
  Table& table = found->second;
  if (Object* sender = message->getSender()) runSender(table, type, keyOf(sender), message, receiver, newest);
  runSender(table, type, kAnySender, message, receiver, newest);
}

void CCMessageManager::runSender(Table& table, unsigned type, intptr_t sender, CCMessage* message,
                                 Object* receiver, uint64_t newest) {
  // Handlers add and remove registrations while this goes on, moving the records: each list is looked up
  // again when its turn comes.
  if (receiver) {
    const Place* place = findPlace(keyOf(receiver), type, sender);
    if (place && place->list <= newest) runList(table, sender, place->list, message);
    return;
  }
  const auto& records = table.records;
  for (uint64_t done = 0;;) {
    const auto next = std::upper_bound(records.begin(), records.end(), ListKey{sender, done}, kKeyBefore);
    if (next == records.end() || next->sender != sender || next->list > newest) return;
    done = next->list;
    runList(table, sender, done, message);
  }
}

// One list's run: its registrations as they are when its turn comes, in a stretch of `running_`; a
// registration removed meanwhile still runs, and its handler object goes when the whole list has run.
class CCMessageManager::ListRun {
 public:
  ListRun(CCMessageManager& bus, Table& table, intptr_t sender, uint64_t list)
      : bus_(bus), from_(bus.running_.size()) {
    const auto [first, last] = listRange(table.records, sender, list);
    for (auto record = first; record != last; ++record) {
      if (record->live()) bus.running_.push_back(Held{record->handlerObject, record->handler, list, false});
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

void CCMessageManager::runList(Table& table, intptr_t sender, uint64_t list, CCMessage* message) {
  ListRun(*this, table, sender, list).run(message);
}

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
