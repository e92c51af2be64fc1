#pragma once
// The reply handlers of a client by message id, in registration order, and their dispatch: the last
// registered runs first. A value owned by the client that offers it (KZNetwork, KZLocal); its entries retain
// their targets.

#include <map>
#include <vector>

#include "Classes/Network/IClient.h"
#include "Classes/Network/NetworkMessageHandler.h"
#include "Engine/Core/Object.h"

namespace kz {

class MessageHandlerTable {
 public:
  // Nothing prevents the same target and handler from being added twice; both entries then run.
  void add(int id, engine::Object* target, NetworkSelector handler);
  void remove(int id, engine::Object* target, NetworkSelector handler);
  void remove(int id, engine::Object* target);
  void removeAllForTarget(engine::Object* target);
  void clear() { handlers_.clear(); }
  // By the message object's own id; nothing when no list exists.
  void dispatch(Oro::Game::Protocol::IProtoMessage* message) const;

 private:
  using List = std::vector<engine::Ref<NetworkMessageHandler>>;
  template <typename Matches>
  static void removeFrom(List& list, Matches matches);

  std::map<int, List> handlers_;
};

}  // namespace kz
