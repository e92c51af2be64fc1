#pragma once
// The fixture of the model tests: the engine's stepped frames and clock, a fresh set of data files that each
// test fills with the few rows it needs, and the registry's models made on request once the tables are
// written. Client data sent to the server is kept for the test to look at.

#include <vector>

#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/ModleHooks.h"
#include "Tests/Support/Classes/GameFiles.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace kz::test {

class ModleTest : public engine::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ModleHooks::shared().sendUpdateClientData = [this](const std::vector<int>& values) {
      sentClientData.push_back(values);
    };
  }

  // Makes every model of the registry; the tables they read at set-up must be written before.
  void makeModles() { ModleFactory::shardModleFactory()->registerModle(); }
  template <typename T>
  T& modle(ModleSlot slot = T::kModleSlot) {
    T* made = ModleFactory::shardModleFactory()->modle<T>(slot);
    EXPECT_NE(made, nullptr);
    return *made;
  }

  GameFiles files;
  std::vector<std::vector<int>> sentClientData;
};

}  // namespace kz::test
