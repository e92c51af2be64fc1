/*
 * Keeps the unread bytes between two indexes into one fixed array: writing moves the upper index,
 * reading the lower one, and crunch gives the space already read back to the writer. The array
 * never grows, so a write that does not fit fails.
 */
#include "Classes/Network/MessageBlock.h"

#include <algorithm>
#include <cstring>

namespace Oro::Game::Protocol {

namespace {

constexpr int kIntBytes = 4;
constexpr int kCrunchFraction = 5;

}  // namespace

MessageBlock::MessageBlock(int capacity) : buffer_(new char[capacity]), capacity_(capacity) {}

void MessageBlock::rdPtr(int n) { read_ = std::clamp(read_ + n, 0, write_); }

void MessageBlock::wrPtr(int n) { write_ = std::clamp(write_ + n, read_, capacity_); }

int32_t MessageBlock::rdInt() {
  if (getLength() < kIntBytes) return 0;
  const auto* bytes = reinterpret_cast<const unsigned char*>(rdPtr());
  uint32_t value = 0;
  // Goes from the highest byte down: 2C 01 00 00 gives 0x012C, which is 300.
  for (int i = kIntBytes - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  read_ += kIntBytes;
  return static_cast<int32_t>(value);
}

int MessageBlock::wrInt(int32_t value) {
  if (getSpace() < kIntBytes) return -1;
  auto* bytes = reinterpret_cast<unsigned char*>(wrPtr());
  auto bits = static_cast<uint32_t>(value);
  for (int i = 0; i < kIntBytes; ++i, bits >>= 8) bytes[i] = static_cast<unsigned char>(bits & 0xFF);
  write_ += kIntBytes;
  return 0;
}

int MessageBlock::cpyData(const char* data, int n) {
  if (n < 0 || getSpace() < n) return 0;
  std::memcpy(wrPtr(), data, static_cast<size_t>(n));
  write_ += n;
  return n;
}

void MessageBlock::crunch() {
  // With a capacity of 100, a read position of 20 stays and 21 moves. The old and new ranges may
  // overlap, hence memmove.
  if (read_ <= 0 || read_ <= capacity_ / kCrunchFraction) return;
  const int length = getLength();
  std::memmove(buffer_.get(), rdPtr(), static_cast<size_t>(length));
  read_ = 0;
  write_ = length;
}

}  // namespace Oro::Game::Protocol
