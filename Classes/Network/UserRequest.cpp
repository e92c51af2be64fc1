#include "Classes/Network/UserRequest.h"

#include <optional>
#include <string_view>

#include "Classes/Config/DataFactory.h"
#include "Classes/GameGlobals.h"
#include "Classes/InterfaceAndroid.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/SoundModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/HeartPackRequest.h"
#include "Classes/Network/InviteRequest.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Network/RequestSupport.h"
#include "Classes/Network/SessionToken.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Files/UserDefault.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/CSMsgChoosePetReqEx.h"
#include "Libs/Protocol/Message/CSMsgLoginReqEx.h"
#include "Libs/Protocol/Message/CSMsgSetNickNameReqEx.h"
#include "Libs/Protocol/Message/CSMsgUpdateClientDataReqEx.h"
#include "Libs/Protocol/Message/LoginByAuthTokenAckEx.h"
#include "Libs/Protocol/Message/LoginByAuthTokenReqEx.h"
#include "Libs/Protocol/Message/SCMsgCarryItemRspEx.h"
#include "Libs/Protocol/Message/SCMsgCarrySkillRspEx.h"
#include "Libs/Protocol/Message/SCMsgDailyLoginRewardNotEx.h"
#include "Libs/Protocol/Message/SCMsgDeleteMailNotEx.h"
#include "Libs/Protocol/Message/SCMsgGetMailAttachmentsRspEx.h"
#include "Libs/Protocol/Message/SCMsgGetNoticeListRspEx.h"
#include "Libs/Protocol/Message/SCMsgGetOtherTopListRspEx.h"
#include "Libs/Protocol/Message/SCMsgGetTopListRspEx.h"
#include "Libs/Protocol/Message/SCMsgLearnSkillRspEx.h"
#include "Libs/Protocol/Message/SCMsgLevelUpNotEx.h"
#include "Libs/Protocol/Message/SCMsgLoginRspEx.h"
#include "Libs/Protocol/Message/SCMsgMailInfoNotEx.h"
#include "Libs/Protocol/Message/SCMsgMailListRspEx.h"
#include "Libs/Protocol/Message/SCMsgNewMailNotEx.h"
#include "Libs/Protocol/Message/SCMsgOtherRankUpdateNotEx.h"
#include "Libs/Protocol/Message/SCMsgPetInfoNotEx.h"
#include "Libs/Protocol/Message/SCMsgRankUpdateNotEx.h"
#include "Libs/Protocol/Message/SCMsgSetNickNameRspEx.h"
#include "Libs/Protocol/Message/SCMsgShopItemNotEx.h"
#include "Libs/Protocol/Message/SCMsgShowNoticeNotEx.h"
#include "Libs/Protocol/Message/SCMsgSkillInfoEx.h"
#include "Libs/Protocol/Message/SCMsgUpdateSkillRspEx.h"
#include "Libs/Protocol/Message/SCMsgUpdateUserDataNotEx.h"
#include "Libs/Protocol/Message/SCMsgUserItemNotEx.h"

namespace kz {

namespace {

using namespace request;

// The language of the server's texts.
constexpr const char* kDownType = "jp";

// In the order of registration; for one id the last registered runs first.
const request::Registration kRegistrations[] = {
    {proto::SCMsgLoginRspEx::kId, &UserRequest::onLoginRsp},
    {proto::SCMsgSkillInfoEx::kId, &UserRequest::onLoginSkillRsp},
    {proto::SCMsgLearnSkillRspEx::kId, &UserRequest::onLearnSkillRsp},
    {proto::SCMsgCarrySkillRspEx::kId, &UserRequest::onCarrySkillRsp},
    {proto::SCMsgUpdateSkillRspEx::kId, &UserRequest::onUpdateSkillRsp},
    {proto::SCMsgUserItemNotEx::kId, &UserRequest::onUserItemNot},
    {proto::SCMsgCarryItemRspEx::kId, &UserRequest::onCarryItemRsp},
    {proto::SCMsgRankUpdateNotEx::kId, &UserRequest::onRankUpdateRsp},
    {proto::SCMsgGetTopListRspEx::kId, &UserRequest::onGetTopListRsp},
    {proto::SCMsgGetOtherTopListRspEx::kId, &UserRequest::onOtherGetTopListRsp},
    {proto::SCMsgOtherRankUpdateNotEx::kId, &UserRequest::onOtherRankUpdateRsp},
    {proto::SCMsgDailyLoginRewardNotEx::kId, &UserRequest::onGetDailyLoginRsp},
    {proto::LoginByAuthTokenAckEx::kId, &UserRequest::onGetSection},
    {proto::SCMsgUpdateUserDataNotEx::kId, &UserRequest::onGetPlayerMessageUpdate},
    {proto::SCMsgLevelUpNotEx::kId, &UserRequest::onPlayerLeveLup},
    {proto::SCMsgShopItemNotEx::kId, &UserRequest::onShopItemNot},
    {proto::SCMsgPetInfoNotEx::kId, &UserRequest::onPetInfoNot},
    {proto::SCMsgSetNickNameRspEx::kId, &UserRequest::onSetNickNameRsp},
    {proto::SCMsgGetNoticeListRspEx::kId, &UserRequest::onGetNoticeRsp},
    {proto::SCMsgShowNoticeNotEx::kId, &UserRequest::onShowNoticeNot},
    {proto::SCMsgMailListRspEx::kId, &UserRequest::onMailListRsp},
    {proto::SCMsgDeleteMailNotEx::kId, &UserRequest::onDeleteMailNot},
    {proto::SCMsgNewMailNotEx::kId, &UserRequest::onNewMailNot},
    {proto::SCMsgGetMailAttachmentsRspEx::kId, &UserRequest::onGetMailAttachmentsRsp},
    {proto::SCMsgMailInfoNotEx::kId, &UserRequest::onGetNewMailNum},
};

// A money kind's amount in the login reply; a kind the list does not reach holds nothing.
int money(const proto::SCMsgLoginRsp& login, int kind) {
  return kind < login.money_size() ? request::low32(login.money(kind)) : 0;
}

void fillRecord(UserModle& user, const proto::SCMsgLoginRsp& login) {
  user.userId = login.socialid();
  user.name = login.name();
  user.headId = login.headid();
  user.level = static_cast<int>(login.level());
  user.exp = static_cast<int>(login.exp());
  user.gold = money(login, kMoneyTypeGold);
  user.crystal = money(login, kMoneyTypeCrystal);
  user.score = request::truncated(login.score());
  user.rank = request::rankFromServer(login.rank());
  user.energy = login.power();
  user.energyUsedToday = login.dayusepowercount();
  user.setNextRestoreEnergyTime(login.reserverestorepowertime());
  user.checkEnergyRestoreUpdate();
  user.pvpWinStreak = request::winStreak(login.pvpcontinuewincount());
  user.ladderCount = login.racecount();
  user.raceLevel = user.ladderContinueLevel = login.racelevel();
  user.fightStrength = static_cast<float>(login.fightstrength());
  const int challenged = login.pvecurchallengefloor();
  user.currentFloor = challenged > 0 ? challenged : login.pvelastchallengefloor();
  user.unlockedFloor = login.pveunlockfloor();
  user.pveFreeTimes = login.pvefreegamecount();
  // Not a token: its low 32 bits are the seconds to the next free tower game, counted from now.
  user.pveRestoreDelay = request::low32(login.sessiontoken());
  user.pveRestoreStamp = static_cast<int>(engine::Clock::wallSeconds());
  user.pvePayTimes = login.pvepaygamecount();
  user.continueFloor = challenged;
  ++user.loginCount;
}

// The client data as the server keeps it, and the switches it holds when the list reaches them.
void fillClientData(UserModle& user, const proto::SCMsgLoginRsp& login) {
  auto& clientData = modle<ClientDataModle>();
  if (login.clientdata_size() == 0) {
    clientData.initClientData();
    return;
  }
  clientData.setClientDataList({login.clientdata().begin(), login.clientdata().end()});
  const int slots = login.clientdata_size();
  if (slots > kClientDataUseCrystal) user.setusecrystal(clientData.getDataValue(kClientDataUseCrystal) != 0);
  if (slots > kClientDataSoundEffect) {
    modle<SoundModle>().setSoundEffect(clientData.getDataValue(kClientDataSoundEffect) != 0);
  }
  if (slots > kClientDataSoundBackground) {
    modle<SoundModle>().setSoundBackground(clientData.getDataValue(kClientDataSoundBackground) != 0);
  }
}

}  // namespace

UserRequest* UserRequest::sharedUserRequest() { return getRequest<UserRequest>(); }

void UserRequest::registerMessage() { request::registerAll(getClient(), this, kRegistrations); }

void UserRequest::sendLogin(const std::string& authToken) {
  proto::CSMsgLoginReq body;
  body.set_authtoken(authToken);
  const std::optional<std::string> pushId = InterfaceAndroid::getInstance()->getGcmRegid();
  // The push registration id identifies the device: only whether there is one goes to the log.
  engine::log("sendlogin  regid %s", pushId ? "obtained" : "missing");
  body.set_name(pushId.value_or(std::string()));
  body.set_downtype(kDownType);
  send<proto::CSMsgLoginReqEx>(body);
}

void UserRequest::sendSetNickName(const std::string& name) {
  proto::CSMsgSetNickNameReq body;
  body.set_nickname(name);
  send<proto::CSMsgSetNickNameReqEx>(body);
}

void UserRequest::sendSelectPet(int petId) {
  proto::CSMsgChoosePetReq body;
  body.set_petid(petId);
  send<proto::CSMsgChoosePetReqEx>(body);
}

void UserRequest::sendUpdateClientData(const std::vector<int>& clientData) {
  proto::CSMsgUpdateClientDataReq body;
  for (const int value : clientData) body.add_clientdata(value);
  send<proto::CSMsgUpdateClientDataReqEx>(body);
}

void UserRequest::sendLoginByAuthtoken(const std::string& token) {
  engine::log("sendLoginByAuthtoken");
  proto::LoginByAuthTokenReq body;
  body.set_authtoken(token);
  body.set_downtype(kDownType);
  send<proto::LoginByAuthTokenReqEx>(body);
}

void UserRequest::onLoginRsp(IProtoMessage* message) {
  const auto& login = bodyOf<proto::SCMsgLoginRsp>(message);
  engine::log("UserRequest::onLoginRsp");
  // The login state, the store's unfinished orders and the advertising id come before the result check.
  if (!gLoginState) {
    engine::log("UserRequest::onLoginRsp  首次登陆  hello");
    gLoginState = true;
    InterfaceAndroid::getInstance()->restoreOrder();
  } else {
    engine::log("UserRequest::onLoginRsp   重登陆  hello");
  }
  InterfaceAndroid::getInstance()->setMeTapsUserId(login.name());
  if (!KZNetwork::checkResponseResultError(login.resultcode())) return;

  modle<BattleModle>().loggedIn = true;
  engine::UserDefault::shared().setStringForKey("MyName", login.name());
  engine::UserDefault::shared().flush();
  auto& user = modle<UserModle>();
  fillRecord(user, login);
  fillClientData(user, login);

  post(kMsgLoggedIn);
  HeartPackRequest::sharedHeartPackRequest()->start();
  InviteRequest::getInstance();
}

void UserRequest::onRankUpdateRsp(IProtoMessage* message) {
  const auto& rank = bodyOf<proto::SCMsgRankUpdateNot>(message);
  auto& user = modle<UserModle>();
  user.rank = request::rankFromServer(rank.rank());
  user.fightStrength = static_cast<float>(rank.fightstrength());
}

void UserRequest::onOtherRankUpdateRsp(IProtoMessage* message) {
  const auto& rank = bodyOf<proto::SCMsgOtherRankUpdateNot>(message);
  auto& user = modle<UserModle>();
  user.setOtherRank(request::rankFromServer(rank.rank()), rank.ranktype());
  user.setOtherRankScore(rank.param(), rank.ranktype());
}

void UserRequest::onGetDailyLoginRsp(IProtoMessage* message) {
  const auto& daily = bodyOf<proto::SCMsgDailyLoginRewardNot>(message);
  auto& user = modle<UserModle>();
  user.parseRewards(KZNetwork::getRewards(daily.rewards()));
  user.dayLoginIndex = daily.continuelogincount();
  post(kMsgDailyLoginResult, nullptr, request::payload({{"result", boxed(daily.continuelogincount())}}));
}

void UserRequest::onGetSection(IProtoMessage* message) {
  // The login server answers the login chain's own network object, so this never runs on the game server's.
  const auto& ack = bodyOf<proto::LoginByAuthTokenAck>(message);
  if (ack.result() != 0) return;
  const std::string& token = ack.sessiontoken();
  const std::vector<std::string> parts = splitSessionToken(token);
  if (parts.size() < kSessionParts) {
    engine::log("onGetSection: the session names no game server");
    return;
  }
  KZNetwork* network = KZNetwork::sharedKZNetwork();
  network->setAuthToken(token);
  network->setHost(parts[kSessionHostPart]);
  network->setPort(engine::String(parts[kSessionPortPart]).intValue());
  network->connectServer();
}

void UserRequest::onGetPlayerMessageUpdate(IProtoMessage* message) {
  modle<UserModle>().score = request::truncated(bodyOf<proto::SCMsgUpdateUserDataNot>(message).score());
}

void UserRequest::onPlayerLeveLup(IProtoMessage* message) {
  const auto& levelUp = bodyOf<proto::SCMsgLevelUpNot>(message);
  const int level = static_cast<int>(levelUp.curlevel());
  modle<UserModle>().checkUnlockGameModeByLevel(level);
  // The record's level and experience change when the player has seen the popup.
  post(kMsgPlayerLevelUp, nullptr,
       request::payload({{"Rewards", KZNetwork::getRewards(levelUp.rewards())},
                         {"exp", boxed(static_cast<int>(levelUp.curexp()))},
                         {"level", boxed(level)}}));
}

void UserRequest::onPetInfoNot(IProtoMessage* message) {
  const int petId = bodyOf<proto::SCMsgPetInfoNot>(message).curpetid();
  // 0 stands for the first pet; any other pet needs its row, or the talent would read nothing.
  if (petId != 0 && !DataFactory::sharedDataFactory()->getRow(DataTable::kPet, petId)) {
    engine::log("onPetInfoNot: no pet %d, the current pet stays", petId);
    return;
  }
  modle<UserModle>().setCurrentPetId(petId);
}

void UserRequest::onSetNickNameRsp(IProtoMessage* message) {
  const auto& answer = bodyOf<proto::SCMsgSetNickNameRsp>(message);
  const bool accepted = KZNetwork::checkResponseResultWarning(answer.result());
  if (accepted) {
    auto& settings = engine::UserDefault::shared();
    if (!settings.getBoolForKey("IsLogined")) {
      settings.setBoolForKey("IsLogined", true);
      settings.flush();
    }
    modle<UserModle>().name = answer.nickname();
  }
  post(kMsgNicknameSetResult, this, request::boxedBool(accepted));
}

}  // namespace kz
