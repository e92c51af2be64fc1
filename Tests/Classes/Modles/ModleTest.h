#pragma once
// The fixture of the model tests: the engine's stepped frames and clock, a fresh set of data files that each
// test fills with the few rows it needs, and the registry's models made on request once the tables are
// written. A test that calls `recordClientData` finds the client data sent to the server in `sentClientData`.

#include <vector>

#include "Classes/Modles/ModleFactory.h"
#include "Classes/Network/UserRequest.h"
#include "Tests/Classes/Network/RecordingClient.h"
#include "Tests/Support/Classes/GameFiles.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace kz::test {

class ModleTest : public engine::test::EngineTest {
 protected:
  // Makes every model of the registry; the tables they read at set-up must be written before.
  void makeModles() { ModleFactory::shardModleFactory()->registerModle(); }
  template <typename T>
  T& modle(ModleSlot slot = T::kModleSlot) {
    T* made = ModleFactory::shardModleFactory()->modle<T>(slot);
    EXPECT_NE(made, nullptr);
    return *made;
  }
  // The user request sends its client data updates to `sentClientData` from now on.
  void recordClientData() { UserRequest::sharedUserRequest()->setClient(&clientData); }

  GameFiles files;
  ClientDataRecorder clientData;
  std::vector<std::vector<int>>& sentClientData = clientData.lists;
};

}  // namespace kz::test
