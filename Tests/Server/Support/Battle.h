#pragma once

#include "Libs/Protocol/Message/SCMsgGameStartNot.pb.h"
#include "Libs/Protocol/Message/SCMsgMatchResultNot.pb.h"
#include "Libs/Protocol/Message/SCMsgReadyNot.pb.h"
#include "Tests/Server/Support/TestServer.h"

namespace server::testing {

// What two players saw of a match and its start.
struct Started {
  Oro::DiraduvER::Protocol::SCMsgMatchResultNot foundByA, foundByB;
  Oro::DiraduvER::Protocol::SCMsgReadyNot readyToA, readyToB;
  Oro::DiraduvER::Protocol::SCMsgGameStartNot startA, startB;
};

// The items screen's 1032 with every slot empty, answered.
void carryNothing(ScriptClient& client);
// Both ask for a match (PvP, or the ladder with `ladder`) and are paired with each other.
void match(LoggedIn& a, LoggedIn& b, bool ladder = false);
// Both press start: each gets the other's 1007, then both 1008.
Started startBattle(LoggedIn& a, LoggedIn& b, bool ladder = false);

}  // namespace server::testing
