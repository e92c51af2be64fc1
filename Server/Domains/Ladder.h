#pragma once

#include <map>
#include <vector>

namespace server {

class Game;
class Router;
struct Player;
struct Room;
struct Session;

// The ladder domain: match-making among players of the same stage of a bracket run, the fee and entry taken
// at the run's first start, and each stage's result with the bracket so far and the prizes of the final.
class Ladder {
 public:
  explicit Ladder(Game& game) : game_(game) {}
  void routes(Router& router);
  // At a ladder battle's start: the first stage of a run takes the fee and one entry.
  void charge(Player& player) const;
  // A finished ladder battle: `winner` is the seat that won.
  void finish(Room& room, int winner);
  void leaveQueue(Session& session);

 private:
  Game& game_;
  std::map<int, std::vector<Session*>> queues_;  // by stage
};

}  // namespace server
