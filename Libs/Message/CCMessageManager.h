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
// messages in one frame, most of them to one receiver: a registration is a plain record kept with the
// receiver's others in the receiver's own record, so that a piece's registrations, their removal and a post
// to it touch a few lines side by side, and neither a registration, a removal nor a dispatch makes an object
// or, once the records have grown, allocates.

#include <bitset>
#include <cstdint>
#include <deque>
#include <memory>
#include <memory_resource>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

// The game's handlers read payloads through these containers, and reach them through this header.
#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Selector.h"
#include "Libs/Message/ReceiverTable.h"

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
  struct Receiver;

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
  // A receiver, a type and a handler (null: every handler), as `removeReceiver` (receiver, type, handler)
  // names them, and where the bus put the registration when it was made through `registerOwned`.
  struct Registration {
    engine::Object* receiver;
    unsigned type;
    MessageSelector handler;
    // The record of the receiver whose list the registration joined (null: refused): a removal that finds
    // it still the receiver's looks for the list there, without looking the receiver up.
    Receiver* record = nullptr;
  };
  // The five-argument `registerReceiver` for the registration's receiver, type and handler, from any sender,
  // noting in it where the registration went.
  bool registerOwned(Registration& registration, engine::Object* handlerObject) {
    return registerAs(registration, 0, handlerObject);
  }
  // `registerOwned` for each registration in turn, with one handler object, in one pass: how a component
  // lays down its handlers on its owner. A registration made is noted as `registerOwned` notes it; one
  // refused is left with a null `record`.
  void registerOwnedRun(std::span<Registration> registrations, engine::Object* handlerObject);
  // `removeReceiver` (receiver, type, handler) for each in turn, a run of them under one receiver looked up
  // once: how a component takes back everything it registered. The handler objects are let go of, in the
  // same order, once all are removed.
  void removeReceivers(std::span<const Registration> registrations);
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
  // One registration: the handler object is retained by hand when the registration is made and released
  // when it is removed (`drop`).
  struct Entry {
    MessageSelector handler;
    engine::Object* handlerObject;
  };
  struct Chain;
  struct Table;
  // The registrations of one receiver under one type and sender key, in registration order. Lists are
  // numbered as they are made, and a chain runs them in that order; a list emptied and made again is a new
  // one. A list lives in its receiver's record, among the receiver's other lists, and moves inside it as
  // lists are made and tidied away: what names a list from outside the record names the record and the
  // list's number. Most lists hold one registration, kept in the record itself; a second one moves them all
  // to `more`, which stays with the record's place when the list is emptied. A list with no registration is
  // gone, and its place waits to be tidied away or taken again.
  struct alignas(64) List {
    uint64_t number = 0;
    uint32_t count = 0;
    uint32_t slot : 31 = 0;      // where the chain has it, when it keeps slots
    uint32_t forSender : 1 = 0;  // made under a sender key other than any sender's
    Entry first{};
    // All of them, while there are more than one. Owned by the place in the record, whichever list is there:
    // a list is a plain record that moves as bytes.
    std::vector<Entry>* more = nullptr;
    // Set for a list made for one sender only, whose chain goes with its last list; an any-sender list's
    // chain is its type's table's.
    Chain* chain = nullptr;

    const Entry* begin() const { return count <= 1 ? &first : more->data(); }
    const Entry* end() const { return begin() + count; }
    bool empty() const { return count == 0; }
    void add(const Entry& entry);
    void eraseAt(size_t at);
    void clear() {
      count = 0;
      if (more) more->clear();
    }
  };
  // A list as its chain has it: its receiver's record, its number and where in the record it was last seen.
  // An emptied list's slot is marked dead (number 0) rather than taken out, so that neither the list's
  // neighbours nor the lists after it are touched; a live slot's record therefore holds its list.
  struct Slot {
    Receiver* receiver;
    uint64_t number;
    uint32_t at;
  };
  // A type's lists under one sender key (0: any sender), oldest first. The dead slots are cleared away once
  // they far outnumber the live ones and no walk is on the chain. A sender's chain goes with its last list.
  // Most types are only ever posted to one receiver, which finds its list in its record: a type's any-sender
  // chain keeps no slots until the first post to every receiver, which gathers its lists.
  struct Chain {
    std::vector<Slot> slots;
    size_t dead = 0;
    unsigned walks = 0;  // walks of the chain going on
    bool kept = false;   // whether the chain keeps slots for its lists
    size_t live = 0;     // kept for a sender's chain only
  };
  // The chains of one type, made on the first post of the type to every receiver or the first list for one
  // sender. Tables stay where they are for the bus's life.
  struct Table {
    explicit Table(std::pmr::memory_resource* pool) : senders(pool) {}
    Chain anySender;
    // The chains of the registrations made for one sender, by its key; a chain goes with its last list.
    std::pmr::unordered_map<intptr_t, Chain> senders;
  };
  // A receiver's first lists are kept in its record, the rest with them in a block of the record's own.
  static constexpr uint32_t kListsInRecord = 16;
  // What the bus keeps for one receiver: its lists, live or gone, sorted by type and then sender key, each
  // list's key beside the others, so that a look-up reads the record's first lines and then the list's own;
  // how many are live, so that a removal finds out at once whether it was the receiver's last, and whether
  // the receiver has any list made for one sender. The record is reused, with the room it grew, by the next
  // receiver to come.
  struct alignas(64) Receiver {
    Receiver() = default;
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;
    ~Receiver();

    intptr_t key = 0;
    uint32_t used = 0;  // lists in the record, live or gone
    uint32_t capacity = kListsInRecord;
    uint32_t live = 0;
    uint32_t forSender = 0;  // live lists under a sender key other than any sender's
    // The lists' keys and the lists: in the record, or in the block it grew.
    uint64_t* keys = keysInRecord;
    List* lists = listsInRecord;
    uint64_t keysInRecord[kListsInRecord];
    List listsInRecord[kListsInRecord];
    std::unique_ptr<uint64_t[]> moreKeys;
    std::unique_ptr<List[]> moreLists;

    // The first place at or after the key.
    uint32_t lowerBound(uint64_t key);
    // The live list of the key, or null.
    List* find(uint64_t key);
    // A place for the key at `at` (its lower bound), the places after it moved up; the record grows when
    // full. The new place's list is gone, with whatever room its `more` kept.
    void insertAt(uint32_t at, uint64_t key);
    // The gone places taken out, the live lists moved up in their order.
    void tidy();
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
  // The type's table, made on first use; `findTable` makes none.
  Table& tableOf(unsigned type);
  Table* findTable(unsigned type) const;
  Table& makeTable(unsigned type);
  // The type's any-sender chain, when it keeps slots.
  Chain* keptChain(unsigned type) const;
  // The receiver's live list of the type and sender key, or null.
  List* findList(intptr_t receiver, unsigned type, intptr_t sender);
  // The list at `at` in the receiver's record made anew, the last of the type's chain for the sender key.
  void makeList(Receiver& receiver, uint32_t at, unsigned type, intptr_t sender);
  // Every registration: into the receiver's list of the type and sender key, made when there is none, noted
  // in the registration.
  bool registerAs(Registration& registration, intptr_t sender, engine::Object* handlerObject);
  // The refusals of a registration with a null argument, each named in the log.
  static bool acceptable(const Registration& registration, const engine::Object* handlerObject);
  // What the bus keeps for the receiver of that key, made when it has nothing.
  Receiver& receiverOf(intptr_t key);
  // A registration that passed `acceptable`, for its receiver's record.
  bool place(Receiver& receiver, Registration& registration, intptr_t sender, engine::Object* handlerObject);
  // After a removal: a receiver left without registrations goes, and one with many gone places is tidied.
  void tidy(Receiver& receiver);
  // The receiver's list at `at` has no registrations left: gone, its slot left dead, and a sender's chain
  // gone with its last list unless a walk is on it.
  void retire(Receiver& receiver, uint32_t at);
  // The list that a live slot names, wherever in its record it is now; the slot learns where.
  static List& listOf(Slot& slot, uint64_t key);
  // Clears a chain's dead slots once there are more than `deadPerLive` for each live one; no walk may be on
  // it. `key` is the chain's type and sender key.
  static void compact(Chain& chain, size_t deadPerLive, uint64_t key);
  // The any-sender chain's slots for the type's lists, gathered the first time it is walked.
  void keep(Chain& chain, unsigned type);
  // Runs the message through one type's lists: the sender's, then the any-sender ones. `newest` is the
  // last list that existed when the dispatch began: lists made during the dispatch are not reached by it.
  void deliver(unsigned type, CCMessage* message, engine::Object* receiver, uint64_t newest);
  void runSender(Table& table, unsigned type, intptr_t sender, CCMessage* message, uint64_t newest);
  void runList(const List& list, CCMessage* message);
  // Removes the receiver's registrations of one type (or all), under one sender key (or all), with one
  // handler (or any); with a handler object, only the first that has both.
  void remove(engine::Object* receiver, std::optional<unsigned> type, std::optional<intptr_t> sender,
              MessageSelector handler, const engine::Object* handlerObject = nullptr);
  // The registrations of a run of `removeReceivers` that share the receiver, without releasing anything.
  void removeUnder(engine::Object* receiver, std::span<const Registration> registrations);
  // Drops the list's registrations with the handler (null: all), last first; true when none is left.
  bool takeFromList(List& list, MessageSelector handler);
  // A registration taken out of its list: a list that is running and saw it keeps its handler object to the
  // end of the run; otherwise it is let go of when the removal is done.
  void drop(const Entry& entry, uint64_t list);
  void releaseDropped(size_t from);

  // The game's message types are small numbers: their tables are found by number.
  static constexpr unsigned kTypesByNumber = 1024;
  // Chains come and go with the senders that registrations name: recycled through a pool of their own.
  std::pmr::unsynchronized_pool_resource chainPool_;
  // The tables, found by the type's number for the usual small types and through a map for the others.
  std::deque<Table> tableStore_;
  std::vector<Table*> tablesByType_;
  std::unordered_map<unsigned, Table*> otherTables_;
  // The small types whose any-sender chain keeps slots: a list made or emptied for any other looks at no
  // table.
  std::bitset<kTypesByNumber> keptByType_;
  engine::Ref<engine::Object> busObject_;
  uint64_t lists_ = 0;
  // Each receiver's lists. Receivers come and go with every piece: their records are reused, and stay where
  // they are for the bus's life.
  ReceiverTable<Receiver> receivers_;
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
