// The lists that the lobby shows, page by page or whole: rankings, the mailbox with its attachments, the
// announcements and the shop's items. The texts of mails and notices are kept as the server sent them; the
// screens look them up as keys and show a text that is no key unchanged, never as a format.

#include "Classes/InterfaceAndroid.h"
#include "Classes/Modles/FriendAndRankModle.h"
#include "Classes/Modles/MailModle.h"
#include "Classes/Modles/NoticeModle.h"
#include "Classes/Modles/ShopModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/RequestSupport.h"
#include "Classes/Network/UserRequest.h"
#include "Classes/Utils/GameUtils.h"
#include "Classes/Utils/SaturatedSum.h"
#include "Engine/Core/Log.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/CSMsgDeleteMailReqEx.h"
#include "Libs/Protocol/Message/CSMsgGetMailAttachmentsReqEx.h"
#include "Libs/Protocol/Message/CSMsgGetNoticeListReqEx.h"
#include "Libs/Protocol/Message/CSMsgGetOtherTopListReqEx.h"
#include "Libs/Protocol/Message/CSMsgGetTopListReqEx.h"
#include "Libs/Protocol/Message/CSMsgMailListReqEx.h"
#include "Libs/Protocol/Message/CSMsgReadMailReqEx.h"
#include "Libs/Protocol/Message/SCMsgDeleteMailNotEx.h"
#include "Libs/Protocol/Message/SCMsgGetMailAttachmentsRspEx.h"
#include "Libs/Protocol/Message/SCMsgGetNoticeListRspEx.h"
#include "Libs/Protocol/Message/SCMsgGetOtherTopListRspEx.h"
#include "Libs/Protocol/Message/SCMsgGetTopListRspEx.h"
#include "Libs/Protocol/Message/SCMsgMailInfoNotEx.h"
#include "Libs/Protocol/Message/SCMsgMailListRspEx.h"
#include "Libs/Protocol/Message/SCMsgNewMailNotEx.h"
#include "Libs/Protocol/Message/SCMsgShopItemNotEx.h"
#include "Libs/Protocol/Message/SCMsgShowNoticeNotEx.h"

namespace kz {

namespace {

using namespace request;
using PlayerEntries = google::protobuf::RepeatedPtrField<proto::TopListPlayerInfo>;

// A page of mails holds this many; a page that is not full was the last.
constexpr int kMailPageSize = 5;

// One ranking page, merged below the shown entries when it follows them and above them otherwise. The ranking
// has pages 0 to kLastPage only: the entries of any other page are dropped (its positions would not even be
// numbers), but its answer still ends the wait for it.
void fillRankPage(int page, const PlayerEntries& entries) {
  auto& ranks = modle<FriendAndRankModle>();
  if (page < 0 || page > FriendAndRankModle::kLastPage) {
    engine::log("fillRankPage: no page %d in the ranking", page);
  } else {
    const bool below = ranks.setPage(page);
    for (int i = 0; i < entries.size(); ++i) {
      const auto& entry = entries.Get(i);
      PlayerInfo info;
      info.name = entry.name();
      info.level = static_cast<int>(entry.level());
      info.headId = entry.headid();
      info.authId = entry.authid();
      info.fightStrength = entry.fightstrength();
      info.rankPosition = page * FriendAndRankModle::kPageSize + i + 1;
      ranks.add(info);
    }
    if (below) {
      ranks.headsort();
    } else {
      ranks.finalsort();
    }
  }
  modle<UserModle>().ShowRanklayer();
  post(kMsgTopListReady);
}

MailInfo mailOf(const proto::MailInfo& mail) {
  MailInfo info;
  info.id = mail.id();
  info.mailType = mail.mailtype();
  info.isNewMail = mail.isnewmail();
  info.senderHead = mail.senderhead();
  info.senderName = mail.sendername();
  info.title = mail.title();
  info.content = mail.content();
  info.sendTime = mail.sendtime();
  for (const auto& attachment : mail.atts()) {
    info.atts.push_back({attachment.type(), attachment.param(), attachment.count()});
  }
  info.expireTime = mail.expiretime();
  return info;
}

// A colour written 0xRRGGBB.
engine::Color3B colorOf(uint32_t rgb) { return GameUtils::getColorFromInt(static_cast<int>(rgb)); }

NoticeProperty noticeOf(const proto::NoticeInfo& notice) {
  NoticeProperty property;
  property.id = static_cast<int>(notice.id());
  property.title = notice.title().text();
  property.titleColor = colorOf(notice.title().color());
  property.content = notice.content().text();
  property.contentColor = colorOf(notice.content().color());
  property.type = notice.type();
  property.level = notice.level();
  property.startTime = notice.starttime();
  property.endTime = notice.endtime();
  property.jump = notice.jump();
  property.interval = notice.interval();
  return property;
}

// A crystal item's price is the store's, by the item's place in the list; the store's table ends somewhere.
float crystalPrice(int position) {
  return position < InterfaceAndroid::kPriceCount ? static_cast<float>(InterfaceAndroid::getPrice(position))
                                                  : 0.0f;
}

}  // namespace

void UserRequest::sendGetToplist(int page) {
  proto::CSMsgGetTopListReq body;
  body.set_page(page);
  send<proto::CSMsgGetTopListReqEx>(body);
}

void UserRequest::sendOtherToplist(int page, int rankType) {
  proto::CSMsgGetOtherTopListReq body;
  body.set_page(page);
  body.set_type(rankType);
  send<proto::CSMsgGetOtherTopListReqEx>(body);
}

void UserRequest::sendMailListget(int from) {
  proto::CSMsgMailListReq body;
  body.set_from(from);
  send<proto::CSMsgMailListReqEx>(body);
}

void UserRequest::sendMailRead(uint64_t mailId) {
  proto::CSMsgReadMailReq body;
  body.set_mailid(mailId);
  send<proto::CSMsgReadMailReqEx>(body);
}

void UserRequest::sendMailDelete(uint64_t mailId) {
  proto::CSMsgDeleteMailReq body;
  body.add_mailid(mailId);
  send<proto::CSMsgDeleteMailReqEx>(body);
}

void UserRequest::sendGetMailAttachment(uint64_t mailId) {
  proto::CSMsgGetMailAttachmentsReq body;
  body.set_mailid(mailId);
  send<proto::CSMsgGetMailAttachmentsReqEx>(body);
}

void UserRequest::sendGetNotice() { send<proto::CSMsgGetNoticeListReqEx>({}); }

void UserRequest::onGetTopListRsp(IProtoMessage* message) {
  const auto& page = bodyOf<proto::SCMsgGetTopListRsp>(message);
  fillRankPage(page.page(), page.playerinfo());
}

void UserRequest::onOtherGetTopListRsp(IProtoMessage* message) {
  // Filed under the ranking on screen, whatever its type.
  const auto& page = bodyOf<proto::SCMsgGetOtherTopListRsp>(message);
  fillRankPage(page.page(), page.playerinfo());
}

void UserRequest::onMailListRsp(IProtoMessage* message) {
  const auto& page = bodyOf<proto::SCMsgMailListRsp>(message);
  auto& mails = modle<MailModle>();
  // Each to the front: the page's last mail ends up first.
  for (const auto& mail : page.mails()) mails.AddNewMail(mailOf(mail));
  mails.setAllLoaded(page.mails_size() == 0 || page.mails_size() % kMailPageSize != 0);
  post(kMsgMailListReady, this);
}

void UserRequest::onNewMailNot(IProtoMessage* message) {
  auto& mails = modle<MailModle>();
  mails.AddNewMail(mailOf(bodyOf<proto::SCMsgNewMailNot>(message).mail()));
  mails.addNewMailNum();
  mails.setMailCount(saturatedSum(mails.getMailCount(), 1));
  mails.setNewMailFlag(true);
  post(kMsgNewMail, this);
}

void UserRequest::onDeleteMailNot(IProtoMessage* message) {
  auto& mails = modle<MailModle>();
  const bool held = mails.DeleteMail(bodyOf<proto::SCMsgDeleteMailNot>(message).mailid());
  mails.setMailCount(saturatedSum(mails.getMailCount(), -1));
  // The player's own deletion took the mail off the list already; the list is redrawn only when it changes,
  // since a redraw takes away the row under a finger that is tapping the next one.
  if (held) post(kMsgMailDeleted, this);
}

void UserRequest::onGetMailAttachmentsRsp(IProtoMessage* message) {
  const auto& taken = bodyOf<proto::SCMsgGetMailAttachmentsRsp>(message);
  if (taken.result() == 0) modle<MailModle>().getMailAtts(taken.mailid());
  post(kMsgMailAttachmentsResult, nullptr, request::payload({{"result", boxed(taken.result())}}));
}

void UserRequest::onGetNewMailNum(IProtoMessage* message) {
  const auto& counts = bodyOf<proto::SCMsgMailInfoNot>(message);
  auto& mails = modle<MailModle>();
  mails.setMailCount(counts.mailcount());
  mails.setNewMailNum(counts.newmailcount());
}

void UserRequest::onGetNoticeRsp(IProtoMessage* message) {
  auto& notices = modle<NoticeModle>();
  notices.cleanup();
  for (const auto& notice : bodyOf<proto::SCMsgGetNoticeListRsp>(message).notices()) {
    notices.addNotice(noticeOf(notice));
  }
  // Only the handlers under the bus's own object (the login screen's wait) run.
  CCMessageManager* bus = CCMessageManager::defaultManager();
  bus->dispatchMessageWithType(kMsgNoticeListReady, this, bus->getBusObject());
}

void UserRequest::onShowNoticeNot(IProtoMessage* message) {
  modle<NoticeModle>().addNotice(noticeOf(bodyOf<proto::SCMsgShowNoticeNot>(message).notice()));
  post(kMsgShowNotice, this);
}

void UserRequest::onShopItemNot(IProtoMessage* message) {
  const auto& shop = bodyOf<proto::SCMsgShopItemNot>(message);
  std::vector<ShopItemProperty> items;
  items.reserve(static_cast<size_t>(shop.shopitems_size()));
  for (int i = 0; i < shop.shopitems_size(); ++i) {
    const auto& item = shop.shopitems(i);
    ShopItemProperty property;
    property.itemId = item.itemid();
    property.price = shop.shoptype() == kShopTypeCrystal ? crystalPrice(i) : static_cast<float>(item.cost());
    property.productId = item.pid();
    property.shopType = shop.shoptype();
    property.number = item.number();
    items.push_back(property);
  }
  // A shop type without a list is dropped there.
  modle<ShopModle>().setShopItems(shop.shoptype(), std::move(items));
}

}  // namespace kz
