#pragma once

#include <array>
#include <cstdint>

namespace server {

struct Session;

// A battle between two players (or one player and the robot that the client plays): who sits in it, their
// readiness, the seeds of its random streams, and whether it has started and ended. Shared by the rooms
// domain and the sessions seated in it.
struct Room {
  enum class Kind { Pvp, Ladder, Robot };
  struct Seat {
    Session* session = nullptr;
    int32_t sceneSeed = 0;  // the seat's own starting board; the other seat gets it first
    bool ready = false;
  };
  static constexpr int kSharedSeeds = 6;

  Kind kind = Kind::Pvp;
  std::array<Seat, 2> seats{};
  std::array<int32_t, kSharedSeeds> seeds{};
  bool started = false;
  bool ended = false;

  int seatOf(const Session* session) const {
    return seats[0].session == session ? 0 : seats[1].session == session ? 1 : -1;
  }
  Session* other(const Session* session) const {
    const int seat = seatOf(session);
    return seat < 0 ? nullptr : seats[1 - seat].session;
  }
};

}  // namespace server
