// Timelines: keys and easing, autoplay, playing before the node is in a scene, the completion callback and
// its lifetimes.

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Engine/Layout/AnimationManager.h"
#include "Engine/Layout/LayoutReader.h"
#include "Engine/Scene/Director.h"
#include "Tests/Engine/Layout/TestClasses.h"
#include "Tests/Support/Engine/LogGuard.h"

namespace engine::test {
namespace {

// Frames of 1/60 s: 60 frames after the first tick (which counts 0) make one second.
constexpr int kSecond = 60;

// A target like the game's call actions: it holds the node it will act on, and removes it when called.
class RemoveNode : public Object {
 public:
  explicit RemoveNode(Node* node) : node_(node) {}
  // The body logs before node_ is released, so when this object holds the last reference to a
  // node, "destroyed remover" comes before that node's own line.
  ~RemoveNode() override { events().push_back("destroyed remover"); }
  void run() {
    events().push_back("remove");
    node_->removeFromParentAndCleanup(true);
  }

 private:
  // A counted hold. When the node is the root that owns the manager, and the manager keeps this
  // object as callback target, the three form a cycle that lasts until the manager drops the
  // callback.
  Ref<Node> node_;
};

// Counts callback runs. Tests also look at its retain count to see whether the manager still holds
// it.
class Counter : public Object {
 public:
  ~Counter() override { events().push_back("destroyed counter"); }
  void run() { ++calls; }
  int calls = 0;
};

// Each test gets a freshly written anim.ccbi, loads it with read() and then moves time on with
// step(). Tests that need a moving timeline add the root to scene() themselves, because a timeline
// waits until then.
class AnimationTest : public LayoutTest {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    // The values are chosen to tell the timelines apart. The sprite's own opacity of 200 differs
    // from Fade's first key of 255, so a tween between them shows. Spin names itself as next and
    // so loops. Empty has no length and no tracks, which leaves only its completion to observe.
    write("anim.ccbi", R"(<layout>
      <timeline name="Default Timeline" length="1" autoplay="true"/>
      <timeline name="Fade" length="0.5"/>
      <timeline name="Empty" length="0"/>
      <timeline name="Spin" length="0.5" next="Spin"/>
      <Layer class="Screen" tag="7">
        <Sprite tag="1" position="0,0" opacity="200">
          <animate timeline="Default Timeline" property="position">
            <key time="0" value="0,0"/>
            <key time="1" value="100,50"/>
          </animate>
          <animate timeline="Default Timeline" property="scale">
            <key time="0" value="1" easing="instant"/>
            <key time="0.5" value="2"/>
          </animate>
          <animate timeline="Default Timeline" property="visible">
            <key time="0" value="false"/>
            <key time="0.25" value="true"/>
          </animate>
          <animate timeline="Fade" property="opacity">
            <key time="0" value="255"/>
            <key time="0.5" value="0" easing="out"/>
          </animate>
          <animate timeline="Fade" property="color">
            <key time="0" value="#ff0000"/>
          </animate>
          <animate timeline="Spin" property="rotation">
            <key time="0" value="0"/>
            <key time="0.5" value="180"/>
          </animate>
        </Sprite>
      </Layer>
    </layout>)");
  }

  // Loads the layout and points manager_ at its manager. A second call replaces reader_ and
  // manager_, so a test that needs the earlier manager must save the pointer first. The event log
  // is cleared last, so that tests see only what happens after loading.
  Ref<Node> read(LayoutReader::Autoplay autoplay = LayoutReader::Autoplay::kAsFile) {
    reader_ = LayoutReader::create(testLibrary());
    reader_->setAutoplay(autoplay);
    Ref<Node> root = reader_->readNodeGraphFromFile("anim.ccbi");
    manager_ = reader_->getAnimationManager();
    events().clear();
    return root;
  }

  Ref<LayoutReader> reader_;
  // Not counted. The root owns the manager, so this pointer may be used after reader_ is reset,
  // but only while the root is alive.
  AnimationManager* manager_ = nullptr;
};

TEST_F(AnimationTest, KeysMoveTheNodesWithTheirEasing) {
  Ref<Node> root = read();
  Node* sprite = root->getChildByTag(1);
  // The first values are set at once; the instant key holds its value until the next key.
  EXPECT_EQ(sprite->getPosition(), Point(0, 0));
  EXPECT_FALSE(sprite->isVisible());
  scene()->addChild(root);
  // 16 steps count 15 frames, or 0.25 s: a quarter of the way to x = 100 is 25. The scale has no
  // easing between its keys and is still 1.
  step(1 + kSecond / 4);
  EXPECT_NEAR(sprite->getPositionX(), 25, 0.01);
  EXPECT_EQ(sprite->getScale(), 1);
  // One step more than a quarter second brings the count to 31 frames, just past the scale key at
  // 0.5 s. The position is therefore 31/60 of the way, not exactly half.
  step(kSecond / 4 + 1);
  EXPECT_NEAR(sprite->getPositionX(), 100 * 31.0 / 60, 0.01);
  EXPECT_NEAR(sprite->getPositionY(), 50 * 31.0 / 60, 0.01);
  EXPECT_EQ(sprite->getScale(), 2);
  EXPECT_TRUE(sprite->isVisible());
  // 61 frames are counted now, one more than the length, so the position rests on its last key and
  // no timeline is running.
  step(kSecond / 2);
  EXPECT_EQ(sprite->getPosition(), Point(100, 50));
  EXPECT_EQ(manager_->getRunningSequenceName(), "");
}

TEST_F(AnimationTest, ATimelineTakesBackWhatOnlyOthersAnimateAndTweensToItsStart) {
  Ref<Node> root = read();
  Node* sprite = root->getChildByTag(1);
  scene()->addChild(root);
  step(1 + kSecond);
  // Fade has no position track, yet the finished timeline left the sprite at (100, 50). The
  // position must therefore go back to the layout's value, over the same 0.5 s in which the
  // opacity goes from the layout's 200 to Fade's first key.
  manager_->runAnimationsForSequenceNamedTweenDuration("Fade", 0.5f);
  EXPECT_EQ(manager_->getRunningSequenceName(), "Fade");
  step(1 + kSecond / 4);
  // Half way through the tween: from (100, 50) back towards the layout's (0, 0), opacity towards 255.
  EXPECT_NEAR(sprite->getPositionX(), 50, 0.01);
  EXPECT_NEAR(sprite->getOpacity(), (200 + 255) / 2.0, 1);
  // 31 frames of tween and timeline are counted, so the 30-frame tween is over and the single
  // colour key has been applied.
  step(kSecond / 4 + 1);
  EXPECT_EQ(sprite->getPosition(), Point(0, 0));
  EXPECT_EQ(sprite->getColor(), (Color3B{255, 0, 0}));
  // The tween comes before the timeline's own length: 30 frames of tween and 30 of Fade make 60,
  // and 61 are counted here.
  step(kSecond / 2);
  EXPECT_EQ(sprite->getOpacity(), 0);
  EXPECT_EQ(manager_->getRunningSequenceName(), "");
}

TEST_F(AnimationTest, AutoplayIsOffFirstOrAsTheFileSays) {
  struct Case {
    LayoutReader::Autoplay autoplay;
    const char* running;
  };
  // In anim.ccbi the first timeline is also the one marked autoplay, so kFirst and kAsFile give
  // the same name here. The second layout below separates them.
  for (const Case& mode :
       {Case{LayoutReader::Autoplay::kOff, ""}, Case{LayoutReader::Autoplay::kFirst, "Default Timeline"},
        Case{LayoutReader::Autoplay::kAsFile, "Default Timeline"}}) {
    Ref<Node> root = read(mode.autoplay);
    EXPECT_EQ(manager_->getRunningSequenceName(), mode.running);
  }
  write("second.ccbi",
        R"(<layout><timeline name="A" length="1"/><timeline name="B" length="1" autoplay="true"/>
    <Node/></layout>)");
  // No setAutoplay call here, so the reader's default applies. It follows the file's mark and
  // picks B, although A is listed first.
  auto* reader = LayoutReader::create(testLibrary());
  Ref<Node> root = reader->readNodeGraphFromFile("second.ccbi");
  EXPECT_EQ(reader->getAnimationManager()->getRunningSequenceName(), "B");
}

TEST_F(AnimationTest, WaitsUntilTheRootIsInTheSceneAndRunsWithDrawingOff) {
  ASSERT_FALSE(Director::getInstance()->isDrawingEnabled());
  Ref<Node> root = read();
  // Twice the timeline's length passes without effect, because the root is in no scene. The
  // timeline already counts as running, which its name shows.
  step(2 * kSecond);
  EXPECT_EQ(root->getChildByTag(1)->getPosition(), Point(0, 0));
  EXPECT_EQ(manager_->getRunningSequenceName(), "Default Timeline");
  scene()->addChild(root);
  // The count starts only now: one step that counts 0, 60 for the second, and one to spare.
  step(2 + kSecond);
  EXPECT_EQ(root->getChildByTag(1)->getPosition(), Point(100, 50));
}

TEST_F(AnimationTest, TheCallbackComesOnceOnALaterFrameEvenForALengthOfZero) {
  Ref<Node> root = read(LayoutReader::Autoplay::kOff);
  auto* screen = static_cast<Screen*>(root.get());
  // The callback is set after the start on purpose. Even a timeline of length zero must not
  // complete inside the call that starts it, or this callback would miss its end.
  manager_->runAnimationsForSequenceNamed("Empty");
  manager_->setAnimationCompletedCallback(screen, &Screen::animationComplete);
  EXPECT_EQ(screen->completions, 0);
  scene()->addChild(root);
  // Entering the scene does not complete it either; the next step does.
  EXPECT_EQ(screen->completions, 0);
  step();
  EXPECT_EQ(screen->completions, 1);
  step(kSecond);
  EXPECT_EQ(screen->completions, 1);
  // The callback stays for the next run.
  manager_->runAnimationsForSequenceNamed("Fade");
  // Fade lasts 30 frames; 32 steps cover the first, which counts 0, and leave one spare.
  step(2 + kSecond / 2);
  EXPECT_EQ(screen->completions, 2);
}

TEST_F(AnimationTest, ALoopingTimelineCallsBackAtTheEndOfEveryRound) {
  Ref<Node> root = read(LayoutReader::Autoplay::kOff);
  scene()->addChild(root);
  manager_->runAnimationsForSequenceNamed("Spin");
  Ref<Counter> counter = Ref<Counter>::adopt(new Counter());
  manager_->setAnimationCompletedCallback(counter, &Counter::run);
  // 92 steps count 91 frames. Rounds of 30 frames end at 30, 60 and 90, and a fourth would need
  // 120, so three calls are due.
  step(2 + 3 * kSecond / 2);
  EXPECT_EQ(counter->calls, 3);
  EXPECT_EQ(manager_->getRunningSequenceName(), "Spin");
}

TEST_F(AnimationTest, TheCallbackKeepsItsTargetAndMayRemoveTheRootThatOwnsTheManager) {
  Ref<Node> root = read(LayoutReader::Autoplay::kOff);
  scene()->addChild(root);
  manager_->runAnimationsForSequenceNamed("Fade");
  {
    Ref<RemoveNode> remover = Ref<RemoveNode>::adopt(new RemoveNode(root));
    manager_->setAnimationCompletedCallback(remover, &RemoveNode::run);
  }  // the caller drops its target: the manager keeps it
  reader_.reset();
  root.reset();  // now held by the scene, and by the remover
  // The callback removes the root from the scene, and the cleanup makes the manager drop the
  // remover. The remover held the last reference to the root, so the screen goes after it. This
  // happens while the manager is still finishing its own timeline, so it must survive losing its
  // owner there.
  step(2 + kSecond / 2);
  EXPECT_THAT(events(), ::testing::ElementsAre("remove", "destroyed remover", "destroyed screen"));
}

TEST_F(AnimationTest, CleaningUpTheRootLetsACallbackThatHoldsItGo) {
  Ref<Node> root = read(LayoutReader::Autoplay::kOff);
  scene()->addChild(root);
  // The temporary Ref ends with this statement, which leaves the manager as the remover's only
  // holder. No timeline is started, so cleanup alone has to break the cycle.
  manager_->setAnimationCompletedCallback(Ref<RemoveNode>::adopt(new RemoveNode(root)).get(),
                                          &RemoveNode::run);
  reader_.reset();
  // The test's own root reference keeps the screen alive here, so only the remover is destroyed at
  // first.
  root->removeFromParentAndCleanup(true);
  EXPECT_THAT(events(), ::testing::ElementsAre("destroyed remover"));
  root.reset();
  step();
  EXPECT_THAT(events(), ::testing::ElementsAre("destroyed remover", "destroyed screen"));
}

TEST_F(AnimationTest, TheRootAsItsOwnTargetIsNotKeptAlive) {
  Ref<Node> root = read(LayoutReader::Autoplay::kOff);
  // If the manager retained this target, the root would hold itself through its own manager and
  // never be freed. Dropping the test's reference must be enough.
  manager_->setAnimationCompletedCallback(root, &Screen::animationComplete);
  reader_.reset();
  root.reset();
  step();
  EXPECT_THAT(events(), ::testing::ElementsAre("destroyed screen"));
}

TEST_F(AnimationTest, APlayingLayoutThatNobodyAddsOrHoldsIsFreed) {
  // The returned Ref is a temporary, so the root loses its outside holder at the end of this line
  // while its timeline still waits for a scene. That waiting must not keep the root alive for
  // good.
  read();  // plays as the file says, and is dropped at once
  reader_.reset();
  step(2);
  EXPECT_THAT(events(), ::testing::ElementsAre("destroyed screen"));
  // One that is held goes on waiting for its scene.
  Ref<Node> root = read();
  reader_.reset();
  step(kSecond);
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(manager_->getRunningSequenceName(), "Default Timeline");
}

TEST_F(AnimationTest, TheFirstTimelineRunsAgainAfterTheRootWasCleanedUpAndAddedBack) {
  Ref<Node> root = read(LayoutReader::Autoplay::kOff);
  Node* sprite = root->getChildByTag(1);
  // The second round shows that cleanup leaves nothing behind that would block or shift a new
  // start. Id 0 is the first timeline in the file, and 31 steps bring it to 0.5 s, where x is 50.
  for (int round = 0; round < 2; ++round) {
    scene()->addChild(root);
    manager_->runAnimationsForSequenceIdTweenDuration(0, 0);
    step(1 + kSecond / 2);
    EXPECT_NEAR(sprite->getPositionX(), 50, 0.01) << round;
    root->removeFromParentAndCleanup(true);
    EXPECT_EQ(manager_->getRunningSequenceName(), "") << round;
  }
}

TEST_F(AnimationTest, AnUnknownTimelineLogsAndChangesNothing) {
  Ref<Node> root = read();
  // The guard must exist before the call, since it counts the messages logged during its life.
  ExpectLogged unknown("no timeline named \"Nope\"");
  manager_->runAnimationsForSequenceNamed("Nope");
  EXPECT_EQ(unknown.count(), 1);
  EXPECT_EQ(manager_->getRunningSequenceName(), "Default Timeline");
}

TEST_F(AnimationTest, StopAnimationsHoldsTheNodesAndForgetsTheCallback) {
  Ref<Node> root = read();
  scene()->addChild(root);
  Ref<Counter> counter = Ref<Counter>::adopt(new Counter());
  manager_->setAnimationCompletedCallback(counter, &Counter::run);
  step(1 + kSecond / 2);
  // Stopped at 0.5 s, x stays at 50 instead of jumping to either end. The callback is released
  // without being called, so a stop does not count as completion, and the test's own reference is
  // the only one left.
  manager_->stopAnimations();
  step(kSecond);
  EXPECT_EQ(counter->calls, 0);
  EXPECT_NEAR(root->getChildByTag(1)->getPositionX(), 50, 0.01);
  EXPECT_EQ(counter->retainCount(), 1u);
}

TEST_F(AnimationTest, TwoReadsOfOneLayoutPlayApartOnTheirOwnNodes) {
  Ref<Node> first = read();
  // The next read() overwrites manager_, so the first one is kept here; its root keeps it alive.
  AnimationManager* firstManager = manager_;
  Ref<Node> second = read();
  Node* firstSprite = first->getChildByTag(1);
  Node* secondSprite = second->getChildByTag(1);
  ASSERT_NE(firstSprite, secondSprite);
  scene()->addChild(first);
  scene()->addChild(second);
  step(1 + kSecond / 4);
  manager_->runAnimationsForSequenceNamed("Fade");
  secondSprite->setRotation(45);
  // The first layout has now counted 15 + 15 frames, so x is 50. The second started Fade anew
  // without a tween, so its position went straight back to (0, 0), and its opacity has begun to
  // fall from 255.
  step(kSecond / 4);
  // The first goes on with its own timeline, untouched by what the second plays or is given.
  EXPECT_NEAR(firstSprite->getPositionX(), 50, 0.01);
  EXPECT_EQ(firstSprite->getOpacity(), 200);
  EXPECT_EQ(firstSprite->getRotation(), 0);
  EXPECT_EQ(firstManager->getRunningSequenceName(), "Default Timeline");
  EXPECT_EQ(secondSprite->getPosition(), Point(0, 0));
  EXPECT_LT(secondSprite->getOpacity(), 255);
  EXPECT_EQ(manager_->getRunningSequenceName(), "Fade");
}

TEST_F(AnimationTest, ATimelineStartedAgainRepeatsItsValuesFrameByFrame) {
  Ref<Node> root = read();
  Node* sprite = root->getChildByTag(1);
  scene()->addChild(root);
  std::vector<Point> played;
  // 60 steps count frames 0 to 59, so the recording stops one frame short of the end and the
  // timeline is still running when it is first started again.
  for (int frame = 0; frame < kSecond; ++frame) {
    step();
    played.push_back(sprite->getPosition());
  }
  // Again from the start, half way through; then once more after a timeline of other keys.
  for (const char* between : {"", "Spin"}) {
    if (*between) {
      manager_->runAnimationsForSequenceNamed(between);
      step(kSecond / 3);
    }
    manager_->runAnimationsForSequenceNamed("Default Timeline");
    for (int frame = 0; frame < kSecond; ++frame) {
      step();
      // Compared exactly, without a tolerance: a restart must not carry over any fraction of the
      // earlier run.
      EXPECT_EQ(sprite->getPosition(), played[frame]) << between << " frame " << frame;
    }
  }
}

// What a start reads made ready ahead (as for a layout read before it is shown) plays every timeline, in any
// order, as a layout that was not made ready.
TEST_F(AnimationTest, APreparedLayoutPlaysAsOneThatWasNot) {
  Ref<Node> plain = read(LayoutReader::Autoplay::kOff);
  AnimationManager* plainManager = manager_;
  Ref<Node> prepared = read(LayoutReader::Autoplay::kOff);
  // Only the second layout is prepared; manager_ belongs to it since the last read().
  manager_->prepareSequences();
  scene()->addChild(plain);
  scene()->addChild(prepared);
  // Gathers the animated properties as floats, so that one comparison covers them and a mismatch
  // prints both sets.
  const auto looks = [](Node* root) {
    const Node* sprite = root->getChildByTag(1);
    const Color3B colour = sprite->getColor();
    return std::vector<float>{
        sprite->getPositionX(),      sprite->getPositionY(),     sprite->getScaleX(), sprite->getRotation(),
        float(sprite->getOpacity()), float(sprite->isVisible()), float(colour.r),     float(colour.g)};
  };
  // Fade comes twice, first on untouched nodes and then after the others have changed them. Each
  // timeline gets 30 steps, so Default Timeline is cut off half way by the next start.
  for (const char* timeline : {"Fade", "Default Timeline", "Spin", "Fade"}) {
    plainManager->runAnimationsForSequenceNamed(timeline);
    manager_->runAnimationsForSequenceNamed(timeline);
    EXPECT_EQ(looks(plain), looks(prepared)) << timeline << " at its start";
    for (int frame = 0; frame < kSecond / 2; ++frame) {
      step();
      EXPECT_EQ(looks(plain), looks(prepared)) << timeline << " frame " << frame;
    }
  }
}

TEST_F(AnimationTest, ATrackAddedAfterATimelinePlayedPlaysFromItsNextStart) {
  Ref<Node> root = read();
  Node* sprite = root->getChildByTag(1);
  scene()->addChild(root);
  step(kSecond / 2);
  // Builds a track with two keys, one second apart, without special easing, so the value at time t
  // is from + (to - from) * t.
  const auto track = [](const char* name, float from, float to) {
    const TrackProperty& property = *findTrackProperty(name);
    return std::make_shared<const TimelineTrack>(
        property,
        std::vector<Keyframe>{{0, TrackValue::numbers(from), {}}, {1, TrackValue::numbers(to), {}}});
  };
  // A channel that another timeline made (opacity), and a channel of its own (rotation).
  const int timeline = manager_->getSequenceId("Default Timeline");
  // Both tracks are added while Default Timeline is running; the start below is the one that must
  // pick them up.
  manager_->addTrack(timeline, sprite, *findTrackProperty("opacity"), track("opacity", 0, 200));
  manager_->addTrack(timeline, sprite, *findTrackProperty("rotation"), track("rotation", 0, 90));
  // The first frame of a start counts 0.
  manager_->runAnimationsForSequenceNamed("Default Timeline");
  // 30 frames are counted, or 0.5 s: opacity is half of 200 and rotation half of 90.
  step(kSecond / 2 + 1);
  EXPECT_EQ(sprite->getOpacity(), 100);
  EXPECT_FLOAT_EQ(sprite->getRotation(), 45);
  // And the channel already there in every later start.
  manager_->runAnimationsForSequenceNamed("Fade");
  step(kSecond / 4);
  // Fade has already been started once without this track, so anything kept from that start must
  // not hide it from the next one.
  manager_->addTrack(manager_->getSequenceId("Fade"), sprite, *findTrackProperty("rotation"),
                     track("rotation", 10, 20));
  manager_->runAnimationsForSequenceNamed("Fade");
  // 15 frames are 0.25 s: 10 + (20 - 10) * 0.25 = 12.5. The track's keys span one second, although
  // Fade itself lasts only half of that.
  step(kSecond / 4 + 1);
  EXPECT_FLOAT_EQ(sprite->getRotation(), 12.5f);
}

}  // namespace
}  // namespace engine::test
