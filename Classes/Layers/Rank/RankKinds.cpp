/*
 * Looks up how a ranking is displayed in one constant table, which a new ranking must join to get
 * a tab and title.
 */
#include "Classes/Layers/Rank/RankKinds.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "Classes/Modles/FriendAndRankModle.h"

namespace kz {

namespace {
constexpr RankKind kKinds[] = {
    {kRankTypeFightStrength, 0, "zhsl", false},
    {kRankTypeScore, 2, "ppff", false},
    {kRankTypeWins, 1, "sscc", true},
};
}  // namespace

const RankKind* RankKinds::find(int kind) {
  const auto* found = std::find_if(std::begin(kKinds), std::end(kKinds),
                                   [kind](const RankKind& each) { return each.kind == kind; });
  return found == std::end(kKinds) ? nullptr : found;
}

// A value of 12.9 reads "12" for wins and "12.90" for the others; an unknown kind also gets two
// decimals.
std::string RankKinds::formatValue(int kind, double value) {
  const RankKind* found = find(kind);
  if (found && found->whole) return std::to_string(static_cast<int>(value));
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

}  // namespace kz
