/*
 * Pairs players at the same stage of a bracket run and settles each finished ladder battle. A
 * request either joins the queue of the player's stage or takes a waiting partner out of it and
 * opens a room. finish() then moves the winner on or ends the run, builds the bracket from both
 * players' lists and sends the results. The queues hold plain pointers to sessions, so a session
 * has to be taken out before it is destroyed.
 */
#include "Server/Domains/Ladder.h"

#include <algorithm>

#include "Libs/Protocol/Message/CSMsgCancelRaceMatchReqEx.h"
#include "Libs/Protocol/Message/CSMsgWaitRaceMatchReqEx.h"
#include "Libs/Protocol/Message/SCMsgCancelMatchRspEx.h"
#include "Libs/Protocol/Message/SCMsgRaceGameEndNotEx.h"
#include "Libs/Protocol/Message/SCMsgWaitMatchRspEx.h"
#include "Server/Game/Game.h"

namespace server {

using namespace Oro::DiraduvER::Protocol;

namespace {
constexpr int kWaitRaceMatchAnswer = 1065;
constexpr int kNoMoneyForTicket = -2001;
constexpr int kNoEntries = -2002;
constexpr int kPercent = 100;
}  // namespace

// Changes only the player passed in; it neither checks the balance nor saves. Later stages of a
// run return at once, so they cost nothing.
void Ladder::charge(Player& player) const {
  if (player.raceLevel != 0) return;
  player.gold -= game_.tables.race().joinCost();
  --player.raceCount;
}

void Ladder::leaveQueue(Session& session) {
  // Searches every stage, so the caller need not know where the session waits. The session's own
  // queue mark is left for the caller to reset.
  for (auto& [stage, waiting] : queues_) std::erase(waiting, &session);
}

void Ladder::routes(Router& router) {
  const auto answer = [](Session& session, int code) {
    SCMsgWaitMatchRsp wait;
    wait.set_result(code);
    session.connection->send(kWaitRaceMatchAnswer, wait);
  };
  router.on<CSMsgWaitRaceMatchReqEx>([this, answer](Session& session, const CSMsgWaitRaceMatchReq&) {
    // Comes first because the code below reads the session's player.
    if (!session.loggedIn()) {
      answer(session, Router::kNotLoggedIn);
      return;
    }
    // A repeated request is answered as a success without a second entry in the queue.
    if (session.room || session.queue != Session::Queue::None) {
      answer(session, 0);
      return;
    }
    // Upkeep runs on a copy that serves the checks below and is not stored here.
    Player checked = *session.player;
    game_.progress.upkeep(checked, game_.now());
    // The client took the fee on its own side; it is charged here at the run's first start.
    if (checked.raceLevel == 0 && checked.raceCount < 1) {
      answer(session, kNoEntries);
      return;
    }
    if (checked.raceLevel == 0 && checked.gold < game_.tables.race().joinCost()) {
      answer(session, kNoMoneyForTicket);
      return;
    }
    answer(session, 0);
    auto& waiting = queues_[checked.raceLevel];
    // The longest waiting player is taken first. An entry without a player, or with the same
    // player id, is passed over and stays in the queue.
    const auto partner = std::find_if(waiting.begin(), waiting.end(), [&](Session* other) {
      return other->player && other->player->id != checked.id;
    });
    if (partner == waiting.end()) {
      waiting.push_back(&session);
      session.queue = Session::Queue::Ladder;
      return;
    }
    // Copied before the erase, which invalidates the iterator.
    Session* other = *partner;
    waiting.erase(partner);
    other->queue = Session::Queue::None;
    game_.rooms.open(Room::Kind::Ladder, *other, session);
  });
  router.on<CSMsgCancelRaceMatchReqEx, SCMsgCancelMatchRspEx>(
      [this](Session& session, const CSMsgCancelRaceMatchReq&) {
        SCMsgCancelMatchRsp reply;
        reply.set_result(0);
        const auto room = session.room;
        // Only a battle in progress blocks the cancel. A room not yet started, or already ended,
        // is dissolved.
        if (room && room->started && !room->ended) {
          reply.set_result(-13001);
        } else {
          leaveQueue(session);
          session.queue = Session::Queue::None;
          if (room) game_.rooms.dissolve(*room, &session);
        }
        session.send<SCMsgCancelMatchRspEx>(reply);
      },
      [](SCMsgCancelMatchRsp& reply, int code) { reply.set_result(code); });
}

// Both seats must still hold sessions with players, and `winner` must be 0 or 1, since it also
// indexes the seats.
void Ladder::finish(Room& room, int winner) {
  const GameTables::Race& race = game_.tables.race();
  std::array<Session*, 2> seats = {room.seats[0].session, room.seats[1].session};
  // Read before the loop below changes the winner's stage.
  const int stage = seats[winner]->player->raceLevel;
  // Each stage doubles the bracket: with 8 players, stages 0, 1 and 2 give 2, 4 and 8, so stage 2
  // is the final.
  const bool final = (1 << (stage + 1)) >= race.playerCount;

  // The bracket so far: the winner's list, then the loser's, each pair with its winner first.
  std::vector<int64_t> bracket;
  // An empty list means the first stage, where a player stands for themselves. A winner holding A,
  // B and a loser holding C, D give A, B, C, D.
  for (Session* seat : {seats[winner], seats[1 - winner]}) {
    const auto& held = seat->player->raceBracket;
    if (held.empty())
      bracket.push_back(seat->player->id);
    else
      bracket.insert(bracket.end(), held.begin(), held.end());
  }
  const int64_t pot = static_cast<int64_t>(race.playerCount) * race.ticket;
  std::array<Rooms::Outcome, 2> outcomes;
  for (int seat = 0; seat < 2; ++seat) {
    const bool won = seat == winner;
    // Before the final the prize is 0. In it, 8 players at a ticket of 100 make a pot of 800, of
    // which 50 percent is 400; fractions are dropped.
    const int64_t prize = !final ? 0 : pot * (won ? race.firstPercent : race.secondPercent) / kPercent;
    Player& player = *seats[seat]->player;
    // The next stage follows a win below the final; a loss or the title ends the run.
    player.raceLevel = won && !final ? stage + 1 : 0;
    player.raceBracket = won && !final ? bracket : std::vector<int64_t>{};
    outcomes[seat] = game_.rooms.record(*seats[seat], "ladder", Tally::LadderWins, won,
                                        {{Progress::kRewardMoney, Progress::kGold, static_cast<int>(prize)}});
  }
  SCMsgRaceGameEndNot verdict;
  for (int64_t id : bracket) {
    PlayerSimpleInfo* info = verdict.add_wininfo();
    // The two seated players are taken from their sessions and the rest of the bracket from the
    // store. One who is not found is listed with an empty name and head 1.
    const Session* seated = seats[0]->player->id == id   ? seats[0]
                            : seats[1]->player->id == id ? seats[1]
                                                         : nullptr;
    std::optional<Player> stored = seated != nullptr ? seated->player : game_.players.byId(id);
    info->set_name(stored ? stored->name : std::string());
    info->set_headid(stored && stored->head > 0 ? stored->head : 1);
    info->set_socialid(static_cast<uint64_t>(id));
  }
  for (int seat = 0; seat < 2; ++seat) {
    Session& self = *seats[seat];
    SCMsgRaceGameEndNot mine = verdict;
    mine.set_iswinner(seat == winner ? 1 : 0);
    // Counts the stage just won, unlike the stored level, which returns to 0 with the title: the
    // winner of an 8-player final is sent 3.
    mine.set_racelevel(seat == winner ? stage + 1 : stage);
    addRewards(mine.mutable_rewards(), outcomes[seat].rewards);
    self.send<SCMsgRaceGameEndNotEx>(mine);
    // Mandatory: without it the next match-making screen shows the old opponent and never asks.
    game_.rooms.sendLeftRoom(self);
    game_.rooms.sendAftermath(self, outcomes[seat], nullptr);
  }
}

}  // namespace server
