#include "Tests/Server/Support/Battle.h"

#include "Libs/Protocol/Message/CSMsgCarryItemReqEx.h"
#include "Libs/Protocol/Message/CSMsgReadyReqEx.h"
#include "Libs/Protocol/Message/CSMsgWaitMatchReqEx.h"
#include "Libs/Protocol/Message/CSMsgWaitRaceMatchReqEx.h"
#include "Libs/Protocol/Message/SCMsgCarryItemRspEx.h"
#include "Libs/Protocol/Message/SCMsgGameStartNotEx.h"
#include "Libs/Protocol/Message/SCMsgMatchResultNotEx.h"
#include "Libs/Protocol/Message/SCMsgReadyNotEx.h"
#include "Libs/Protocol/Message/SCMsgWaitMatchRspEx.h"

namespace server::testing {

using namespace Oro::DiraduvER::Protocol;
using Oro::Game::Protocol::SCMsgWaitMatchRspEx;

void carryNothing(ScriptClient& client) {
  CSMsgCarryItemReq items;
  for (int slot = 0; slot < 3; ++slot) {
    auto* entry = items.add_carryitems();
    entry->set_fieldid(slot);
    entry->set_itemid(-1);
  }
  client.send<CSMsgCarryItemReqEx>(items);
  EXPECT_EQ(client.expect<SCMsgCarryItemRspEx>().result(), 0);
}

void match(LoggedIn& a, LoggedIn& b, bool ladder) {
  for (LoggedIn* player : {&a, &b}) {
    carryNothing(player->game);
    if (ladder) {
      player->game.send<CSMsgWaitRaceMatchReqEx>(CSMsgWaitRaceMatchReq());
      const auto frame = player->game.next();
      ASSERT_TRUE(frame);
      EXPECT_EQ(frame->id, 1065);
      EXPECT_EQ(parsed<SCMsgWaitMatchRsp>(*frame).result(), 0);
    } else {
      player->game.send<CSMsgWaitMatchReqEx>(CSMsgWaitMatchReq());
      EXPECT_EQ(player->game.expect<SCMsgWaitMatchRspEx>().result(), 0);
    }
  }
}

Started startBattle(LoggedIn& a, LoggedIn& b, bool) {
  Started seen;
  seen.foundByA = a.game.expect<SCMsgMatchResultNotEx>();
  seen.foundByB = b.game.expect<SCMsgMatchResultNotEx>();
  for (LoggedIn* player : {&a, &b}) carryNothing(player->game);
  a.game.send<CSMsgReadyReqEx>(CSMsgReadyReq());
  seen.readyToB = b.game.expect<SCMsgReadyNotEx>();
  b.game.send<CSMsgReadyReqEx>(CSMsgReadyReq());
  seen.readyToA = a.game.expect<SCMsgReadyNotEx>();
  seen.startA = a.game.expect<SCMsgGameStartNotEx>();
  seen.startB = b.game.expect<SCMsgGameStartNotEx>();
  return seen;
}

}  // namespace server::testing
