#pragma once

namespace server {

class Game;
class Router;
struct Session;

// The ranking domain: the fight-strength, score and wins lists in pages of 20, and the player's own places.
class Ranks {
 public:
  static constexpr int kPageRows = 20;
  static constexpr int kPages = 5;
  static constexpr int kScoreList = 2;
  static constexpr int kWinsList = 3;

  explicit Ranks(Game& game) : game_(game) {}
  void routes(Router& router);
  // The player's place in all three lists (1108, then 1155 for the score and the wins lists).
  void push(Session& session);

 private:
  Game& game_;
};

}  // namespace server
