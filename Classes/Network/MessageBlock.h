#pragma once
// A byte buffer with a read and a write position: the bytes a connection has received and not yet decoded,
// and the block a frame is encoded into. Owned by its user; one thread at a time.

#include <cstdint>
#include <memory>

namespace Oro::Game::Protocol {

class MessageBlock {
 public:
  explicit MessageBlock(int capacity);
  virtual ~MessageBlock() = default;
  MessageBlock(const MessageBlock&) = delete;
  MessageBlock& operator=(const MessageBlock&) = delete;

  // Unread bytes, and free bytes after the write position.
  int getLength() const { return write_ - read_; }
  int getSpace() const { return capacity_ - write_; }
  int getCapacity() const { return capacity_; }

  char* rdPtr() { return buffer_.get() + read_; }
  char* wrPtr() { return buffer_.get() + write_; }
  // Moves a position by n bytes, which may be negative (the decoder steps back over a header); the
  // positions stay within 0 <= read <= write <= capacity.
  void rdPtr(int n);
  void wrPtr(int n);

  // The next four bytes as a little-endian int, or 0 with nothing moved when fewer are unread.
  int32_t rdInt();
  // Appends the value as four little-endian bytes: 0, or -1 with nothing written when fewer are free.
  int wrInt(int32_t value);
  // Appends n bytes: n, or 0 with nothing copied when fewer are free.
  int cpyData(const char* data, int n);
  // Moves the unread bytes to the front once the read position has passed a fifth of the capacity, so that
  // a burst of small frames costs no copying.
  void crunch();
  // Forgets every byte: both positions back to 0.
  void reset() { read_ = write_ = 0; }

 private:
  std::unique_ptr<char[]> buffer_;
  int read_ = 0;
  int write_ = 0;
  int capacity_;
};

}  // namespace Oro::Game::Protocol
