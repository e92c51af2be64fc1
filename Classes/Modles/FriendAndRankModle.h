#pragma once
// The ranking shown by the rank screen. The server sends it in pages of 20; the screen loads the pages
// around the player's own place, upward and downward, up to five. This keeps which pages are loaded, merges
// each incoming page above or below the entries shown, and says which page to ask for next. Owned by the
// model registry; kept when the connection is lost, emptied when the ranking changes.

#include <vector>

#include "Classes/Modles/BaseModle.h"
#include "Classes/Modles/ModleSlot.h"
#include "Classes/Modles/PlayerInfo.h"

namespace kz {

enum RankType : int {
  kRankTypeFightStrength = 1,
  kRankTypeScore = 2,
  kRankTypeWins = 3,
};

class FriendAndRankModle : public BaseModle {
 public:
  static constexpr ModleSlot kModleSlot = ModleSlot::kFriendAndRank;
  static constexpr int kPageSize = 20;
  // The last page the screen loads.
  static constexpr int kLastPage = 4;

  bool init() override;

  // Records a page: appended (true) when none is loaded or it comes after the last, else put first (false).
  bool setPage(int page);
  // A copy joins the incoming entries.
  void add(const PlayerInfo& entry) { incoming_.push_back(entry); }
  // The incoming entries go below the shown ones, or above them.
  void headsort();
  void finalsort();

  // The page below the last loaded (0 when none), and the page above the first (-1 when none).
  int getNeedEndPage() const;
  int getNeedHeadPage() const;
  bool isinhead() const;
  bool isinend() const;

  // The player's own place in a ranking.
  int getNeedRank(int type) const;
  // The page of the player's own place in the main ranking; -1 without one.
  int getPlayerPage() const;
  // How far the player's own place lies below the first shown entry; 0 above place 100 or with none shown.
  int getRankpos() const;

  void ClearByRankTypeChange();
  void clearPage() { pages_.clear(); }
  void Clear() { shown_.clear(); }
  void MessageClear();

  // The fetch time, and whether the ranking is due to be fetched again ("Ranktime" seconds after it).
  void writeTime();
  bool needGet();

  int rankType = kRankTypeFightStrength;
  const std::vector<int>& getPages() const { return pages_; }
  const std::vector<PlayerInfo>& getShown() const { return shown_; }

 private:
  int fetchTime_ = 0;
  bool firstFetch_ = true;
  std::vector<int> pages_;
  std::vector<PlayerInfo> incoming_;
  std::vector<PlayerInfo> shown_;
};

}  // namespace kz
