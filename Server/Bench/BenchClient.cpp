/*
 * Speaks the framed protocol for one bench player over a TCP socket. Outgoing messages are written
 * whole, while incoming bytes gather in input_, from which nextBuffered cuts complete frames.
 * waitFor alternates buffer and socket until its deadline; the battle loop calls readAvailable and
 * nextBuffered itself.
 */
#include "Server/Bench/BenchClient.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Server/Net/Frame.h"

namespace server::bench {

BenchClient::BenchClient(const std::string& address, int port) {
  socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in target{};
  target.sin_family = AF_INET;
  target.sin_port = htons(static_cast<uint16_t>(port));
  ::inet_pton(AF_INET, address.c_str(), &target.sin_addr);
  if (::connect(socket_, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
    throw std::runtime_error("cannot connect to " + address + ":" + std::to_string(port));
  }
  // Nagle's algorithm could hold small frames back and so add to the measured relay time.
  int on = 1;
  ::setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

BenchClient::~BenchClient() { ::close(socket_); }

void BenchClient::send(int id, const google::protobuf::MessageLite& body) {
  const std::string framed = frame::encode(id, body);
  size_t sent = 0;
  while (sent < framed.size()) {
    // send may take only part of the frame, hence the loop. MSG_NOSIGNAL turns a write to a closed
    // connection into an error instead of a SIGPIPE.
    const ssize_t count = ::send(socket_, framed.data() + sent, framed.size() - sent, MSG_NOSIGNAL);
    if (count <= 0) throw std::runtime_error("the server closed a bench connection");
    sent += static_cast<size_t>(count);
  }
}

bool BenchClient::readAvailable() {
  char buffer[16384];
  const ssize_t count = ::recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT);
  if (count == 0) throw std::runtime_error("the server closed a bench connection");
  if (count < 0) return false;
  input_.append(buffer, static_cast<size_t>(count));
  return true;
}

std::optional<BenchClient::Frame> BenchClient::nextBuffered() {
  if (input_.size() < static_cast<size_t>(frame::kHeaderSize)) return std::nullopt;
  const frame::Header header = frame::readHeader(input_.data());
  if (!header.valid()) throw std::runtime_error("the server sent a broken frame");
  // header.length counts the header too: of a 30-byte frame, 20 received bytes stay buffered until
  // the rest comes.
  if (input_.size() < static_cast<size_t>(header.length)) return std::nullopt;
  Frame result{header.id, input_.substr(frame::kHeaderSize, static_cast<size_t>(header.bodySize()))};
  input_.erase(0, static_cast<size_t>(header.length));
  return result;
}

std::optional<BenchClient::Frame> BenchClient::waitFor(int id, std::chrono::milliseconds wait) {
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (true) {
    // The buffer is emptied before polling, because a frame that arrived together with an earlier
    // one would not wake the poll.
    while (auto frame = nextBuffered()) {
      if (frame->id == id) return frame;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd poller{socket_, POLLIN, 0};
    if (::poll(&poller, 1, static_cast<int>(left.count())) > 0) readAvailable();
  }
}

}  // namespace server::bench
