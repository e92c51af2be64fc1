#pragma once

#include <memory>
#include <optional>

#include <google/protobuf/message_lite.h>

#include "Server/Game/Progress.h"
#include "Server/Net/Connection.h"
#include "Server/Store/Player.h"

namespace server {

struct Room;

// One game-port peer: its connection, the player once logged in, and where the player stands in the game
// (queued, in a room, on a tower floor). Owned by the game; the rooms only point at it.
struct Session {
  enum class Queue { None, Pvp, Ladder };
  struct TowerGame {
    int floor = 0;
    int refusal = 0;  // a refused start can only travel in the end's answer
    bool answered = false;
  };

  explicit Session(std::shared_ptr<Connection> peer) : connection(std::move(peer)) {}

  template <typename Wrapper>
  void send(const typename Wrapper::Message& body) {
    connection->send(Wrapper::kId, body);
  }
  bool loggedIn() const { return player.has_value(); }

  std::shared_ptr<Connection> connection;
  std::optional<Player> player;
  Queue queue = Queue::None;
  std::shared_ptr<Room> room;
  bool robotPending = false;  // the client has given up match-making and will start a robot battle
  std::optional<TowerGame> tower;
  BattleCounts counts;
};

}  // namespace server
