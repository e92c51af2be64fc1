// The node-and-object call action in a sequence, its copies, and the node that removes itself.

#include <gtest/gtest.h>

#include "Classes/Utils/CCBAnimationAutoRemove.h"
#include "Classes/Utils/CCCallFuncNO.h"
#include "Engine/Actions/CompositeActions.h"
#include "Engine/Actions/DelayTime.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Node.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace kz {
namespace {

using engine::Ref;

// Keeps bare pointers because the test only compares them; it holds no reference that would
// disturb the retain counts.
class Effect : public engine::Object {
 public:
  void onDone(engine::Node* node, engine::Object* argument) {
    ++calls;
    lastNode = node;
    lastArgument = argument;
  }
  int calls = 0;
  engine::Node* lastNode = nullptr;
  engine::Object* lastArgument = nullptr;
};

using CallActionTest = engine::test::EngineTest;

TEST_F(CallActionTest, CallsBackWithTheRunningNodeAndHoldsItsObjects) {
  // adopt takes over the reference that new starts with, so each count begins at 1.
  auto effect = Ref<Effect>::adopt(new Effect());
  auto argument = Ref<engine::String>::adopt(new engine::String("relation"));
  Ref<engine::Node> node = engine::Node::create();
  scene()->addChild(node);

  Ref<CCCallFuncNO> call = CCCallFuncNO::create(effect, &Effect::onDone, argument);
  // The action reports the same type as a plain CallFunc.
  EXPECT_EQ(call->getClassTypeInfo(), engine::CallFunc::create(nullptr, nullptr)->getClassTypeInfo());
  auto copy = Ref<CCCallFuncNO>::adopt(static_cast<CCCallFuncNO*>(call->copy()));
  EXPECT_EQ(argument->retainCount(), 3u);  // the test, the action and its copy
  EXPECT_EQ(copy->getArgument(), argument.get());

  node->runAction(engine::Sequence::create({engine::DelayTime::create(0.1f), call.get()}));
  // From here on the running sequence alone keeps the action alive.
  call.reset();
  runFor(0.05f);
  EXPECT_EQ(effect->calls, 0);
  // 0.15 seconds in all, past the delay of 0.1; the check before it stood at 0.05.
  runFor(0.1f);
  EXPECT_EQ(effect->calls, 1);
  EXPECT_EQ(effect->lastNode, node.get());
  EXPECT_EQ(effect->lastArgument, argument.get());
  step();  // the finished sequence and its call go
  // The action has released its argument, which leaves the test and the copy.
  EXPECT_EQ(argument->retainCount(), 2u);
  copy.reset();
  EXPECT_EQ(argument->retainCount(), 1u);

  Ref<CCCallFuncNO> empty = CCCallFuncNO::create(effect, nullptr, argument);
  empty->execute();  // a null handler does nothing
  EXPECT_EQ(effect->calls, 1);
}

TEST_F(CallActionTest, AutoRemoveTakesTheNodeOffItsParent) {
  // The test's own reference keeps the node alive after its removal, so getParent can still be
  // asked.
  Ref<engine::Node> node = engine::Node::create();
  scene()->addChild(node);
  Ref<CCBAnimationAutoRemove> remover = CCBAnimationAutoRemove::create();
  remover->init(node);
  remover->animationCompleteCallback();
  EXPECT_EQ(node->getParent(), nullptr);
  // The node has no parent by now, and this second call has to get by without one.
  remover->animationCompleteCallback();  // once only
}

}  // namespace
}  // namespace kz
