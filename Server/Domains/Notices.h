#pragma once

namespace server {

class Game;
class Router;

// The announcements domain: the notices of notices.xml that are published at the time of asking.
class Notices {
 public:
  explicit Notices(Game& game) : game_(game) {}
  void routes(Router& router);

 private:
  Game& game_;
};

}  // namespace server
