#pragma once

namespace server {

class Game;
class Router;
struct Session;

// The item domain: the three slots carried into battle (paid in gold per "BuyCount" battles, a paid unused
// item refunded when taken out), one use taken from every filled slot per battle, and items unlocked for
// crystals.
class Items {
 public:
  explicit Items(Game& game) : game_(game) {}
  void routes(Router& router);
  // The filled slots with uses left (the client marks them all paid) and the items unlocked by payment.
  void push(Session& session);

 private:
  Game& game_;
};

}  // namespace server
