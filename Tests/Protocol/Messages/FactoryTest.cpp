// The id table and the factory from a received id to its wrapper.

#include <climits>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>

#include <cxxabi.h>
#include <gtest/gtest.h>

#include "Libs/Protocol/Message/CSMsgUpdateFruitReq.pb.h"
#include "Libs/Protocol/Message/ErrorCodeDefine.pb.h"
#include "Libs/Protocol/Message/SCMsgClearFruitRsp.pb.h"
#include "Libs/Protocol/Message/SCMsgPutFruitRsp.pb.h"
#include "Libs/Protocol/PlayProtoProvider.h"
#include "Libs/Protocol/Wrappers.h"
#include "Tests/Protocol/Messages/Bytes.h"

namespace {

using Oro::Game::Protocol::IProtoMessage;
using Oro::Game::Protocol::PlayProtoProvider;

struct IdRow {
  int id;
  std::string message;
};

// The protocol's id table, by direction.
const IdRow kFromServer[] = {
    {5, "AgentAuthTokenAck"},
    {1002, "SCMsgLoginRsp"},
    {1004, "SCMsgWaitMatchRsp"},
    {1005, "SCMsgMatchResultNot"},
    {1007, "SCMsgReadyNot"},
    {1008, "SCMsgGameStartNot"},
    {1009, "SCMsgGameEndNot"},
    {1012, "SCMsgPutFruitNot"},
    {1015, "SCMsgClearFruitNot"},
    {1017, "SCMsgRiseSoilNot"},
    {1018, "SCMsgEnemySoilRiseNot"},
    {1019, "SCMsgAttackNot"},
    {1023, "SCMsgUpdateFruitNot"},
    {1024, "SCMsgElemActiveAddRsp"},
    {1025, "SCMsgElemActiveUpdateRsp"},
    {1026, "SCMsgElemActiveDelRsp"},
    {1027, "SCMsgNewElemNot"},
    {1036, "SCMsgCarryItemRsp"},
    {1037, "SCMsgCarrySkillRsp"},
    {1038, "SCMsgUseItemRsp"},
    {1040, "SCMsgUseSkillNot"},
    {1045, "SCMsgAddElementNot"},
    {1046, "SCMsgAddElementsNot"},
    {1047, "SCMsgDelElementsNot"},
    {1048, "SCMsgUpdateElementsNot"},
    {1050, "SCMsgUseItemNot"},
    {1051, "SCMsgUndoAffectElementsNot"},
    {1052, "SCMsgDoAffectElementsNot"},
    {1057, "SCMsgUpdateUserDataNot"},
    {1060, "SCMsgLeaveRoomNot"},
    {1062, "SCMsgBuyItemRsp"},
    {1067, "SCMsgRaceGameEndNot"},
    {1069, "SCMsgUserItemNot"},
    {1073, "SCMsgUpdateSkillRsp"},
    {1074, "SCMsgLearnSkillRsp"},
    {1075, "SCMsgSkillInfoNot"},
    {1078, "SCMsgBuySkillBookRsp"},
    {1082, "SCMsgBuyPetRsp"},
    {1083, "SCMsgPetInfoNot"},
    {1085, "SCMsgChangePetRsp"},
    {1086, "SCMsgChoosePetRsp"},
    {1088, "SCMsgBuyPowerRsp"},
    {1090, "SCMsgPveGameStartRsp"},
    {1092, "SCMsgPveGameEndRsp"},
    {1094, "SCMsgLevelUpNot"},
    {1102, "SCMsgTaskAcceptRsp"},
    {1103, "SCMsgTaskCancelRsp"},
    {1104, "SCMsgTaskRewardRsp"},
    {1105, "SCMsgTaskRefreshRsp"},
    {1106, "SCMsgTaskInfoNot"},
    {1107, "SCMsgTaskUpdateNot"},
    {1108, "SCMsgRankUpdateNot"},
    {1110, "SCMsgGetTopListRsp"},
    {1114, "SCMsgUnlockItemRsp"},
    {1115, "SCMsgDailyLoginRewardNot"},
    {1116, "SCMsgEnemyInfoNot"},
    {1117, "SCMsgEnemyRankNot"},
    {1121, "SCMsgExchangeMoneyRsp"},
    {1123, "SCMsgSetNickNameRsp"},
    {1125, "SCMsgBuyAppItemRsp"},
    {1127, "SCMsgGetFinishedTransactionRsp"},
    {1128, "SCMsgShopItemNot"},
    {1129, "SCMsgCancelMatchRsp"},
    {1131, "SCMsgHeatBeatRsp"},
    {1133, "SCMsgAskRobotInfoRsp"},
    {1137, "SCMsgGetNoticeListRsp"},
    {1138, "SCMsgShowNoticeNot"},
    {1143, "SCMsgWriteMailRsp"},
    {1144, "SCMsgMailListRsp"},
    {1145, "SCMsgNewMailNot"},
    {1147, "SCMsgGetMailAttachmentsRsp"},
    {1148, "SCMsgDeleteMailNot"},
    {1150, "SCMsgGetOtherTopListRsp"},
    {1152, "SCMsgActivityDataRsp"},
    {1154, "SCMsgActivityRewardRsp"},
    {1155, "SCMsgOtherRankUpdateNot"},
    {1156, "SCMsgMailInfoNot"},
    {2002, "LoginByAuthTokenAck"},
    {3001, "SCMsgZhaoDaiHaoRsp"},
    {3002, "SCMsgSelfZhaoDaiHao"},
};
const IdRow kFromClient[] = {
    {6, "AgentAuthTokenReq"},
    {1001, "CSMsgLoginReq"},
    {1003, "CSMsgWaitMatchReq"},
    {1006, "CSMsgReadyReq"},
    {1016, "CSMsgGameOverLostReq"},
    {1020, "CSMsgElemActiveAddReq"},
    {1021, "CSMsgElemActiveUpdateReq"},
    {1022, "CSMsgElemActiveDelReq"},
    {1028, "CSMsgElemActiveMergeReq"},
    {1031, "CSMsgRiseSoilReq"},
    {1032, "CSMsgCarryItemReq"},
    {1033, "CSMsgCarrySkillReq"},
    {1034, "CSMsgUseItemReq"},
    {1035, "CSMsgUseSkillReq"},
    {1041, "CSMsgAddElementReq"},
    {1042, "CSMsgAddElementsReq"},
    {1043, "CSMsgDelElementsReq"},
    {1044, "CSMsgUpdateElementsReq"},
    {1049, "CSMsgAttackReq"},
    {1053, "CSMsgDoAffectElementsReq"},
    {1054, "CSMsgUndoAffectElementsReq"},
    {1056, "CSMsgComboCountReq"},
    {1058, "CSMsgCancelMatchReq"},
    {1064, "CSMsgWaitRaceMatchReq"},
    {1066, "CSMsgCancelRaceMatchReq"},
    {1071, "CSMsgLearnSkillReq"},
    {1072, "CSMsgUpdateSkillReq"},
    {1076, "CSMsgAddSkillBookReq"},
    {1081, "CSMsgChoosePetReq"},
    {1087, "CSMsgBuyPowerReq"},
    {1089, "CSMsgPveGameStartReq"},
    {1091, "CSMsgPveGameEndReq"},
    {1096, "CSMsgFeverEndReq"},
    {1097, "CSMsgCreateSkillReq"},
    {1098, "CSMsgTaskAcceptReq"},
    {1099, "CSMsgTaskCancelReq"},
    {1100, "CSMsgTaskRewardReq"},
    {1101, "CSMsgTaskRefreshReq"},
    {1109, "CSMsgGetTopListReq"},
    {1113, "CSMsgUnlockItemReq"},
    {1118, "CSMsgUpdateClientDataReq"},
    {1120, "CSMsgExchangeMoneyReq"},
    {1122, "CSMsgSetNickNameReq"},
    {1124, "CSMsgBuyAppItemReq"},
    {1130, "CSMsgHeatBeatReq"},
    {1132, "CSMsgAskRobotInfoReq"},
    {1134, "CSMsgRobotPvpStartReq"},
    {1135, "CSMsgRobotPvpEndReq"},
    {1136, "CSMsgGetNoticeListReq"},
    {1139, "CSMsgReadMailReq"},
    {1141, "CSMsgDeleteMailReq"},
    {1142, "CSMsgMailListReq"},
    {1146, "CSMsgGetMailAttachmentsReq"},
    {1149, "CSMsgGetOtherTopListReq"},
    {1151, "CSMsgActivityDataReq"},
    {1153, "CSMsgActivityRewardReq"},
    {2001, "LoginByAuthTokenReq"},
    {3000, "CSMsgZhaoDaiHaoReq"},
    {8000, "CSMsgDebugValAddReq"},
};

// The client requests that the factory builds as well.
const std::set<int> kBuiltRequests = {6, 1016, 1020, 1021, 1022};
// The ladder's wait answer is built as the wait answer, which reports its own id.
constexpr int kLadderWaitAnswer = 1065;
constexpr int kWaitAnswer = 1004;

// The wrappers whose names drop their body's last word, and those that live in the framework's namespace.
const std::map<std::string, std::string> kShortWrappers = {
    {"CSMsgFeverEndReq", "CSMsgFeverEndEx"},
    {"SCMsgLeaveRoomNot", "SCMsgLeaveRoomEx"},
    {"SCMsgSkillInfoNot", "SCMsgSkillInfoEx"},
};
const std::set<std::string> kFrameworkWrappers = {
    "SCMsgUnknowEx",      "SCMsgWaitMatchRspEx",      "SCMsgUpdateFruitNotEx",
    "SCMsgUseSkillNotEx", "SCMsgUpdateElementsNotEx", "SCMsgUseItemNotEx",
};

const char kPlaceholder[] = "SCMsgUnknow";

std::string expectedWrapper(const std::string& message) {
  const auto shortName = kShortWrappers.find(message);
  const std::string name = shortName != kShortWrappers.end() ? shortName->second : message + "Ex";
  return (kFrameworkWrappers.contains(name) ? "Oro::Game::Protocol::" : "Oro::DiraduvER::Protocol::") + name;
}

std::string className(const IProtoMessage& message) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(message).name(), nullptr, nullptr, &status);
  std::string result = status == 0 ? name : typeid(message).name();
  std::free(name);
  return result;
}

// `made` is the wrapper of `message`, reporting `id`.
void expectWrapper(IProtoMessage& made, int id, const std::string& message) {
  EXPECT_EQ(made.getId(), id);
  EXPECT_EQ(className(made), expectedWrapper(message));
  const char* package = message == kPlaceholder ? "Oro.Game.Protocol." : "Oro.DiraduvER.Protocol.";
  EXPECT_EQ(made.getMessage()->GetTypeName(), package + message);
}

TEST(PlayProtoProvider, BuildsEveryMessageFromTheServerAndFiveClientRequests) {
  EXPECT_EQ(std::size(kFromServer), 80u);
  EXPECT_EQ(std::size(kFromClient), 59u);
  const PlayProtoProvider provider;
  const auto expectBuilt = [&](const IdRow& row, bool built) {
    SCOPED_TRACE(row.id);
    const std::unique_ptr<IProtoMessage> message = provider.createMessageById(row.id);
    ASSERT_NE(message, nullptr);
    if (built) {
      expectWrapper(*message, row.id, row.message);
    } else {
      expectWrapper(*message, 0, kPlaceholder);
    }
  };
  for (const IdRow& row : kFromServer) expectBuilt(row, true);
  for (const IdRow& row : kFromClient) expectBuilt(row, kBuiltRequests.contains(row.id));
}

TEST(PlayProtoProvider, BuildsTheLadderWaitAnswerAsTheWaitAnswer) {
  const std::unique_ptr<IProtoMessage> message = PlayProtoProvider().createMessageById(kLadderWaitAnswer);
  EXPECT_EQ(className(*message), "Oro::Game::Protocol::SCMsgWaitMatchRspEx");
  EXPECT_EQ(message->getId(), kWaitAnswer);
  ASSERT_TRUE(parseBody(*message, bytes({0x08, 0x07})));
  EXPECT_EQ(static_cast<Oro::DiraduvER::Protocol::SCMsgWaitMatchRsp*>(message->getMessage())->result(), 7);
}

// The sweep covers 0, negative ids, the free ids (1059 among them), the client's other requests (1028 among
// them), the connection's own events 90001 to 90003 and everything above the table.
TEST(PlayProtoProvider, GivesThePlaceholderForEveryOtherId) {
  std::set<int> recognised(kBuiltRequests);
  for (const IdRow& row : kFromServer) recognised.insert(row.id);
  recognised.insert(kLadderWaitAnswer);
  EXPECT_EQ(recognised.size(), 86u);

  std::set<int> ids = {INT_MIN, INT_MIN + 1, 90001, 90002, 90003, 65536 + 1002, INT_MAX};
  for (int id = -1100; id <= 9100; ++id) ids.insert(id);
  const PlayProtoProvider provider;
  for (int id : ids) {
    if (recognised.contains(id)) continue;
    SCOPED_TRACE(id);
    expectWrapper(*provider.createMessageById(id), 0, kPlaceholder);
    if (testing::Test::HasFailure()) break;
  }
}

TEST(MessageTable, HoldsAWrapperForEveryIdOfTheProtocol) {
  std::map<int, std::string> expected = {{0, "SCMsgUnknow"}};
  for (const IdRow& row : kFromServer) expected.emplace(row.id, row.message);
  for (const IdRow& row : kFromClient) expected.emplace(row.id, row.message);
  EXPECT_EQ(expected.size(), 140u);

  std::map<int, std::string> table;
#define POMUPIKU_PROTOCOL_MESSAGE(id, wrapper, message, sender, built) \
  {                                                                    \
    SCOPED_TRACE(id);                                                  \
    wrapper made;                                                      \
    const std::string name = made.getMessage()->GetTypeName();         \
    table.emplace(id, name.substr(name.rfind('.') + 1));               \
    expectWrapper(made, id, table[id]);                                \
  }
#define POMUPIKU_PROTOCOL_ALIAS(id, wrapper)
#include "Libs/Protocol/MessageTable.inc"
#undef POMUPIKU_PROTOCOL_MESSAGE
#undef POMUPIKU_PROTOCOL_ALIAS
  EXPECT_EQ(table, expected);
}

TEST(MessageTable, WrapperCopiesTheBodyItIsMadeFrom) {
  Oro::DiraduvER::Protocol::CSMsgLoginReq body;
  body.set_authtoken("7|x|game.example|8005");
  body.set_name("push-id");
  const Oro::DiraduvER::Protocol::CSMsgLoginReqEx wrapper(body);
  body.set_name("changed later");

  Oro::DiraduvER::Protocol::CSMsgLoginReqEx copy = wrapper;
  const auto& sent = *static_cast<Oro::DiraduvER::Protocol::CSMsgLoginReq*>(copy.getMessage());
  EXPECT_EQ(copy.getId(), 1001);
  EXPECT_EQ(sent.authtoken(), "7|x|game.example|8005");
  EXPECT_EQ(sent.name(), "push-id");
  EXPECT_FALSE(sent.has_downtype());
}

// These names are the protocol's own, misspellings and odd homes included; the test fails by not compiling.
TEST(MessageTable, KeepsTheProtocolsOwnNames) {
  namespace Game = Oro::Game::Protocol;
  namespace DiraduvER = Oro::DiraduvER::Protocol;
  static_assert(std::is_same_v<DiraduvER::CSMsgFeverEndEx::Message, DiraduvER::CSMsgFeverEndReq>);
  static_assert(std::is_same_v<DiraduvER::SCMsgLeaveRoomEx::Message, DiraduvER::SCMsgLeaveRoomNot>);
  static_assert(std::is_same_v<DiraduvER::SCMsgSkillInfoEx::Message, DiraduvER::SCMsgSkillInfoNot>);
  static_assert(std::is_same_v<Game::SCMsgUnknowEx::Message, Game::SCMsgUnknow>);
  static_assert(std::is_same_v<Game::SCMsgWaitMatchRspEx::Message, DiraduvER::SCMsgWaitMatchRsp>);
  static_assert(std::is_same_v<Game::SCMsgUpdateFruitNotEx::Message, DiraduvER::SCMsgUpdateFruitNot>);
  static_assert(std::is_same_v<Game::SCMsgUseSkillNotEx::Message, DiraduvER::SCMsgUseSkillNot>);
  static_assert(std::is_same_v<Game::SCMsgUpdateElementsNotEx::Message, DiraduvER::SCMsgUpdateElementsNot>);
  static_assert(std::is_same_v<Game::SCMsgUseItemNotEx::Message, DiraduvER::SCMsgUseItemNot>);
  static_assert(DiraduvER::CSMsgHeatBeatReqEx::kId == 1130 && DiraduvER::SCMsgHeatBeatRspEx::kId == 1131);
  static_assert(DiraduvER::CSMsgExchangeMoneyReq::kShopGlodItemIdFieldNumber == 1);
  static_assert(DiraduvER::SCMsgExchangeMoneyRsp::kShopGoldItemIdFieldNumber == 1);
  static_assert(DiraduvER::CSMsgReadMailReq::kMailidFieldNumber == 1);
  static_assert(DiraduvER::ErrorCodeDefine::ErrorCode_AleardyHaveItem == -1002);
  static_assert(DiraduvER::ErrorCodeDefine::ErrorCode_XeloShopReceptHasAleardyUsed == -12006);
  static_assert(DiraduvER::SCMsgPutFruitRsp::kErrNoFieldNumber == 1);
  static_assert(DiraduvER::SCMsgClearFruitRsp::kErrNoFieldNumber == 1);

  // The framework's namespace holds one more body, which has no wrapper; a nested record's type name has both
  // names.
  EXPECT_EQ(Game::CSMsgUpdateFruitReq().GetTypeName(), "Oro.Game.Protocol.CSMsgUpdateFruitReq");
  EXPECT_EQ(DiraduvER::CSMsgCarryItemReq_CarryItemInfo().GetTypeName(),
            "Oro.DiraduvER.Protocol.CSMsgCarryItemReq.CarryItemInfo");
}

}  // namespace
