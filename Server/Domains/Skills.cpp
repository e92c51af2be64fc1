/*
 * Handles learning a skill, choosing the carried skills and raising a skill by a level, and pushes
 * the whole skill state to the client. Each request is checked in a fixed order, and the first
 * failed check decides the result code. Changes are made on a copy of the player and take effect
 * through a commit. Learning and levelling also count towards tasks, whose updates are sent after
 * the answer. A skill's level is part of its id, so levelling up replaces one id with another.
 */
#include "Server/Domains/Skills.h"

#include <algorithm>

#include "Libs/Protocol/Message/CSMsgCarrySkillReqEx.h"
#include "Libs/Protocol/Message/CSMsgLearnSkillReqEx.h"
#include "Libs/Protocol/Message/CSMsgUpdateSkillReqEx.h"
#include "Libs/Protocol/Message/SCMsgCarrySkillRspEx.h"
#include "Libs/Protocol/Message/SCMsgLearnSkillRspEx.h"
#include "Libs/Protocol/Message/SCMsgSkillInfoEx.h"
#include "Libs/Protocol/Message/SCMsgUpdateSkillRspEx.h"
#include "Server/Game/Game.h"

namespace server {

using namespace Oro::DiraduvER::Protocol;

namespace {
constexpr int kCarriedSkills = 3;
constexpr int kNoEnoughMoney = -1001;
constexpr int kNotLearned = -4001;
constexpr int kSameSkill = -4002;
constexpr int kTooManySkills = -4003;
constexpr int kNoSuchSkill = -4004;
constexpr int kWrongLevel = -4005;
constexpr int kLearned = -4006;
constexpr int kLevelMax = -4007;
constexpr int kLevelTooLow = -4008;
constexpr int kNotEnoughBooks = -4010;
constexpr int kSameGroup = -4019;
constexpr int kUnknownError = -1;

bool holds(const std::vector<int>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

void Skills::routes(Router& router) {
  router.on<CSMsgLearnSkillReqEx, SCMsgLearnSkillRspEx>(
      [this](Session& session, const CSMsgLearnSkillReq& request) {
        const Player& player = *session.player;
        const GameTables::Skill* skill = game_.tables.skill(request.skillid());
        int result = 0;
        if (skill == nullptr)
          result = kNoSuchSkill;
        else if (holds(player.skills, skill->id))
          result = kLearned;
        else if (skill->level != 1)
          result = kWrongLevel;
        else if (std::any_of(player.skills.begin(), player.skills.end(), [&](int id) {
                   const GameTables::Skill* other = game_.tables.skill(id);
                   return other != nullptr && other->groupId == skill->groupId;
                 }))
          result = kSameGroup;
        else if (player.level < skill->requireLevel)
          result = kLevelTooLow;
        // A first level is always paid in crystals, whatever its money kind says: the client takes crystals.
        else if (player.crystal < skill->needMoney)
          result = kNoEnoughMoney;
        std::vector<int> changedTasks;
        if (result == 0) {
          Player next = player;
          next.crystal -= skill->needMoney;
          next.skills.push_back(skill->id);
          // Counted on the copy before the commit, so the skill and the task progress it causes
          // are stored together.
          changedTasks = game_.progress.tally(next, Tally::SkillsLearned, 1, game_.now());
          if (!game_.commit(session, next)) result = kUnknownError;
        }
        SCMsgLearnSkillRsp answer;
        answer.set_result(result);
        answer.set_skillid(result == 0 ? request.skillid() : 0);
        session.send<SCMsgLearnSkillRspEx>(answer);
        // Sent after the answer, and only for a committed change.
        if (result == 0) game_.tasks.pushUpdates(session, changedTasks);
      },
      [](SCMsgLearnSkillRsp& answer, int code) {
        answer.set_result(code);
        answer.set_skillid(0);
      });

  router.on<CSMsgCarrySkillReqEx, SCMsgCarrySkillRspEx>(
      [this](Session& session, const CSMsgCarrySkillReq& request) {
        const Player& player = *session.player;
        std::vector<int> carried;
        // The raw number of entries is checked, zeros included, so four entries are refused even
        // if one of them is an empty slot.
        int result = request.skillid_size() > kCarriedSkills ? kTooManySkills : 0;
        for (int id : request.skillid()) {
          // Zero stands for an empty slot and is dropped, so 5, 0, 9 is stored as 5, 9. Once an
          // error is set the remaining ids are skipped, which keeps the first error as the result.
          if (result != 0 || id == 0) continue;
          if (!holds(player.skills, id))
            result = kNotLearned;
          else if (holds(carried, id))
            result = kSameSkill;
          else
            carried.push_back(id);
        }
        if (result == 0) {
          Player next = player;
          // Replaces the former choice as a whole; an empty request therefore clears the carried
          // skills.
          next.carry = carried;
          if (!game_.commit(session, next)) result = kUnknownError;
        }
        SCMsgCarrySkillRsp answer;
        answer.set_result(result);
        session.send<SCMsgCarrySkillRspEx>(answer);
      },
      [](SCMsgCarrySkillRsp& answer, int code) { answer.set_result(code); });

  router.on<CSMsgUpdateSkillReqEx, SCMsgUpdateSkillRspEx>(
      [this](Session& session, const CSMsgUpdateSkillReq& request) {
        const Player& player = *session.player;
        // Null when the skill has no next level. Ownership is tested first, so an id the player
        // does not hold is reported as not learned rather than as being at the top level.
        const GameTables::Skill* next = game_.tables.nextSkill(request.skillid());
        int result = 0;
        if (!holds(player.skills, request.skillid()))
          result = kNotLearned;
        else if (next == nullptr)
          result = kLevelMax;
        else if (player.level < next->requireLevel)
          result = kLevelTooLow;
        // The steps below take books and gold from this copy before the final verdict is known.
        // That is harmless because a non-zero result never reaches the commit.
        Player changed = player;
        std::vector<int> changedTasks;
        if (result == 0) {
          // The price of the next level is gold, and books; with the switch on, missing books cost their
          // "Money" in crystals each, and missing gold shortfall / rate + 1 crystals, the change kept as
          // gold.
          const int price = next->needMoney;
          const int needed = next->needBookCount;
          // Indexing creates the entry with a count of 0 when the player has no such book, so both
          // cases share one path. The reference is valid only until the entry is erased below.
          int& held = changed.books[next->needBookId];
          int64_t crystalDue = 0;
          if (held < needed) {
            if (request.isautousejewel() != 1) result = kNotEnoughBooks;
            // With 5 books needed, 2 held and a book price of 10, this comes to 3 * 10 = 30
            // crystals, and the 2 held books are used up too.
            crystalDue = static_cast<int64_t>(needed - held) * game_.tables.bookMoney(next->needBookId);
            held = 0;
          } else {
            held -= needed;
          }
          // Drops entries that reached zero, including one just created by the lookup, so that
          // empty stacks are neither stored nor pushed. `held` must not be used after this.
          if (changed.books[next->needBookId] == 0) changed.books.erase(next->needBookId);
          if (result == 0 && changed.gold >= price) {
            changed.gold -= price;
          } else if (result == 0) {
            const int rate = game_.tables.oneJewelToGold();
            // A rate below 1 is refused here, which also keeps the division below from dividing by
            // zero.
            if (request.isautousejewel() != 1 || rate < 1) {
              result = kNoEnoughMoney;
            } else {
              // With a price of 1000, 250 gold and a rate of 100, the shortfall of 750 gives 7 + 1
              // = 8 crystals, and 250 - 1000 + 800 = 50 gold is left. An exact shortfall of 700
              // also costs 8 and leaves 100.
              const int64_t bought = (price - changed.gold) / rate + 1;
              changed.gold = changed.gold - price + bought * rate;
              crystalDue += bought;
            }
          }
          // Books and gold are paid from the same crystals, so the balance is compared with their
          // sum, once both parts are known.
          if (result == 0 && changed.crystal < crystalDue) result = kNoEnoughMoney;
          if (result == 0) {
            changed.crystal -= crystalDue;
            // The id is replaced in place in both lists, so the skill keeps its position. Without
            // the second replacement the player would go on carrying an id that is no longer among
            // the learned ones.
            std::replace(changed.skills.begin(), changed.skills.end(), request.skillid(), next->id);
            std::replace(changed.carry.begin(), changed.carry.end(), request.skillid(), next->id);
            changedTasks = game_.progress.tally(changed, Tally::SkillLevelUps, 1, game_.now());
            if (!game_.commit(session, changed)) result = kUnknownError;
          }
        }
        SCMsgUpdateSkillRsp answer;
        answer.set_result(result);
        if (result == 0) answer.set_skillid(next->id);
        session.send<SCMsgUpdateSkillRspEx>(answer);
        if (result == 0) game_.tasks.pushUpdates(session, changedTasks);
      },
      [](SCMsgUpdateSkillRsp& answer, int code) { answer.set_result(code); });
}

// Sends complete lists rather than changes. It reads the session's player, which must be set.
void Skills::push(Session& session) {
  const Player& player = *session.player;
  SCMsgSkillInfoNot notice;
  for (int id : player.carry) notice.add_carryskills(id);
  for (int id : player.skills) notice.add_allskills(id);
  for (const auto& [book, count] : player.books) {
    auto* info = notice.add_skillbooks();
    info->set_id(book);
    info->set_count(static_cast<uint32_t>(count));
  }
  session.send<SCMsgSkillInfoEx>(notice);
}

}  // namespace server
