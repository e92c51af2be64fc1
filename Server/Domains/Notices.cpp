/*
 * Answers a notice-list request with the notices whose time window holds the current moment. The
 * window is tested on each request, so a notice appears or lapses without being pushed; if none is
 * current, an empty list goes out.
 */
#include "Server/Domains/Notices.h"

#include "Libs/Protocol/Message/CSMsgGetNoticeListReqEx.h"
#include "Libs/Protocol/Message/SCMsgGetNoticeListRspEx.h"
#include "Server/Game/Game.h"

namespace server {

using namespace Oro::DiraduvER::Protocol;

void Notices::routes(Router& router) {
  router.on<CSMsgGetNoticeListReqEx>([this](Session& session, const CSMsgGetNoticeListReq&) {
    const int64_t now = game_.now();
    SCMsgGetNoticeListRsp answer;
    for (const ServerData::Notice& notice : game_.data.notices()) {
      // Both ends are inclusive: a window of 100 to 200 shows the notice at 100 and at 200, not at
      // 201.
      if (now < notice.start || now > notice.end) continue;
      NoticeInfo& info = *answer.add_notices();
      info.set_id(static_cast<uint32_t>(notice.id));
      // A notice with no title leaves the title field unset.
      if (!notice.title.empty()) {
        info.mutable_title()->set_text(notice.title);
        info.mutable_title()->set_color(notice.titleColor);
      }
      info.mutable_content()->set_text(notice.content);
      info.mutable_content()->set_color(notice.contentColor);
      info.set_type(notice.type);
      info.set_level(notice.level);
      info.set_starttime(static_cast<int32_t>(notice.start));
      info.set_endtime(static_cast<int32_t>(notice.end));
      info.set_interval(notice.interval);
      info.set_jump(notice.jump);
    }
    session.send<SCMsgGetNoticeListRspEx>(answer);
  });
}

}  // namespace server
