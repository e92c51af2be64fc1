/*
 * Builds knockout trees from a flat list of results in which each pair stands winner first.
 * getLadderResult splits the list and appends one or two trees to the output, while createTree
 * makes one tree of the whole list. Dictionaries and records run through the same templates, with
 * a small struct for each form supplying the seat values. Each named seat gets a new value in
 * every round, so one player's win mark can differ from node to node.
 */
#include "Classes/Modles/LadderBracket.h"

#include <string>
#include <variant>
#include <vector>

#include "Classes/Modles/LadderResult.h"
#include "Classes/Utils/FullTree.h"
#include "Engine/Core/Values.h"

namespace kz {

namespace {

constexpr size_t kFullRound = 8;
constexpr size_t kHalfRound = 4;
constexpr size_t kFinal = 2;

// What the bracket needs of a result, for both forms: the node value of a seat (a marked copy, or nothing
// for a seat the server left unnamed) and how a tree's root loses its mark.
struct DictionaryResults {
  using Entry = engine::Dictionary*;
  static engine::Object* valueOf(Entry result, bool won) {
    if (!result || !result->objectForKey("UserId")) return nullptr;
    return LadderBracket::createLadderResult(result, won);
  }
  static void unmark(engine::Object* value) {
    if (auto* dictionary = dynamic_cast<engine::Dictionary*>(value))
      dictionary->setObject(engine::Bool::create(false), "IsWin");
  }
};

struct RecordResults {
  using Entry = LadderResult*;
  static engine::Object* valueOf(Entry result, bool won) {
    if (!result || result->userId == 0) return nullptr;
    return LadderResult::create(result->userId, result->avatarId, result->name, won ? 1 : 0);
  }
  static void unmark(engine::Object* value) {
    if (auto* record = dynamic_cast<LadderResult*>(value)) record->isWin = 0;
  }
};

std::vector<engine::Dictionary*> entriesOf(engine::Array* results) {
  // An element that is no dictionary stays in as null: dropping it would shift the later seats and
  // break up the pairs.
  std::vector<engine::Dictionary*> entries;
  for (size_t i = 0; results && i < results->count(); ++i)
    entries.push_back(dynamic_cast<engine::Dictionary*>(results->objectAtIndex(i)));
  return entries;
}

// For 8, 8 & 7 is 0; for 6, 6 & 5 is 4, so 6 is refused, as its second round would have three
// seats.
bool isPowerOfTwo(size_t n) { return n >= 2 && (n & (n - 1)) == 0; }

// Works from the leaves up. Seats A to H pair as A-B, C-D, E-F and G-H; the first of each goes on,
// so the next levels are A-C and E-G, then A-E, with A at the root.
template <typename Results>
FullTree* buildTree(std::vector<typename Results::Entry> entries) {
  if (!isPowerOfTwo(entries.size())) return nullptr;
  std::vector<engine::Ref<TreeNode>> below;  // the previous level's nodes, in order
  while (entries.size() >= 2) {
    std::vector<typename Results::Entry> winners;
    std::vector<engine::Ref<TreeNode>> level;
    for (size_t i = 0; i + 1 < entries.size(); i += 2) {
      const auto winner = entries[i];
      const auto loser = entries[i + 1];
      engine::Ref<TreeNode> left = below.empty() ? TreeNode::create() : below[i].get();
      engine::Ref<TreeNode> right = below.empty() ? TreeNode::create() : below[i + 1].get();
      if (engine::Object* value = Results::valueOf(winner, true)) left->data = value;
      // A node from the level below still carries its win there; this replaces it with the loser's
      // mark for the new round.
      right->data = Results::valueOf(loser, false);
      engine::Ref<TreeNode> parent = TreeNode::create(Results::valueOf(winner, true));
      left->parent = parent;
      right->parent = parent;
      parent->firstChild = left;
      parent->secondChild = right;
      level.push_back(parent);
      winners.push_back(winner);
    }
    below = std::move(level);
    entries = std::move(winners);
  }
  return FullTree::create(below.front());
}

template <typename Results>
void appendTrees(const std::vector<typename Results::Entry>& results, int ladderLevel, bool won,
                 engine::Array* out) {
  using Entries = std::vector<typename Results::Entry>;
  const size_t count = results.size();
  Entries first, second;
  if (count >= kFullRound) {
    // A round is eight seats; anything the server sends past them is not part of the bracket.
    const auto half = results.begin() + kHalfRound;
    const auto end = results.begin() + kFullRound;
    // The first tree holds seats 0 to 3 after a win and seats 4 to 7 after a loss; in both cases
    // the root of seats 4 to 7 is the one unmarked below.
    first = won ? Entries(results.begin(), half) : Entries(half, end);
    second = won ? Entries(half, end) : Entries(results.begin(), half);
  } else if (count == kHalfRound || count == kFinal) {
    first = results;
  } else {
    // Only two, four or eight seats get past here, so buildTree gets a power of two and the trees
    // can be used without a null check.
    return;
  }
  FullTree* firstTree = buildTree<Results>(first);
  out->addObject(firstTree);
  if (ladderLevel < 2 && !won) firstTree->swapChildren(firstTree->getRoot());
  // Below level 2 the second half is left out even when eight seats came.
  if (!second.empty() && ladderLevel > 1) {
    FullTree* secondTree = buildTree<Results>(second);
    out->addObject(secondTree);
    // The root is the final's winner; it loses the mark in the half the player is out of.
    Results::unmark((won ? secondTree : firstTree)->getRoot()->data.get());
  }
}

}  // namespace

void LadderBracket::getLadderResult(engine::Array* results, int ladderLevel, bool won, engine::Array* out) {
  appendTrees<DictionaryResults>(entriesOf(results), ladderLevel, won, out);
}

FullTree* LadderBracket::createTree(engine::Array* results) {
  return results ? buildTree<DictionaryResults>(entriesOf(results)) : nullptr;
}

void LadderBracket::getLadderResult(const std::vector<LadderResult*>& results, int ladderLevel, bool won,
                                    engine::Array* out) {
  appendTrees<RecordResults>(results, ladderLevel, won, out);
}

FullTree* LadderBracket::createTree(const std::vector<LadderResult*>& results) {
  // Takes any power of two from 2 up, not just the eight seats getLadderResult stops at; other
  // counts give null.
  return buildTree<RecordResults>(results);
}

// The result must not be null; valueOf checks that first. Only text keys are copied, and "IsWin"
// is set last so that it replaces a mark the result already had.
engine::Dictionary* LadderBracket::createLadderResult(engine::Dictionary* result, bool won) {
  engine::Dictionary* copy = engine::Dictionary::create();
  for (const auto& [key, value] : result->entries()) {
    if (const auto* text = std::get_if<std::string>(&key)) copy->setObject(value, *text);
  }
  copy->setObject(engine::Bool::create(won), "IsWin");
  return copy;
}

LadderResult* LadderBracket::createLadderResult(const LadderResult*, bool) { return nullptr; }

}  // namespace kz
