/*
 * Packs small board facts into single 32-bit words and takes them apart again. The builders shift
 * their fields into place and add them in unsigned arithmetic; the readers go through field, or
 * through signedHigh where a negative upper half has to come back negative. Nothing is kept
 * between calls. The two functions of a pair must agree on shifts and masks, and a value survives
 * the round trip only if it fits its field.
 */
#include "Classes/Network/BoardWords.h"

namespace kz {

namespace {

// Shifts and sums in unsigned arithmetic, where they wrap at 32 bits instead of overflowing.
constexpr uint32_t bits(int value) { return static_cast<uint32_t>(value); }
// Cuts a value to its field before the shift, so its excess bits are lost instead of reaching the
// neighbour: a row of 300 under kByte becomes 44.
constexpr uint32_t low(int value, uint32_t mask) { return bits(value) & mask; }
constexpr int32_t word(uint32_t value) { return static_cast<int32_t>(value); }

constexpr uint32_t kByte = 0xFF;
constexpr uint32_t kHalf = 0xFFFF;
constexpr uint32_t kEntityIdMask = 0xFFF;
constexpr uint32_t kInsideMask = 0x3FFF;
constexpr int kCategoryShift = 28;
constexpr int kInnerIdShift = 14;

// The bits of the mask, taken from `shift` upward, read unsigned.
constexpr int field(int32_t value, int shift, uint32_t mask) {
  return static_cast<int>((bits(value) >> shift) & mask);
}
// The high half, read signed.
constexpr int signedHigh(int32_t value) { return value >> 16; }

}  // namespace

// A negative column borrows from the row: x = -1 with y = 2 gives 0x0001FFFF, which reads back as
// column 65535 and row 1.
int32_t BoardWords::packPosition(int x, int y) { return word((bits(y) << 16) + bits(x)); }

void BoardWords::unpackPosition(int32_t value, int* x, int* y) {
  *x = field(value, 0, kHalf);
  *y = field(value, 16, kHalf);
}

// Entity -1 with count 3 and flag 1 gives 0xFFFF0301, from which signedHigh recovers the -1.
int32_t BoardWords::packAttackParam(int entityId, int count, int flag) {
  return word((bits(entityId) << 16) + (low(count, kByte) << 8) + bits(flag));
}

void BoardWords::unpackAttackParam(int32_t value, int* entityId, int* count, int* flag) {
  *entityId = signedHigh(value);
  *count = field(value, 8, kByte);
  *flag = field(value, 0, kByte);
}

int32_t BoardWords::packAttack(int kind, int value) { return word((bits(kind) << 16) + bits(value)); }

void BoardWords::unpackAttack(int32_t value, int* kind, int* amount) {
  *kind = signedHigh(value);
  *amount = field(value, 0, kHalf);
}

// Category 2, entity 5, column 3 and row 4 give 0x20050403.
int32_t BoardWords::unpackElement(int category, int entityId, int column, int row) {
  return word((bits(category) << kCategoryShift) + (low(entityId, kEntityIdMask) << 16) +
              (low(row, kByte) << 8) + bits(column));
}

void BoardWords::packElement(int32_t value, int* category, int* entityId, int* column, int* row) {
  *category = field(value, kCategoryShift, 0xF);
  *entityId = field(value, 16, kEntityIdMask);
  *column = field(value, 0, kByte);
  *row = field(value, 8, kByte);
}

int32_t BoardWords::unpackSoil(int soilId, int column, int row) {
  return word((bits(soilId) << 16) + (low(row, kByte) << 8) + bits(column));
}

void BoardWords::packSoil(int32_t value, int* soilId, int* column, int* row) {
  *soilId = field(value, 16, kHalf);
  *column = field(value, 0, kByte);
  *row = field(value, 8, kByte);
}

// Category 1, inner id 2 and functional id 3 give 0x10008003; a functional id of 16384 would raise
// the inner id by one.
int32_t BoardWords::unpackInsideElem(int category, int innerId, int functionalId) {
  return word((bits(category) << kCategoryShift) + (low(innerId, kInsideMask) << kInnerIdShift) +
              bits(functionalId));
}

void BoardWords::packInsideElem(int32_t value, int* category, int* innerId, int* functionalId) {
  *category = field(value, kCategoryShift, 0xF);
  *innerId = field(value, kInnerIdShift, kInsideMask);
  *functionalId = field(value, 0, kInsideMask);
}

// The move from (1, 2) to (3, 4) gives 0x02010403.
int32_t BoardWords::packUpdatePosition(int fromX, int fromY, int toX, int toY) {
  return word((bits(fromY) << 24) + (bits(fromX) << 16) + (bits(toY) << 8) + bits(toX));
}

void BoardWords::unpackUpdatePosition(int32_t value, int* fromX, int* fromY, int* toX, int* toY) {
  *fromX = field(value, 16, kByte);
  *fromY = field(value, 24, kByte);
  *toX = field(value, 0, kByte);
  *toY = field(value, 8, kByte);
}

}  // namespace kz
