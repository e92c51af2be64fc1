// The five board lessons: their Guide rows, maps, fruit queues and tips, played through the lessons' fixed
// script (the hand's cells and the holes are fixed in the lessons' code) on a model of the board.

#include <algorithm>

#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Tests/Data/Checker/LessonBoard.h"
#include "Tests/Data/Checker/Rules.h"
#include "Tests/Data/Checker/Values.h"

namespace datacheck {
namespace {

constexpr int kLessons = 5;
constexpr size_t kCells = LessonBoard::kColumns * LessonBoard::kRows;

// One lesson's expected course. The hands and holeOfDrop lists run in parallel, one entry per
// guided drop, and tips are counted from 0 in holeOfDrop.
struct LessonScript {
  size_t tips;                     // tips the lesson shows
  std::vector<Cell> hands;         // the hand's cell for each guided drop
  std::vector<size_t> holeOfDrop;  // the tip whose hole is open during each drop
  size_t fused;                    // fruits that the first drop clears into a special tile (0: none)
};

// Entry 0 is lesson 1. Lesson 2, for example, shows five tips and guides three drops to (3, 2),
// (3, 2) and (3, 3). Its first drop must clear four fruits, and only because that lowers column 3
// can the second land at (3, 2) again. Tip 0 is open for the first drop and tip 1 for the other
// two.
const LessonScript kScripts[kLessons] = {
    {4, {{3, 1}, {3, 2}}, {0, 0}, 0},
    {5, {{3, 2}, {3, 2}, {3, 3}}, {0, 1, 1}, 4},
    {3, {{3, 3}, {4, 3}, {4, 4}}, {0, 1, 1}, 5},
    {3, {{3, 2}, {3, 1}, {3, 2}}, {0, 0, 0}, 6},
    {3, {{3, 2}, {4, 3}, {4, 4}}, {0, 1, 1}, 7},
};

std::string cellText(Cell cell) {
  return "(" + std::to_string(cell.column) + ", " + std::to_string(cell.row) + ")";
}

// The map's words, row after row; a finding for anything the board would misread.
std::optional<std::vector<uint32_t>> readMap(Context& context, long map) {
  const std::string place = "GuideMapData " + std::to_string(map);
  const auto* rows = dynamic_cast<const engine::Array*>(
      context.data.dictionary("GuideMapData").objectForKey(std::to_string(map)));
  if (!rows) {
    context.fail(place, "is missing");
    return std::nullopt;
  }
  std::vector<uint32_t> words;
  for (const engine::Object* row : *rows) {
    const auto* cells = dynamic_cast<const engine::Array*>(row);
    // A row of the wrong length is reported but still read, and then the words after it land in
    // shifted board cells. Only an entry that is no list is skipped.
    if (!cells || cells->count() != LessonBoard::kColumns) context.fail(place, "every row holds 7 cells");
    if (!cells) continue;
    for (const engine::Object* cell : *cells) {
      const long word = integerOf(cell).value_or(0);
      const long kind = (word >> 8) & 0xFF;
      // A fruit word carries its id in the low byte, a soil word in the top byte: 0x0105 is fruit
      // 5, and 0x05000200 is soil that holds fruit 5.
      const long fruit = kind == 1 ? word & 0xFF : (word >> 24) & 0xFF;
      if (word < 0 || word > 0xFFFFFFFFL || (word & 0xFF0000) != 0 || (kind != 1 && kind != 2 && word != 0) ||
          (kind == 2 && (word & 0xFF) != 0))
        context.fail(place, "cell word " + std::to_string(word) + " is none of fruit, soil or 0 (empty)");
      else if (fruit != 0 && !context.data.row("Fruit", fruit))
        context.fail(place, "cell word " + std::to_string(word) + " names fruit " + std::to_string(fruit) +
                                ", which has no row");
      // A faulty word is kept too, so that the cells after it stay in their places.
      words.push_back(static_cast<uint32_t>(word));
    }
  }
  // Fewer words are no finding here; the board leaves the remaining cells empty.
  if (words.size() > kCells) context.fail(place, "holds more than the board's 56 cells");
  return words;
}

std::vector<long> readQueue(Context& context, const Row& queue) {
  std::vector<long> fruits;
  if (const engine::Array* texts = queue.list("queue")) {
    for (const engine::Object* text : *texts) {
      const std::optional<long> fruit = integerOf(text);
      if (!fruit || !context.data.row("Fruit", *fruit))
        context.fail(at(queue, "queue"), "holds " + textOf(text).value_or("?") + ", which is no fruit id");
      // An unreadable entry becomes 0 rather than being left out, so each later fruit keeps its
      // drop number.
      fruits.push_back(fruit.value_or(0));
    }
  }
  const long loop = queue.integer("loop");
  // -1, 1, 2 and up pass; 0, -2 and below do not.
  if (loop == 0 || loop < -1)
    context.fail(at(queue, "loop"), "must be -1 (for ever) or a number of passes; 0 drops random fruit");
  return fruits;
}

// Checks each tip's own values first, then whether the tip open during each guided drop has its
// hole over the hand's column. Several drops may share one tip, so one wrong tip can give several
// findings.
void checkTips(Context& context, long lesson, const std::vector<Row>& tips, const LessonScript& script) {
  const std::string place = "GuideTips " + std::to_string(lesson);
  if (tips.size() != script.tips)
    context.fail(place,
                 "lesson " + std::to_string(lesson) + " shows " + std::to_string(script.tips) + " tips");
  for (const Row& tip : tips) {
    context.needKey(tip, "Content");
    if (tip.real("Duration") < 0) context.fail(at(tip, "Duration"), "must not be negative");
    if (tip.integer("HoleType") != 0 && tip.integer("HoleType") != 1)
      context.fail(at(tip, "HoleType"), "must be 0 or 1");
    if (tip.integer("HoleColumn") < 0 || tip.integer("HoleColumn") >= LessonBoard::kColumns)
      context.fail(at(tip, "HoleColumn"), "must be a board column 0 to 6");
  }
  for (size_t drop = 0; drop < script.hands.size(); ++drop) {
    const size_t index = script.holeOfDrop[drop];
    // Too few tips were already reported by the count above; this only keeps the index in range.
    if (index >= tips.size()) continue;
    const Row& tip = tips[index];
    // Without a hole the cover stays off and the fruit may go anywhere; the hand points at a fixed column.
    if (tip.integer("HoleType") != 1 || tip.integer("HoleColumn") != script.hands[drop].column)
      context.fail(tip.place(), "must open a hole (HoleType 1) over column " +
                                    std::to_string(script.hands[drop].column) +
                                    ", where the hand points for drop " + std::to_string(drop + 1));
  }
  // The size test keeps tips[2] in range when lesson 1 has too few tips.
  if (lesson == 1 && tips.size() > 2 && tips[2].real("Duration") <= 0)
    context.fail(at(tips[2], "Duration"), "must be above 0, or the tip stays until the soil rises");
}

// Plays the guided drops in order on one board. Each step depends on the board the previous one
// left, so the first drop that goes wrong ends the play instead of causing a chain of follow-up
// findings.
void play(Context& context, long lesson, long map, const std::vector<uint32_t>& words,
          const std::vector<long>& queue, const LessonScript& script) {
  const std::string place = "GuideMapData " + std::to_string(map);
  LessonBoard board(words);
  if (!board.isRowFull(0)) context.fail(place, "row 0 must be full (items cover three of its cells)");
  // Keeps queue[drop] in range for the whole loop below.
  if (queue.size() < script.hands.size()) {
    context.fail("lesson " + std::to_string(lesson),
                 "its TileCreateQueue needs a fruit for each guided drop");
    return;
  }
  std::optional<Cell> fusedTile;
  for (size_t drop = 0; drop < script.hands.size(); ++drop) {
    const Cell hand = script.hands[drop];
    const std::string step = "lesson " + std::to_string(lesson) + " drop " + std::to_string(drop + 1) + ": ";
    const std::optional<Cell> landed = board.drop(hand.column, queue[drop]);
    // The fruit falls in the hand's own column, so a difference here is one of height: for the
    // hand at (3, 1), column 3 must hold a single piece, in row 0.
    if (!landed || !(*landed == hand)) {
      context.fail(place, step + "the fruit must land at the hand's cell " + cellText(hand) +
                              (landed ? ", not " + cellText(*landed) : ", but the column is full"));
      return;
    }
    const std::vector<Cell> group = board.groupAt(hand);
    const bool last = drop + 1 == script.hands.size();
    const bool first = drop == 0;
    // The size of the group this drop must make, or 0 if it must clear nothing. Lesson 3 wants 5,
    // 0 and 3 over its drops; lesson 1, with no fused tile, wants 0 and 3.
    const size_t wanted = first && script.fused ? script.fused : last ? 3 : 0;
    if (wanted == 0) {
      // One or two equal fruits may touch, and the dropped fruit stays on the board for the next
      // steps.
      if (group.size() >= 3) {
        context.fail(place, step + "clears a group too early");
        return;
      }
      continue;
    }
    // The first drop's clear must match the script exactly, while the last one may take in more
    // than three fruits.
    if (first && script.fused ? group.size() != wanted : group.size() < wanted) {
      context.fail(place, step + "must make a group of " + std::to_string(wanted) + ", not " +
                              std::to_string(group.size()));
      return;
    }
    for (const Cell& cell : group) {
      // Reported once per cell in row 0, and the play goes on.
      if (cell.row == 0) context.fail(place, step + "the group reaches row 0, where carried items may stand");
    }
    // The remembered cell still holds at the last drop: the drops between clear nothing, so
    // nothing falls and the tile stays put. Lesson 1 has no such tile and skips this test.
    if (last && fusedTile && std::find(group.begin(), group.end(), *fusedTile) == group.end()) {
      context.fail(place, step + "the group must take in the special tile at " + cellText(*fusedTile));
      return;
    }
    fusedTile = board.clear(group);
  }
}

}  // namespace

// Takes each lesson from its Guide row to the tower floor, tips, map and queue, then plays it. A
// problem in one of them is recorded and the rest are still checked, except that a missing Guide
// row skips its lesson and a missing map skips the play.
void checkLessons(Context& context) {
  const DataSet& data = context.data;
  const std::vector<std::pair<long, std::vector<Row>>> allTips = data.rowLists("GuideTips");
  long previousFloor = 0;
  for (long lesson = 1; lesson <= kLessons; ++lesson) {
    const std::optional<Row> guide = data.row("Guide", lesson);
    if (!guide) {
      context.fail("Guide", "needs lesson " + std::to_string(lesson));
      continue;
    }
    const long floor = guide->integer("Floor");
    // Floors must rise strictly, and lesson 1 must be on floor 1 exactly. After a missing lesson,
    // the next one is compared with the last floor found.
    if (floor <= previousFloor || (lesson == 1 && floor != 1))
      context.fail(at(*guide, "Floor"), "the lessons' floors rise from floor 1");
    previousFloor = floor;
    // needRow has to come first: it reports a missing Tower row and stops the condition before the
    // empty optional is dereferenced.
    if (context.needRow(*guide, "Floor", "Tower") &&
        data.row("Tower", floor)->integer("PlayerLevelLimit") > 1)
      context.fail(at(*guide, "Floor"), "a new player must be able to play this floor (PlayerLevelLimit 1)");
    const LessonScript& script = kScripts[lesson - 1];
    const auto tips = std::find_if(allTips.begin(), allTips.end(),
                                   [&](const auto& entry) { return entry.first == lesson; });
    if (tips == allTips.end())
      context.fail("GuideTips", "needs the tips of lesson " + std::to_string(lesson));
    else
      checkTips(context, lesson, tips->second, script);
    const std::optional<std::vector<uint32_t>> words = readMap(context, guide->integer("MapId"));
    // Stays empty when the queue row is missing, and play then also reports too few fruits.
    std::vector<long> queue;
    if (context.needRow(*guide, "TileCreateQueueId", "TileCreateQueue"))
      queue = readQueue(context, *data.row("TileCreateQueue", guide->integer("TileCreateQueueId")));
    if (words) play(context, lesson, guide->integer("MapId"), *words, queue, script);
  }
  // Rows from lesson 6 up have no entry in kScripts, and the loop above does not reach them.
  for (const Row& guide : data.rows("Guide")) {
    if (guide.id() > kLessons) context.fail(guide.place(), "the game has five board lessons");
  }
}

}  // namespace datacheck
