// The player's skills (learned, carried into battle, levelled with skill books) and items (three slots
// carried into battle, items unlocked by payment): the player's choices sent to the server, and its pushes
// applied to the player record and the models that read it.

#include "Classes/Modles/EntityModle.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Network/RequestSupport.h"
#include "Classes/Network/UserRequest.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Engine/Core/Log.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/CSMsgAddSkillBookReqEx.h"
#include "Libs/Protocol/Message/CSMsgCarryItemReqEx.h"
#include "Libs/Protocol/Message/CSMsgCarrySkillReqEx.h"
#include "Libs/Protocol/Message/CSMsgLearnSkillReqEx.h"
#include "Libs/Protocol/Message/CSMsgUpdateSkillReqEx.h"
#include "Libs/Protocol/Message/SCMsgCarryItemRspEx.h"
#include "Libs/Protocol/Message/SCMsgCarrySkillRspEx.h"
#include "Libs/Protocol/Message/SCMsgLearnSkillRspEx.h"
#include "Libs/Protocol/Message/SCMsgSkillInfoEx.h"
#include "Libs/Protocol/Message/SCMsgUpdateSkillRspEx.h"
#include "Libs/Protocol/Message/SCMsgUserItemNotEx.h"

namespace kz {

namespace {

using namespace request;

}  // namespace

// Turns an array of slot dictionaries into one request, one entry per dictionary:
// {"ItemSlotIndex": 1, "ItemId": 7} becomes an entry with field id 1 and item id 7. A null array
// still sends the request, with no entries, and an element that is not a dictionary is skipped, so
// the message may hold fewer entries than the array.
void UserRequest::sendCarryItems(engine::Array* slots) {
  proto::CSMsgCarryItemReq body;
  if (slots) {
    for (engine::Object* object : *slots) {
      auto* slot = dynamic_cast<engine::Dictionary*>(object);
      if (!slot) continue;
      const DictionaryUtil values(slot);
      proto::CSMsgCarryItemReq_CarryItemInfo* item = body.add_carryitems();
      item->set_fieldid(values.getInt("ItemSlotIndex"));
      item->set_itemid(values.getInt("ItemId"));
    }
  }
  send<proto::CSMsgCarryItemReqEx>(body);
}

// The three ids go out in argument order and without a check, so the list has three entries even
// when an id is 0 or repeated.
void UserRequest::sendSkillSellected(int first, int second, int third) {
  proto::CSMsgCarrySkillReq body;
  for (const int skillId : {first, second, third}) body.add_skillid(skillId);
  send<proto::CSMsgCarrySkillReqEx>(body);
}

void UserRequest::LearnsSkill(int skillId) {
  proto::CSMsgLearnSkillReq body;
  body.set_skillid(skillId);
  send<proto::CSMsgLearnSkillReqEx>(body);
}

void UserRequest::UpdateSkill(int skillId, int autoUseJewel) {
  proto::CSMsgUpdateSkillReq body;
  body.set_skillid(skillId);
  body.set_isautousejewel(autoUseJewel);
  send<proto::CSMsgUpdateSkillReqEx>(body);
}

void UserRequest::GetSkillBook(int bookId, int count) {
  proto::CSMsgAddSkillBookReq body;
  body.set_bookid(bookId);
  body.set_count(count);
  send<proto::CSMsgAddSkillBookReqEx>(body);
}

// Only the result is looked at. The slots in the player record are not touched here;
// `onUserItemNot` rewrites them from the server's list.
void UserRequest::onCarryItemRsp(IProtoMessage* message) {
  KZNetwork::checkResponseResultError(bodyOf<proto::SCMsgCarryItemRsp>(message).result());
}

// Passes the result on whether it is success or failure and leaves the player record alone. The
// carried skills are written in `onLoginSkillRsp`.
void UserRequest::onCarrySkillRsp(IProtoMessage* message) {
  post(kMsgCarrySkillResult, nullptr,
       request::payload({{"result", boxed(bodyOf<proto::SCMsgCarrySkillRsp>(message).result())}}));
}

void UserRequest::onLearnSkillRsp(IProtoMessage* message) {
  const auto& learned = bodyOf<proto::SCMsgLearnSkillRsp>(message);
  engine::log(" learn skill is %d ", learned.result());
  // Any result but 0 is a failure: the record stays as it was, and receivers get skill id 0 with
  // the server's code. A result of 5, for example, is posted as skillId 0, result 5.
  if (learned.result() != 0) {
    post(kMsgLearnSkillResult, nullptr,
         request::payload({{"skillId", boxed(0)}, {"result", boxed(learned.result())}}));
    return;
  }
  // The record is changed before the message is posted, so a receiver that reads it already finds
  // the new skill there.
  auto& user = modle<UserModle>();
  user.setusedskillId(learned.skillid());
  user.learnSkill(learned.skillid());
  post(kMsgLearnSkillResult, nullptr,
       request::payload({{"skillId", boxed(learned.skillid())}, {"result", boxed(0)}}));
}

void UserRequest::onUpdateSkillRsp(IProtoMessage* message) {
  const auto& updated = bodyOf<proto::SCMsgUpdateSkillRsp>(message);
  // The screen works out the old skill itself.
  post(kMsgUpdateSkillResult, nullptr,
       request::payload({{"result", boxed(updated.result())},
                         {"NewSkillID", boxed(updated.skillid())},
                         {"OldSkillID", boxed(0)}}));
}

// Replaces the skill state rather than merging it: each collection is cleared before it is filled
// from the message, so an empty list in the message leaves that collection empty.
void UserRequest::onLoginSkillRsp(IProtoMessage* message) {
  const auto& info = bodyOf<proto::SCMsgSkillInfoNot>(message);
  auto& user = modle<UserModle>();
  auto& skills = modle<SkillModle>();
  user.clearCarrySkillId();
  skills.clearSkillTriggerMap();
  // A carried skill is entered in both models, the player record and the trigger map. The two are
  // cleared and filled together so that they keep naming the same skills.
  for (const int skillId : info.carryskills()) {
    user.setCarrySkillID(skillId);
    skills.setSkillTriggerMap(skillId);
  }
  user.clearusedSkillId();
  // The "used" skills are all the skills the message lists, not just the carried ones;
  // `onLearnSkillRsp` adds a newly learned skill through the same setter.
  for (const int skillId : info.allskills()) user.setusedskillId(skillId);
  user.clearSkillBook();
  for (const auto& book : info.skillbooks()) user.setSkillBook(book.id(), static_cast<int>(book.count()));
}

// The message is taken as the full state of slots and unlocks. The slots are cleaned first, so one
// the message does not name stays clean instead of keeping its earlier item.
void UserRequest::onUserItemNot(IProtoMessage* message) {
  const auto& items = bodyOf<proto::SCMsgUserItemNot>(message);
  auto& user = modle<UserModle>();
  user.cleanItemSlot();
  for (const auto& item : items.items()) {
    // Only three slots exist.
    if (item.field() < 0 || item.field() >= UserModle::kItemSlotCount) {
      engine::log("onUserItemNot: no item slot %d, item %d left out", item.field(), item.itemid());
      continue;
    }
    // Only a checked index gets this far: fields 0 to 2 are stored, while a field of 3 has been
    // logged and dropped. A slot that receives an item is also marked as paid.
    user.setSlotItem(item.field(), item.itemid(), item.count());
    user.paySlotItem(item.field());
  }
  auto& entities = modle<EntityModle>();
  // Unlocks are rebuilt from the message too, so an item missing from the list loses an unlock set
  // by an earlier push.
  entities.cleanupItemUnlock();
  for (const int itemId : items.unlockitems()) entities.setItemPayUnlock(itemId);
}

}  // namespace kz
