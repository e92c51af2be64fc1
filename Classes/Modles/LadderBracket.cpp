#include "Classes/Modles/LadderBracket.h"

#include <string>
#include <variant>
#include <vector>

#include "Classes/Utils/FullTree.h"
#include "Engine/Core/Values.h"

namespace kz {

namespace {

constexpr size_t kFullRound = 8;
constexpr size_t kHalfRound = 4;
constexpr size_t kFinal = 2;

engine::Dictionary* resultAt(engine::Array* results, size_t index) {
  return dynamic_cast<engine::Dictionary*>(results->objectAtIndex(index));
}

// The result's copy, or nothing for a seat the server left unnamed.
engine::Object* valueOf(engine::Dictionary* result, bool won) {
  if (!result || !result->objectForKey("UserId")) return nullptr;
  return LadderBracket::createLadderResult(result, won);
}

engine::Array* slice(engine::Array* results, size_t from, size_t count) {
  engine::Array* part = engine::Array::create();
  for (size_t i = from; i < from + count; ++i) part->addObject(results->objectAtIndex(i));
  return part;
}

bool isPowerOfTwo(size_t n) { return n >= 2 && (n & (n - 1)) == 0; }

// The root of a tree is the final's winner; it loses the mark when the tree is the half the player is out of.
void markLost(FullTree* tree) {
  if (auto* value = dynamic_cast<engine::Dictionary*>(tree->getRoot()->data.get())) {
    value->setObject(engine::Bool::create(false), "IsWin");
  }
}

}  // namespace

void LadderBracket::getLadderResult(engine::Array* results, int ladderLevel, bool won, engine::Array* out) {
  const size_t count = results ? results->count() : 0;
  engine::Array* first = nullptr;
  engine::Array* second = nullptr;
  if (count == kFullRound) {
    first = slice(results, won ? 0 : kHalfRound, kHalfRound);
    second = slice(results, won ? kHalfRound : 0, kHalfRound);
  } else if (count == kHalfRound || count == kFinal) {
    first = results;
  } else {
    return;
  }
  FullTree* firstTree = createTree(first);
  out->addObject(firstTree);
  if (ladderLevel < 2 && !won) firstTree->swapChildren(firstTree->getRoot());
  if (second && ladderLevel > 1) {
    FullTree* secondTree = createTree(second);
    out->addObject(secondTree);
    markLost(won ? secondTree : firstTree);
  }
}

FullTree* LadderBracket::createTree(engine::Array* results) {
  if (!results || !isPowerOfTwo(results->count())) return nullptr;
  std::vector<engine::Dictionary*> entries;
  for (size_t i = 0; i < results->count(); ++i) entries.push_back(resultAt(results, i));
  std::vector<engine::Ref<TreeNode>> below;  // the previous level's nodes, in order
  while (entries.size() >= 2) {
    std::vector<engine::Dictionary*> winners;
    std::vector<engine::Ref<TreeNode>> level;
    for (size_t i = 0; i + 1 < entries.size(); i += 2) {
      engine::Dictionary* winner = entries[i];
      engine::Dictionary* loser = entries[i + 1];
      engine::Ref<TreeNode> left = below.empty() ? TreeNode::create() : below[i].get();
      engine::Ref<TreeNode> right = below.empty() ? TreeNode::create() : below[i + 1].get();
      if (engine::Object* value = valueOf(winner, true)) left->data = value;
      right->data = valueOf(loser, false);
      engine::Ref<TreeNode> parent = TreeNode::create(valueOf(winner, true));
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

engine::Dictionary* LadderBracket::createLadderResult(engine::Dictionary* result, bool won) {
  engine::Dictionary* copy = engine::Dictionary::create();
  for (const auto& [key, value] : result->entries()) {
    if (const auto* text = std::get_if<std::string>(&key)) copy->setObject(value, *text);
  }
  copy->setObject(engine::Bool::create(won), "IsWin");
  return copy;
}

}  // namespace kz
