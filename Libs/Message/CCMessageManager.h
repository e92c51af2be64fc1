#pragma once
// The in-process message bus. A receiver registers a handler for one message type, for one sender or for any
// sender; a poster dispatches a type with a sender, an optional receiver and an optional payload, and every
// matching handler runs before the dispatch returns. Main thread only.
//
// The bus keys its tables by object id and never holds a sender or a receiver; a registration retains its
// handler object until it is removed, so objects remove their registrations when they leave the scene or are
// cleaned up, never in their destructor. `CCMessageManager` is a singleton that lives as long as the process.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Selector.h"

class CCMessage;

// A member function taking the message, of any counted class.
using MessageSelector = engine::Selector<CCMessage*>;

// One message: type, sender, receiver (null: every receiver) and payload, all retained.
class CCMessage : public engine::Object {
 public:
  CCMessage() = default;
  ~CCMessage() override;
  static CCMessage* create();

  // Each form sets the members it names and keeps the others.
  bool initWithType(unsigned type, engine::Object* sender);
  bool initWithType(unsigned type, engine::Object* sender, engine::Object* receiver);
  bool initWithType(unsigned type, engine::Object* sender, engine::Object* receiver, engine::Object* data);

  unsigned getType() const { return type_; }
  engine::Object* getSender() const { return sender_.get(); }
  engine::Object* getReceiver() const { return receiver_.get(); }
  engine::Object* getData() const { return data_.get(); }

 private:
  unsigned type_ = 0;
  engine::Ref<engine::Object> sender_;
  engine::Ref<engine::Object> receiver_;
  engine::Ref<engine::Object> data_;
};

// One registration: the handler object (retained) and its handler.
class CCMessageHandler : public engine::Object {
 public:
  bool initWithTarget(engine::Object* handlerObject, MessageSelector handler);
  void setTarget(engine::Object* handlerObject) { target_ = handlerObject; }
  engine::Object* getTarget() const { return target_.get(); }
  void setHandle(MessageSelector handler) { handler_ = handler; }
  MessageSelector getHandle() const { return handler_; }
  // Calls the handler on the handler object; a null handler does nothing.
  void execute(CCMessage* message);

 private:
  engine::Ref<engine::Object> target_;
  MessageSelector handler_;
};

class CCMessageManager : public engine::Object {
 public:
  static CCMessageManager* defaultManager();
  ~CCMessageManager() override;

  // The object that stands as sender or receiver for messages that belong to no single object.
  engine::Object* getBusObject() const { return busObject_.get(); }

  // A null sender registers for any sender. False, with nothing registered, when the same handler with the
  // same handler object is already there, or an argument is null.
  bool registerReceiver(engine::Object* receiver, unsigned type, engine::Object* sender,
                        MessageSelector handler, engine::Object* handlerObject);
  bool registerReceiver(engine::Object* receiver, unsigned type, engine::Object* sender,
                        MessageSelector handler);
  bool isRegisterReceiver(engine::Object* receiver, unsigned type, engine::Object* sender,
                          MessageSelector handler, engine::Object* handlerObject);
  bool isRegisterReceiver(engine::Object* receiver, unsigned type, engine::Object* sender,
                          MessageSelector handler);

  // Removal matches a registration on its handler alone, not on its handler object, but for the one form
  // that names both. A form that names a sender takes only registrations made with exactly that sender.
  void removeReceiver(engine::Object* receiver);
  void removeReceiver(engine::Object* receiver, unsigned type);
  void removeReceiver(engine::Object* receiver, unsigned type, MessageSelector handler);
  void removeReceiver(engine::Object* receiver, unsigned type, engine::Object* sender);
  void removeReceiver(engine::Object* receiver, unsigned type, engine::Object* sender,
                      MessageSelector handler);
  void removeReceiver(engine::Object* receiver, engine::Object* sender);
  void removeReceiver(engine::Object* receiver, engine::Object* sender, MessageSelector handler);
  // Every registration of the handler under the receiver, all types and senders.
  void removeReceiver(engine::Object* receiver, MessageSelector handler);
  // Exactly one registration: that type, that sender key (null: the any-sender one), that handler and that
  // handler object.
  void removeReceiver(engine::Object* receiver, unsigned type, engine::Object* sender,
                      MessageSelector handler, engine::Object* handlerObject);
  void reset();

  void dispatchMessageWithType(unsigned type, engine::Object* sender, engine::Object* receiver);
  void dispatchMessageWithType(unsigned type, engine::Object* sender, engine::Object* receiver,
                               engine::Object* data);
  void dispatchMessage(CCMessage* message);
  // Delivers as if the message named this receiver instead of its own (null: every receiver).
  void dispatchMessage(CCMessage* message, engine::Object* receiver);

  // Files a registration in the receiver-first index, which nothing reads.
  void addReceiverMap(engine::Object* receiver, MessageSelector handler, unsigned type,
                      engine::Object* sender, engine::Object* handlerObject);

 private:
  CCMessageManager();
  // `newest` is the last object id that existed when the dispatch began: handler lists made during the
  // dispatch have later ids and are not reached by it.
  void deliver(engine::Dictionary* senderMap, CCMessage* message, engine::Object* receiver, unsigned newest);
  void runReceiverMap(engine::Dictionary* receiverMap, CCMessage* message, engine::Object* receiver,
                      unsigned newest);
  void runHandlerList(engine::Array* handlers, CCMessage* message, unsigned newest);
  // Removes the handler (or, with a null handler, every registration) from one receiver map.
  void removeFromReceiverMap(engine::Dictionary* receiverMap, engine::Object* receiver,
                             MessageSelector handler);
  // Calls `remove` for each receiver map where the receiver has registrations: of all its types or one, of
  // all senders or one.
  template <typename Remove>
  void forEachReceiverMap(const engine::Object* receiver, const unsigned* type, const engine::Object* sender,
                          bool anySender, Remove remove);

  engine::Ref<engine::Dictionary> typeMap_;
  engine::Ref<engine::Object> busObject_;
  engine::Ref<engine::Dictionary> receiverIndex_;
  // By receiver id, each type and sender key it has registrations under, sorted and without repeats: a
  // removal visits those tables and not every sender of every type there is. A flat list, since pieces
  // register and remove dozens of these each as they come and go.
  struct Place {
    unsigned type;
    intptr_t sender;
    auto operator<=>(const Place&) const = default;
  };
  std::unordered_map<intptr_t, std::vector<Place>> receiverPlaces_;
};

// A convenience base that registers and sends with itself as receiver, handler object and sender.
class CCMessageTarget : public engine::Object {
 public:
  bool registerMessage(unsigned type, MessageSelector handler, engine::Object* sender);
  void unregisterMessage(unsigned type, MessageSelector handler, engine::Object* sender);
  void sendMessage(unsigned type, engine::Object* receiver);
  void sendMessage(unsigned type, engine::Object* receiver, engine::Object* data);
  void cleanupMessages();
};
