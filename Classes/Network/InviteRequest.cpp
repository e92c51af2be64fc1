/*
 * Sends an invitation code that the player enters and handles the two messages the server has for
 * codes. The answer to a sent code leaves as a kMsgInviteCodeRewards post, while the player's own
 * code goes straight into InviteModle.
 */
#include "Classes/Network/InviteRequest.h"

#include "Classes/Modles/InviteModle.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Network/RequestSupport.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/CSMsgZhaoDaiHaoReqEx.h"
#include "Libs/Protocol/Message/SCMsgSelfZhaoDaiHaoEx.h"
#include "Libs/Protocol/Message/SCMsgZhaoDaiHaoRspEx.h"

namespace kz {

namespace {

using namespace request;

// The kind of code the player enters.
constexpr int kInviteCodeType = 1;

}  // namespace

InviteRequest* InviteRequest::getInstance() { return getRequest<InviteRequest>(); }

void InviteRequest::registerMessage() {
  static const request::Registration kRegistrations[] = {
      {proto::SCMsgZhaoDaiHaoRspEx::kId, &InviteRequest::onInviteCodeRsp},
      {proto::SCMsgSelfZhaoDaiHaoEx::kId, &InviteRequest::onSelfInviteCode},
  };
  request::registerAll(getClient(), this, kRegistrations);
}

void InviteRequest::sendInviteCode(const std::string& code) {
  proto::CSMsgZhaoDaiHaoReq body;
  body.set_type(kInviteCodeType);
  body.set_number(code);
  send<proto::CSMsgZhaoDaiHaoReqEx>(body);
}

void InviteRequest::onInviteCodeRsp(IProtoMessage* message) {
  const auto& answer = bodyOf<proto::SCMsgZhaoDaiHaoRsp>(message);
  // Refused: the popup learns it from the missing rewards.
  engine::Object* rewards = KZNetwork::checkResponseResultWarning(answer.result())
                                ? KZNetwork::getRewards(answer.rewards())
                                : nullptr;
  // Posted for both outcomes, so a listener waiting for the answer hears of a refusal too. By then
  // checkResponseResultWarning has posted kMsgResponseWarning for a nonzero result. An accepted
  // code without rewards carries an empty array, which is not the null of a refusal.
  request::post(kMsgInviteCodeRewards, this, rewards);
}

void InviteRequest::onSelfInviteCode(IProtoMessage* message) {
  request::modle<InviteModle>().setInviteCode(bodyOf<proto::SCMsgSelfZhaoDaiHao>(message).number());
}

}  // namespace kz
