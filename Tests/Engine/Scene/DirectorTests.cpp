// The frame loop: deferred scene switches and their order, stopping and restarting frames, ending, and what a
// frame does in which order.

#include <memory>

#include <gtest/gtest.h>

#include "Engine/Actions/CompositeActions.h"
#include "Engine/Actions/MoveActions.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/Journal.h"

namespace engine {
namespace {

using test::Journal;

// A scene that writes its steps, and whether it is the running one while it enters.
class ProbeScene : public Scene {
 public:
  // The journal is handed over after construction, and note() uses it without a null check, so a
  // scene has to be made through here before any of its steps can run.
  static ProbeScene* create(std::shared_ptr<Journal> journal, std::string name) {
    auto* scene = createAutoreleased<ProbeScene>();
    scene->journal_ = std::move(journal);
    scene->name_ = std::move(name);
    return scene;
  }
  ~ProbeScene() override { note("destroyed"); }
  void onEnter() override {
    // Noted before the base call, so this entry precedes whatever the scene's children write. The
    // comparison shows whether the director had already made this scene the running one by the
    // time it entered.
    note(Director::getInstance()->getRunningScene() == this ? "enter as running" : "enter");
    Scene::onEnter();
    // Called last, while the director is still in the middle of its switch, so a test can ask for
    // another one from there.
    if (onEntered) onEntered();
  }
  void onExit() override {
    note("exit");
    Scene::onExit();
  }
  void cleanup() override {
    note("cleanup");
    Scene::cleanup();
  }
  std::function<void()> onEntered;

 private:
  void note(const std::string& what) { journal_->add(name_ + " " + what); }
  // Shared, because the fixture's own journal member is destroyed before its EngineTest base. A
  // scene that dies later than the fixture's member can still write its last entry.
  std::shared_ptr<Journal> journal_;
  std::string name_;
};

// Counts the frames that reach the renderer and what it was given.
class CountingRenderer : public Renderer {
 public:
  void addQuads(Texture2D*, Program*, BlendFunc, std::span<const Quad> quads) override {
    // Adds up quads rather than calls, over all frames since construction.
    quads_ += quads.size();
  }
  void addTriangles(Texture2D*, Program*, BlendFunc, std::span<const Vertex>) override {}
  void pushClip(const Rect&) override {}
  void popClip() override {}
  void beginFrame() override { ++frames; }
  void endFrame() override {}
  const RenderStats& stats() const override { return stats_; }
  int frames = 0;
  size_t quads_ = 0;

 private:
  RenderStats stats_;
};

class DirectorTest : public test::EngineTest {
 protected:
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

// The first scene is dropped without having entered, so it writes neither "exit" nor "cleanup".
// Its "destroyed" still comes after the second scene's entry, because the autorelease pool holds
// it until the frame ends.
TEST_F(DirectorTest, ReplacementWaitsForTheNextFrameAndTheLastRequestWins) {
  Scene* first = ProbeScene::create(journal, "first");
  Scene* second = ProbeScene::create(journal, "second");
  Scene* old = scene();
  director().replaceScene(first);
  director().replaceScene(second);
  EXPECT_EQ(scene(), old);
  EXPECT_EQ(director().getNextScene(), second);
  step();
  EXPECT_EQ(scene(), second);
  EXPECT_EQ(journal->entries(), (std::vector<std::string>{"second enter as running", "first destroyed"}));
}

TEST_F(DirectorTest, OldSceneExitsAndIsDestroyedBeforeTheNewOneEnters) {
  director().replaceScene(ProbeScene::create(journal, "old"));
  // This frame also drains the pool's reference to "old". Without that, the next switch would not
  // be the last release, and "old destroyed" would come after "new enter as running".
  step();
  journal->clear();
  director().replaceScene(ProbeScene::create(journal, "new"));
  step();
  EXPECT_EQ(journal->entries(),
            (std::vector<std::string>{"old exit", "old cleanup", "old destroyed", "new enter as running"}));
}

// The request made during entry must stay pending until the next frame. If it were served inside
// the running switch, "logo" would be replaced before the first step returned.
TEST_F(DirectorTest, NewSceneMayAskForAnotherSwitchWhileEntering) {
  auto* logo = ProbeScene::create(journal, "logo");
  auto* start = ProbeScene::create(journal, "start");
  logo->onEntered = [&] { director().replaceScene(start); };
  director().replaceScene(logo);
  step();
  EXPECT_EQ(scene(), logo);
  EXPECT_EQ(director().getNextScene(), start);
  step();
  EXPECT_EQ(scene(), start);
  EXPECT_EQ(journal->entries(),
            (std::vector<std::string>{"logo enter as running", "logo exit", "logo cleanup", "logo destroyed",
                                      "start enter as running"}));
}

TEST_F(DirectorTest, SwitchStopsTheOldScenesTimersAndActions) {
  auto* old = ProbeScene::create(journal, "old");
  auto* tile = test::ProbeNode::create(journal, "tile");
  old->addChild(tile);
  tile->schedule(&test::ProbeNode::tick, 0);
  // Ten seconds is far longer than the frames run here, so the move is unfinished when the scenes
  // switch. A manager that still held on to the tile would keep it from being destroyed, which the
  // last expectation would show.
  tile->runAction(MoveBy::create(10, Point(100, 0)));
  director().replaceScene(old);
  step(3);
  const size_t ticks = journal->count("tile tick");
  EXPECT_GT(ticks, 0u);
  director().replaceScene(Scene::create());
  step(3);
  // The frame that switches runs its timers first, while the old scene is still the running one.
  EXPECT_EQ(journal->count("tile tick"), ticks + 1);
  EXPECT_EQ(journal->count("tile destroyed"), 1u);
}

TEST_F(DirectorTest, SceneMadeButNeverRunIsSimplyReleased) {
  Ref<Scene> kept = ProbeScene::create(journal, "kept");
  // Drains the pool's reference and leaves the one in kept, so the reset below is the final
  // release. With no entry there is no exit or cleanup to note.
  step();
  kept.reset();
  EXPECT_EQ(journal->entries(), std::vector<std::string>{"kept destroyed"});
}

TEST_F(DirectorTest, StoppedDirectorRunsNoFrameAndResumesWithoutALargeStep) {
  director().mainLoop();
  const uint64_t frames = director().getTotalFrames();
  director().stopAnimation();
  EXPECT_FALSE(director().isAnimating());
  // The clock counts in microseconds: this is 30 seconds, and the 20'000 further down is the 0.02
  // s expected there.
  Clock::advance(30'000'000);
  director().mainLoop();
  director().stepFrame(kFrame);
  EXPECT_EQ(director().getTotalFrames(), frames);

  director().startAnimation();
  director().mainLoop();
  EXPECT_EQ(director().getTotalFrames(), frames + 1);
  // The 30 seconds that passed while stopped must not reach the timers as one huge step, so the
  // first frame after the restart has to report less than a normal frame.
  EXPECT_LT(director().getDeltaTime(), kFrame);
  Clock::advance(20'000);
  director().mainLoop();
  EXPECT_FLOAT_EQ(director().getDeltaTime(), 0.02f);
}

// Keeps a value that it made autoreleased while being drawn.
class DrawProbe : public Node {
 public:
  static DrawProbe* create() { return createAutoreleased<DrawProbe>(); }
  void draw(Renderer&, const Transform&) override { made = Integer::create(1); }
  Ref<Integer> made;
};

TEST_F(DirectorTest, FrameRunsTimersThenTheSwitchThenDrawsThenDrains) {
  CountingRenderer renderer;
  director().setRenderer(&renderer);
  director().setDrawingEnabled(true);
  auto* next = Scene::create();
  next->addChild(LayerColor::create(Color4B{10, 20, 30, 255}));
  auto* probe = DrawProbe::create();
  next->addChild(probe);
  struct Switcher : Object {
    // The raw pointer is good here because the pool still holds the new scene: timers run before
    // the drain at the end of the frame.
    void fire(float) { Director::getInstance()->replaceScene(scene); }
    Scene* scene = nullptr;
  };
  Ref<Switcher> switcher = Ref<Switcher>::adopt(new Switcher());
  switcher->scene = next;
  director().getScheduler()->scheduleOnce(switcher, &Switcher::fire, 0);
  step();
  // Asked for from a timer, the switch comes in the same frame, and that frame draws the new scene; what was
  // handed to the pool while drawing is released at the frame's end.
  EXPECT_EQ(scene(), next);
  EXPECT_EQ(renderer.frames, 1);
  // The one quad is the colour layer's; the probe draws nothing itself.
  EXPECT_EQ(renderer.quads_, 1u);
  ASSERT_TRUE(probe->made);
  // While drawing, the value had two references, the pool's and the one in made. A count of 1
  // shows that the drain came after the draw.
  EXPECT_EQ(probe->made->retainCount(), 1u);

  // Two ways to get a frame without drawing: first a renderer with drawing disabled, then drawing
  // enabled with no renderer. Neither may raise the count above 1.
  director().setDrawingEnabled(false);
  step();
  director().setDrawingEnabled(true);
  director().setRenderer(nullptr);
  step();
  EXPECT_EQ(renderer.frames, 1);
}

TEST_F(DirectorTest, EndExitsTheRunningSceneAndLetsGoOfEverything) {
  director().replaceScene(ProbeScene::create(journal, "last"));
  step();
  bool destroyed = false;
  struct Service : Object {
    explicit Service(bool* flag) : destroyed(flag) {}
    ~Service() override { *destroyed = true; }
    bool* destroyed;
  };
  auto* service = new Service(&destroyed);
  director().getScheduler()->scheduleUpdate(service, 0);
  // Gives up the reference that came with new, which leaves the scheduler's. The flag therefore
  // turns true when end() makes the scheduler drop its targets.
  service->release();
  journal->clear();
  // Called between frames, end() does its work before it returns: the checks below run without a
  // step.
  director().end();
  EXPECT_TRUE(director().isEnding());
  EXPECT_EQ(scene(), nullptr);
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(journal->entries(), (std::vector<std::string>{"last exit", "last cleanup", "last destroyed"}));
  const uint64_t frames = director().getTotalFrames();
  step();
  EXPECT_EQ(director().getTotalFrames(), frames);
}

TEST_F(DirectorTest, EndAskedForDuringAFrameTakesEffectAtItsEnd) {
  director().replaceScene(ProbeScene::create(journal, "last"));
  step();
  journal->clear();
  struct Quitter : Object {
    void quit(float) {
      Director::getInstance()->end();
      // Read straight after end() returns. A scene that is still there means the call inside a
      // frame was just a request, so the rest of the frame does not lose the scene under its feet.
      stillRunning = Director::getInstance()->getRunningScene() != nullptr;
    }
    bool stillRunning = false;
  };
  // The reference keeps the quitter alive past its single timer call, so that stillRunning can be
  // read after the step.
  Ref<Quitter> quitter = Ref<Quitter>::adopt(new Quitter());
  director().getScheduler()->scheduleOnce(quitter, &Quitter::quit, 0);
  step();
  EXPECT_TRUE(quitter->stillRunning);
  EXPECT_EQ(scene(), nullptr);
  EXPECT_EQ(journal->count("last destroyed"), 1u);
}

TEST_F(DirectorTest, DesignSizeIsTheWindowAndTheFrameIsASixtiethOfASecond) {
  EXPECT_EQ(director().getWinSize(), Size(640, 960));
  EXPECT_EQ(director().getVisibleSize(), Size(640, 960));
  EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60);
  EXPECT_EQ(scene()->getContentSize(), Size(640, 960));
}

}  // namespace
}  // namespace engine
