/*
 * Runs single-player tower floors from start to end. A start checks access, takes the price and
 * records the floor in the session together with any refusal; nothing is sent at that point, and
 * the refusal reaches the client with the end answer. A report from the client, a new start or
 * leaving all close a floor through the same function, which pays the rewards and moves the climb.
 * The `answered` flag makes sure that a floor is settled once.
 */
#include "Server/Domains/Tower.h"

#include <algorithm>

#include "Libs/Protocol/Message/CSMsgPveGameEndReqEx.h"
#include "Libs/Protocol/Message/CSMsgPveGameStartReqEx.h"
#include "Libs/Protocol/Message/SCMsgLevelUpNotEx.h"
#include "Libs/Protocol/Message/SCMsgPveGameEndRspEx.h"
#include "Server/Game/Game.h"

namespace server {

using namespace Oro::DiraduvER::Protocol;

namespace {
constexpr int kFloorLocked = -7001;
constexpr int kNoMoney = -7003;
constexpr int kLevelTooLow = -7005;
constexpr int kUnknownError = -1;
}  // namespace

void Tower::routes(Router& router) {
  router.on<CSMsgPveGameStartReqEx>([this](Session& session, const CSMsgPveGameStartReq& request) {
    // An unfinished floor is settled as lost first. This must come before the player is copied
    // below, because settling commits changes of its own, such as ending the free continuation.
    if (session.tower && !session.tower->answered) finish(session, false);
    const int floor = request.floor();
    const GameTables::Tower* row = game_.tables.tower(floor);
    Player next = *session.player;
    game_.progress.upkeep(next, game_.now());
    int refusal = 0;
    if (row == nullptr || floor > next.pveUnlock)
      refusal = kFloorLocked;
    else if (next.level < row->levelLimit)
      refusal = kLevelTooLow;
    else if (floor == next.pveContinue) {
      // The floor a win has led to is played for nothing.
    } else if (next.pveFree > 0) {
      game_.progress.spendFreeTowerGame(next, game_.now());
    } else if (next.crystal >= game_.tables.pve().payMoney) {
      next.crystal -= game_.tables.pve().payMoney;
      ++next.pvePaid;
    } else {
      refusal = kNoMoney;
    }
    if (refusal == 0) {
      next.pveLast = floor;
      if (!game_.commit(session, next)) refusal = kUnknownError;
    }
    // Recorded even when refused, so that the end report finds a game and can return the refusal
    // code.
    session.tower = Session::TowerGame{floor, refusal, false};
    // The battle counts start from zero, so nothing from an earlier battle is credited to this
    // floor.
    session.counts = {};
  });
  router.on<CSMsgPveGameEndReqEx>([this](Session& session, const CSMsgPveGameEndReq& request) {
    // Both boards may report the end; only the first report of a floor is answered.
    if (!session.tower || session.tower->answered) return;
    finish(session, request.iswin() != 0);
  });
}

// Leaving in the middle of a floor counts as a loss; without a player or an open floor nothing
// happens.
void Tower::leave(Session& session) {
  if (session.player && session.tower && !session.tower->answered) finish(session, false);
}

void Tower::finish(Session& session, bool won) {
  Session::TowerGame& game = *session.tower;
  // Set before any exit, so a second report is ignored whether this one ends in a refusal, an
  // error or rewards.
  game.answered = true;
  SCMsgPveGameEndRsp answer;
  answer.set_iswin(won ? 1 : 0);
  answer.set_ret(game.refusal);
  // A floor that was refused at its start pays nothing and records no battle, even if the client
  // reports a win.
  if (game.refusal != 0) {
    session.send<SCMsgPveGameEndRspEx>(answer);
    return;
  }
  const GameTables::Tower* row = game_.tables.tower(game.floor);
  Player next = *session.player;
  std::vector<Reward> rewards;
  if (won && row != nullptr) {
    if (row->rewardExp > 0) rewards.push_back({Progress::kRewardExp, row->rewardExp, 1});
    if (row->rewardGold > 0) rewards.push_back({Progress::kRewardMoney, Progress::kGold, row->rewardGold});
    // Takes the first positive book id of the row; the others are passed over, and at most one
    // book is given.
    const auto book = std::find_if(row->books.begin(), row->books.end(), [](int id) { return id > 0; });
    if (book != row->books.end()) rewards.push_back({Progress::kRewardBook, *book, 1});
    // The skill is given only for clearing a floor above the highest one cleared so far, and only
    // if the player does not hold it yet.
    if (game.floor > next.pveCleared) {
      next.pveCleared = game.floor;
      const bool learned =
          std::find(next.skills.begin(), next.skills.end(), row->firstSkill) != next.skills.end();
      if (row->firstSkill > 0 && !learned) rewards.push_back({Progress::kRewardSkill, row->firstSkill, 1});
    }
    // The climb, as the client moves it: the highest floor won opens the next; a win below it moves on.
    if (next.pveUnlock == game.floor && game_.tables.tower(game.floor + 1) != nullptr) ++next.pveUnlock;
    // With floors up to 5 open, winning floor 5 opens 6 and makes it the free continuation;
    // winning floor 3 makes it 4. On the last floor nothing opens and the continuation is not
    // moved.
    if (next.pveUnlock >= game.floor + 1) next.pveContinue = game.floor + 1;
  } else if (!won) {
    // A loss ends the free run, so the next floor costs a free game or crystals again.
    next.pveContinue = 0;
  }
  game_.progress.credit(next, rewards);
  std::vector<int> changed =
      game_.progress.recordBattle(next, Tally::TowerWins, won, session.counts, game_.now());
  session.counts = {};
  const auto levelUp = game_.progress.levelUp(next);
  // Milestones are checked after the level-up and merged with the tasks the battle advanced, so
  // one update covers both.
  mergeTasks(changed, game_.progress.reached(next));
  // If the commit fails, the answer goes out with the error and without rewards, since none were
  // stored.
  if (!game_.commit(session, next)) {
    answer.set_ret(kUnknownError);
    session.send<SCMsgPveGameEndRspEx>(answer);
    return;
  }
  addRewards(answer.mutable_rewards(), rewards);
  session.send<SCMsgPveGameEndRspEx>(answer);
  game_.tasks.pushUpdates(session, changed);
  if (levelUp) session.send<SCMsgLevelUpNotEx>(*levelUp);
}

}  // namespace server
