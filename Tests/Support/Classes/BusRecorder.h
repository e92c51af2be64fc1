#pragma once
// Records the bus messages of the types it listens to, from any sender, for the test that owns it: those
// addressed to no one, or to the given receiver (the bus object for messages that belong to no single
// object).

#include <initializer_list>
#include <vector>

#include "Engine/Core/Object.h"
#include "Libs/Message/CCMessageManager.h"

namespace kz::test {

class BusRecorder : public engine::Object {
 public:
  static engine::Ref<BusRecorder> listen(std::initializer_list<unsigned> types,
                                         engine::Object* receiver = nullptr) {
    auto recorder = engine::Ref<BusRecorder>::adopt(new BusRecorder());
    recorder->receiver_ = receiver ? receiver : recorder.get();
    recorder->types_.assign(types.begin(), types.end());
    for (unsigned type : types) {
      CCMessageManager::defaultManager()->registerReceiver(receiver ? receiver : recorder.get(), type,
                                                           nullptr, &BusRecorder::onMessage, recorder);
    }
    return recorder;
  }

  // Call before the last reference goes: a registration holds the recorder.
  void stop() {
    for (unsigned type : types_) {
      CCMessageManager::defaultManager()->removeReceiver(receiver_, type, &BusRecorder::onMessage);
    }
  }

  int count(unsigned type) const {
    int found = 0;
    for (const auto& message : messages) found += message->getType() == type ? 1 : 0;
    return found;
  }

  std::vector<engine::Ref<CCMessage>> messages;

 private:
  engine::Object* receiver_ = nullptr;
  std::vector<unsigned> types_;
  void onMessage(CCMessage* message) { messages.emplace_back(message); }
};

}  // namespace kz::test
