// The call actions: what they retain, what they pass, running by hand, and the copy protocol.

#include <gtest/gtest.h>

#include "Engine/Actions/CallActions.h"
#include "Engine/Actions/MoveActions.h"
#include "Engine/Core/Values.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace engine {
namespace {

// Records what each kind of call passed.
class Listener : public Object {
 public:
  void plain() { ++calls; }
  void withNode(Node* node) {
    ++calls;
    lastNode = node;
  }
  // Goes through withNode, so the call is counted once and the node is recorded as well.
  void withData(Node* node, void* data) {
    withNode(node);
    lastData = data;
  }
  void withObject(Object* object) {
    ++calls;
    lastObject = object;
  }
  int calls = 0;
  Node* lastNode = nullptr;
  void* lastData = nullptr;
  Object* lastObject = nullptr;
};

class CallActionsTest : public test::EngineTest {
 protected:
  // Adopting takes over the reference that new made, so the count starts at 1. The retain counts
  // expected below build on that.
  Ref<Listener> listener = Ref<Listener>::adopt(new Listener());
};

TEST_F(CallActionsTest, EachKindPassesWhatItWasGiven) {
  Node* tile = Node::create();
  scene()->addChild(tile);
  int data = 7;
  Ref<Integer> payload = Integer::create(3);
  tile->runAction(CallFunc::create(listener, &Listener::plain));
  tile->runAction(CallFuncN::create(listener, &Listener::withNode));
  // The pointer is passed through as it is, so data has to live until the step below has run the
  // call.
  tile->runAction(CallFuncND::create(listener, &Listener::withData, &data));
  tile->runAction(CallFuncO::create(listener, &Listener::withObject, payload));
  // Call actions take no time, so one step runs all four.
  step();
  EXPECT_EQ(listener->calls, 4);
  EXPECT_EQ(listener->lastNode, tile);
  EXPECT_EQ(listener->lastData, &data);
  EXPECT_EQ(listener->lastObject, payload.get());
}

TEST_F(CallActionsTest, RetainsItsTargetAndObjectUntilDestroyed) {
  Ref<Integer> payload = Integer::create(3);
  // From here the Ref is the payload's only owner, which makes the counts below exact.
  step();  // the pool lets go of the payload
  {
    Ref<CallFuncO> call = CallFuncO::create(listener, &Listener::withObject, payload);
    // One reference is the fixture's own and one the action's.
    EXPECT_EQ(listener->retainCount(), 2u);
    EXPECT_EQ(payload->retainCount(), 2u);
    // copy() hands its caller a reference, so it is adopted, not retained again. The copy retains
    // target and object for itself, which brings both counts to 3.
    Ref<Object> copy = Ref<Object>::adopt(call->copy());
    EXPECT_EQ(listener->retainCount(), 3u);
    EXPECT_EQ(payload->retainCount(), 3u);
    // Empties the pool while both Refs still live, so that leaving the block destroys the actions.
    // Otherwise the pool would keep the first one, and its references, past the block.
    step();
  }
  EXPECT_EQ(listener->retainCount(), 1u);
  EXPECT_EQ(payload->retainCount(), 1u);
}

TEST_F(CallActionsTest, RunsByHandOnANodeSetDirectly) {
  Ref<Node> splash = Node::create();
  Ref<CallFuncN> call = CallFuncN::create(listener, &Listener::withNode);
  // No action manager takes part: the node set here is the one execute() passes on.
  call->setTarget(splash);
  call->execute();
  EXPECT_EQ(listener->calls, 1);
  EXPECT_EQ(listener->lastNode, splash.get());
}

// Lets go of the action it is called from, as a layout's animation manager does when its node goes away.
class Owner : public Object {
 public:
  void finish() { action.reset(); }
  Ref<CallFunc> action;
};

TEST_F(CallActionsTest, CalleeMayDropTheActionDuringTheCall) {
  Ref<Owner> owner = Ref<Owner>::adopt(new Owner());
  // Owner and action now hold each other. The cycle lasts until finish() resets the Ref.
  owner->action = CallFunc::create(owner, &Owner::finish);
  step();  // now only the owner holds the action
  // A plain pointer adds no reference, so finish() drops the owner's last one while execute() is
  // still running. The action has to stay alive until the callback has returned.
  CallFunc* action = owner->action;
  action->execute();
  EXPECT_FALSE(owner->action);
  // The action is destroyed by now and has let go of its target, which leaves the Ref in this
  // test.
  EXPECT_EQ(owner->retainCount(), 1u);
}

// A game-side call action with an extra argument, copied through the zone.
class CallWithExtra : public CallFuncN {
 public:
  // A zone that already carries an object comes from a subclass that wants it filled in; without
  // one, this class makes the object itself.
  Object* copyWithZone(Zone* zone) override {
    auto* copy =
        zone && zone->copyObject ? static_cast<CallWithExtra*>(zone->copyObject) : new CallWithExtra();
    // Passes the object down, so that CallFuncN initialises this one instead of making a plain
    // CallFuncN that would lack extra.
    Zone base{copy};
    CallFuncN::copyWithZone(&base);
    copy->extra = extra;
    return copy;
  }
  int extra = 0;
};

TEST_F(CallActionsTest, CopyIntoAGivenObjectInitialisesThatObject) {
  Ref<CallWithExtra> original = Ref<CallWithExtra>::adopt(new CallWithExtra());
  original->init(listener, &Listener::withNode);
  original->extra = 5;
  // The cast holds because copyWithZone above creates a CallWithExtra when no object is given.
  Ref<CallWithExtra> copy = Ref<CallWithExtra>::adopt(static_cast<CallWithExtra*>(original->copy()));
  EXPECT_NE(copy.get(), original.get());
  // A count of 1 shows that no step of the copying kept a reference of its own.
  EXPECT_EQ(copy->retainCount(), 1u);
  EXPECT_EQ(copy->extra, 5);
  EXPECT_EQ(copy->getTargetCallback(), listener.get());
  Ref<Node> node = Node::create();
  copy->setTarget(node);
  copy->execute();
  EXPECT_EQ(listener->lastNode, node.get());
}

TEST_F(CallActionsTest, TheFamilySharesOneTypeId) {
  const long id = CallFunc::create(listener, &Listener::plain)->getClassTypeInfo();
  EXPECT_NE(id, 0);
  EXPECT_EQ(CallFuncN::create(listener, &Listener::withNode)->getClassTypeInfo(), id);
  // The object to pass may be null.
  EXPECT_EQ(CallFuncO::create(listener, &Listener::withObject, nullptr)->getClassTypeInfo(), id);
  EXPECT_NE(MoveTo::create(1, Point())->getClassTypeInfo(), id);
}

}  // namespace
}  // namespace engine
