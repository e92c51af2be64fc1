/*
 * Serves pages of the ranking lists on request and pushes a player's own places. Both list
 * handlers share one page filler and differ in the ranking they read and in the type that the
 * second one echoes. The push reads the session's current player, so it belongs after the commit
 * of whatever changed his values.
 */
#include "Server/Domains/Ranks.h"

#include "Libs/Protocol/Message/CSMsgGetOtherTopListReqEx.h"
#include "Libs/Protocol/Message/CSMsgGetTopListReqEx.h"
#include "Libs/Protocol/Message/SCMsgGetOtherTopListRspEx.h"
#include "Libs/Protocol/Message/SCMsgGetTopListRspEx.h"
#include "Libs/Protocol/Message/SCMsgOtherRankUpdateNotEx.h"
#include "Libs/Protocol/Message/SCMsgRankUpdateNotEx.h"
#include "Server/Game/Game.h"

namespace server {

using namespace Oro::DiraduvER::Protocol;

namespace {

template <typename Answer>
void fillPage(Game& game, Answer& answer, PlayerStore::Ranking ranking, int page) {
  // Valid pages are 0 to 4. Any other number adds no rows, yet the handlers still send the answer
  // with the requested page in it, so the client gets an empty page rather than silence.
  if (page < 0 || page >= Ranks::kPages) return;
  for (const auto& row : game.players.page(ranking, page, Ranks::kPageRows)) {
    TopListPlayerInfo* info = answer.add_playerinfo();
    info->set_name(row.name);
    info->set_level(static_cast<uint32_t>(row.level));
    info->set_headid(row.head);
    // Other players' logs show it: the account number, never the device or a token.
    info->set_authid(std::to_string(row.id));
    info->set_fightstrength(row.value);
    info->set_score(row.score);
  }
}

// Any type other than 3 reads the score ranking, so an unknown type from a client gets score rows
// under the type it asked for.
PlayerStore::Ranking otherRanking(int type) {
  return type == Ranks::kWinsList ? PlayerStore::Ranking::Wins : PlayerStore::Ranking::Score;
}

}  // namespace

void Ranks::routes(Router& router) {
  router.on<CSMsgGetTopListReqEx, SCMsgGetTopListRspEx>(
      [this](Session& session, const CSMsgGetTopListReq& request) {
        SCMsgGetTopListRsp answer;
        answer.set_page(request.page());
        fillPage(game_, answer, PlayerStore::Ranking::Strength, request.page());
        session.send<SCMsgGetTopListRspEx>(answer);
      },
      [](SCMsgGetTopListRsp& answer, int) { answer.set_page(0); });
  router.on<CSMsgGetOtherTopListReqEx, SCMsgGetOtherTopListRspEx>(
      [this](Session& session, const CSMsgGetOtherTopListReq& request) {
        SCMsgGetOtherTopListRsp answer;
        answer.set_page(request.page());
        answer.set_type(request.type());
        fillPage(game_, answer, otherRanking(request.type()), request.page());
        session.send<SCMsgGetOtherTopListRspEx>(answer);
      },
      [](SCMsgGetOtherTopListRsp& answer, int) {
        answer.set_page(0);
        answer.set_type(0);
      });
}

void Ranks::push(Session& session) {
  const Player& player = *session.player;
  SCMsgRankUpdateNot strength;
  strength.set_rank(game_.players.rankOf(player, PlayerStore::Ranking::Strength));
  strength.set_fightstrength(player.fightStrength());
  session.send<SCMsgRankUpdateNotEx>(strength);
  // The score list goes first, then the wins list. The value sent beside each place has to match
  // the ranking used: wins for type 3, score for type 2.
  for (int type : {kScoreList, kWinsList}) {
    SCMsgOtherRankUpdateNot other;
    other.set_ranktype(type);
    other.set_rank(game_.players.rankOf(player, otherRanking(type)));
    other.set_param(type == kWinsList ? player.wins : player.score);
    session.send<SCMsgOtherRankUpdateNotEx>(other);
  }
}

}  // namespace server
