#pragma once

namespace server {

class Game;
class Router;
struct Session;

// The skill domain: learning a skill's first level for crystals, the three skills carried into battle, and
// levelling a skill up for gold and skill books, missing ones optionally bought with crystals as the
// client reckons it.
class Skills {
 public:
  explicit Skills(Game& game) : game_(game) {}
  void routes(Router& router);
  // The carried and learned skills and the skill books.
  void push(Session& session);

 private:
  Game& game_;
};

}  // namespace server
