#pragma once

#include <functional>
#include <map>

#include "Libs/Protocol/IProtoMessage.h"
#include "Server/Game/Session.h"

namespace server {

// The game port's table from a request id to its handler. A request that needs a logged-in player and
// arrives before the login is refused with the answer's result code, or dropped when it has no answer.
class Router {
 public:
  static constexpr int kNotLoggedIn = -9006;  // ErrorCode_ValidateSessionTokenFailed

  // A request that needs no login (the game login itself).
  template <typename Wrapper, typename Handler>
  void open(Handler handler) {
    routes_[Wrapper::kId] = {wrap<Wrapper>(handler), nullptr, false};
  }
  // A request of a logged-in player that has no answer.
  template <typename Wrapper, typename Handler>
  void on(Handler handler) {
    routes_[Wrapper::kId] = {wrap<Wrapper>(handler), nullptr, true};
  }
  // A request of a logged-in player whose answer `Reply` carries a result code, set by `refusal`
  // (answer body, code) with every other required field.
  template <typename Wrapper, typename Reply, typename Handler, typename Refusal>
  void on(Handler handler, Refusal refusal) {
    routes_[Wrapper::kId] = {wrap<Wrapper>(handler),
                             [refusal](Session& session, int code) {
                               typename Reply::Message answer;
                               refusal(answer, code);
                               session.send<Reply>(answer);
                             },
                             true};
  }

  void dispatch(Session& session, Oro::Game::Protocol::IProtoMessage& message) const {
    const auto found = routes_.find(message.getId());
    if (found == routes_.end()) return;
    const Route& route = found->second;
    if (route.needsLogin && !session.loggedIn()) {
      if (route.refuse) route.refuse(session, kNotLoggedIn);
      return;
    }
    route.handle(session, message);
  }

 private:
  struct Route {
    std::function<void(Session&, Oro::Game::Protocol::IProtoMessage&)> handle;
    std::function<void(Session&, int)> refuse;
    bool needsLogin = true;
  };

  template <typename Wrapper, typename Handler>
  static std::function<void(Session&, Oro::Game::Protocol::IProtoMessage&)> wrap(Handler handler) {
    return [handler](Session& session, Oro::Game::Protocol::IProtoMessage& message) {
      handler(session, static_cast<const typename Wrapper::Message&>(*message.getMessage()));
    };
  }

  std::map<int, Route> routes_;
};

}  // namespace server
