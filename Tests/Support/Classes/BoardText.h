#pragma once
// Boards drawn in text, for the board rules' tests: `fill` lays the pieces of a drawing onto a board, `print`
// draws a board back in the same notation, and `expectBoard` compares the two cell by cell; `pieces` draws
// only what a mirror must repeat. Header-only, for the game's test programs.
//
// A drawing has up to 8 lines of 7 cells, the top row first; missing top rows are empty. Cells are separated
// by spaces:
//   .            empty
//   3            fruit 3, settled
//   3+1          fruit 3 carrying functional 1
//   W101         wrap 101 with 1 hit point; W101:3 with 3; W101(2) holding fruit 2 (any piece inside)
//   S21          skill tile 21
//   I5(3)        item 5 lying over the piece in the cell (which the item hides); I5 over an empty cell
// followed by flags of the piece: ~ shaking, * targeted, ^ moving, and a state other than settled:
// _ new, > entering, ! hit, ? appearing. A covered piece is new by its cover and prints without `_`.
//
// `fill` makes every piece through GameObjectFactory with the component set of the board kind, so the makers
// of the components of other sources must be in place for the player's and the computer's kinds.

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/Entities/InnerTileHolder.h"
#include "Classes/Components/Entities/OverWrapComponent.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/GameObjectFactory.h"

namespace kz::test {

enum class BoardKind { kPlayer, kComputer, kMirror };

namespace boardtext {

constexpr int kColumns = GameWorldContentComponent::kColumns;
constexpr int kRows = GameWorldContentComponent::kRows;
constexpr int kItemZ = 100;

struct PieceText {
  char kind = 0;  // 'F' fruit, 'W' wrap, 'S' skill, 'I' item
  int id = 0;
  int functionalId = 0;
  int hp = 1;
  int state = kEntityStateSettled;
  bool shaking = false, targeted = false, moving = false;
  std::unique_ptr<PieceText> inner;
};

struct Flag {
  char mark;
  int state;  // 0 for a boolean flag
};
inline constexpr Flag kStateFlags[] = {{'_', kEntityStateNew},
                                       {'>', kEntityStateEntering},
                                       {'!', kEntityStateHit},
                                       {'?', kEntityStateAppearing}};

class Reader {
 public:
  explicit Reader(std::string text) : text_(std::move(text)) {}

  std::unique_ptr<PieceText> piece() {
    auto piece = std::make_unique<PieceText>();
    const char lead = peek();
    if (lead == 'W' || lead == 'S' || lead == 'I') {
      piece->kind = lead;
      ++at_;
    } else {
      piece->kind = 'F';
    }
    piece->id = number();
    if (piece->kind == 'F' && accept('+')) piece->functionalId = number();
    if (piece->kind == 'W' && accept(':')) piece->hp = number();
    if ((piece->kind == 'W' || piece->kind == 'I') && accept('(')) {
      piece->inner = this->piece();
      if (!accept(')')) fail("')' expected");
    }
    flags(*piece);
    return piece;
  }
  bool atEnd() const { return at_ == text_.size(); }
  void fail(const std::string& why) const {
    throw std::invalid_argument("board cell \"" + text_ + "\": " + why);
  }

 private:
  char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  bool accept(char wanted) {
    if (peek() != wanted) return false;
    ++at_;
    return true;
  }
  int number() {
    const size_t start = at_;
    while (std::isdigit(static_cast<unsigned char>(peek()))) ++at_;
    if (start == at_) fail("a number expected");
    return std::stoi(text_.substr(start, at_ - start));
  }
  void flags(PieceText& piece) {
    for (;;) {
      if (accept('~')) {
        piece.shaking = true;
      } else if (accept('*')) {
        piece.targeted = true;
      } else if (accept('^')) {
        piece.moving = true;
      } else if (const Flag* flag = stateFlag(peek())) {
        ++at_;
        piece.state = flag->state;
      } else {
        return;
      }
    }
  }
  static const Flag* stateFlag(char mark) {
    for (const Flag& flag : kStateFlags) {
      if (flag.mark == mark) return &flag;
    }
    return nullptr;
  }

  std::string text_;
  size_t at_ = 0;
};

// The lines of a drawing as cells, bottom row first, each row 7 cells; fewer lines leave the top empty.
inline std::vector<std::vector<std::string>> cellsOf(const std::string& drawing) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(drawing);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::vector<std::string> cells;
    for (std::string cell; words >> cell;) cells.push_back(cell);
    if (cells.empty()) continue;
    if (cells.size() != kColumns) throw std::invalid_argument("a board row needs 7 cells: \"" + line + "\"");
    rows.insert(rows.begin(), cells);
  }
  if (rows.size() > kRows) throw std::invalid_argument("a board has 8 rows");
  rows.resize(kRows, std::vector<std::string>(kColumns, "."));
  return rows;
}

inline void applyFlags(const PieceText& text, GameEntity* piece) {
  piece->state = text.state;
  piece->shaking = text.shaking;
  piece->targeted = text.targeted;
  piece->moving = text.moving;
}

inline GameEntity* make(const PieceText& text, BoardKind kind, GameWorldContentComponent* board);

// A fruit, wrap or skill tile with the components of its board kind.
inline GameEntity* makeOnBoard(const PieceText& text, BoardKind kind, GameWorldContentComponent* board) {
  GameObjectFactory* factory = GameObjectFactory::sharedGameObjectFactory();
  GameEntity* piece = nullptr;
  switch (text.kind) {
    case 'F':
      piece = factory->createFruit(text.id, text.functionalId);
      if (kind == BoardKind::kPlayer) factory->setupFruitComponents(piece, board);
      if (kind == BoardKind::kComputer) factory->setupAIFruitComponents(piece, board);
      if (kind == BoardKind::kMirror) factory->setupSimpleFruitComponents(piece, board);
      break;
    case 'W': {
      piece = factory->createWrap(text.id, text.hp);
      GameEntity* inner = text.inner ? make(*text.inner, kind, board) : nullptr;
      if (kind == BoardKind::kPlayer) factory->setupWrapComponents(piece, inner, board);
      if (kind == BoardKind::kComputer) factory->setupAIWrapComponents(piece, inner, board);
      if (kind == BoardKind::kMirror) factory->setupSimpleWrapComponents(piece, inner, board);
      break;
    }
    case 'S':
      piece = factory->createSkill(text.id);
      if (kind == BoardKind::kPlayer) factory->setupSkillComponents(piece, board);
      if (kind == BoardKind::kComputer) factory->setupAISkillComponents(piece, board);
      if (kind == BoardKind::kMirror) factory->setupSimpleSkillComponents(piece);
      break;
    default:
      throw std::invalid_argument("an item lies over a cell; it is not inside a piece");
  }
  applyFlags(text, piece);
  return piece;
}

inline GameEntity* make(const PieceText& text, BoardKind kind, GameWorldContentComponent* board) {
  return makeOnBoard(text, kind, board);
}

// An item over the cell's piece (or none): the item lies on the layer, the piece in the cell.
inline void placeItem(const PieceText& text, BoardKind kind, GameWorldContentComponent* board, int column,
                      int row) {
  GameObjectFactory* factory = GameObjectFactory::sharedGameObjectFactory();
  GameEntity* covered = nullptr;
  if (text.inner) {
    covered = makeOnBoard(*text.inner, kind, board);
    covered->setPosition(GameWorldContentComponent::cellPosition(covered, column, row));
    board->addTileAt(covered, column, row);
  }
  GameEntity* item = factory->createItem(text.id);
  if (kind == BoardKind::kPlayer) factory->setupItemComponents(item, covered, board);
  if (kind == BoardKind::kComputer) factory->setupAIItemComponents(item, covered, board);
  if (kind == BoardKind::kMirror) factory->setupSimpleItemComponents(item);
  item->column = column;
  item->row = row;
  applyFlags(text, item);
  item->setPosition(GameWorldContentComponent::cellPosition(item, column, row));
  board->getWorldLayer()->addChild(item, kItemZ);
}

inline GameEntity* innerOf(const GameEntity* piece, const char* component) {
  auto* holder = dynamic_cast<InnerTileHolder*>(piece->getComponent(component));
  return holder ? holder->getInnerTile() : nullptr;
}

inline std::string flagsOf(const GameEntity* piece, bool covered) {
  std::string flags;
  if (piece->shaking) flags += '~';
  if (piece->targeted) flags += '*';
  if (piece->moving) flags += '^';
  for (const Flag& flag : kStateFlags) {
    if (piece->state == flag.state && !(covered && flag.state == kEntityStateNew)) flags += flag.mark;
  }
  return flags;
}

inline std::string tokenOf(const GameEntity* piece, bool covered = false) {
  std::string token;
  switch (piece->category) {
    case kCategoryFruit:
      token = std::to_string(piece->entityId);
      if (piece->functionalId != 0) token += "+" + std::to_string(piece->functionalId);
      break;
    case kCategoryWrap:
      token = "W" + std::to_string(piece->entityId);
      if (piece->hp != 1) token += ":" + std::to_string(piece->hp);
      if (const GameEntity* inner = innerOf(piece, "WrapComponent")) token += "(" + tokenOf(inner) + ")";
      break;
    case kCategorySkill:
      token = "S" + std::to_string(piece->entityId);
      break;
    case kCategoryItem:
      token = "I" + std::to_string(piece->entityId);
      break;
    default:
      token = "?" + std::to_string(piece->entityId);
  }
  return token + flagsOf(piece, covered);
}

// The item lying over the cell on the board's layer, if any.
inline const GameEntity* itemAt(const GameWorldContentComponent* board, int column, int row) {
  if (!board->getWorldLayer()) return nullptr;
  for (engine::Node* child : board->getWorldLayer()->getChildren()) {
    const auto* item = dynamic_cast<const GameEntity*>(child);
    if (item && item->category == kCategoryItem && item->column == column && item->row == row &&
        board->tileAt(column, row) != item) {
      return item;
    }
  }
  return nullptr;
}

}  // namespace boardtext

inline void fill(GameWorldContentComponent* board, const std::string& drawing, BoardKind kind) {
  const auto rows = boardtext::cellsOf(drawing);
  for (int row = 0; row < boardtext::kRows; ++row) {
    for (int column = 0; column < boardtext::kColumns; ++column) {
      const std::string& cell = rows[row][column];
      if (cell == ".") continue;
      boardtext::Reader reader(cell);
      std::unique_ptr<boardtext::PieceText> text = reader.piece();
      if (!reader.atEnd()) reader.fail("unexpected text after the piece");
      if (text->kind == 'I') {
        boardtext::placeItem(*text, kind, board, column, row);
        continue;
      }
      GameEntity* piece = boardtext::makeOnBoard(*text, kind, board);
      piece->setPosition(GameWorldContentComponent::cellPosition(piece, column, row));
      board->addTileAt(piece, column, row);
    }
  }
}

// Every row, the top first, cells separated by one space.
inline std::string print(const GameWorldContentComponent* board) {
  std::string drawing;
  for (int row = boardtext::kRows - 1; row >= 0; --row) {
    for (int column = 0; column < boardtext::kColumns; ++column) {
      const GameEntity* piece = board->tileAt(column, row);
      std::string cell = piece ? boardtext::tokenOf(piece) : ".";
      if (const GameEntity* item = boardtext::itemAt(board, column, row)) {
        cell = boardtext::tokenOf(item) + (piece ? "(" + boardtext::tokenOf(piece, true) + ")" : "");
      }
      drawing += (column ? " " : "") + cell;
    }
    drawing += "\n";
  }
  return drawing;
}

// What a mirror must show of the board it follows, the top row first: each piece as its category and entity
// id, with the inner piece of a wrap as its category and id in brackets ("2:101(1:3)"); "." for an empty
// cell.
inline std::string pieces(const GameWorldContentComponent* board) {
  std::string text;
  for (int row = boardtext::kRows - 1; row >= 0; --row) {
    for (int column = 0; column < boardtext::kColumns; ++column) {
      const GameEntity* piece = board->tileAt(column, row);
      std::string cell = ".";
      if (piece) {
        cell = std::to_string(int(piece->category)) + ":" + std::to_string(piece->entityId);
        if (const GameEntity* inner = boardtext::innerOf(piece, "WrapComponent"))
          cell += "(" + std::to_string(int(inner->category)) + ":" + std::to_string(inner->entityId) + ")";
      }
      text += (column ? " " : "") + cell;
    }
    text += "\n";
  }
  return text;
}

// A drawing in the printer's form: 8 rows, single spaces.
inline std::string normalised(const std::string& drawing) {
  const auto rows = boardtext::cellsOf(drawing);
  std::string text;
  for (int row = boardtext::kRows - 1; row >= 0; --row) {
    for (int column = 0; column < boardtext::kColumns; ++column)
      text += (column ? " " : "") + rows[row][column];
    text += "\n";
  }
  return text;
}

#define EXPECT_BOARD(board, drawing) \
  EXPECT_EQ("\n" + ::kz::test::print(board), "\n" + ::kz::test::normalised(drawing))

}  // namespace kz::test
