#pragma once
// The ladder bracket as the ladder screens draw it: one or two binary trees built from the results of a
// ladder round, in bracket order (each consecutive pair one match, the winner first). Every node holds a copy
// of a result with "IsWin", or nothing for a player the server did not name. Static functions only.

#include <vector>

#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"

namespace kz {

class FullTree;
class LadderResult;

class LadderBracket {
 public:
  // Appends the trees of a round to `out`: with 8 results or more the player's half of the first eight (the
  // first four when he won) and, from ladder level 2, the other half; with 4 or 2 results one tree. Any
  // other count appends nothing.
  static void getLadderResult(engine::Array* results, int ladderLevel, bool won, engine::Array* out);
  // The tree of one group, level by level; null unless the group holds 2, 4, 8, ... results. Autoreleased.
  static FullTree* createTree(engine::Array* results);
  // The same over records: every node holds a copy of a record with its won mark, or nothing for a record
  // without a user id.
  static void getLadderResult(const std::vector<LadderResult*>& results, int ladderLevel, bool won,
                              engine::Array* out);
  static FullTree* createTree(const std::vector<LadderResult*>& results);
  // A copy of the result's text-keyed entries with "IsWin"; autoreleased.
  static engine::Dictionary* createLadderResult(engine::Dictionary* result, bool won);
  // The record form makes nothing: the trees of records copy their records themselves.
  static LadderResult* createLadderResult(const LadderResult* result, bool won);
};

}  // namespace kz
