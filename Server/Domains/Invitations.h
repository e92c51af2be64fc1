#pragma once

#include <string>

namespace server {

class Game;
class Router;
struct Session;

// The invitation domain: every player's own code, and the reward (row 3 of "ZhaoDaiHaoReward") for entering
// another player's code, given once per player.
class Invitations {
 public:
  explicit Invitations(Game& game) : game_(game) {}
  void routes(Router& router);
  // A fresh code that no player holds.
  std::string newCode();
  // The player's own code.
  void push(Session& session);

 private:
  Game& game_;
};

}  // namespace server
