/*
 * Gives out invitation codes and pays the reward for entering another player's code. newCode()
 * draws codes until one is free, push() sends a player their own, and the handler checks a typed
 * code against the same player lookup. The reward and the used mark are put on one copy of the
 * player and committed together.
 */
#include "Server/Domains/Invitations.h"

#include <algorithm>
#include <cctype>

#include "Libs/Protocol/Message/CSMsgZhaoDaiHaoReqEx.h"
#include "Libs/Protocol/Message/SCMsgLevelUpNotEx.h"
#include "Libs/Protocol/Message/SCMsgSelfZhaoDaiHaoEx.h"
#include "Libs/Protocol/Message/SCMsgZhaoDaiHaoRspEx.h"
#include "Server/Game/Game.h"

namespace server {

using namespace Oro::DiraduvER::Protocol;

namespace {
constexpr int kNotFound = -20001;
constexpr int kAlreadyRewarded = -20003;
constexpr int kOwnCode = -20004;
constexpr int kNotPlayerCode = -20005;
constexpr int kUnknownError = -1;
constexpr int kCodeLength = 8;
constexpr size_t kMaxTyped = 32;
// Letters and digits that cannot be mistaken for each other when typed.
constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

// Drops white space anywhere in the text and raises letters to capitals, so "ab cd 2345" becomes
// "ABCD2345". The casts to unsigned char are needed because the character functions are undefined
// for negative values.
std::string normalised(const std::string& typed) {
  std::string code;
  for (char c : typed) {
    if (!std::isspace(static_cast<unsigned char>(c)))
      code += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return code;
}
}  // namespace

std::string Invitations::newCode() {
  while (true) {
    std::string code;
    // The size of the array includes its terminating zero: 33 minus 2 gives 31, the index of the
    // last of the 32 characters.
    for (int i = 0; i < kCodeLength; ++i) code += kAlphabet[game_.random.uniform(0, sizeof kAlphabet - 2)];
    // The code is only looked up here, not reserved.
    if (!game_.players.idOfInviteCode(code)) return code;
  }
}

void Invitations::push(Session& session) {
  SCMsgSelfZhaoDaiHao notice;
  notice.set_number(session.player->inviteCode);
  session.send<SCMsgSelfZhaoDaiHaoEx>(notice);
}

void Invitations::routes(Router& router) {
  router.on<CSMsgZhaoDaiHaoReqEx, SCMsgZhaoDaiHaoRspEx>(
      [this](Session& session, const CSMsgZhaoDaiHaoReq& request) {
        Player next = *session.player;
        // Overlong input becomes an empty code, which then fails the length check without being
        // normalised.
        const std::string code =
            request.number().size() > kMaxTyped ? std::string() : normalised(request.number());
        int result = 0;
        std::optional<int64_t> owner;
        // The length and own-code checks come before the player lookup. The used mark is tested
        // last, so a player who already had the reward still gets kNotFound for an unknown code.
        if (code.size() != kCodeLength)
          result = kNotPlayerCode;
        else if (code == next.inviteCode)
          result = kOwnCode;
        else if (!(owner = game_.players.idOfInviteCode(code)))
          result = kNotFound;
        else if (next.inviteUsed != 0)
          result = kAlreadyRewarded;
        std::vector<Reward> rewards;
        std::optional<SCMsgLevelUpNot> levelUp;
        std::vector<int> reached;
        if (result == 0) {
          // Without a reward row the list stays empty, and the code still counts as used.
          if (const auto* row = game_.tables.inviteReward()) rewards = game_.progress.rewardsOf(*row);
          game_.progress.credit(next, rewards);
          levelUp = game_.progress.levelUp(next);
          next.inviteUsed = 1;
          reached = game_.progress.reached(next);
          if (!game_.commit(session, next)) result = kUnknownError;
        }
        SCMsgZhaoDaiHaoRsp answer;
        answer.set_result(result);
        if (result == 0) addRewards(answer.mutable_rewards(), rewards);
        session.send<SCMsgZhaoDaiHaoRspEx>(answer);
        if (result == 0) game_.tasks.pushUpdates(session, reached);
        if (result == 0 && levelUp) session.send<SCMsgLevelUpNotEx>(*levelUp);
      },
      [](SCMsgZhaoDaiHaoRsp& answer, int code) { answer.set_result(code); });
}

}  // namespace server
