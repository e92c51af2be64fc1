/*
 * Turns frame-by-frame readings of two boards and a mirror into a list of problem texts. Stuck
 * pieces and open holes are timed: each has a record of when it was first seen and whether it was
 * told, kept from one call of check() to the next. The mirror is compared only when both boards
 * rest and no special effect plays, since a half-finished move would look like a difference. Calls
 * therefore have to come in order, with `seconds` never going back, and one object serves one
 * battle.
 */
#include "Tests/Soak/BoardWatch.h"

#include <sstream>

#include "Classes/Components/Effects/GlobalEffectComponent.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Layers/Battle/AIGameWorldLayer.h"
#include "Classes/Layers/Battle/GameWorldLayer.h"
#include "Classes/Layers/Battle/SmallGameWorldLayer.h"
#include "Engine/Core/Array.h"
#include "Tests/Support/Classes/BoardText.h"

namespace kz::test {

namespace {

constexpr int kColumns = GameWorldContentComponent::kColumns;
constexpr int kRows = GameWorldContentComponent::kRows;
// Indexed by the board number that check() passes on: 0 for the player, 1 for the computer.
constexpr const char* kBoardNames[] = {"player's board", "computer's board"};

// What the mirror repeats of a cell: category, entity id, the wrap's inner id and the functional id.
struct Mirrored {
  int category = kCategoryNone;
  unsigned entityId = 0;
  unsigned innerId = 0;
  int functionalId = 0;
  bool operator==(const Mirrored&) const = default;
};

Mirrored mirroredOf(const GameEntity* piece) {
  if (!piece) return {};
  // A wrapped piece is compared by its content too: two wraps that agree in everything else still
  // differ if their inner ids do. Without an inner piece the id is 0, which textOf() leaves out.
  const GameEntity* inner = boardtext::innerOf(piece, "WrapComponent");
  return {piece->category, piece->entityId, inner ? inner->entityId : 0u, piece->functionalId};
}

std::string textOf(const Mirrored& cell) {
  if (cell.category == kCategoryNone) return ".";
  std::ostringstream out;
  out << "category " << cell.category << " id " << cell.entityId;
  if (cell.innerId) out << " inner " << cell.innerId;
  if (cell.functionalId) out << " functional " << cell.functionalId;
  return out.str();
}

}  // namespace

// A missing board does not rest, so check() makes no comparison without both. One active group is
// enough to say no, even if every piece on the board is still.
bool BoardWatch::rests(const GameWorldContentComponent* board) {
  if (!board || !board->getActiveGroups()->empty()) return false;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const GameEntity* piece = board->tileAt(column, row);
      if (!piece) continue;
      if (piece->moving || piece->shaking || piece->targeted || piece->specialRunning) return false;
      // A piece an item covers is hidden and keeps whatever state the cover found it in.
      if (piece->isVisible() && piece->state != kEntityStateSettled) return false;
    }
  }
  return true;
}

// Only the lowest gap of a column is looked at. With pieces at rows 0, 1, 3 and 4 the hole is row
// 2, reported if the pieces at 3 and 4 are both settled and still; if either moves, the column
// gives -1. So does a column with nothing above its gap, which is just the free space on top.
// Unlike rests(), this makes no exception for hidden pieces.
std::vector<int> BoardWatch::holesUnderStillPieces(const GameWorldContentComponent* board) {
  std::vector<int> holes(kColumns, -1);
  if (!board) return holes;
  for (int column = 0; column < kColumns; ++column) {
    const int hole = board->getBottomEmptyRowOfColumn(column);
    if (hole < 0) continue;
    bool standing = false, still = true;
    for (int row = hole + 1; row < kRows; ++row) {
      const GameEntity* piece = board->tileAt(column, row);
      if (!piece) continue;
      standing = true;
      still = still && piece->state == kEntityStateSettled && !piece->moving && !piece->shaking &&
              !piece->targeted && !piece->specialRunning;
    }
    if (standing && still) holes[column] = hole;
  }
  return holes;
}

// Both boards must exist. Rows run from the highest down, so the text reads like the board seen
// from the front.
std::string BoardWatch::mirrorDifferences(const GameWorldContentComponent* board,
                                          const GameWorldContentComponent* mirror) {
  std::ostringstream out;
  for (int row = kRows - 1; row >= 0; --row) {
    for (int column = 0; column < kColumns; ++column) {
      const Mirrored real = mirroredOf(board->tileAt(column, row));
      const Mirrored shown = mirroredOf(mirror->tileAt(column, row));
      if (real == shown) continue;
      out << "  cell (" << column << ", " << row << "): board " << textOf(real) << ", mirror "
          << textOf(shown) << "\n";
    }
  }
  return out.str();
}

// Carries each flagged piece's record from the last frame's map into `now`. What is no longer
// flagged is not carried over, so its time starts from zero if it is flagged again. Changing from
// targeted to shaking in the same cell does not restart the time.
void BoardWatch::watchStuck(int board, const GameWorldContentComponent* content, float seconds,
                            std::map<Cell, Flagged>& now, std::vector<std::string>& problems) {
  if (!content) return;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const GameEntity* piece = content->tileAt(column, row);
      if (!piece || !(piece->targeted || piece->shaking)) continue;
      // The pointer is part of the key, so another piece arriving in the same cell gets its own
      // time instead of inheriting the old one.
      const Cell cell{board, column, row, piece};
      const auto before = flagged_.find(cell);
      Flagged flagged = before == flagged_.end() ? Flagged{seconds, false} : before->second;
      // The limit has to be exceeded: a piece first seen at 10 s is told in the first frame after
      // 30 s, and not again while it stays flagged there.
      if (!flagged.told && seconds - flagged.since > kStuckSeconds) {
        flagged.told = true;
        std::ostringstream out;
        out << "a piece of the " << kBoardNames[board] << " has stayed "
            << (piece->targeted ? "targeted" : "shaking") << " for " << kStuckSeconds << " s at (" << column
            << ", " << row << "):\n"
            << print(content);
        problems.push_back(out.str());
      }
      now[cell] = flagged;
    }
  }
}

// Visits every cell, not just the holes, because the records are edited in place and those of
// closed holes have to be removed. A missing board has no holes, so all its records go.
void BoardWatch::watchHoles(int board, const GameWorldContentComponent* content, float seconds,
                            std::vector<std::string>& problems) {
  const std::vector<int> holes = holesUnderStillPieces(content);
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      const auto key = std::make_tuple(board, column, row);
      if (holes[column] != row) {
        // Forgetting also clears `told`, so the same cell is told again if a later hole there
        // lasts too long.
        holes_.erase(key);
        continue;
      }
      // An existing record is left as it is, so `since` stays the time the hole was first seen;
      // only a new hole gets the current time.
      Flagged& flagged = holes_.try_emplace(key, Flagged{seconds, false}).first->second;
      if (flagged.told || seconds - flagged.since <= kStuckSeconds) continue;
      flagged.told = true;
      std::ostringstream out;
      out << "the " << kBoardNames[board] << "'s column " << column
          << " has stood still over the empty cell (" << column << ", " << row << ") since " << flagged.since
          << " s:\n"
          << print(content);
      problems.push_back(out.str());
    }
  }
}

std::vector<std::string> BoardWatch::check(GameWorldLayer* player, AIGameWorldLayer* computer,
                                           SmallGameWorldLayer* mirror, float seconds) {
  std::vector<std::string> problems;
  GameWorldContentComponent* own = player ? player->getGameWorldContent() : nullptr;
  GameWorldContentComponent* rival = computer ? computer->getGameWorldContent() : nullptr;
  std::map<Cell, Flagged> now;
  watchStuck(0, own, seconds, now, problems);
  watchStuck(1, rival, seconds, now, problems);
  // Replaced only after both boards were watched, as both calls look up the last frame's records
  // in it.
  flagged_ = std::move(now);
  watchHoles(0, own, seconds, problems);
  watchHoles(1, rival, seconds, problems);

  const GlobalEffectComponent* effects = player ? player->getEffectComponent() : nullptr;
  const bool effectPlaying = effects && effects->getSpecialEffectCount() > 0;
  // The stuck and hole checks above have run by now, so their problems are returned even when no
  // comparison is possible. Leaving here keeps `differing_` as it was: a drift already told is not
  // told again after an effect interrupts the rest.
  if (!mirror || !rival || effectPlaying || !rests(own) || !rests(rival)) return problems;
  ++comparisons_;
  const std::string differences = mirrorDifferences(rival, mirror->getGameWorldContent());
  // A drift stays, as nothing resynchronises the mirror: told when it first shows.
  if (!differences.empty() && !differing_) {
    problems.push_back("the mirror differs from the computer's board at rest, " + std::to_string(seconds) +
                       " s into the battle:\n" + differences + "computer's board:\n" + print(rival) +
                       "mirror:\n" + print(mirror->getGameWorldContent()));
  }
  // Once board and mirror agree again this falls back to false, so a later difference counts as a
  // new one.
  differing_ = !differences.empty();
  return problems;
}

}  // namespace kz::test
