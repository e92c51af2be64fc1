/*
 * Plays a server on loopback for the network tests, without a thread of its own: its sockets don't
 * block, and work happens only when a test calls in. One listener lives as long as the peer, while
 * at most one client connection is held at a time. Received bytes collect in a buffer from which
 * whole frames are cut, each an 8-byte header of length and id followed by the body. A test must
 * accept before it can read or write, usually by polling between the game's frames.
 */
#include "Tests/Classes/Network/ScriptedPeer.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <google/protobuf/message_lite.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kz::test {

namespace {

constexpr size_t kHeaderBytes = 8;

void putInt(std::string& out, int32_t value) {
  auto bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i, bits >>= 8) out.push_back(static_cast<char>(bits & 0xFF));
}

int32_t getInt(const std::string& in, size_t at) {
  uint32_t value = 0;
  // Goes from the highest byte down; the unsigned cast keeps a byte such as 0xFF from being
  // sign-extended over the others.
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(in[at + size_t(i)]);
  return static_cast<int32_t>(value);
}

}  // namespace

bool Frame::parse(google::protobuf::MessageLite& message) const { return message.ParseFromString(body); }

ScriptedPeer::ScriptedPeer(int backlog) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const int on = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  // The port stays zero, so the system picks a free one at the bind, and it is read back below.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::listen(listener_, backlog);
  socklen_t length = sizeof address;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
}

ScriptedPeer::~ScriptedPeer() {
  close();
  ::close(listener_);
}

bool ScriptedPeer::accept() {
  const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
  if (fd < 0) return false;
  // A new connection replaces the old one, whose unread bytes and ended state must not leak into
  // it.
  close();
  client_ = fd;
  ++accepted_;
  ended_ = false;
  buffer_.clear();
  return true;
}

void ScriptedPeer::write(std::string_view bytes) {
  while (!bytes.empty() && client_ >= 0) {
    const ssize_t sent = ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // A send may take only part of the bytes; a full socket buffer is retried after a millisecond,
    // and other errors drop the rest.
    if (sent > 0) {
      bytes.remove_prefix(size_t(sent));
    } else if (sent < 0 && (errno == EAGAIN || errno == EINTR)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } else {
      return;
    }
  }
}

void ScriptedPeer::writeFrame(int32_t id, const google::protobuf::MessageLite& body) {
  write(frame(id, body));
}

std::string ScriptedPeer::frame(int32_t id, const google::protobuf::MessageLite& body) {
  const std::string bytes = body.SerializePartialAsString();
  return rawFrame(static_cast<int32_t>(bytes.size() + kHeaderBytes), id, bytes);
}

// Writes the length as given, unchecked against the body, so a frame with a wrong length can be
// built.
std::string ScriptedPeer::rawFrame(int32_t length, int32_t id, std::string_view body) {
  std::string out;
  putInt(out, length);
  putInt(out, id);
  out.append(body);
  return out;
}

void ScriptedPeer::fill() {
  if (client_ < 0 || ended_) return;
  char chunk[4096];
  while (true) {
    const ssize_t received = ::recv(client_, chunk, sizeof chunk, 0);
    if (received > 0) {
      buffer_.append(chunk, size_t(received));
      continue;
    }
    // Zero means the client closed its side. Bytes that came before it stay buffered and can still
    // be read as frames.
    if (received == 0 || (errno != EAGAIN && errno != EINTR)) ended_ = true;
    return;
  }
}

std::optional<Frame> ScriptedPeer::readFrame() {
  fill();
  if (buffer_.size() < kHeaderBytes) return std::nullopt;
  const auto length = static_cast<size_t>(getInt(buffer_, 0));
  // A negative length turns into a huge unsigned value and so counts as incomplete; nothing is
  // consumed in either case.
  if (length < kHeaderBytes || buffer_.size() < length) return std::nullopt;
  Frame frame{getInt(buffer_, 4), buffer_.substr(kHeaderBytes, length - kHeaderBytes)};
  buffer_.erase(0, length);
  return frame;
}

bool ScriptedPeer::clientClosed() {
  fill();
  return ended_;
}

void ScriptedPeer::close() {
  if (client_ >= 0) ::close(client_);
  client_ = -1;
}

void ScriptedPeer::reset() {
  if (client_ < 0) return;
  // Lingering for zero seconds makes the close send a reset, so the client gets an error rather
  // than a normal end of stream.
  const linger abort{1, 0};
  ::setsockopt(client_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
  close();
}

bool waitUntil(const std::function<bool()>& condition, const std::function<void()>& step, int timeoutMillis) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMillis);
  // The condition is tested before the first step and before the deadline, so one already true
  // passes even with a zero timeout.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    if (step) step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace kz::test
