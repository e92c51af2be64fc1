#pragma once
// The 32-bit words in which the board's facts travel to and from the game server: a cell, an element (an
// entity's category, id and cell), a soil cell, the entity held inside a soil cell, a move between two cells,
// an attack and the kind of an add operation. Plain functions of their arguments, reached as statics of the
// network object (KZNetwork derives from this), which the battle requests and the opponent's mirror board
// call.
//
// The names of three pairs run against their direction, as the peers' code has them: `unpackElement`,
// `unpackSoil` and `unpackInsideElem` build a word, while `packElement`, `packSoil` and `packInsideElem` take
// one apart. A field marked "added" below is added to the word unmasked, so a value too large for it spills
// into the next field; the peers rely on the exact bits, so nothing is checked.

#include <cstdint>

namespace kz {

struct BoardWords {
  // Position: bits 0-15 the column (added), 16-31 the row. Taken apart unsigned.
  static int32_t packPosition(int x, int y);
  static void unpackPosition(int32_t word, int* x, int* y);

  // Attack parameter: bits 0-7 the flag (added), 8-15 the count (low 8 bits), 16-31 the attacking group's
  // entity id (taken apart signed).
  static int32_t packAttackParam(int entityId, int count, int flag);
  static void unpackAttackParam(int32_t word, int* entityId, int* count, int* flag);

  // Add operation: bits 0-15 the value (added), 16-31 the kind (taken apart signed).
  static int32_t packAttack(int kind, int value);
  static void unpackAttack(int32_t word, int* kind, int* value);

  // Element: bits 0-7 the column (added), 8-15 the row (low 8 bits), 16-27 the entity id (low 12 bits),
  // 28-31 the category.
  static int32_t unpackElement(int category, int entityId, int column, int row);
  static void packElement(int32_t word, int* category, int* entityId, int* column, int* row);

  // Soil: bits 0-7 the column (added), 8-15 the row (low 8 bits), 16-31 the soil id.
  static int32_t unpackSoil(int soilId, int column, int row);
  static void packSoil(int32_t word, int* soilId, int* column, int* row);

  // Inside element: bits 0-13 the functional id (added), 14-27 the inner entity id (low 14 bits), 28-31 the
  // category.
  static int32_t unpackInsideElem(int category, int innerId, int functionalId);
  static void packInsideElem(int32_t word, int* category, int* innerId, int* functionalId);

  // Update position: bits 0-7 the target column, 8-15 the target row, 16-23 the source column, 24-31 the
  // source row; every field added.
  static int32_t packUpdatePosition(int fromX, int fromY, int toX, int toY);
  static void unpackUpdatePosition(int32_t word, int* fromX, int* fromY, int* toX, int* toY);
};

}  // namespace kz
