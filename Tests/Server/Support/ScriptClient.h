#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/message_lite.h>
#include <gtest/gtest.h>

namespace server::testing {

// A scripted peer of the servers' ports, written with the protocol's messages: plain blocking sockets, every
// frame read with a deadline, every body parsed as the client parses it (a missing required field fails).
class ScriptClient {
 public:
  struct Frame {
    int id = 0;
    std::string body;
  };
  static constexpr std::chrono::milliseconds kWait{5000};

  ScriptClient() = default;
  ScriptClient(const std::string& address, int port) { connect(address, port); }
  ~ScriptClient();
  ScriptClient(ScriptClient&& other) noexcept;
  ScriptClient& operator=(ScriptClient&& other) noexcept;

  void connect(const std::string& address, int port);
  void close();
  bool isOpen() const { return socket_ >= 0; }
  // Shrinks the socket's receive buffer, so that a peer that does not read fills up soon.
  void shrinkReceiveBuffer(int bytes);

  template <typename Wrapper>
  void send(const typename Wrapper::Message& body) {
    sendRaw(Wrapper::kId, body.SerializePartialAsString());
  }
  void sendRaw(int id, const std::string& body);
  void sendBytes(const std::string& bytes);

  // The next frame, or nothing when none comes within the wait (or the server closed the connection).
  std::optional<Frame> next(std::chrono::milliseconds wait = kWait);
  // The next frame must be a `Wrapper`.
  template <typename Wrapper>
  typename Wrapper::Message expect(std::chrono::milliseconds wait = kWait) {
    typename Wrapper::Message body;
    const auto frame = next(wait);
    if (!frame) {
      ADD_FAILURE() << "no message " << Wrapper::kId << " came";
      return body;
    }
    EXPECT_EQ(frame->id, Wrapper::kId) << "another message came first";
    EXPECT_TRUE(body.ParseFromString(frame->body)) << "message " << frame->id << " does not parse";
    return body;
  }
  // Skips other frames up to the first `Wrapper`.
  template <typename Wrapper>
  typename Wrapper::Message waitFor(std::chrono::milliseconds wait = kWait) {
    typename Wrapper::Message body;
    while (const auto frame = next(wait)) {
      if (frame->id != Wrapper::kId) continue;
      EXPECT_TRUE(body.ParseFromString(frame->body)) << "message " << frame->id << " does not parse";
      return body;
    }
    ADD_FAILURE() << "no message " << Wrapper::kId << " came";
    return body;
  }
  // Every frame that comes until none has come for `quiet`.
  std::vector<Frame> drain(std::chrono::milliseconds quiet = std::chrono::milliseconds(300));
  // True when the server has closed the connection within the wait.
  bool closedByServer(std::chrono::milliseconds wait = kWait);

 private:
  bool readExactly(char* out, size_t count, std::chrono::steady_clock::time_point deadline);
  int socket_ = -1;
};

template <typename Message>
Message parsed(const ScriptClient::Frame& frame) {
  Message body;
  EXPECT_TRUE(body.ParseFromString(frame.body)) << "message " << frame.id << " does not parse";
  return body;
}

}  // namespace server::testing
