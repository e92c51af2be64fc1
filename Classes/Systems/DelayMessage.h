#pragma once
// One bus message waiting in the delayed-message queue, with the time it has left. Its id is its object id,
// unique for the life of the process. Owned by the queue.

#include "Engine/Core/Object.h"
#include "Libs/Message/CCMessageManager.h"

namespace kz {

class DelayMessage : public engine::Object {
 public:
  DelayMessage(CCMessage* message, float delay) : remaining_(delay), message_(message) {}

  int getId() const { return static_cast<int>(id()); }
  CCMessage* getMessage() const { return message_.get(); }
  // Lowers the time left; true when the message is due.
  bool age(float dt) {
    remaining_ -= dt;
    return remaining_ <= 0;
  }

 private:
  float remaining_;
  engine::Ref<CCMessage> message_;
};

}  // namespace kz
