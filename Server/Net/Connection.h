#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <asio.hpp>

#include "Libs/Protocol/IProtoMessage.h"
#include "Libs/Protocol/IProtoProvider.h"

namespace google::protobuf {
class MessageLite;
}

namespace server {

// How long a peer may take, and how much it may owe, before it is dropped.
struct ConnectionLimits {
  // A frame begun and not finished within this time drops the connection.
  std::chrono::milliseconds frameTimeout{10'000};
  // A write that makes no progress for this long drops it (the peer has stopped reading).
  std::chrono::milliseconds writeStall{30'000};
  // Bytes queued for the peer beyond which it is dropped, however fresh the write.
  size_t sendLimit = 256 * 1024;
  // The socket's own send buffer: bounded, so that a peer that stops reading shows soon, whatever the
  // system would grow it to.
  int socketSendBuffer = 64 * 1024;
};

// One TCP peer of any of the three ports: reads frames and hands each decoded message to its owner, queues
// and writes outgoing frames, and drops the peer on a broken frame, a frame cut off in mid-read, a body that
// does not parse or a peer that stops reading. Lives in shared ownership between its owner and the pending
// I/O; everything runs on the thread of its io_context.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  using MessageHandler = std::function<void(Connection&, Oro::Game::Protocol::IProtoMessage&)>;
  using CloseHandler = std::function<void(Connection&)>;

  Connection(asio::ip::tcp::socket socket, const Oro::Game::Protocol::IProtoProvider& provider,
             const ConnectionLimits& limits);
  ~Connection();

  void start(MessageHandler onMessage, CloseHandler onClose);
  // Queues one message; a body that does not fit a frame is not sent (and is logged).
  void send(int id, const google::protobuf::MessageLite& body);
  // Queues one frame whose body is already serialised.
  void sendRaw(int id, std::string_view body);
  // Drops the peer; the close handler runs once, later on the same thread.
  void close();
  bool isOpen() const { return open_; }
  // The address the peer reached us on: the game server's host as this peer sees it.
  std::string localAddress() const;

 private:
  void readMore();
  void onRead(const asio::error_code& error, size_t count);
  bool decodeFrames();
  void armFrameTimer();
  void queue(std::string frame);
  void writeMore();

  asio::ip::tcp::socket socket_;
  const Oro::Game::Protocol::IProtoProvider& provider_;
  ConnectionLimits limits_;
  MessageHandler onMessage_;
  CloseHandler onClose_;
  bool open_ = true;

  std::vector<char> input_;
  size_t inputUsed_ = 0;
  asio::steady_timer frameTimer_;
  bool frameTimerArmed_ = false;

  std::deque<std::string> pending_;
  std::vector<std::string> writing_;
  size_t pendingBytes_ = 0;
  asio::steady_timer stallTimer_;
};

}  // namespace server
