#pragma once
// The fixture of the network client's tests on the engine's stepped frames: waiting for a condition while
// frames run, and a record of the bus messages of given types.

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Tests/Classes/Network/ScriptedPeer.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace kz::test {

// The bus messages of the types it was made for, from any sender and to any receiver, in order.
class BusLog : public engine::Object {
 public:
  static engine::Ref<BusLog> listen(std::initializer_list<unsigned> types) {
    auto log = engine::Ref<BusLog>::adopt(new BusLog());
    for (unsigned type : types) {
      CCMessageManager::defaultManager()->registerReceiver(log.get(), type, nullptr, &BusLog::onMessage);
      log->types_.push_back(type);
    }
    return log;
  }
  void stop() { CCMessageManager::defaultManager()->removeReceiver(this); }

  int count(unsigned type) const {
    int found = 0;
    for (const auto& message : messages) found += message->getType() == type ? 1 : 0;
    return found;
  }
  // The last message of the type, or null.
  CCMessage* last(unsigned type) const {
    for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
      if ((*message)->getType() == type) return message->get();
    }
    return nullptr;
  }
  std::vector<unsigned> types() const {
    std::vector<unsigned> seen;
    for (const auto& message : messages) seen.push_back(message->getType());
    return seen;
  }
  void clear() { messages.clear(); }

  std::vector<engine::Ref<CCMessage>> messages;

 private:
  void onMessage(CCMessage* message) { messages.emplace_back(message); }
  std::vector<unsigned> types_;
};

// A boxed integer, or a text, under a key of a payload dictionary.
inline int intIn(engine::Object* payload, const char* key) {
  auto* dictionary = dynamic_cast<engine::Dictionary*>(payload);
  auto* value = dictionary ? dynamic_cast<engine::Integer*>(dictionary->objectForKey(key)) : nullptr;
  return value ? value->getValue() : -99999;
}
inline std::string textIn(engine::Object* payload, const char* key) {
  auto* dictionary = dynamic_cast<engine::Dictionary*>(payload);
  auto* value = dictionary ? dynamic_cast<engine::String*>(dictionary->objectForKey(key)) : nullptr;
  return value ? value->getValue() : "<none>";
}

class NetworkTest : public engine::test::EngineTest {
 protected:
  // Runs frames until the condition holds, at most a few seconds of real time.
  bool frameUntil(const std::function<bool()>& condition, int timeoutMillis = 5000) {
    return waitUntil(
        condition, [this] { step(); }, timeoutMillis);
  }
  // Runs frames for a short real time, to see that nothing more happens.
  void settle(int millis = 100) {
    frameUntil([] { return false; }, millis);
  }
};

}  // namespace kz::test
