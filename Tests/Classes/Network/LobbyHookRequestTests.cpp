// The lobby's hooks as the library fills them: each sends its request's message, with the screen's
// arguments in their places.

#include <string>

#include <gtest/gtest.h>

#include "Classes/Layers/Common/LobbyHooks.h"
#include "Classes/Network/EventRequest.h"
#include "Classes/Network/UserRequest.h"
#include "Libs/Protocol/Message/CSMsgActivityDataReqEx.h"
#include "Libs/Protocol/Message/CSMsgChoosePetReqEx.h"
#include "Libs/Protocol/Message/CSMsgGetOtherTopListReqEx.h"
#include "Libs/Protocol/Message/CSMsgGetTopListReqEx.h"
#include "Libs/Protocol/Message/CSMsgMailListReqEx.h"
#include "Libs/Protocol/Message/CSMsgSetNickNameReqEx.h"
#include "Tests/Classes/Network/RequestTestFixture.h"

namespace kz {
namespace {

namespace proto = Oro::DiraduvER::Protocol;
using test::bytes;

// The hooks are reached through the shared LobbyHooks, not filled here by hand, so the test covers
// what is in place once this set-up has run.
class LobbyHookRequests : public test::RequestTest {
 protected:
  void SetUp() override {
    RequestTest::SetUp();
    makeModles();
    bind(UserRequest::sharedUserRequest());
    bind(EventRequest::sharedEventRequest());
  }
};

TEST_F(LobbyHookRequests, EachHookSendsItsRequest) {
  const LobbyHooks& hooks = LobbyHooks::shared();
  // The rows below call the hooks without a check, so an unfilled one has to end the test here,
  // before it is called.
  ASSERT_TRUE(hooks.sendGetNotice && hooks.sendSetNickName && hooks.sendSelectPet && hooks.sendGetEventData &&
              hooks.sendMailListget && hooks.sendGetToplist && hooks.sendOtherToplist);
  // Each row gives a label, the call, the expected message id and the expected body. The notices
  // send an empty body, and the event hook takes no argument, yet its body is expected with
  // activityid 0.
  expectSends({
      {"the notices", [&] { hooks.sendGetNotice(); }, 1136, ""},
      {"the nickname", [&] { hooks.sendSetNickName("みかん"); }, 1122,
       bytes<proto::CSMsgSetNickNameReq>([](auto& b) { b.set_nickname("みかん"); })},
      {"the pet", [&] { hooks.sendSelectPet(2); }, 1081,
       bytes<proto::CSMsgChoosePetReq>([](auto& b) { b.set_petid(2); })},
      {"the event", [&] { hooks.sendGetEventData(); }, 1151,
       bytes<proto::CSMsgActivityDataReq>([](auto& b) { b.set_activityid(0); })},
      {"the mail list", [&] { hooks.sendMailListget(5); }, 1142,
       bytes<proto::CSMsgMailListReq>([](auto& b) { b.set_from(5); })},
      {"the main ranking", [&] { hooks.sendGetToplist(2); }, 1109,
       bytes<proto::CSMsgGetTopListReq>([](auto& b) { b.set_page(2); })},
      {"another ranking", [&] { hooks.sendOtherToplist(1, 3); }, 1149,
       bytes<proto::CSMsgGetOtherTopListReq>([](auto& b) {
         // Page and type differ on purpose: sendOtherToplist(1, 3) has to give page 1 and type 3,
         // so swapped arguments would change the bytes and fail the row.
         b.set_page(1);
         b.set_type(3);
       })},
  });
}

}  // namespace
}  // namespace kz
