#pragma once

namespace server {

class Game;
class Router;
struct Session;

// The tower domain: a floor's start (free on the continue floor, else a free game, else crystals), its
// verdict answered once with the floor's rewards, and the climb mirrored as the client moves it.
class Tower {
 public:
  explicit Tower(Game& game) : game_(game) {}
  void routes(Router& router);
  // A floor left unfinished (the player vanished, or started another) is lost.
  void leave(Session& session);

 private:
  void finish(Session& session, bool won);
  Game& game_;
};

}  // namespace server
