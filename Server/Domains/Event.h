#pragma once

namespace server {

class Game;
class Router;

// The event domain: the event of event.xml while it runs, the player's points in it (counted like a task)
// and each of its rewards taken once.
class Event {
 public:
  explicit Event(Game& game) : game_(game) {}
  void routes(Router& router);

 private:
  Game& game_;
};

}  // namespace server
