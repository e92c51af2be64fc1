#pragma once
// One entry of a network object's handler table: the target (retained while the entry lives) and its member
// function. Owned by the table.

#include "Classes/Network/IClient.h"
#include "Engine/Core/Object.h"

namespace kz {

class NetworkMessageHandler : public engine::Object {
 public:
  bool initWithTarget(engine::Object* target, NetworkSelector handler);

  engine::Object* getTarget() const { return target_.get(); }
  NetworkSelector getHandler() const { return handler_; }
  void execute(Oro::Game::Protocol::IProtoMessage* message) { handler_(target_.get(), message); }

  // An entry taken off its list while a dispatch walks a copy of the list is skipped by that walk.
  void markRemoved() { removed_ = true; }
  bool isRemoved() const { return removed_; }

 private:
  engine::Ref<engine::Object> target_;
  NetworkSelector handler_;
  bool removed_ = false;
};

}  // namespace kz
