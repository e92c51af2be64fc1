#pragma once
// The in-process message bus. A receiver registers a handler for one message type, for one sender or for any
// sender; a poster dispatches a type with a sender, an optional receiver and an optional payload, and every
// matching handler runs before the dispatch returns. Main thread only.
//
// The bus keys its tables by object id and never holds a sender or a receiver; a registration retains its
// handler object until it is removed, so objects remove their registrations when they leave the scene or are
// cleaned up, never in their destructor. `CCMessageManager` is a singleton that lives as long as the process.
//
// Pieces register and remove dozens of handlers each as they come and go, and a big clear posts hundreds of
// messages in one frame: the tables are flat vectors of plain records, and neither a registration nor a
// dispatch makes an object or, once the tables have grown, allocates.

#include <cstdint>
#include <memory_resource>
#include <optional>
#include <unordered_map>
#include <vector>

// The game's handlers read payloads through these containers, and reach them through this header.
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Selector.h"

class CCMessage;

// A member function taking the message, of any counted class.
using MessageSelector = engine::Selector<CCMessage*>;

// One message: type, sender, receiver (null: every receiver) and payload, all retained. A handler may keep
// the message it is handed (retained); one that nobody kept is made ready for the bus's next post.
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
  friend class CCMessageManager;
  // Lets go of what the message holds, in the order its end would.
  void letGo();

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
  // One registration. Plain, so that the tables move records as bytes: the record retains its handler
  // object by hand when it is made and releases it when it is removed (`drop`). A removed record stays in
  // its table, dead (no handler object), until the table is compacted: a piece's removals then cost a look-up
  // each instead of moving the rest of a table thousands of records long.
  struct Record {
    intptr_t sender;  // the sender's id, or 0 for any sender
    // The receiver's list under this type and sender: lists are numbered as they are made, and run in that
    // order. A list emptied and made again is a new one.
    uint64_t list;
    MessageSelector handler;
    engine::Object* handlerObject;  // null once removed
    bool live() const { return handlerObject != nullptr; }
  };
  // The records of one type, ordered by sender key, then list, then registration, the dead among them.
  struct Table {
    std::vector<Record> records;
    size_t dead = 0;
  };
  // The removal handle of one of a receiver's lists. A receiver's places are sorted by type and sender.
  struct Place {
    unsigned type;
    intptr_t sender;
    uint64_t list;
    Table* table;  // the type's table, which stays where it is: tables are never erased
  };
  // A registration as a running list saw it when its turn came. It holds its handler object only once the
  // registration is removed while the list runs (`owned`), until the whole list has run.
  struct Held {
    engine::Object* handlerObject;
    MessageSelector handler;
    uint64_t list;
    bool owned;
  };
  class ListRun;

  CCMessageManager();
  Table& tableOf(unsigned type) { return tables_[type]; }
  const Place* findPlace(intptr_t receiver, unsigned type, intptr_t sender) const;
  // Runs the message through one type's table: the sender's lists, then the any-sender ones. `newest` is the
  // last list that existed when the dispatch began: lists made during the dispatch are not reached by it.
  void deliver(unsigned type, CCMessage* message, engine::Object* receiver, uint64_t newest);
  void runSender(Table& table, unsigned type, intptr_t sender, CCMessage* message, engine::Object* receiver,
                 uint64_t newest);
  void runList(Table& table, intptr_t sender, uint64_t list, CCMessage* message);
  // Removes the receiver's registrations of one type (or all), under one sender key (or all), with one
  // handler (or any); with a handler object, only the first that has both.
  void remove(engine::Object* receiver, std::optional<unsigned> type, std::optional<intptr_t> sender,
              MessageSelector handler, const engine::Object* handlerObject = nullptr);
  // A record taken out of its table: a list that is running and saw it keeps its handler object to the end
  // of the run; otherwise it is let go of when the removal is done.
  void drop(const Record& record);
  // Marks a live record removed: `drop` and leave it dead in its table.
  void kill(Table& table, Record& record);
  // Takes the dead records out once they are half the table. Safe at any time, in a dispatch too: running
  // lists are copies, and a dispatch finds each list by its key when its turn comes.
  static void compactIfSparse(Table& table);
  void releaseDropped(size_t from);

  std::unordered_map<unsigned, Table> tables_;
  engine::Ref<engine::Object> busObject_;
  uint64_t lists_ = 0;
  // Receivers come and go with every piece: their place lists are recycled through a pool of their own.
  std::pmr::unsynchronized_pool_resource placePool_;
  std::pmr::unordered_map<intptr_t, std::pmr::vector<Place>> places_{&placePool_};
  // The lists running now, outermost first, one stretch of entries each.
  std::vector<Held> running_;
  // Handler objects that a removal let go of, released once the tables are consistent again.
  std::vector<engine::Object*> dropped_;
  // Messages that posts made and nobody kept, each held by the bus alone: the next posts take them instead of
  // making new ones, one for each post that runs at once.
  std::vector<engine::Ref<CCMessage>> spareMessages_;
  // The handler objects of the receiver-first index that `addReceiverMap` files into, which nothing reads.
  std::vector<engine::Ref<engine::Object>> receiverIndex_;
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
