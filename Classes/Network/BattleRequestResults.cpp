// The tower's start and end requests and the results of tower and ladder battles: the tower result moves the
// player up the floors and unlocks the next one, the ladder result records how far the player got in the
// bracket; both are announced as kMsgBattleEnd, on which the boards and the end dialogs wait.

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "Classes/Modles/PveModle.h"
#include "Classes/Modles/RaceModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/BattleRequest.h"
#include "Classes/Network/CCLongInteger.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Network/RequestSupport.h"
#include "Classes/SDKMessage.h"
#include "Engine/Core/Log.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/CSMsgPveGameEndReqEx.h"
#include "Libs/Protocol/Message/CSMsgPveGameStartReqEx.h"
#include "Libs/Protocol/Message/SCMsgPveGameEndRspEx.h"
#include "Libs/Protocol/Message/SCMsgRaceGameEndNotEx.h"

namespace kz {

namespace {

using namespace request;

// An analytics event whose values are all texts.
void statistics(const char* event, std::initializer_list<std::pair<const char*, std::string>> values) {
  auto* data = engine::Dictionary::create();
  for (const auto& [key, text] : values) data->setObject(engine::String::create(text), key);
  SDKMessage::getInstance()->StatisticsMessage(event, data);
}

void towerPass(int floor, bool won, const std::string& uid) {
  statistics("towerpass", {{"floor", std::to_string(floor)}, {"result", won ? "1" : "0"}, {"uid", uid}});
}

}  // namespace

void BattleRequest::sendPlayPveStart(int floor) {
  proto::CSMsgPveGameStartReq body;
  body.set_floor(floor);
  send<proto::CSMsgPveGameStartReqEx>(body);
}

void BattleRequest::sendPveBattleEnd(bool won) {
  proto::CSMsgPveGameEndReq body;
  body.set_iswin(won ? 1 : 0);
  send<proto::CSMsgPveGameEndReqEx>(body);
}

void BattleRequest::onPveBattleEnd(IProtoMessage* message) {
  const auto& end = bodyOf<proto::SCMsgPveGameEndRsp>(message);
  auto& user = modle<UserModle>();
  const int floor = user.currentFloor;
  user.lastPlayedFloor = floor;
  if (!user.isPvpEnable()) statistics("finishgame", {{"floor", std::to_string(floor)}, {"uid", user.name}});

  if (!KZNetwork::checkResponseResultError(end.ret())) {
    towerPass(floor, false, user.name);
    return;
  }
  const bool won = end.iswin() != 0;
  towerPass(floor, won, user.name);
  if (won) {
    int unlocked = user.unlockedFloor;
    if (unlocked == user.currentFloor) {
      if (modle<PveModle>().isUnlockable(unlocked + 1)) {
        ++unlocked;
        user.unlockedFloor = unlocked;
        modle<PveModle>().newlyUnlockedFloor = unlocked;
      }
      user.checkUnlockGameModeByUnlockFloor(unlocked);
    }
    // On the last floor nothing is unlocked and the player stays where he is.
    if (unlocked >= user.currentFloor + 1) user.currentFloor = user.continueFloor = user.currentFloor + 1;
  } else {
    user.continueFloor = 0;
  }

  post(kMsgBattleEnd, nullptr, battleResult(won, KZNetwork::getRewards(end.rewards())));
  user.levelUpState = 1;
}

void BattleRequest::onRaceBattleEnd(IProtoMessage* message) {
  const auto& end = bodyOf<proto::SCMsgRaceGameEndNot>(message);
  const bool won = end.iswinner() != 0;

  auto* results = engine::Array::createWithCapacity(static_cast<size_t>(end.wininfo_size()));
  for (const proto::PlayerSimpleInfo& player : end.wininfo()) {
    const auto userId = static_cast<int64_t>(player.socialid());
    engine::log("record:%lld,%s,%d", static_cast<long long>(userId), player.name().c_str(), player.headid());
    results->addObject(request::payload({{"UserId", CCLongInteger::create(userId)},
                                         {"Name", engine::String::create(player.name())},
                                         {"AvatarId", boxed(player.headid())}}));
  }
  engine::log("RaceLevel:%d,isWinner:%d,cout:%d", end.racelevel(), won ? 1 : 0, end.wininfo_size());

  // The server sends at least one reward; without one there is no money to show.
  const int rewardMoney = end.rewards_size() > 0 ? end.rewards(0).rewardcount() : 0;
  auto* result = request::payload({{"RaceLevel", boxed(end.racelevel())},
                                   {"RewardMoney", boxed(rewardMoney)},
                                   {"IsWinner", request::boxedBool(won)},
                                   {"Rewards", KZNetwork::getRewards(end.rewards())},
                                   {"Results", results}});

  auto& user = modle<UserModle>();
  user.raceLevel = end.racelevel();
  if (won) {
    // The bracket is won when its players are used up: no further stage.
    const DictionaryData* race = modle<RaceModle>().getRaceData();
    const int players = race ? race->getInt("PlayerCount") : 0;
    user.ladderContinueLevel =
        std::pow(2.0f, static_cast<float>(end.racelevel())) >= static_cast<float>(players) ? 0
                                                                                           : end.racelevel();
  } else {
    user.ladderContinueLevel = 0;
  }

  post(kMsgRaceBattleEnd, this, result);
  post(kMsgBattleEnd, this, result);
  user.levelUpState = 1;
}

}  // namespace kz
