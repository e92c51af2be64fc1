#pragma once

#include <cstdint>
#include <vector>

namespace server {

class Game;
class Router;
struct Player;
struct Session;

// The task domain: the offered list (daily tasks drawn anew at each refresh, guide tasks until claimed), a
// task's accept, cancel and claim, and its progress, which the battles count by the rule of rules.xml.
class Tasks {
 public:
  explicit Tasks(Game& game) : game_(game) {}
  void routes(Router& router);
  // The accepted and done tasks, the seconds to the next refresh and the daily tasks taken today.
  void pushInfo(Session& session);
  // The progress of the given tasks (none: nothing is sent).
  void pushUpdates(Session& session, const std::vector<int>& changed);

 private:
  void drawOffers(Player& player, int64_t now);
  Game& game_;
};

}  // namespace server
