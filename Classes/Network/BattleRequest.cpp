/*
 * Sends the requests of a player or robot battle and turns the server's replies into battle state,
 * random seeds and posted messages. A battle normally runs through the handlers in one order: the
 * match reply stores the opponent, the ready message seeds his board and fills his skills, the
 * start message brings the fruit kinds and the remaining seeds, and the end message posts the
 * result and updates the streak. Handlers that refine the opponent depend on the record stored at
 * the match and leave things alone without one. State is written before the matching post, except
 * at the battle's end, where the order is reversed on purpose.
 */
#include "Classes/Network/BattleRequest.h"

#include <cstdint>
#include <vector>

#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Modles/UserProperty.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Network/RequestSupport.h"
#include "Classes/Systems/RandomSystem.h"
#include "Engine/Core/Log.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/CSMsgAskRobotInfoReqEx.h"
#include "Libs/Protocol/Message/CSMsgCancelMatchReqEx.h"
#include "Libs/Protocol/Message/CSMsgCancelRaceMatchReqEx.h"
#include "Libs/Protocol/Message/CSMsgGameOverLostReqEx.h"
#include "Libs/Protocol/Message/CSMsgReadyReqEx.h"
#include "Libs/Protocol/Message/CSMsgRobotPvpEndReqEx.h"
#include "Libs/Protocol/Message/CSMsgRobotPvpStartReqEx.h"
#include "Libs/Protocol/Message/CSMsgWaitMatchReqEx.h"
#include "Libs/Protocol/Message/CSMsgWaitRaceMatchReqEx.h"
#include "Libs/Protocol/Message/SCMsgAddElementNotEx.h"
#include "Libs/Protocol/Message/SCMsgAddElementsNotEx.h"
#include "Libs/Protocol/Message/SCMsgAskRobotInfoRspEx.h"
#include "Libs/Protocol/Message/SCMsgAttackNotEx.h"
#include "Libs/Protocol/Message/SCMsgCancelMatchRspEx.h"
#include "Libs/Protocol/Message/SCMsgClearFruitNotEx.h"
#include "Libs/Protocol/Message/SCMsgDelElementsNotEx.h"
#include "Libs/Protocol/Message/SCMsgDoAffectElementsNotEx.h"
#include "Libs/Protocol/Message/SCMsgEnemyInfoNotEx.h"
#include "Libs/Protocol/Message/SCMsgEnemyRankNotEx.h"
#include "Libs/Protocol/Message/SCMsgEnemySoilRiseNotEx.h"
#include "Libs/Protocol/Message/SCMsgGameEndNotEx.h"
#include "Libs/Protocol/Message/SCMsgGameStartNotEx.h"
#include "Libs/Protocol/Message/SCMsgLeaveRoomEx.h"
#include "Libs/Protocol/Message/SCMsgMatchResultNotEx.h"
#include "Libs/Protocol/Message/SCMsgNewElemNotEx.h"
#include "Libs/Protocol/Message/SCMsgPutFruitNotEx.h"
#include "Libs/Protocol/Message/SCMsgPveGameEndRspEx.h"
#include "Libs/Protocol/Message/SCMsgRaceGameEndNotEx.h"
#include "Libs/Protocol/Message/SCMsgReadyNotEx.h"
#include "Libs/Protocol/Message/SCMsgUndoAffectElementsNotEx.h"
#include "Libs/Protocol/Message/SCMsgUpdateElementsNotEx.h"
#include "Libs/Protocol/Message/SCMsgUpdateFruitNotEx.h"
#include "Libs/Protocol/Message/SCMsgUseSkillNotEx.h"

namespace kz {

namespace {

using namespace request;
namespace game = Oro::Game::Protocol;
using game::IProtoMessage;

// The opponent left and another may come: no message of the protocol has this id, so its handler never runs.
constexpr int kMatchAgainId = 1059;

// In the order of registration; for one id the last registered runs first.
const request::Registration kRegistrations[] = {
    {proto::SCMsgMatchResultNotEx::kId, &BattleRequest::onBattleMatchSuccess},
    {proto::SCMsgEnemyInfoNotEx::kId, &BattleRequest::changeRivalPlayerMessage},
    {proto::SCMsgEnemyRankNotEx::kId, &BattleRequest::changeRivalPlayerRankMessage},
    {proto::SCMsgLeaveRoomEx::kId, &BattleRequest::onLeaveRoom},
    {kMatchAgainId, &BattleRequest::onBattleMatchAgain},
    {proto::SCMsgCancelMatchRspEx::kId, &BattleRequest::onCancelMatch},
    {proto::SCMsgReadyNotEx::kId, &BattleRequest::onBattleReady},
    {proto::SCMsgGameStartNotEx::kId, &BattleRequest::onBattleStart},
    {proto::SCMsgGameEndNotEx::kId, &BattleRequest::onBattleEnd},
    {proto::SCMsgPutFruitNotEx::kId, &BattleRequest::onOppAddFruit},
    {proto::SCMsgClearFruitNotEx::kId, &BattleRequest::onOppRemoveFruit},
    {proto::SCMsgAttackNotEx::kId, &BattleRequest::onBattleAttack},
    {game::SCMsgUseSkillNotEx::kId, &BattleRequest::onBattleSkillAttack},
    {game::SCMsgUpdateFruitNotEx::kId, &BattleRequest::onOppUpdateFruit},
    {proto::SCMsgNewElemNotEx::kId, &BattleRequest::onOppCreareSpecialEntity},
    {proto::SCMsgAddElementNotEx::kId, &BattleRequest::onOppAddEntity},
    {proto::SCMsgAddElementsNotEx::kId, &BattleRequest::onOppAddEntities},
    {proto::SCMsgDelElementsNotEx::kId, &BattleRequest::onOppRemoveEntities},
    {game::SCMsgUpdateElementsNotEx::kId, &BattleRequest::onOppUpdateEntitiesPosition},
    {proto::SCMsgDoAffectElementsNotEx::kId, &BattleRequest::onOppPackEntities},
    {proto::SCMsgUndoAffectElementsNotEx::kId, &BattleRequest::onOppUnPackEntities},
    {proto::SCMsgEnemySoilRiseNotEx::kId, &BattleRequest::onOppUpSoil},
    {proto::SCMsgRaceGameEndNotEx::kId, &BattleRequest::onRaceBattleEnd},
    {proto::SCMsgPveGameEndRspEx::kId, &BattleRequest::onPveBattleEnd},
    {proto::SCMsgAskRobotInfoRspEx::kId, &BattleRequest::onAskPvpRobotInfo},
};

// Seeds a generator of the main random system and sets one of its stored seeds to the same value.
void seedBattle(int32_t seed, int generator, int storedSeed) {
  // The message carries signed seeds and the generators take unsigned ones; the cast keeps all 32
  // bits, so -1 becomes 4294967295. Both indexes are used unchecked, so callers must pass valid
  // positions.
  RandomSystem* random = RandomSystem::sharedRandomSystem();
  random->randoms[generator]->initSeed(static_cast<uint32_t>(seed));
  random->seeds[storedSeed] = static_cast<uint32_t>(seed);
}

// Where each seed of the start message goes.
struct StartSeed {
  // A pointer to the message's getter, which lets one loop read every seed without naming the
  // fields again.
  int32_t (proto::SCMsgGameStartNot::*field)() const;
  int generator;
  int storedSeed;
};
// The generator and the stored seed are separate numberings, so the two columns rarely agree:
// fruitrandseed feeds generator 0 but is stored as seed 2. Together with the opponent's pair
// below, the table covers generators 0 to 7 and stored seeds 0 to 7 exactly once. A changed row
// must keep that, or one seed overwrites another.
constexpr StartSeed kStartSeeds[] = {
    {&proto::SCMsgGameStartNot::selfscenerandseed, 5, 0},
    {&proto::SCMsgGameStartNot::fruitrandseed, 0, 2},
    {&proto::SCMsgGameStartNot::skillrandseed, 3, 5},
    {&proto::SCMsgGameStartNot::createsoilrandseed, 1, 3},
    {&proto::SCMsgGameStartNot::createsoilfruitrandseed, 2, 4},
    {&proto::SCMsgGameStartNot::attackposrandseed, 7, 7},
    {&proto::SCMsgGameStartNot::skillattackrandseed, 4, 6},
};
// The opponent's starting board.
constexpr int kEnemySceneGenerator = 6;
// The one pair not in the table, because its seed comes earlier, with the ready message.
constexpr int kEnemySceneStoredSeed = 1;

// The fruit kinds of the battle: every element gives four bytes, lowest first, the top one signed. The first
// value is the number of kinds, the next ones their ids.
std::vector<int> fruitStowage(const proto::SCMsgGameStartNot& start) {
  // For example, the single element 0x03020103 gives 3, 1, 2, 3: three kinds with the ids 1, 2 and
  // 3. The list length is always a multiple of four, so it may end in bytes that the count does
  // not cover.
  std::vector<int> values;
  values.reserve(static_cast<size_t>(start.fruitstowage_size()) * 4);
  for (const int32_t element : start.fruitstowage()) {
    // Shifting the unsigned copy brings in zeros from the left, whatever the sign of the element.
    const auto bits = static_cast<uint32_t>(element);
    values.push_back(static_cast<int>(bits & 0xFF));
    values.push_back(static_cast<int>((bits >> 8) & 0xFF));
    values.push_back(static_cast<int>((bits >> 16) & 0xFF));
    // Unlike the three bytes before it, which give 0 to 255, this one gives -128 to 127: a top
    // byte of 0xFF becomes -1.
    values.push_back(static_cast<int8_t>(bits >> 24));
  }
  return values;
}

}  // namespace

BattleRequest* BattleRequest::getInstance() { return getRequest<BattleRequest>(); }

void BattleRequest::registerMessage() {
  request::registerAll(KZNetwork::sharedKZNetwork(), this, kRegistrations);
}

// These requests have empty bodies and return at once; send does nothing while no client is set.
// Any outcome arrives later through the registered handlers.
void BattleRequest::sendMatchPlayer() { send<proto::CSMsgWaitMatchReqEx>({}); }
void BattleRequest::sendMatchPlayerCancel() { send<proto::CSMsgCancelMatchReqEx>({}); }
void BattleRequest::sendLadderRaceMatchPlayer() { send<proto::CSMsgWaitRaceMatchReqEx>({}); }
void BattleRequest::sendLadderRaceMatchPlayerCancel() { send<proto::CSMsgCancelRaceMatchReqEx>({}); }
void BattleRequest::sendBattlePrepare() { send<proto::CSMsgReadyReqEx>({}); }
void BattleRequest::sendGameEnd() { send<proto::CSMsgGameOverLostReqEx>({}); }
void BattleRequest::sendGetPvpRobotInfo() { send<proto::CSMsgAskRobotInfoReqEx>({}); }
void BattleRequest::sendPvpRobotStart() { send<proto::CSMsgRobotPvpStartReqEx>({}); }

void BattleRequest::sendPvpRobotEnd(bool won) {
  proto::CSMsgRobotPvpEndReq body;
  body.set_iswin(won ? 1 : 0);
  send<proto::CSMsgRobotPvpEndReqEx>(body);
}

// Builds a new record instead of refilling the old one, so nothing of an earlier opponent
// survives. His skillIds stay empty until onBattleReady.
void BattleRequest::onBattleMatchSuccess(IProtoMessage* message) {
  const auto& match = bodyOf<proto::SCMsgMatchResultNot>(message);
  auto& battle = modle<BattleModle>();
  battle.opponentMatched = true;
  battle.opponentName = match.name();

  auto opponent = engine::Ref<UserProperty>::adopt(new UserProperty());
  // Only the low half of the 64-bit id is kept: 4294967301 becomes 5. The full id cannot be
  // recovered from playerId.
  opponent->playerId = request::low32(match.socialid());
  opponent->name = match.name();
  opponent->headId = match.headid();
  opponent->level = match.level();
  opponent->score = request::truncated(match.score());
  // Both ranks start equal, so no rank movement shows until changeRivalPlayerRankMessage brings a
  // new one.
  opponent->rank = opponent->previousRank = request::rankFromServer(match.rank());
  opponent->raceLevel = match.racelevel();
  opponent->winStreak = request::winStreak(match.pvpcontinuewincount());
  opponent->petId = match.headid();
  battle.opponent = opponent;

  // Posted last, so that listeners find the flag, the name and the complete record in place.
  post(kMsgMatchFound);
}

// Changes the stored record in place and posts nothing. The rank is not touched here; it has its
// own message.
void BattleRequest::changeRivalPlayerMessage(IProtoMessage* message) {
  const auto& info = bodyOf<proto::SCMsgEnemyInfoNot>(message);
  UserProperty* opponent = modle<BattleModle>().opponent.get();
  // Sent only after a match; without an opponent record (a reset, a robot battle) there is nothing to change.
  if (!opponent) return;
  opponent->level = static_cast<int>(info.level());
  opponent->winStreak = request::winStreak(info.continuewincount());
  opponent->score = request::truncated(info.score());
}

void BattleRequest::changeRivalPlayerRankMessage(IProtoMessage* message) {
  const auto& rank = bodyOf<proto::SCMsgEnemyRankNot>(message);
  UserProperty* opponent = modle<BattleModle>().opponent.get();
  if (!opponent) return;
  // The old rank must be saved before the next line overwrites it: an opponent going from 120 to
  // 95 ends with previousRank 120 and rank 95.
  opponent->previousRank = opponent->rank;
  opponent->rank = request::rankFromServer(rank.rank());
}

// Only the flag is cleared. The opponent's record and name stay readable until the next match
// replaces them.
void BattleRequest::onLeaveRoom(IProtoMessage*) {
  modle<BattleModle>().opponentMatched = false;
  post(kMsgMatchAgain);
}

void BattleRequest::onBattleMatchAgain(IProtoMessage* message) { onLeaveRoom(message); }

// The post follows for every result, not just success, so a listener must read "result" from the
// payload to tell them apart.
void BattleRequest::onCancelMatch(IProtoMessage* message) {
  const int result = bodyOf<proto::SCMsgCancelMatchRsp>(message).result();
  KZNetwork::checkResponseResultWarning(result);
  post(kMsgMatchCancelled, nullptr, request::payload({{"result", request::boxed(result)}}));
}

void BattleRequest::onBattleReady(IProtoMessage* message) {
  const auto& ready = bodyOf<proto::SCMsgReadyNot>(message);
  auto& battle = modle<BattleModle>();
  // The seed is set even without an opponent record, and before the post, so a listener that
  // builds his board draws from the seeded generator.
  seedBattle(ready.enemyscenerandseed(), kEnemySceneGenerator, kEnemySceneStoredSeed);
  if (UserProperty* opponent = battle.opponent.get()) {
    // Replaces the whole list, so a repeated ready message does not add the skills twice.
    opponent->skillIds.assign(ready.enemycarryskills().begin(), ready.enemycarryskills().end());
  }
  battle.battleReady = true;
  post(kMsgBattleReady);
}

void BattleRequest::onBattleStart(IProtoMessage* message) {
  const auto& start = bodyOf<proto::SCMsgGameStartNot>(message);
  engine::log("onBattleStart");
  engine::log("seed:%u,%u,%u,%u", static_cast<unsigned>(start.selfscenerandseed()),
              static_cast<unsigned>(start.fruitrandseed()), static_cast<unsigned>(start.createsoilrandseed()),
              static_cast<unsigned>(start.createsoilfruitrandseed()));

  // The list is empty when the message has no stowage, and front() below needs at least one value.
  if (start.fruitstowage_size() > 0) {
    const std::vector<int> values = fruitStowage(start);
    // A count that the bytes cannot hold, or none, would leave the board with padding for fruits or none.
    const int kinds = values.front();
    // The count itself takes one value, hence the strict comparison: one element gives four values
    // and can hold at most three kinds, so 3 passes and 4 is refused. Testing for at least 1 first
    // also keeps a count of zero out.
    if (kinds >= 1 && static_cast<size_t>(kinds) < values.size()) {
      // The whole list is passed on, count and padding included, because the receiver expects the
      // count as element 0.
      modle<UserModle>().changeGameFruitByServer(values);
    } else {
      engine::log("onBattleStart: %d fruit kinds in %zu bytes, the board keeps its own", kinds,
                  values.size() - 1);
    }
  }

  // All seeds must be set before the start is posted; a draw made earlier would come from the
  // generators' previous state and the boards would no longer follow the server's seeds.
  for (const auto& seed : kStartSeeds) seedBattle((start.*seed.field)(), seed.generator, seed.storedSeed);
  // Uses up the flag set by onBattleReady, so the next battle has to wait for its own ready
  // message.
  modle<BattleModle>().battleReady = false;
  post(kMsgBattleStart);
}

void BattleRequest::onBattleEnd(IProtoMessage* message) {
  const auto& end = bodyOf<proto::SCMsgGameEndNot>(message);
  engine::log("onBattleEnd");
  // Any nonzero value counts as a win.
  const bool won = end.iswinner() != 0;
  post(kMsgBattleEnd, nullptr, battleResult(won, KZNetwork::getRewards(end.rewards())));
  // After the post: the win dialog reads the streak as it was and shows it one higher.
  auto& user = modle<UserModle>();
  user.levelUpState = 1;
  // A win takes a streak of 3 to 4; a loss sets -1, not 0, whatever the streak was.
  user.pvpWinStreak = won ? user.pvpWinStreak + 1 : -1;
}

// Listeners look the result up by these two key strings, so a renamed key must change there too.
engine::Dictionary* BattleRequest::battleResult(bool won, engine::Array* rewards) {
  return request::payload({{"IsWinner", request::boxedBool(won)}, {"Rewards", rewards}});
}

// Fills the robot's own record and leaves the matched opponent alone, so the opponent handlers
// above never alter it. Nothing is posted, and fields not set here, such as playerId and
// raceLevel, keep their 0.
void BattleRequest::onAskPvpRobotInfo(IProtoMessage* message) {
  const auto& info = bodyOf<proto::SCMsgAskRobotInfoRsp>(message).playerinfo();
  auto robot = engine::Ref<UserProperty>::adopt(new UserProperty());
  robot->name = info.name();
  robot->headId = info.headid();
  robot->level = static_cast<int>(info.level());
  robot->score = request::truncated(info.score());
  robot->rank = robot->previousRank = request::rankFromServer(info.rank());
  // The streak is optional in this reply; when it is absent, winStreak keeps its initial 0.
  if (info.has_continuewincount()) robot->winStreak = request::winStreak(info.continuewincount());
  robot->petId = info.headid();
  modle<BattleModle>().robot = robot;
}

}  // namespace kz
