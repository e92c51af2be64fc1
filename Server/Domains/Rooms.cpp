/*
 * Runs battles between two players or against a robot, from match-making to the rewards. A wait
 * request queues the session or seats it with a waiting partner; ready messages then start the
 * room, which takes the fee and hands out the random seeds. While the battle runs, board moves are
 * relayed to the opponent and counted for tasks. A loss report, a robot result or a departure ends
 * it: results are committed first, then the verdicts go out and the sessions let go of their room.
 * Sessions share ownership of the room, while the room and the queue hold plain session pointers
 * that must be cleared when a player leaves.
 */
#include "Server/Domains/Rooms.h"

#include <algorithm>

#include "Libs/Protocol/Message/CSMsgAddElementReqEx.h"
#include "Libs/Protocol/Message/CSMsgAddElementsReqEx.h"
#include "Libs/Protocol/Message/CSMsgAskRobotInfoReqEx.h"
#include "Libs/Protocol/Message/CSMsgAttackReqEx.h"
#include "Libs/Protocol/Message/CSMsgCancelMatchReqEx.h"
#include "Libs/Protocol/Message/CSMsgComboCountReqEx.h"
#include "Libs/Protocol/Message/CSMsgCreateSkillReqEx.h"
#include "Libs/Protocol/Message/CSMsgDelElementsReqEx.h"
#include "Libs/Protocol/Message/CSMsgDoAffectElementsReqEx.h"
#include "Libs/Protocol/Message/CSMsgFeverEndEx.h"
#include "Libs/Protocol/Message/CSMsgGameOverLostReqEx.h"
#include "Libs/Protocol/Message/CSMsgReadyReqEx.h"
#include "Libs/Protocol/Message/CSMsgRiseSoilReqEx.h"
#include "Libs/Protocol/Message/CSMsgRobotPvpEndReqEx.h"
#include "Libs/Protocol/Message/CSMsgRobotPvpStartReqEx.h"
#include "Libs/Protocol/Message/CSMsgUndoAffectElementsReqEx.h"
#include "Libs/Protocol/Message/CSMsgUpdateElementsReqEx.h"
#include "Libs/Protocol/Message/CSMsgUseItemReqEx.h"
#include "Libs/Protocol/Message/CSMsgUseSkillReqEx.h"
#include "Libs/Protocol/Message/CSMsgWaitMatchReqEx.h"
#include "Libs/Protocol/Message/PublicDefine.pb.h"
#include "Libs/Protocol/Message/SCMsgAddElementNotEx.h"
#include "Libs/Protocol/Message/SCMsgAddElementsNotEx.h"
#include "Libs/Protocol/Message/SCMsgAskRobotInfoRspEx.h"
#include "Libs/Protocol/Message/SCMsgAttackNotEx.h"
#include "Libs/Protocol/Message/SCMsgCancelMatchRspEx.h"
#include "Libs/Protocol/Message/SCMsgDelElementsNotEx.h"
#include "Libs/Protocol/Message/SCMsgDoAffectElementsNotEx.h"
#include "Libs/Protocol/Message/SCMsgEnemyInfoNotEx.h"
#include "Libs/Protocol/Message/SCMsgEnemyRankNotEx.h"
#include "Libs/Protocol/Message/SCMsgEnemySoilRiseNotEx.h"
#include "Libs/Protocol/Message/SCMsgGameEndNotEx.h"
#include "Libs/Protocol/Message/SCMsgGameStartNotEx.h"
#include "Libs/Protocol/Message/SCMsgLeaveRoomEx.h"
#include "Libs/Protocol/Message/SCMsgLevelUpNotEx.h"
#include "Libs/Protocol/Message/SCMsgMatchResultNotEx.h"
#include "Libs/Protocol/Message/SCMsgReadyNotEx.h"
#include "Libs/Protocol/Message/SCMsgUndoAffectElementsNotEx.h"
#include "Libs/Protocol/Message/SCMsgUpdateElementsNotEx.h"
#include "Libs/Protocol/Message/SCMsgUpdateUserDataNotEx.h"
#include "Libs/Protocol/Message/SCMsgUseSkillNotEx.h"
#include "Libs/Protocol/Message/SCMsgWaitMatchRspEx.h"
#include "Server/Game/Game.h"

namespace server {

using namespace Oro::DiraduvER::Protocol;
using Oro::Game::Protocol::SCMsgUpdateElementsNotEx;
using Oro::Game::Protocol::SCMsgUseSkillNotEx;
using Oro::Game::Protocol::SCMsgWaitMatchRspEx;

namespace {

constexpr int kNoEnergy = -3001;
constexpr int kStartedAlready = -13001;
constexpr const char* kRobotAuthId = "robot";
// An attack's packed word carries its count in bits 8-15.
constexpr int kAttackCountShift = 8;
// Applied after the shift, so it drops the higher bits: 0x00020500 shifted by 8 is 0x0205, and the
// mask leaves 5.
constexpr int kAttackCountMask = 0xFF;

}  // namespace

// Gives the other player only while a battle between two players is running and his connection is
// open. Null covers all the other cases (no room, not started, already ended, robot battle), so
// the relays below need no checks of their own.
Session* Rooms::opponentInBattle(Session& session) const {
  const auto& room = session.room;
  if (!room || !room->started || room->ended || room->kind == Room::Kind::Robot) return nullptr;
  Session* other = room->other(&session);
  return other != nullptr && other->connection->isOpen() ? other : nullptr;
}

void Rooms::routes(Router& router) {
  router.on<CSMsgWaitMatchReqEx, SCMsgWaitMatchRspEx>(
      [this](Session& session, const CSMsgWaitMatchReq&) {
        SCMsgWaitMatchRsp answer;
        answer.set_result(0);
        // The request is idempotent: a player already queued or seated stays where he is.
        if (session.room || session.queue != Session::Queue::None) {
          session.send<SCMsgWaitMatchRspEx>(answer);
          return;
        }
        // Upkeep runs on a copy that is never committed: the check sees the energy as it stands
        // now, and the stored player stays unchanged. The energy itself is spent when the battle
        // starts.
        Player checked = *session.player;
        game_.progress.upkeep(checked, game_.now());
        if (checked.power < 1) {
          answer.set_result(kNoEnergy);
          session.send<SCMsgWaitMatchRspEx>(answer);
          return;
        }
        session.robotPending = false;
        // The reply goes out before the search for a partner, so the client has its result before
        // any match-found message that open() sends.
        session.send<SCMsgWaitMatchRspEx>(answer);
        // Takes the longest-waiting session of a different account. Two sessions of one account
        // are never paired with each other here.
        const auto partner = std::find_if(queue_.begin(), queue_.end(), [&](Session* waiting) {
          return waiting->player && waiting->player->id != session.player->id;
        });
        if (partner == queue_.end()) {
          queue_.push_back(&session);
          session.queue = Session::Queue::Pvp;
          return;
        }
        // The pointer is copied out first because erasing invalidates the iterator. The partner
        // must be off the queue before the room opens, or a later request could seat him a second
        // time.
        Session* other = *partner;
        queue_.erase(partner);
        other->queue = Session::Queue::None;
        open(Room::Kind::Pvp, *other, session);
      },
      [](SCMsgWaitMatchRsp& answer, int code) { answer.set_result(code); });

  router.on<CSMsgCancelMatchReqEx, SCMsgCancelMatchRspEx>(
      [this](Session& session, const CSMsgCancelMatchReq&) {
        SCMsgCancelMatchRsp answer;
        answer.set_result(0);
        // This copy of the shared pointer keeps the room alive while dissolve() clears the
        // pointers that the sessions hold.
        const auto room = session.room;
        if (room && room->started && !room->ended) {
          answer.set_result(kStartedAlready);
        } else {
          // Erasing does nothing if the session is not queued, so a repeated cancel also ends with
          // result 0. A room that has been opened but not started is dissolved, which sends the
          // partner a leave message.
          std::erase(queue_, &session);
          session.queue = Session::Queue::None;
          if (room) dissolve(*room, &session);
          // The client gives up waiting for a player; a robot battle may follow.
          session.robotPending = true;
        }
        session.send<SCMsgCancelMatchRspEx>(answer);
      },
      [](SCMsgCancelMatchRsp& answer, int code) { answer.set_result(code); });

  router.on<CSMsgAskRobotInfoReqEx, SCMsgAskRobotInfoRspEx>(
      [this](Session& session, const CSMsgAskRobotInfoReq&) {
        const Player& player = *session.player;
        SCMsgAskRobotInfoRsp answer;
        TopListPlayerInfo* robot = answer.mutable_playerinfo();
        const auto& names = game_.data.robotNames();
        robot->set_name(names[game_.random.uniform(0, static_cast<int>(names.size()) - 1)]);
        // At level 1 a draw of -1 would give 0, and the lower bound lifts it back to 1.
        robot->set_level(static_cast<uint32_t>(std::max(1, player.level + game_.random.uniform(-1, 1))));
        int head = game_.random.uniform(1, 3);
        // A drawn head that is missing from the pet table is replaced by the player's own pet.
        if (!game_.tables.hasPet(head)) head = player.pet;
        robot->set_headid(head);
        robot->set_authid(kRobotAuthId);
        robot->set_fightstrength(player.fightStrength());
        // A score inside a robot range, so that the client finds a robot for it: the range of the player's
        // own score when there is one.
        double score = player.score;
        const auto& ranges = game_.tables.robotRanges();
        if (!ranges.empty()) {
          // Both bounds are inclusive. With ranges 0 to 100 and 101 to 200, a score of 150 draws
          // from the second; a score of 500 fits neither and draws from the first. With no ranges
          // at all, the player's own score is sent.
          const auto own =
              std::find_if(ranges.begin(), ranges.end(), [&](const GameTables::RobotRange& range) {
                return score >= range.scoreMin && score <= range.scoreMax;
              });
          const GameTables::RobotRange& range = own != ranges.end() ? *own : ranges.front();
          score = static_cast<double>(
              game_.random.uniform(static_cast<int>(range.scoreMin), static_cast<int>(range.scoreMax)));
        }
        robot->set_score(score);
        robot->set_continuewincount(0);
        session.send<SCMsgAskRobotInfoRspEx>(answer);
      },
      [](SCMsgAskRobotInfoRsp& answer, int) {
        TopListPlayerInfo* robot = answer.mutable_playerinfo();
        robot->set_name("");
        robot->set_level(1);
        robot->set_headid(1);
        robot->set_authid("");
        robot->set_fightstrength(0);
        robot->set_score(0);
      });

  router.on<CSMsgRobotPvpStartReqEx>([this](Session& session, const CSMsgRobotPvpStartReq&) {
    if (session.room || session.queue != Session::Queue::None) return;
    auto room = std::make_shared<Room>();
    room->kind = Room::Kind::Robot;
    // Seat 1 keeps no session in a robot room, which is why the loops over seats that also serve
    // such rooms test for null. The battle does not run yet: that takes the ready message.
    room->seats[0].session = &session;
    room->seats[0].sceneSeed = game_.random.battleSeed();
    for (int32_t& seed : room->seeds) seed = game_.random.battleSeed();
    session.room = room;
    session.robotPending = false;
  });

  router.on<CSMsgReadyReqEx>([this](Session& session, const CSMsgReadyReq&) { ready(session); });

  router.on<CSMsgGameOverLostReqEx>([this](Session& session, const CSMsgGameOverLostReq&) {
    const auto room = session.room;
    // The first report of a full board decides; a second one and any late move are ignored.
    if (!room || !room->started || room->ended || room->kind == Room::Kind::Robot) return;
    // The sender reports his own defeat, so his seat is passed as the loser.
    finish(*room, room->seatOf(&session));
  });

  router.on<CSMsgRobotPvpEndReqEx>([this](Session& session, const CSMsgRobotPvpEndReq& request) {
    const auto room = session.room;
    // Accepted once per battle: finishRobot() marks the room as ended and releases it, so a
    // repeated report stops here. Any nonzero iswin is a win.
    if (!room || room->kind != Room::Kind::Robot || !room->started || room->ended) return;
    finishRobot(session, request.iswin() != 0);
  });

  // What a battle's messages count for the tasks and the event: only while the sender's battle runs.
  const auto counted = [](Session& session) -> BattleCounts* {
    // A tower battle runs without a started room, so either condition is enough. Callers must test
    // the result, as null means that the message is not to be counted.
    const bool inBattle = (session.room && session.room->started && !session.room->ended) ||
                          (session.tower && !session.tower->answered);
    return inBattle ? &session.counts : nullptr;
  };
  // Moves of the board go to the opponent's mirror, in order; the sender gets nothing back.
  router.on<CSMsgAddElementReqEx>([this](Session& session, const CSMsgAddElementReq& move) {
    if (Session* other = opponentInBattle(session)) {
      SCMsgAddElementNot out;
      *out.mutable_element() = move.element();
      other->send<SCMsgAddElementNotEx>(out);
    }
  });
  router.on<CSMsgAddElementsReqEx>([this](Session& session, const CSMsgAddElementsReq& move) {
    if (Session* other = opponentInBattle(session)) {
      SCMsgAddElementsNot out;
      *out.mutable_elements() = move.elements();
      other->send<SCMsgAddElementsNotEx>(out);
    }
  });
  router.on<CSMsgDelElementsReqEx>([this, counted](Session& session, const CSMsgDelElementsReq& move) {
    // The fruits that the player's own clears took off: a matched group and what its blast or fever swept.
    const bool cleared = move.deltype() == DelElementOpType_DelElemOpType_DelOpType_NormalDelete ||
                         move.deltype() == DelElementOpType_DelElemOpType_DelOpType_SpecialFruitBomb;
    // Counting comes before the relay and does not depend on it: robot and tower battles have no
    // opponent to relay to, yet their fruits count. A clear of 4 positions adds 4.
    if (auto* counts = counted(session); counts && cleared) counts->fruits += move.position_size();
    if (Session* other = opponentInBattle(session)) {
      SCMsgDelElementsNot out;
      *out.mutable_position() = move.position();
      other->send<SCMsgDelElementsNotEx>(out);
    }
  });
  // Registers a relay that passes the request on under the notice's id without building the
  // notice. It therefore fits only pairs whose fields have the same numbers and types on the wire;
  // where they differ, copy the fields as the handlers above do. The count callback runs first,
  // with or without an opponent.
  const auto forward = [this]<typename From, typename To>(Router& table, auto count) {
    table.on<From>([this, count](Session& session, const typename From::Message& move) {
      count(session, move);
      if (Session* other = opponentInBattle(session))
        other->connection->sendRaw(To::kId, move.SerializeAsString());
    });
  };
  const auto nothing = [](Session&, const auto&) {};
  // The message types cannot be deduced from the arguments, so they are named explicitly, and that
  // needs the template operator() spelling.
  forward.template operator()<CSMsgUpdateElementsReqEx, SCMsgUpdateElementsNotEx>(router, nothing);
  forward.template operator()<CSMsgDoAffectElementsReqEx, SCMsgDoAffectElementsNotEx>(router, nothing);
  forward.template operator()<CSMsgUndoAffectElementsReqEx, SCMsgUndoAffectElementsNotEx>(router, nothing);
  forward.template operator()<CSMsgRiseSoilReqEx, SCMsgEnemySoilRiseNotEx>(router, nothing);
  forward.template operator()<CSMsgAttackReqEx, SCMsgAttackNotEx>(
      router, [counted](Session& session, const CSMsgAttackReq& attack) {
        // A group too weak to attack still reports, with a count of 0: that sent nothing.
        const int strength = (attack.attackparam() >> kAttackCountShift) & kAttackCountMask;
        // One attack message counts once, whatever its strength. A strength of 0 is left out of
        // the count but is still relayed.
        if (auto* counts = counted(session); counts && strength > 0) ++counts->attacks;
      });
  forward.template operator()<CSMsgUseSkillReqEx, SCMsgUseSkillNotEx>(
      router, [counted](Session& session, const CSMsgUseSkillReq&) {
        if (auto* counts = counted(session)) ++counts->skills;
      });
  // Reports that only count for the tasks and the event.
  router.on<CSMsgUseItemReqEx>([counted](Session& session, const CSMsgUseItemReq&) {
    if (auto* counts = counted(session)) ++counts->items;
  });
  router.on<CSMsgComboCountReqEx>([counted](Session& session, const CSMsgComboCountReq&) {
    if (auto* counts = counted(session)) ++counts->combos;
  });
  router.on<CSMsgFeverEndEx>([counted](Session& session, const CSMsgFeverEndReq&) {
    if (auto* counts = counted(session)) ++counts->fevers;
  });
  // A skill tile made on the board is no use of a skill: the use comes with the skill's own message.
  router.on<CSMsgCreateSkillReqEx>([](Session&, const CSMsgCreateSkillReq&) {});
}

// Seats both players and tells each about the other. The sessions hold the room through shared
// pointers and the room points back with plain ones, so there is no ownership cycle. Both sessions
// must have a player, and the battle starts only after both have reported ready.
std::shared_ptr<Room> Rooms::open(Room::Kind kind, Session& first, Session& second) {
  auto room = std::make_shared<Room>();
  room->kind = kind;
  room->seats[0].session = &first;
  room->seats[1].session = &second;
  for (auto& seat : room->seats) seat.sceneSeed = game_.random.battleSeed();
  // These seeds belong to the room and are the same for both players, whereas the scene seed above
  // is drawn for each seat.
  for (int32_t& seed : room->seeds) seed = game_.random.battleSeed();
  first.room = room;
  second.room = room;
  for (int seat = 0; seat < 2; ++seat) {
    Session& self = *room->seats[seat].session;
    // With two seats, 1 - seat is the other one: 0 gives 1 and 1 gives 0.
    const Player& other = *room->seats[1 - seat].session->player;
    SCMsgMatchResultNot found;
    // A head of 0 or less is sent as 1.
    found.set_headid(other.head > 0 ? other.head : 1);
    found.set_socialid(static_cast<uint64_t>(other.id));
    found.set_name(other.name);
    found.set_racelevel(other.raceLevel);
    found.set_score(other.score);
    found.set_rank(game_.players.rankOf(other, PlayerStore::Ranking::Strength));
    found.set_pvpcontinuewincount(other.streak);
    found.set_level(other.level);
    self.send<SCMsgMatchResultNotEx>(found);
  }
  return room;
}

void Rooms::ready(Session& session) {
  const auto room = session.room;
  // Once the room has started, another ready message is ignored, so the fee cannot be taken twice.
  if (!room || room->started) return;
  const int seat = room->seatOf(&session);
  if (room->kind == Room::Kind::Robot) {
    // A fresh starting board for the robot, which the client plays itself.
    SCMsgReadyNot robotReady;
    robotReady.set_enemyscenerandseed(game_.random.battleSeed());
    session.send<SCMsgReadyNotEx>(robotReady);
    start(*room);
    return;
  }
  // The flag belongs to the seat, so a repeated message from one player repeats the notice to the
  // other but cannot start the battle alone.
  room->seats[seat].ready = true;
  Session* other = room->seats[1 - seat].session;
  SCMsgReadyNot readyNotice;
  // The opponent gets this player's scene seed and carried skills, so his mirror is built from the
  // same seed as the real board.
  readyNotice.set_enemyscenerandseed(room->seats[seat].sceneSeed);
  for (int skill : session.player->carry) readyNotice.add_enemycarryskills(skill);
  other->send<SCMsgReadyNotEx>(readyNotice);
  if (room->seats[0].ready && room->seats[1].ready) start(*room);
}

// Charges the seated players, then marks the room as started, then sends the seeds. Moves are
// relayed and counted only for a started room, so none gets through before the fees are committed
// and the old counts cleared.
void Rooms::start(Room& room) {
  const int64_t now = game_.now();
  for (auto& seat : room.seats) {
    if (seat.session == nullptr) continue;
    // The fee is taken on a copy and stored by the commit. The joining test reads the race level
    // before the charge gets the same copy to change.
    Player next = *seat.session->player;
    // The run's first battle takes the fee: that is the player's joining of the ladder.
    const bool joinsLadder = room.kind == Room::Kind::Ladder && next.raceLevel == 0;
    if (room.kind == Room::Kind::Ladder)
      game_.ladder.charge(next);
    else
      game_.progress.spendEnergy(next, now);
    game_.commit(*seat.session, next);
    // Clearing comes before the joining mark, which it would otherwise wipe, and keeps reports
    // from an earlier battle out of this one.
    seat.session->counts = {};
    if (joinsLadder) seat.session->counts.ladderJoins = 1;
  }
  room.started = true;
  for (auto& seat : room.seats) {
    if (seat.session == nullptr) continue;
    SCMsgGameStartNot start;
    // Each board starts from the seed that its opponent's mirror was given in 1007.
    start.set_selfscenerandseed(seat.sceneSeed);
    // Both clients receive the same six seeds in the same fields. Changing an index for one field
    // changes what both boards draw from.
    start.set_fruitrandseed(room.seeds[0]);
    start.set_skillrandseed(room.seeds[1]);
    start.set_createsoilrandseed(room.seeds[2]);
    start.set_createsoilfruitrandseed(room.seeds[3]);
    start.set_attackposrandseed(room.seeds[4]);
    start.set_skillattackrandseed(room.seeds[5]);
    seat.session->send<SCMsgGameStartNotEx>(start);
  }
}

// Applies one player's result to a copy and commits it once, at the end. It sends no verdict; the
// outcome carries the rewards, changed tasks and level-up for the caller to send. Rewards passed
// in as extra come first in the list, followed by the battle's experience and gold.
Rooms::Outcome Rooms::record(Session& session, const char* mode, Tally tally, bool won,
                             std::vector<Reward> extra) {
  Outcome outcome;
  Player next = *session.player;
  const ServerData::BattleRewards given = game_.data.battle(mode, won);
  outcome.rewards = std::move(extra);
  if (given.exp > 0) outcome.rewards.push_back({Progress::kRewardExp, given.exp, 1});
  if (given.gold > 0) outcome.rewards.push_back({Progress::kRewardMoney, Progress::kGold, given.gold});
  game_.progress.credit(next, outcome.rewards);
  // The score never drops below 0: 10 with a change of -15 becomes 0, not -5.
  next.score = std::max(0.0, next.score + given.score);
  // A loss sets the streak to -1 whatever its length; ladder battles leave it untouched.
  if (tally != Tally::LadderWins) next.streak = won ? next.streak + 1 : -1;
  outcome.changedTasks = game_.progress.recordBattle(next, tally, won, session.counts, game_.now());
  // The counts have just been used for the tasks, and clearing them keeps them from being credited
  // again.
  session.counts = {};
  // The level-up has to follow the credit, which may have added experience. Tasks reached are
  // looked up after that, on the updated player, and merged with those that the battle itself
  // changed.
  outcome.levelUp = game_.progress.levelUp(next);
  mergeTasks(outcome.changedTasks, game_.progress.reached(next));
  game_.commit(session, next);
  return outcome;
}

// Call this after record(), since it reads the score and places from the committed player, and
// after the verdict has been sent. The opponent is null for a robot battle, which skips the enemy
// card and rank.
void Rooms::sendAftermath(Session& session, const Outcome& outcome, Session* opponent) {
  SCMsgUpdateUserDataNot score;
  score.set_score(session.player->score);
  session.send<SCMsgUpdateUserDataNotEx>(score);
  game_.ranks.push(session);
  if (opponent != nullptr && opponent->player) {
    const Player& other = *opponent->player;
    SCMsgEnemyInfoNot card;
    card.set_score(other.score);
    card.set_level(static_cast<uint32_t>(other.level));
    card.set_continuewincount(other.streak);
    session.send<SCMsgEnemyInfoNotEx>(card);
    SCMsgEnemyRankNot rank;
    rank.set_rank(game_.players.rankOf(other, PlayerStore::Ranking::Strength));
    session.send<SCMsgEnemyRankNotEx>(rank);
  }
  game_.tasks.pushUpdates(session, outcome.changedTasks);
  // After the verdict: earlier, the popup would cover the board and the battle's experience count twice.
  if (outcome.levelUp) session.send<SCMsgLevelUpNotEx>(*outcome.levelUp);
}

void Rooms::finish(Room& room, int loser) {
  // Ended is set before anything else, so a second loss report or a departure cannot pay the
  // rewards again. A negative seat is refused because it would index the seats below.
  if (room.ended || loser < 0) return;
  room.ended = true;
  if (room.kind == Room::Kind::Ladder) {
    // The ladder expects the winner, so the seat is flipped: loser 0 means winner 1.
    game_.ladder.finish(room, 1 - loser);
  } else {
    // Two passes are needed: the aftermath shows each player his opponent's new score, streak and
    // rank, so both results must be committed before the first message goes out. In a single loop,
    // seat 0 would see seat 1 as he was before the battle.
    std::array<Outcome, 2> outcomes;
    for (int seat = 0; seat < 2; ++seat) {
      outcomes[seat] = record(*room.seats[seat].session, "pvp", Tally::PvpWins, seat != loser, {});
    }
    for (int seat = 0; seat < 2; ++seat) {
      Session& self = *room.seats[seat].session;
      SCMsgGameEndNot verdict;
      verdict.set_iswinner(seat != loser ? 1 : 0);
      addRewards(verdict.mutable_rewards(), outcomes[seat].rewards);
      self.send<SCMsgGameEndNotEx>(verdict);
      sendAftermath(self, outcomes[seat], room.seats[1 - seat].session);
    }
    // The opponent-found flag outlives the battle: this sends both back to match-making from scratch.
    for (auto& seat : room.seats) sendLeftRoom(*seat.session);
  }
  // Clearing these pointers can drop the last references held by the sessions, so the caller must
  // keep its own shared pointer to the room for the length of this call.
  for (auto& seat : room.seats) {
    if (seat.session != nullptr) seat.session->room.reset();
  }
}

void Rooms::finishRobot(Session& session, bool won) {
  // The local copy keeps the room alive to the end. Callers have already checked that this is a
  // running robot battle.
  const auto room = session.room;
  room->ended = true;
  const Outcome outcome = record(session, "robot", Tally::RobotWins, won, {});
  SCMsgGameEndNot verdict;
  verdict.set_iswinner(won ? 1 : 0);
  addRewards(verdict.mutable_rewards(), outcome.rewards);
  session.send<SCMsgGameEndNotEx>(verdict);
  sendAftermath(session, outcome, nullptr);
  session.room.reset();
}

void Rooms::sendLeftRoom(Session& session) { session.send<SCMsgLeaveRoomEx>(SCMsgLeaveRoomNot()); }

// Ends a room that has not started, so nothing is charged or recorded. The session that leaves
// gets no leave message, and the other one does. As in finish(), the caller has to hold the room.
void Rooms::dissolve(Room& room, Session* leaving) {
  for (auto& seat : room.seats) {
    if (seat.session == nullptr) continue;
    // The partner is not queued again: his client asks for a new match itself.
    if (seat.session != leaving && room.kind != Room::Kind::Robot) sendLeftRoom(*seat.session);
    seat.session->room.reset();
  }
}

// Takes a session out of all match-making and settles its battle. The queue entries go first
// because they are plain pointers that would otherwise outlive the session.
void Rooms::leave(Session& session) {
  std::erase(queue_, &session);
  game_.ladder.leaveQueue(session);
  session.queue = Session::Queue::None;
  const auto room = session.room;
  if (!room || !session.player) return;
  if (!room->started) {
    dissolve(*room, &session);
  } else if (!room->ended && room->kind == Room::Kind::Robot) {
    // Leaving a running robot battle is recorded as a loss, rewards and tasks included.
    finishRobot(session, false);
  } else if (!room->ended) {
    // The one who leaves is the loser, and his opponent gets the win through the same path as
    // after a loss report.
    finish(*room, room->seatOf(&session));
  }
}

}  // namespace server
