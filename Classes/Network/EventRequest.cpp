/*
 * Sends the event and claim requests and turns their answers into model data, then tells the bus.
 * An event answer replaces the whole event, with each packed reward step unpacked into a
 * dictionary. A claim answer credits the rewards to the user model first and then marks the step
 * on the current event, if there is one. Both requests return without waiting; the results arrive
 * through the handlers set in registerMessage.
 */
#include "Classes/Network/EventRequest.h"

#include "Classes/Modles/EventModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Network/RequestSupport.h"
#include "Engine/Core/Log.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/CSMsgActivityDataReqEx.h"
#include "Libs/Protocol/Message/CSMsgActivityRewardReqEx.h"
#include "Libs/Protocol/Message/SCMsgActivityDataRspEx.h"
#include "Libs/Protocol/Message/SCMsgActivityRewardRspEx.h"

namespace kz {

namespace {

using namespace request;

// Reward kinds of the packed steps that read their amount differently.
constexpr int kStepMoney = 2;
constexpr int kStepSkillBook = 3;
// A money step's kind (0 gold, 1 crystal) is added to this.
constexpr int kMoneyTypeBase = 200;

}  // namespace

// The first word holds the id in its top 8 bits, the kind in the next 8 and the condition in the
// low 16. For example 0x0502000A gives id 5, kind 2 and condition 10. The kind then decides how
// the second word is read.
engine::Dictionary* parseRewardInfo(int32_t data1, int32_t data2) {
  // The shifts work on unsigned copies so that zeros come in from the left; a signed word with its
  // top bit set would yield a negative id.
  const auto first = static_cast<uint32_t>(data1);
  const auto second = static_cast<uint32_t>(data2);
  const int kind = static_cast<int>((first >> 16) & 0xFF);
  auto* step = request::payload(
      {{"Id", boxed(static_cast<int>(first >> 24))}, {"Condition", boxed(static_cast<int>(first & 0xFFFF))}});
  switch (kind) {
    case kStepMoney: {
      // The money kind is the top byte, read signed and then as 16 bits, as the server reckons it.
      const auto moneyKind = static_cast<uint16_t>(static_cast<int8_t>(second >> 24));
      step->setObject(boxed(kMoneyTypeBase + moneyKind), "Type");
      // The amount is the low 24 bits. For example 0x01000064 gives type 201 and number 100, while
      // a top byte of 0xFF becomes 65535 and so type 65735.
      step->setObject(boxed(static_cast<int>(second & 0xFFFFFF)), "Number");
      break;
    }
    case kStepSkillBook:
      step->setObject(boxed(kStepSkillBook), "Type");
      // The value is the upper half and the number the lower: 0x00070002 gives value 7 and number
      // 2.
      step->setObject(boxed(static_cast<int>(second >> 16)), "Value");
      step->setObject(boxed(static_cast<int>(second & 0xFFFF)), "Number");
      break;
    default:
      step->setObject(boxed(kind), "Type");
      // Other kinds take the whole word as a signed amount, so a negative number stays negative.
      step->setObject(boxed(data2), "Number");
      break;
  }
  return step;
}

EventRequest* EventRequest::sharedEventRequest() { return getRequest<EventRequest>(); }

void EventRequest::registerMessage() {
  static const request::Registration kRegistrations[] = {
      {proto::SCMsgActivityDataRspEx::kId, &EventRequest::onGetEventData},
      {proto::SCMsgActivityRewardRspEx::kId, &EventRequest::onGetEventReward},
  };
  request::registerAll(getClient(), this, kRegistrations);
}

void EventRequest::sendGetEventData() {
  proto::CSMsgActivityDataReq body;
  body.set_activityid(0);
  send<proto::CSMsgActivityDataReqEx>(body);
}

void EventRequest::sendGetEventReward(int eventId, int rewardId) {
  proto::CSMsgActivityRewardReq body;
  body.set_activityid(eventId);
  body.set_rewardid(rewardId);
  send<proto::CSMsgActivityRewardReqEx>(body);
}

void EventRequest::onGetEventData(IProtoMessage* message) {
  const auto& data = bodyOf<proto::SCMsgActivityDataRsp>(message);
  auto& events = modle<EventModle>();
  // An id below the first event id means there is no current event. The model is emptied, and the
  // message below is still posted so that listeners learn of it.
  if (data.id() < EventModle::kFirstEventId) {
    events.setEvent(nullptr);
  } else {
    // The event is filled completely before the model gets it, so the model never holds a
    // half-read one.
    engine::Ref<EventProperty> event = EventProperty::create();
    event->eventId = data.id();
    // Keys of the string table, kept as they came: the event screen looks them up.
    event->name = data.name();
    event->desc = data.desc();
    event->startTime = data.starttime();
    event->endTime = data.endtime();
    event->progress = data.data();
    event->claimed.assign(data.param().begin(), data.param().end());
    event->rewardType = data.rewardtype();
    engine::log("onGetEventData   msg data = %ld", static_cast<long>(event->endTime));
    engine::log("reward size:%d", data.rewarddesc_size());
    event->rewards = engine::Array::createWithCapacity(static_cast<size_t>(data.rewarddesc_size()));
    for (const auto& step : data.rewarddesc())
      event->rewards->addObject(parseRewardInfo(step.data1(), step.data2()));
    events.setEvent(event);
  }
  post(kMsgEventDataReady, this);
}

void EventRequest::onGetEventReward(IProtoMessage* message) {
  const auto& answer = bodyOf<proto::SCMsgActivityRewardRsp>(message);
  // A refused claim ends here: nothing is credited or marked, and no result is posted.
  if (!KZNetwork::checkResponseResultWarning(answer.result())) return;
  modle<UserModle>().parseRewards(KZNetwork::getRewards(answer.rewards()));
  // The event may be gone meanwhile: the rewards are credited all the same, the claim has nowhere to go.
  if (EventProperty* event = modle<EventModle>().getEvent()) event->setGetedRewared(answer.rewardid());
  post(kMsgEventRewardResult, this, boxed(answer.rewardid()));
}

}  // namespace kz
