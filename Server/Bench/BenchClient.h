#pragma once

#include <chrono>
#include <optional>
#include <string>

#include <google/protobuf/message_lite.h>

namespace server::bench {

// One scripted player of the load test: a plain socket to one port, frames sent at once and read either
// waiting (during the set-up) or from what a poll found ready (during the battles).
class BenchClient {
 public:
  struct Frame {
    int id = 0;
    std::string body;
  };

  BenchClient(const std::string& address, int port);
  ~BenchClient();
  BenchClient(const BenchClient&) = delete;
  BenchClient& operator=(const BenchClient&) = delete;

  int fd() const { return socket_; }
  void send(int id, const google::protobuf::MessageLite& body);
  // Waits up to `wait` for the next frame with this id, skipping others; nothing when none comes.
  std::optional<Frame> waitFor(int id, std::chrono::milliseconds wait);
  // Reads what is there without waiting and hands back the next whole frame, if any.
  bool readAvailable();
  std::optional<Frame> nextBuffered();

 private:
  int socket_ = -1;
  std::string input_;
};

}  // namespace server::bench
