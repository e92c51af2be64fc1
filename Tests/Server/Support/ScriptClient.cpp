/*
 * Blocking IPv4 client over one file descriptor, where -1 means not connected. Outgoing messages
 * become a frame and then a run of bytes; incoming ones are read as a fixed header and then as
 * many body bytes as it announces. Reads poll before they receive, so a silent server costs the
 * caller a bounded wait. A timeout and a lost connection look the same to the caller of next();
 * closedByServer() tells them apart.
 */
#include "Tests/Server/Support/ScriptClient.h"

#include <cstring>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Server/Net/Frame.h"

namespace server::testing {

ScriptClient::~ScriptClient() { close(); }

// The source gives up its descriptor, otherwise both destructors would close the same number.
ScriptClient::ScriptClient(ScriptClient&& other) noexcept : socket_(other.socket_) { other.socket_ = -1; }

ScriptClient& ScriptClient::operator=(ScriptClient&& other) noexcept {
  if (this != &other) {
    close();
    socket_ = other.socket_;
    other.socket_ = -1;
  }
  return *this;
}

// Drops any earlier connection first. The address must be numeric, as inet_pton resolves no names.
void ScriptClient::connect(const std::string& address, int port) {
  close();
  socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in target{};
  target.sin_family = AF_INET;
  target.sin_port = htons(static_cast<uint16_t>(port));
  ::inet_pton(AF_INET, address.c_str(), &target.sin_addr);
  if (::connect(socket_, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
    close();
    throw std::runtime_error("cannot connect to " + address + ":" + std::to_string(port));
  }
  // Small frames go out at once instead of waiting to be merged with later ones.
  int on = 1;
  ::setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

void ScriptClient::close() {
  if (socket_ >= 0) ::close(socket_);
  socket_ = -1;
}

void ScriptClient::shrinkReceiveBuffer(int bytes) {
  ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
}

void ScriptClient::sendRaw(int id, const std::string& body) { sendBytes(frame::encode(id, body)); }

// One send may take only part of the bytes, so the loop goes on from where it stopped. A failure
// ends it silently and shows up later as a missing answer; MSG_NOSIGNAL keeps a closed peer from
// killing the process with SIGPIPE.
void ScriptClient::sendBytes(const std::string& bytes) {
  size_t sent = 0;
  while (socket_ >= 0 && sent < bytes.size()) {
    const ssize_t count = ::send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (count <= 0) return;
    sent += static_cast<size_t>(count);
  }
}

// The deadline is absolute, so bytes arriving in pieces share one budget. A count of 0 succeeds at
// once, which is how a frame with an empty body passes.
bool ScriptClient::readExactly(char* out, size_t count, std::chrono::steady_clock::time_point deadline) {
  size_t got = 0;
  while (got < count) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd wait{socket_, POLLIN, 0};
    if (::poll(&wait, 1, static_cast<int>(left.count())) <= 0) return false;
    const ssize_t read = ::recv(socket_, out + got, count - got, 0);
    if (read <= 0) return false;
    got += static_cast<size_t>(read);
  }
  return true;
}

std::optional<ScriptClient::Frame> ScriptClient::next(std::chrono::milliseconds wait) {
  if (socket_ < 0) return std::nullopt;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  char header[frame::kHeaderSize];
  if (!readExactly(header, sizeof header, deadline)) return std::nullopt;
  const frame::Header parsedHeader = frame::readHeader(header);
  if (!parsedHeader.valid()) throw std::runtime_error("the server sent a broken frame");
  Frame result{parsedHeader.id, std::string(static_cast<size_t>(parsedHeader.bodySize()), '\0')};
  // A body whose header has come gets 5 s more: with a wait of 300 ms it may arrive until 5.3 s
  // after the call.
  if (!readExactly(result.body.data(), result.body.size(), deadline + kWait)) return std::nullopt;
  return result;
}

// The quiet time starts again after each frame, so a steady stream keeps this reading.
std::vector<ScriptClient::Frame> ScriptClient::drain(std::chrono::milliseconds quiet) {
  std::vector<Frame> frames;
  while (auto frame = next(quiet)) frames.push_back(std::move(*frame));
  return frames;
}

bool ScriptClient::closedByServer(std::chrono::milliseconds wait) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  char scratch[4096];
  while (socket_ >= 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd poller{socket_, POLLIN, 0};
    if (::poll(&poller, 1, static_cast<int>(left.count())) <= 0) return false;
    const ssize_t read = ::recv(socket_, scratch, sizeof scratch, 0);
    // Unread data is thrown away until the stream ends; an error such as a reset counts as closed
    // too.
    if (read <= 0) return true;
  }
  return true;
}

}  // namespace server::testing
