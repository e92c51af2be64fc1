#pragma once
// A server at the other end of a connection under test, on loopback, driven step by step by the test: it
// accepts, writes bytes or frames cut as the test likes, reads the client's frames, closes, resets or keeps
// silent. Every call returns at once (nothing blocks the test's frame loop); the test polls with
// `waitUntil`.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace google::protobuf {
class MessageLite;
}

namespace kz::test {

struct Frame {
  int32_t id = 0;
  std::string body;
  // Parses the body into a message of the expected kind; false when it does not parse.
  bool parse(google::protobuf::MessageLite& message) const;
};

class ScriptedPeer {
 public:
  // Listens on 127.0.0.1 at a port of the system's choice; a backlog of 0 with `acceptNothing` makes a peer
  // that never completes a handshake once its queue is full.
  explicit ScriptedPeer(int backlog = 8);
  ~ScriptedPeer();
  ScriptedPeer(const ScriptedPeer&) = delete;
  ScriptedPeer& operator=(const ScriptedPeer&) = delete;

  int port() const { return port_; }

  // Takes a pending connection (the previous one, if any, is closed); false when none is pending.
  bool accept();
  bool connected() const { return client_ >= 0; }
  // How many connections were taken in all.
  int accepted() const { return accepted_; }

  // Writes the bytes at once (a short write is finished before returning).
  void write(std::string_view bytes);
  void writeFrame(int32_t id, const google::protobuf::MessageLite& body);
  // The whole frame of a message, as the wire carries it.
  static std::string frame(int32_t id, const google::protobuf::MessageLite& body);
  // A header with any length and id, followed by the bytes.
  static std::string rawFrame(int32_t length, int32_t id, std::string_view body = {});

  // Reads what has arrived; a complete frame is returned and taken off, otherwise nothing.
  std::optional<Frame> readFrame();
  // True once the client has closed its end (reads give end of stream or an error).
  bool clientClosed();

  // Closes the connection normally, or with a reset.
  void close();
  void reset();

 private:
  void fill();

  int listener_ = -1;
  int client_ = -1;
  int port_ = 0;
  int accepted_ = 0;
  bool ended_ = false;
  std::string buffer_;
};

// Calls `step` (a frame of the game) and sleeps a millisecond until the condition holds or the real time is
// up; returns the condition.
bool waitUntil(const std::function<bool()>& condition, const std::function<void()>& step = {},
               int timeoutMillis = 5000);

}  // namespace kz::test
