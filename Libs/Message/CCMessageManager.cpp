#include "Libs/Message/CCMessageManager.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <memory_resource>
#include <vector>

#include "Engine/Core/Log.h"

using engine::Array;
using engine::Dictionary;
using engine::Object;
using engine::Ref;

namespace {

constexpr intptr_t kAnySender = 0;
constexpr unsigned kEveryType = 0;
// Room on the stack for the places one removal visits.
constexpr size_t kPlaceListBytes = 512;

intptr_t keyOf(const Object* object) { return object ? static_cast<intptr_t>(object->id()) : kAnySender; }

// Finds the dictionary under the key, making and inserting an empty one when there is none.
Dictionary* childMap(Dictionary* map, intptr_t key) {
  auto* child = static_cast<Dictionary*>(map->objectForKey(key));
  if (!child) {
    child = Dictionary::create();
    map->setObject(child, key);
  }
  return child;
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
  typeMap_ = Dictionary::create();
  busObject_ = Ref<Object>::adopt(new Object());
  receiverIndex_ = Dictionary::create();
}

CCMessageManager::~CCMessageManager() {
  engine::log("CCMessageManager destroy begin");
  typeMap_.reset();
  busObject_.reset();
  receiverIndex_.reset();
  engine::log("CCMessageManager destroy end");
}

bool CCMessageManager::registerReceiver(Object* receiver, unsigned type, Object* sender,
                                        MessageSelector handler, Object* handlerObject) {
  if (!ENGINE_ASSERT(receiver, "MessageManage:registerReceiver:receiver can't be null")) return false;
  if (!ENGINE_ASSERT(handler, "MessageManage:registerReceiver:handle")) return false;
  if (!ENGINE_ASSERT(handlerObject, "MessageManage:registerReceiver:handleObject")) return false;

  Dictionary* senderMap = childMap(typeMap_, type);
  Dictionary* receiverMap = childMap(senderMap, keyOf(sender));
  auto* handlers = static_cast<Array*>(receiverMap->objectForKey(keyOf(receiver)));
  if (!handlers) {
    handlers = Array::create();
    receiverMap->setObject(handlers, keyOf(receiver));
  }
  for (Object* entry : *handlers) {
    auto* existing = static_cast<CCMessageHandler*>(entry);
    if (existing->getHandle() == handler && existing->getTarget() == handlerObject) {
      ENGINE_ASSERT(false, "Handle has register");
      return false;
    }
  }
  auto registration = Ref<CCMessageHandler>::adopt(new CCMessageHandler());
  registration->initWithTarget(handlerObject, handler);
  handlers->addObject(registration);
  std::vector<Place>& places = receiverPlaces_[keyOf(receiver)];
  const Place place{type, keyOf(sender)};
  const auto at = std::lower_bound(places.begin(), places.end(), place);
  if (at == places.end() || *at != place) places.insert(at, place);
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
  auto* senderMap = static_cast<Dictionary*>(typeMap_->objectForKey(static_cast<intptr_t>(type)));
  auto* receiverMap = senderMap ? static_cast<Dictionary*>(senderMap->objectForKey(keyOf(sender))) : nullptr;
  auto* handlers = receiverMap ? static_cast<Array*>(receiverMap->objectForKey(keyOf(receiver))) : nullptr;
  if (!handlers) return false;
  for (Object* entry : *handlers) {
    auto* existing = static_cast<CCMessageHandler*>(entry);
    if (existing->getHandle() == handler && existing->getTarget() == handlerObject) return true;
  }
  return false;
}

bool CCMessageManager::isRegisterReceiver(Object* receiver, unsigned type, Object* sender,
                                          MessageSelector handler) {
  return isRegisterReceiver(receiver, type, sender, handler, receiver);
}

// Removal

void CCMessageManager::removeFromReceiverMap(Dictionary* receiverMap, Object* receiver,
                                             MessageSelector handler) {
  const intptr_t key = keyOf(receiver);
  auto* handlers = static_cast<Array*>(receiverMap->objectForKey(key));
  if (!handlers) return;
  if (handler) {
    for (size_t i = handlers->count(); i-- > 0;) {
      if (static_cast<CCMessageHandler*>(handlers->objectAtIndex(i))->getHandle() == handler) {
        handlers->removeObjectAtIndex(i);
      }
    }
    if (!handlers->empty()) return;
  }
  receiverMap->removeObjectForKey(key);
}

template <typename Remove>
void CCMessageManager::forEachReceiverMap(const Object* receiver, const unsigned* type, const Object* sender,
                                          bool anySender, Remove remove) {
  const intptr_t receiverKey = keyOf(receiver);
  const auto noted = receiverPlaces_.find(receiverKey);
  if (noted == receiverPlaces_.end()) return;
  // A removal touches a handful of places: their lists live on the stack unless they grow past it.
  std::array<std::byte, kPlaceListBytes> buffer;
  std::pmr::monotonic_buffer_resource arena(buffer.data(), buffer.size());
  // The places first: a handler object let go during the removal might register again.
  std::pmr::vector<Place> places(&arena);
  auto first = noted->second.begin(), last = noted->second.end();
  if (type) {
    // One type: looked up, not walked to (a piece's components register for dozens).
    first = std::lower_bound(first, last, Place{*type, std::numeric_limits<intptr_t>::min()});
    last = std::upper_bound(first, last, Place{*type, std::numeric_limits<intptr_t>::max()});
  }
  for (auto place = first; place != last; ++place) {
    if (anySender || place->sender == keyOf(sender)) places.push_back(*place);
  }
  std::pmr::vector<Place> left(&arena);
  for (const Place& place : places) {
    const auto typeKey = static_cast<intptr_t>(place.type);
    auto* senderMap = static_cast<Dictionary*>(typeMap_->objectForKey(typeKey));
    auto* receiverMap = senderMap ? static_cast<Dictionary*>(senderMap->objectForKey(place.sender)) : nullptr;
    if (!receiverMap) {
      left.push_back(place);
      continue;
    }
    remove(receiverMap);
    if (!receiverMap->objectForKey(receiverKey)) left.push_back(place);
    // Tables left empty go at once: senders come and go with every tile.
    if (receiverMap->count() == 0) senderMap->removeObjectForKey(place.sender);
    if (senderMap->count() == 0) typeMap_->removeObjectForKey(typeKey);
  }
  const auto after = receiverPlaces_.find(receiverKey);
  if (after == receiverPlaces_.end()) return;
  std::vector<Place>& notedPlaces = after->second;
  for (const Place& place : left) {
    const auto at = std::lower_bound(notedPlaces.begin(), notedPlaces.end(), place);
    if (at != notedPlaces.end() && *at == place) notedPlaces.erase(at);
  }
  if (notedPlaces.empty()) receiverPlaces_.erase(after);
}

namespace {
bool checkRemovalReceiver(const Object* receiver) {
  return ENGINE_ASSERT(receiver, "CCMessageManager:removeReceiver:receiver can't be null!");
}
}  // namespace

void CCMessageManager::removeReceiver(Object* receiver) { removeReceiver(receiver, MessageSelector()); }

void CCMessageManager::removeReceiver(Object* receiver, MessageSelector handler) {
  if (!checkRemovalReceiver(receiver)) return;
  forEachReceiverMap(receiver, nullptr, nullptr, true,
                     [&](Dictionary* receiverMap) { removeFromReceiverMap(receiverMap, receiver, handler); });
}

void CCMessageManager::removeReceiver(Object* receiver, unsigned type) {
  removeReceiver(receiver, type, MessageSelector());
}

void CCMessageManager::removeReceiver(Object* receiver, unsigned type, MessageSelector handler) {
  if (!checkRemovalReceiver(receiver)) return;
  forEachReceiverMap(receiver, &type, nullptr, true,
                     [&](Dictionary* receiverMap) { removeFromReceiverMap(receiverMap, receiver, handler); });
}

void CCMessageManager::removeReceiver(Object* receiver, unsigned type, Object* sender) {
  removeReceiver(receiver, type, sender, MessageSelector());
}

void CCMessageManager::removeReceiver(Object* receiver, unsigned type, Object* sender,
                                      MessageSelector handler) {
  if (!checkRemovalReceiver(receiver)) return;
  if (!sender) {
    removeReceiver(receiver, type, handler);
    return;
  }
  forEachReceiverMap(receiver, &type, sender, false,
                     [&](Dictionary* receiverMap) { removeFromReceiverMap(receiverMap, receiver, handler); });
}

void CCMessageManager::removeReceiver(Object* receiver, unsigned type, Object* sender,
                                      MessageSelector handler, Object* handlerObject) {
  if (!checkRemovalReceiver(receiver)) return;
  const intptr_t key = keyOf(receiver);
  forEachReceiverMap(receiver, &type, sender, false, [&](Dictionary* receiverMap) {
    auto* handlers = static_cast<Array*>(receiverMap->objectForKey(key));
    if (!handlers) return;
    for (size_t i = 0; i < handlers->count(); ++i) {
      const auto* existing = static_cast<CCMessageHandler*>(handlers->objectAtIndex(i));
      if (existing->getHandle() == handler && existing->getTarget() == handlerObject) {
        handlers->removeObjectAtIndex(i);
        break;
      }
    }
    if (handlers->empty()) receiverMap->removeObjectForKey(key);
  });
}

void CCMessageManager::removeReceiver(Object* receiver, Object* sender) {
  removeReceiver(receiver, sender, MessageSelector());
}

void CCMessageManager::removeReceiver(Object* receiver, Object* sender, MessageSelector handler) {
  if (!checkRemovalReceiver(receiver)) return;
  if (!sender) {
    removeReceiver(receiver, handler);
    return;
  }
  forEachReceiverMap(receiver, nullptr, sender, false,
                     [&](Dictionary* receiverMap) { removeFromReceiverMap(receiverMap, receiver, handler); });
}

void CCMessageManager::reset() {
  typeMap_->removeAllObjects();
  receiverPlaces_.clear();
}

// Dispatch

void CCMessageManager::dispatchMessageWithType(unsigned type, Object* sender, Object* receiver) {
  dispatchMessageWithType(type, sender, receiver, nullptr);
}

void CCMessageManager::dispatchMessageWithType(unsigned type, Object* sender, Object* receiver,
                                               Object* data) {
  auto message = Ref<CCMessage>::adopt(new CCMessage());
  message->initWithType(type, sender, receiver, data);
  dispatchMessage(message);
}

void CCMessageManager::dispatchMessage(CCMessage* message) {
  dispatchMessage(message, message->getReceiver());
}

void CCMessageManager::dispatchMessage(CCMessage* message, Object* receiver) {
  Ref<CCMessage> hold(message);
  const unsigned newest = Object().id();  // ids only grow: every list made from now on has a later one
  if (message->getType() != kEveryType) {
    if (auto* everyType =
            static_cast<Dictionary*>(typeMap_->objectForKey(static_cast<intptr_t>(kEveryType)))) {
      deliver(everyType, message, receiver, newest);
    }
  }
  if (auto* senderMap =
          static_cast<Dictionary*>(typeMap_->objectForKey(static_cast<intptr_t>(message->getType())))) {
    deliver(senderMap, message, receiver, newest);
  }
}

void CCMessageManager::deliver(Dictionary* senderMap, CCMessage* message, Object* receiver, unsigned newest) {
  Ref<Dictionary> hold(senderMap);
  if (Object* sender = message->getSender()) {
    if (auto* bySender = static_cast<Dictionary*>(senderMap->objectForKey(keyOf(sender)))) {
      runReceiverMap(bySender, message, receiver, newest);
    }
  }
  if (auto* anySender = static_cast<Dictionary*>(senderMap->objectForKey(kAnySender))) {
    runReceiverMap(anySender, message, receiver, newest);
  }
}

void CCMessageManager::runReceiverMap(Dictionary* receiverMap, CCMessage* message, Object* receiver,
                                      unsigned newest) {
  Ref<Dictionary> hold(receiverMap);
  if (receiver) {
    if (auto* handlers = static_cast<Array*>(receiverMap->objectForKey(keyOf(receiver)))) {
      runHandlerList(handlers, message, newest);
    }
    return;
  }
  // Handlers add and remove lists while this walk goes on: look each list up again when its turn comes.
  for (const Dictionary::Key& key : receiverMap->keys()) {
    if (auto* handlers = static_cast<Array*>(receiverMap->objectForKey(std::get<intptr_t>(key)))) {
      runHandlerList(handlers, message, newest);
    }
  }
}

void CCMessageManager::runHandlerList(Array* handlers, CCMessage* message, unsigned newest) {
  // A list made during this dispatch, in any of its stages, is not reached by it (a handler that registers
  // again for what it handles would otherwise run without end).
  if (handlers->id() > newest) return;
  // The copy holds every registration, and so every handler object, until the whole list has run. Most
  // lists hold one registration: held alone, without a copy of the list.
  if (handlers->count() == 1) {
    const Ref<Object> only(handlers->objectAtIndex(0));
    static_cast<CCMessageHandler*>(only.get())->execute(message);
    return;
  }
  for (const Ref<Object>& entry : handlers->snapshot()) {
    static_cast<CCMessageHandler*>(entry.get())->execute(message);
  }
}

void CCMessageManager::addReceiverMap(Object* receiver, MessageSelector handler, unsigned type,
                                      Object* sender, Object* handlerObject) {
  if (!checkRemovalReceiver(receiver) || !handler || !handlerObject) return;
  Dictionary* byType = childMap(receiverIndex_, keyOf(receiver));
  Dictionary* bySender = childMap(byType, type);
  auto* handlers = static_cast<Array*>(bySender->objectForKey(keyOf(sender)));
  if (!handlers) {
    handlers = Array::create();
    bySender->setObject(handlers, keyOf(sender));
  }
  auto registration = Ref<CCMessageHandler>::adopt(new CCMessageHandler());
  registration->initWithTarget(handlerObject, handler);
  handlers->addObject(registration);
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
