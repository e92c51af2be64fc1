#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "Libs/Protocol/Message/SCMsgLevelUpNot.pb.h"
#include "Server/Game/Room.h"
#include "Server/Tables/ServerData.h"

namespace server {

class Game;
class Router;
struct Session;

// The room domain: match-making against other players (and the robot the client plays when nobody comes),
// the start with its seeds, the relay of the board's moves to the opponent, and the end with its rewards.
// A player who leaves before the start frees the partner; one who vanishes in battle loses it.
class Rooms {
 public:
  explicit Rooms(Game& game) : game_(game) {}
  void routes(Router& router);
  // Seats two queued players in a new room and tells each of the other (1005).
  std::shared_ptr<Room> open(Room::Kind kind, Session& first, Session& second);
  // Takes the session out of the queue and its room (a started battle is lost).
  void leave(Session& session);
  // Ends a started room: the seat `loser` lost (for the robot, `robotWon` says who won).
  void finish(Room& room, int loser);

  // What one seat's result did to its player, for the messages that follow the verdict.
  struct Outcome {
    std::vector<Reward> rewards;
    std::vector<int> changedTasks;
    std::optional<Oro::DiraduvER::Protocol::SCMsgLevelUpNot> levelUp;
  };
  // The rewards of a battle of `mode` and outcome, credited with the battle's counts, streak and score, and
  // committed. `extra` rewards come first (the ladder's prize).
  Outcome record(Session& session, const char* mode, Tally tally, bool won, std::vector<Reward> extra);
  // After the verdict: score, ranks, the opponent's new card, task progress, level-up.
  void sendAftermath(Session& session, const Outcome& outcome, Session* opponent);
  // Frees both seats of a room that has not started; the partner of `leaving` is told (1060).
  void dissolve(Room& room, Session* leaving);
  void sendLeftRoom(Session& session);

 private:
  void start(Room& room);
  void ready(Session& session);
  void finishRobot(Session& session, bool won);
  Session* opponentInBattle(Session& session) const;

  Game& game_;
  std::deque<Session*> queue_;
};

}  // namespace server
