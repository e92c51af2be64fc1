/*
 * Keeps the loaded page numbers and the shown entries of a ranking in step. Fetched entries wait
 * in the incoming list until a merge moves them; setPage's result tells which end its page took,
 * and headsort (below) or finalsort (above) puts entries at the matching end.
 */
#include "Classes/Modles/FriendAndRankModle.h"

#include "Classes/Config/KZConfig.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Engine/Core/Clock.h"

namespace kz {

namespace {

// Places below this one are too far down for the screen to scroll to.
constexpr int kFarthestShownRank = 100;

const UserModle* user() { return ModleFactory::shardModleFactory()->modle<UserModle>(); }

int now() { return static_cast<int>(engine::Clock::wallSeconds()); }

template <typename List>
void moveInto(List& from, List& to, typename List::iterator where) {
  to.insert(where, std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
  // Moving leaves emptied elements behind in the list; without the clear the next merge would
  // insert them again.
  from.clear();
}

}  // namespace

bool FriendAndRankModle::init() {
  if (!BaseModle::init()) return false;
  rankType = kRankTypeFightStrength;
  firstFetch_ = true;
  return true;
}

bool FriendAndRankModle::setPage(int page) {
  if (pages_.empty() || page > pages_.back()) {
    pages_.push_back(page);
    return true;
  }
  pages_.insert(pages_.begin(), page);
  return false;
}

void FriendAndRankModle::headsort() { moveInto(incoming_, shown_, shown_.end()); }

void FriendAndRankModle::finalsort() { moveInto(incoming_, shown_, shown_.begin()); }

int FriendAndRankModle::getNeedEndPage() const { return pages_.empty() ? 0 : pages_.back() + 1; }

int FriendAndRankModle::getNeedHeadPage() const { return pages_.empty() ? -1 : pages_.front() - 1; }

bool FriendAndRankModle::isinhead() const { return !pages_.empty() && pages_.front() == 0; }

bool FriendAndRankModle::isinend() const {
  // A shown count that is no multiple of 20 means a short page came: 47 entries are two full pages
  // and 7 more, so nothing follows.
  return !pages_.empty() && (pages_.back() == kLastPage || shown_.size() % kPageSize != 0);
}

int FriendAndRankModle::getNeedRank(int type) const {
  const UserModle* player = user();
  if (!player) return 0;
  return type == kRankTypeFightStrength ? player->rank : player->getOtherRank(type);
}

int FriendAndRankModle::getPlayerPage() const {
  const int rank = getNeedRank(kRankTypeFightStrength);
  // Places count from 1 and pages from 0: place 20 gives 19 / 20 = page 0, place 21 gives page 1.
  return rank >= 1 ? (rank - 1) / kPageSize : -1;
}

int FriendAndRankModle::getRankpos() const {
  const int rank = getNeedRank(kRankTypeFightStrength);
  if (rank > kFarthestShownRank || shown_.empty()) return 0;
  return rank - shown_.front().rankPosition;
}

void FriendAndRankModle::ClearByRankTypeChange() {
  firstFetch_ = true;
  pages_.clear();
  incoming_.clear();
  shown_.clear();
}

void FriendAndRankModle::MessageClear() {
  clearPage();
  Clear();
}

void FriendAndRankModle::writeTime() { fetchTime_ = now(); }

bool FriendAndRankModle::needGet() {
  // Asking uses the flag up: the first call after init or a change of ranking returns true, later
  // ones go by the time.
  if (firstFetch_) {
    firstFetch_ = false;
    return true;
  }
  return now() - fetchTime_ > KZConfig::gameConfig.Ranktime;
}

}  // namespace kz
