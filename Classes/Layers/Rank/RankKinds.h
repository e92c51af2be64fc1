#pragma once
// The three rankings as the ranking screen shows them: the tab that chooses each, the key of its value's
// title in the string table, and how its value is written (wins are whole numbers). A table, no state.

#include <string>

namespace kz {

struct RankKind {
  int kind;
  int tabIndex;
  const char* titleKey;
  bool whole;
};

class RankKinds {
 public:
  RankKinds() = delete;
  // Null for a kind the screen does not know.
  static const RankKind* find(int kind);
  // "%d" of the value cut to a whole number for wins, "%.2f" otherwise.
  static std::string formatValue(int kind, double value);
};

}  // namespace kz
