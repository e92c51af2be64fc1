#pragma once
// A board with the board-wide effect dispatcher registered on it, and an object that stands for the
// functional that asks for effects and hears their answers.

#include "Classes/Components/Effects/GlobalEffectComponent.h"
#include "Engine/Core/Object.h"
#include "Tests/Classes/Board/BoardTest.h"

namespace kz::test {

class DispatcherTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    makeBoard();
    dispatcher = engine::Ref<GlobalEffectComponent>::adopt(new GlobalEffectComponent());
    dispatcher->init();
    dispatcher->setOwner(world.get());
    dispatcher->registerMessages();
    functional = engine::Ref<engine::Object>::adopt(new engine::Object());
  }

  void TearDown() override {
    dispatcher->cleanupMessages();
    BoardTest::TearDown();
  }

  engine::Ref<GlobalEffectComponent> dispatcher;
  engine::Ref<engine::Object> functional;
};

}  // namespace kz::test
