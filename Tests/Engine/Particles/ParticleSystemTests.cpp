/*
 * Runs particle systems in a live scene and checks them by their settings, their particle counts
 * over time and the quads they draw. sparkle() supplies a complete effect as a dictionary, which a
 * test passes on directly or first writes to a property-list file in the scratch() folder, next to
 * the picture from writeDot(). A system has to be added to the scene before runFor() or step() can
 * move it. RecordingRenderer stands in for the real renderer, so positions and batches are read
 * from the submitted quads and not from pixels. Most expected counts follow from 20 particles a
 * second that live 1 s each.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Render/Backend/ImageFile.h"
#include "Engine/Render/ParticleSystemQuad.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace engine {
namespace {

using test::EngineTest;

// The process id in the name keeps test processes that run at the same time apart. Creating
// folders that exist already does nothing, so this can be called for every path that is needed.
// Files stay there from one test to the next, which is why each test writes what it reads.
std::filesystem::path scratch() {
  const auto folder = std::filesystem::temp_directory_path() / ("particle-tests-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder / "textures");
  return folder;
}

// Makes an opaque white square: 8 x 8 pixels of 4 bytes are 256 bytes, all 255. The assertion
// returns only from this helper, so after a failed save the calling test is marked as failed but
// goes on.
void writeDot(const std::filesystem::path& path) {
  Image dot;
  dot.width = dot.height = 8;
  dot.rgba.assign(8 * 8 * 4, 255);
  ASSERT_TRUE(savePng(dot, path.string()));
}

// What a particle editor writes, as text like every property-list scalar.
Dictionary* sparkle(std::initializer_list<std::pair<const char*, const char*>> changes = {}) {
  Dictionary* d = Dictionary::create();
  const std::pair<const char*, const char*> keys[] = {
      {"maxParticles", "20"},
      {"duration", "-1"},
      {"emitterType", "0"},
      {"angle", "90"},
      {"angleVariance", "30"},
      {"speed", "100"},
      {"speedVariance", "10"},
      {"gravityx", "0"},
      {"gravityy", "-50"},
      {"particleLifespan", "1"},
      {"particleLifespanVariance", "0"},
      {"startParticleSize", "16"},
      {"finishParticleSize", "4"},
      {"startColorRed", "1"},
      {"startColorGreen", "0.5"},
      {"startColorBlue", "0.25"},
      {"startColorAlpha", "1"},
      {"finishColorAlpha", "0"},
      {"blendFuncSource", "770"},
      {"blendFuncDestination", "1"},
      {"positionType", "0"},
      {"textureFileName", "dot.png"},
      {"sourcePositionx", "160"},
      {"sourcePositiony", "240"},
  };
  // The defaults go in first and the changes second, so a change wins over a default of the same
  // key: {"duration", "0.5"} replaces "-1". A key the defaults lack, such as emissionRate, is
  // simply added.
  for (const auto& [key, value] : keys) d->setObject(String::create(value), key);
  for (const auto& [key, value] : changes) d->setObject(String::create(value), key);
  return d;
}

// A renderer that keeps what it is given.
class RecordingRenderer : public Renderer {
 public:
  // One addQuads() call as it was received. The quads are copied because a span only borrows the
  // caller's memory, which may be reused once the call returns.
  struct Call {
    Texture2D* texture;
    BlendFunc blend;
    std::vector<Quad> quads;
  };
  std::vector<Call> calls;
  void addQuads(Texture2D* texture, Program*, BlendFunc blend, std::span<const Quad> quads) override {
    calls.push_back({texture, blend, {quads.begin(), quads.end()}});
  }
  void addTriangles(Texture2D*, Program*, BlendFunc, std::span<const Vertex>) override {}
  void pushClip(const Rect&) override {}
  void popClip() override {}
  // Every recording starts empty, so the calls of two frames never mix. They stay readable after
  // the frame until the next one begins.
  void beginFrame() override { calls.clear(); }
  void endFrame() override {}
  const RenderStats& stats() const override { return stats_; }

  // The centres of the drawn particles, in design space.
  std::vector<Point> centres(Node* root) {
    // Visits the tree as a frame would, without letting any time pass, so two calls in a row
    // differ only by what was moved in between. The middle of two opposite corners is the centre
    // of a quad even when the particle is rotated. The centres keep the order of drawing, which
    // lets callers compare two results index by index.
    beginFrame();
    root->visit(*this, Transform(1.0f));
    std::vector<Point> points;
    for (const Call& call : calls) {
      for (const Quad& q : call.quads) points.emplace_back((q.bl.x + q.tr.x) / 2, (q.bl.y + q.tr.y) / 2);
    }
    return points;
  }

 private:
  // Never updated, because the recorder does no batching of its own; tests look at calls instead.
  RenderStats stats_;
};

class ParticleSystemTest : public EngineTest {};

TEST_F(ParticleSystemTest, ReadsAParticleFileWithItsTextureBesideIt) {
  writeDot(scratch() / "dot.png");
  ASSERT_TRUE(PropertyList::writeToFile(sparkle(), (scratch() / "Sparkle.plist").string()));
  // The texture is named only as "dot.png", so it can be found only by looking in the folder of
  // the property list.
  ParticleSystemQuad* system = ParticleSystemQuad::create((scratch() / "Sparkle.plist").string());
  ASSERT_NE(system, nullptr);
  const ParticleSystem::Config& config = system->getConfig();
  EXPECT_EQ(config.maxParticles, 20u);
  EXPECT_EQ(config.duration, ParticleSystem::kDurationInfinity);
  EXPECT_EQ(config.gravity, Point(0, -50));
  EXPECT_EQ(config.startColor, (Color4F{1, 0.5f, 0.25f, 1}));
  EXPECT_EQ(config.endColor.a, 0);
  EXPECT_EQ(config.emissionRate, 20);  // maxParticles / particleLifespan
  EXPECT_EQ(system->getBlendFunc(), kBlendAdditive);
  EXPECT_EQ(system->getPositionType(), ParticlePositionType::kFree);
  EXPECT_EQ(system->getPosition(), Point(160, 240));
  ASSERT_NE(system->getTexture(), nullptr);
  EXPECT_EQ(system->getTexture()->getPixelsWide(), 8);

  scene()->addChild(system);
  runFor(0.5f);
  EXPECT_TRUE(system->isActive());
  // 20 a second for 0.5 s are 10 particles; the margin of one allows for a birth that falls just
  // before or after the last frame.
  EXPECT_NEAR(system->getParticleCount(), 10u, 1u);
  runFor(2);
  // Full: 20 a second that live 1 s; one dies just before the next is born.
  EXPECT_GE(system->getParticleCount(), 19u);
  EXPECT_LE(system->getParticleCount(), 20u);

  RecordingRenderer renderer;
  // The centres themselves are not needed here; the call is made to fill renderer.calls.
  renderer.centres(scene());
  ASSERT_EQ(renderer.calls.size(), 1u);  // one batch
  // Each live particle is one quad, so a dead particle still drawn or a live one left out would
  // change the number.
  EXPECT_EQ(renderer.calls[0].quads.size(), system->getParticleCount());
  EXPECT_EQ(renderer.calls[0].texture, system->getTexture());
  EXPECT_EQ(renderer.calls[0].blend, kBlendAdditive);
}

TEST_F(ParticleSystemTest, ADictionaryParsedOnceMakesIndependentSystemsWithTexturesFromTheFolder) {
  writeDot(scratch() / "textures" / "dot.png");
  // Both systems are made from this one dictionary, which the Ref keeps alive meanwhile. The
  // second creation also shows that the first left the dictionary usable.
  Ref<Dictionary> parsed{sparkle({{"duration", "0.5"}})};
  const std::string folder = (scratch() / "textures").string() + "/";
  ParticleSystemQuad* first = ParticleSystemQuad::createWithDictionary(parsed, folder);
  ParticleSystemQuad* second = ParticleSystemQuad::createWithDictionary(parsed, folder);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  ASSERT_NE(first->getTexture(), nullptr);
  EXPECT_EQ(first->getTexture(), second->getTexture());  // one texture per file

  scene()->addChild(first);
  // The second system joins 0.25 s after the first, so the two are at different points of the same
  // 0.5 s duration from here on. State shared between them would make them stop together.
  runFor(0.25f);
  scene()->addChild(second);
  EXPECT_GT(first->getParticleCount(), 0u);
  // No time has passed since the second was added, so the particles of the first must not show up
  // in it.
  EXPECT_EQ(second->getParticleCount(), 0u);
  // A duration of 0.5 s: the system stops itself and its particles die out.
  runFor(0.4f);
  EXPECT_FALSE(first->isActive());
  EXPECT_TRUE(second->isActive());
  // The last particles of the first were born at about 0.5 s and die at about 1.5 s; its clock now
  // stands at 1.75 s.
  runFor(1.1f);
  EXPECT_EQ(first->getParticleCount(), 0u);
}

// Effects start the same file many times: it is parsed once, each system still its own, and a file that is
// rewritten (as an update does) is parsed anew.
TEST_F(ParticleSystemTest, AFileParsedOnceMakesIndependentSystemsUntilItIsRewritten) {
  writeDot(scratch() / "dot.png");
  const std::string file = (scratch() / "Once.plist").string();
  ASSERT_TRUE(PropertyList::writeToFile(sparkle(), file));
  // The path of the texture can be asked for without making a system, and it lies beside the
  // property list.
  EXPECT_EQ(ParticleSystem::texturePathOfFile(file), (scratch() / "dot.png").string());
  ParticleSystemQuad* first = ParticleSystemQuad::create(file);
  ParticleSystemQuad* second = ParticleSystemQuad::create(file);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(second->getConfig().maxParticles, 20u);
  EXPECT_EQ(second->getPosition(), Point(160, 240));
  EXPECT_EQ(first->getTexture(), second->getTexture());
  // Only the first is limited to 5. If the systems shared the parsed settings, the second could
  // not reach its 19 or 20 below.
  first->setTotalParticles(5);
  scene()->addChild(first);
  scene()->addChild(second);
  runFor(2);
  EXPECT_LE(first->getParticleCount(), 5u);
  EXPECT_GE(second->getParticleCount(), 19u);

  // A different size tells the rewritten file even within the same second.
  ASSERT_TRUE(PropertyList::writeToFile(sparkle({{"maxParticles", "300"}, {"sourcePositionx", "7"}}), file));
  ParticleSystemQuad* third = ParticleSystemQuad::create(file);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->getConfig().maxParticles, 300u);
  EXPECT_EQ(third->getPositionX(), 7);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndResetStartsAgain) {
  writeDot(scratch() / "textures" / "dot.png");
  ParticleSystemQuad* system =
      ParticleSystemQuad::createWithDictionary(sparkle(), (scratch() / "textures").string() + "/");
  scene()->addChild(system);
  runFor(0.5f);
  // The particles already in flight are left alone: stopping ends births, not lives.
  system->stopSystem();
  EXPECT_FALSE(system->isActive());
  unsigned previous = system->getParticleCount();
  ASSERT_GT(previous, 0u);
  // Lives last 1 s without variance, so the 70 steps have to cover at least that long. Comparing
  // after each step, and not just at the end, catches a particle born after the stop even if it
  // would have died in time.
  for (int frame = 0; frame < 70; ++frame) {
    step();
    EXPECT_LE(system->getParticleCount(), previous);
    previous = system->getParticleCount();
  }
  EXPECT_EQ(system->getParticleCount(), 0u);

  system->resetSystem();
  EXPECT_TRUE(system->isActive());
  runFor(0.5f);
  // About 10 are expected after 0.5 s at 20 a second; more than 5 is enough to prove that emission
  // is running again.
  EXPECT_GT(system->getParticleCount(), 5u);
  runFor(0.1f);
  system->resetSystem();  // a restart clears what was flying
  EXPECT_EQ(system->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, KeepsRunningAfterReparentingAndWaitsWhileDetached) {
  writeDot(scratch() / "textures" / "dot.png");
  // Between its two parents the system belongs to no node, so this Ref is what keeps it alive. The
  // duration is 1 s, so that it can be tested whether time spent outside the scene counts.
  Ref<ParticleSystemQuad> system = ParticleSystemQuad::createWithDictionary(
      sparkle({{"duration", "1"}}), (scratch() / "textures").string() + "/");
  Node* first = Node::create();
  Node* second = Node::create();
  scene()->addChild(first);
  scene()->addChild(second);
  first->addChild(system);
  runFor(0.5f);
  const unsigned before = system->getParticleCount();
  ASSERT_GT(before, 0u);

  system->removeFromParentAndCleanup(false);
  // The 2 s are longer than both the duration and a particle's life, so a clock that kept running
  // would leave the system stopped and empty.
  runFor(2);  // out of the scene nothing moves, nothing dies
  EXPECT_EQ(system->getParticleCount(), before);
  EXPECT_TRUE(system->isActive());

  second->addChild(system);
  // The system has now run 0.5 + 0.2 = 0.7 s of its 1 s. No particle is 1 s old yet, so the count
  // can only have grown.
  runFor(0.2f);
  EXPECT_GT(system->getParticleCount(), before);  // still emitting: its second is not over yet
  // Emission ends at 1 s and the last particle dies at about 2 s; the system's own clock reaches
  // 2.7 s here.
  runFor(2);
  EXPECT_FALSE(system->isActive());
  EXPECT_EQ(system->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, GroupedParticlesMoveWithTheNodeAndFreeOnesStayWhereTheyWereEmitted) {
  writeDot(scratch() / "textures" / "dot.png");
  const std::string folder = (scratch() / "textures").string() + "/";
  // Still particles that live long, so that only the node's move can shift them.
  auto still = [&](const char* positionType) {
    ParticleSystemQuad* system =
        ParticleSystemQuad::createWithDictionary(sparkle({{"speed", "0"},
                                                          {"speedVariance", "0"},
                                                          {"gravityy", "0"},
                                                          {"particleLifespan", "10"},
                                                          {"maxParticles", "5"},
                                                          {"emissionRate", "50"},
                                                          {"positionType", positionType}}),
                                                 folder);
    system->setPosition(Point(100, 100));
    return system;
  };
  // Moves of the parent and of the system itself, and how far the drawn particles must shift as a
  // result. Each case moves just one of the two, so a shift can be traced to its cause.
  struct Case {
    const char* positionType;
    Point parentMove, nodeMove, expectedShift;
  };
  const Case cases[] = {
      {"0", {0, 0}, {50, 0}, {0, 0}},   // free: stays in the world
      {"2", {0, 0}, {50, 0}, {50, 0}},  // grouped: moves with the node
      {"1", {0, 0}, {50, 0}, {0, 0}},   // relative: does not follow the node itself...
      {"1", {0, 30}, {0, 0}, {0, 30}},  // ...but follows its parent
      {"0", {0, 30}, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    Node* parent = Node::create();
    scene()->addChild(parent);
    ParticleSystemQuad* system = still(c.positionType);
    parent->addChild(system);
    // Long enough to fill the system to its 5 particles and far too short for one to die of its 10
    // s, so both recordings hold the same particles.
    runFor(1);
    RecordingRenderer renderer;
    const std::vector<Point> before = renderer.centres(parent);
    ASSERT_EQ(before.size(), 5u);
    // The nodes move after emission and no time runs before the second recording. Any shift
    // therefore comes from the way positions are turned into quads, not from the simulation.
    parent->setPosition(parent->getPosition() + c.parentMove);
    system->setPosition(system->getPosition() + c.nodeMove);
    const std::vector<Point> after = renderer.centres(parent);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
      EXPECT_NEAR(after[i].x - before[i].x, c.expectedShift.x, 0.01f) << "type " << c.positionType;
      EXPECT_NEAR(after[i].y - before[i].y, c.expectedShift.y, 0.01f) << "type " << c.positionType;
    }
    // Takes the finished case out of the scene, so that the following cases do not run its system
    // along with theirs.
    parent->removeFromParent();
  }
}

TEST_F(ParticleSystemTest, AnUnreadableFileIsNamedAndGivesASystemThatEmitsNothing) {
  // The expectation has to exist before the file is asked for, since the message comes during
  // creation.
  test::ExpectLogged missing("Nothing\\.plist");
  ParticleSystemQuad* system = ParticleSystemQuad::create("Particles/Nothing.plist");
  // A missing file still gives a system, so the caller can add it to the scene like any other one.
  ASSERT_NE(system, nullptr);
  scene()->addChild(system);
  runFor(1);
  EXPECT_EQ(system->getParticleCount(), 0u);
  // Still a single message after a second in the scene: running the empty system does not report
  // the file again.
  EXPECT_EQ(missing.count(), 1);

  test::ExpectLogged noTexture("gone\\.png");
  // Here the settings are good and only the picture is missing, so the system has a full
  // configuration but no texture.
  ParticleSystemQuad* blank = ParticleSystemQuad::createWithDictionary(
      sparkle({{"textureFileName", "gone.png"}}), (scratch() / "textures").string() + "/");
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->getTexture(), nullptr);
  scene()->addChild(blank);
  runFor(0.5f);
  RecordingRenderer renderer;
  EXPECT_TRUE(renderer.centres(blank).empty());  // nothing to draw with, and no crash
}

}  // namespace
}  // namespace engine
