#pragma once
// What a battle says beyond the player's own board, as text, one line per message in the order said, each
// with its frame: every message the game sends to the server, every message the server delivers to it, the
// bus messages that repeat the opponent's board on the mirror and carry attacks and skills between the
// boards, and the taps that caused them. Made for one battle by the test that plays it; while it records it
// is the client of every request object (sends go nowhere else, handlers stay on the shared network object).

#include <memory>
#include <string>
#include <vector>

#include "Classes/Network/IClient.h"
#include "Engine/Core/Object.h"
#include "Libs/Protocol/IProtoMessage.h"
#include "Tests/Soak/MessageSchema.h"

class CCMessage;

namespace engine::test {
class GameDriver;
}

namespace kz::test {

class BattleRecord : public engine::Object, public IClient {
 public:
  // Starts recording on the bus and on the request objects.
  static engine::Ref<BattleRecord> start(engine::test::GameDriver& driver, const MessageSchema& schema);
  // Gives the request objects back to the shared network object and leaves the bus. Call before the last
  // reference goes: the bus registrations hold the record.
  void stop();

  // A line of the test's own (a tap), at the current frame.
  void note(const std::string& what);
  // A message from the server, recorded and dispatched as the network object dispatches a received one.
  void deliver(Oro::Game::Protocol::IProtoMessage& message);

  const std::vector<std::string>& lines() const { return lines_; }
  std::string text() const;

  void sendMessage(std::unique_ptr<Oro::Game::Protocol::IProtoMessage> message) override;
  void registerMessage(int id, engine::Object* target, NetworkSelector handler) override;
  void unregisterMessage(int id, engine::Object* target, NetworkSelector handler) override;
  void unregisterMessage(int id, engine::Object* target) override;
  void unregisterMessageAllForTarget(engine::Object* target) override;
  void dispatchMessage(Oro::Game::Protocol::IProtoMessage* message) override;

 private:
  BattleRecord(engine::test::GameDriver& driver, const MessageSchema& schema)
      : driver_(driver), schema_(schema) {}
  void onMessage(CCMessage* message);
  void add(const std::string& line);
  std::string protoText(Oro::Game::Protocol::IProtoMessage& message) const;

  engine::test::GameDriver& driver_;
  const MessageSchema& schema_;
  uint64_t firstFrame_ = 0;
  bool recording_ = false;
  std::vector<std::string> lines_;
};

// A bus payload as text: dictionaries in key order, arrays, boxed values, and protocol messages by their
// fields; any other object by its class name.
std::string payloadText(engine::Object* payload, const MessageSchema& schema);
// A protocol message's encoded body as text, by the field names of the schema.
std::string bodyText(const MessageSchema& schema, const std::string& typeName, const std::string& bytes);

}  // namespace kz::test
