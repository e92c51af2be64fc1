#pragma once
// The fixture of the request tests: the models over small data tables, a client double that keeps every
// message a request sends (RecordingClient), a recorder of bus messages and a capture of the log's lines.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/InterfaceAndroid.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Engine/Core/Log.h"
#include "Libs/Message/CCMessageManager.h"
#include "Tests/Classes/Modles/ModleTest.h"
#include "Tests/Classes/Network/RecordingClient.h"
#include "Tests/Support/Classes/BusRecorder.h"
#include "Tests/Support/Classes/LogLines.h"
#include "Tests/Support/Classes/RecordingJavaPart.h"

namespace kz::test {

// The texts of an analytics event's call, as "key=value" in key order.
inline std::vector<std::string> eventTexts(const JavaCallRecord& call) {
  const auto& keys = std::get<std::vector<std::string>>(call.arguments.at(1));
  const auto& values = std::get<std::vector<std::string>>(call.arguments.at(2));
  std::vector<std::string> texts;
  for (size_t i = 0; i < keys.size(); ++i) texts.push_back(keys[i] + "=" + values[i]);
  return texts;
}
inline std::string eventName(const JavaCallRecord& call) {
  return std::get<std::string>(call.arguments.at(0));
}

// A send to check: what it is, the call, and the message expected (its id and its body as written).
struct SentCase {
  const char* what;
  std::function<void()> send;
  int id;
  std::string body;
};

template <typename Body, typename Fill>
std::string bytes(Fill fill) {
  Body body;
  fill(body);
  return body.SerializePartialAsString();
}

class RequestTest : public ModleTest {
 protected:
  void SetUp() override {
    ModleTest::SetUp();
    InterfaceAndroid::setJavaPart(std::make_unique<RecordingJavaPart>(java));
  }
  void TearDown() override {
    if (bus) bus->stop();
    ModleTest::TearDown();
  }

  // Gives the request the recording client (its handlers stay on the shared network object).
  template <typename Request>
  Request* bind(Request* request) {
    request->setClient(&client);
    return request;
  }

  // Dispatches a received message as the shared network object does once a frame.
  template <typename Wrapper>
  void deliver(const typename Wrapper::Message& body) {
    Wrapper message(body);
    KZNetwork::sharedKZNetwork()->dispatchMessage(&message);
  }

  // Every message sent since the last look, as (id, body bytes); the record is then emptied.
  std::vector<std::pair<int, std::string>> takeSent() {
    std::vector<std::pair<int, std::string>> taken;
    for (const auto& message : client.sent) {
      taken.emplace_back(message->getId(), message->getMessage()->SerializePartialAsString());
    }
    client.sent.clear();
    return taken;
  }

  // Each case sends exactly its message.
  void expectSends(const std::vector<SentCase>& cases) {
    for (const auto& c : cases) {
      c.send();
      EXPECT_EQ(takeSent(), (std::vector<std::pair<int, std::string>>{{c.id, c.body}})) << c.what;
    }
  }

  void listen(std::initializer_list<unsigned> types, engine::Object* receiver = nullptr) {
    bus = BusRecorder::listen(types, receiver);
  }
  // The last bus message of the type, or null.
  CCMessage* last(unsigned type) const {
    for (auto it = bus->messages.rbegin(); it != bus->messages.rend(); ++it) {
      if ((*it)->getType() == type) return it->get();
    }
    return nullptr;
  }
  engine::Dictionary* lastPayload(unsigned type) const {
    CCMessage* message = last(type);
    return message ? dynamic_cast<engine::Dictionary*>(message->getData()) : nullptr;
  }

  bool logged(std::string_view part) const { return logLines.mentions(part); }

  // The Java part's methods that exist, and the calls they received.
  void haveJava(std::initializer_list<const char*> names) {
    for (const char* name : names) java->present.insert(name);
  }
  std::vector<JavaCallRecord> javaCalls(std::string_view name) const {
    std::vector<JavaCallRecord> calls;
    for (const auto& call : java->calls) {
      if (call.name == name) calls.push_back(call);
    }
    return calls;
  }

  RecordingClient client;
  std::shared_ptr<RecordingJavaPart::State> java = std::make_shared<RecordingJavaPart::State>();
  engine::Ref<BusRecorder> bus;
  LogLines logLines;
};

// An integer of a payload dictionary (0 when absent).
inline int intOf(engine::Object* dictionary, const char* key) {
  return DictionaryUtil(dynamic_cast<engine::Dictionary*>(dictionary)).getInt(key);
}

}  // namespace kz::test
