// Timeline tracks sampled as they play: the same values, to the bit, as a search of the keys from scratch at
// every frame, whatever order the times come in and however many layouts play one file's tracks.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Engine/Layout/AnimationManager.h"
#include "Engine/Layout/LayoutReader.h"
#include "Engine/Layout/TimelineTrack.h"
#include "Engine/Scene/Node.h"
#include "Tests/Engine/Layout/EveryFloat.h"
#include "Tests/Engine/Layout/TestClasses.h"

namespace engine::test {
namespace {

// The keys' value at a time found by a binary search of the keys themselves, as timelines were sampled
// before they were compiled.
TrackSample searched(const TrackProperty& property, const std::vector<Keyframe>& keys, float time) {
  if (time <= keys.front().time) return keys.front().value.sample();
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Keyframe& key) { return t < key.time; });
  if (next == keys.end()) return keys.back().value.sample();
  const Keyframe& from = *(next - 1);
  if (!property.discrete && from.value.x == next->value.x && from.value.y == next->value.y &&
      from.value.color == next->value.color) {
    return from.value.sample();
  }
  const float span = next->time - from.time;
  const float progress = span > 0 ? (time - from.time) / span : 1;
  return mixTrackValues(property, from.value.sample(), next->value.sample(), from.easing.apply(progress));
}

// Exactly: a timeline's values must not move by a rounding when it is sampled another way.
void expectSame(const TrackSample& actual, const TrackSample& expected, const std::string& where) {
  EXPECT_EQ(actual.x, expected.x) << where;
  EXPECT_EQ(actual.y, expected.y) << where;
  EXPECT_EQ(actual.color, expected.color) << where;
  EXPECT_EQ(actual.flag, expected.flag) << where;
}

// One key as a layout writes it.
struct Key {
  float time;
  float x, y;
  const char* easing = "linear";
};

Color3B shade(float x) { return {uint8_t(x), uint8_t(255 - x), 40}; }

// The key's value as a layout file writes it.
std::string written(std::string_view property, const Key& key) {
  if (property == "color")
    return fmt::format("#{:02x}{:02x}{:02x}", shade(key.x).r, shade(key.x).g, shade(key.x).b);
  if (property == "position" || property == "scale") return fmt::format("{},{}", key.x, key.y);
  return fmt::format("{}", key.x);
}

std::vector<Keyframe> keyframes(const TrackProperty& property, const std::vector<Key>& keys) {
  std::vector<Keyframe> frames;
  for (const Key& key : keys) {
    TrackValue value = TrackValue::numbers(key.x, key.y);
    if (property.name == "color") value = TrackValue::ofColor(shade(key.x));
    if (property.name == "visible") value = TrackValue::ofFlag(key.x != 0);
    frames.push_back({key.time, value, *TimelineEasing::parse(key.easing)});
  }
  return frames;
}

struct Case {
  const char* name;
  const char* property;
  std::vector<Key> keys;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"every kind of easing",
       "position",
       {{0, 0, 0, "in"},
        {0.3f, 40, -7, "out"},
        {0.55f, 10, 3, "inout"},
        {0.9f, 90, 12, "backout"},
        {1.2f, 20, 20, "bounceout"},
        {1.5f, 60, 0, "elasticout"},
        {1.7f, 0, 5, "in:3"}}},
      {"a late first key, two keys at one time, a value that holds",
       "scale",
       {{0.25f, 5, 5},
        {0.5f, 5, 5},
        {0.5f, 30, 1, "in"},
        {0.75f, 30, 1},
        {1, 0, 2, "instant"},
        {1.25f, 8, 8}}},
      {"one key", "rotation", {{0.4f, 12, 0}}},
      {"colour", "color", {{0, 0, 0, "out"}, {0.6f, 200, 0}, {1, 17, 0, "inout"}, {1.4f, 255, 0}}},
      {"a discrete property with easing",
       "visible",
       {{0, 0, 0}, {0.3f, 1, 0, "out"}, {0.3f, 0, 0}, {0.8f, 1, 0, "instant"}, {1.1f, 0, 0}}},
  };
  return all;
}

TEST(TimelineTrackTest, SamplesAsTheSearchAtEveryFrameForwardsBackwardsAndAfterARestart) {
  constexpr float kFrame = 1.0f / 60;
  for (const Case& test : cases()) {
    SCOPED_TRACE(test.name);
    const TrackProperty& property = *findTrackProperty(test.property);
    const std::vector<Keyframe> keys = keyframes(property, test.keys);
    const TimelineTrack track(property, keys);
    EXPECT_EQ(track.firstTime(), keys.front().time);
    EXPECT_EQ(track.lastTime(), keys.back().time);
    uint32_t cursor = 0;
    TrackSample sampled;
    auto check = [&](float time) {
      track.sample(time, cursor, sampled);
      expectSame(sampled, searched(property, keys, time), fmt::format("at {}", time));
    };
    // Forwards frame by frame past the end as a timeline plays, its time summed as the manager sums it.
    float time = 0;
    for (int frame = 0; frame <= 120; ++frame, time += kFrame) check(time);
    // On the keys and a hair either side of them.
    for (const Keyframe& key : keys) {
      for (float at : {key.time, std::nextafter(key.time, -1.0f), std::nextafter(key.time, 9.0f)}) check(at);
    }
    // Seeks back into earlier segments, before the first key, and a restart after the end.
    for (float at : {1.3f, 0.6f, 0.31f, 0.29f, 1.6f, 0.0f, -0.1f, 0.52f, 3.0f, 0.0f}) check(at);
    for (int frame = 120; frame >= 0; frame -= 7) check(float(frame) * kFrame);
    // A cursor that belongs to no key of this track.
    cursor = uint32_t(keys.size() + 3);
    check(0.5f);
  }
}

TEST(TimelineTrackTest, RoundsOpacityAndColourAsLroundForEveryFloat) {
  const uint64_t different = countFloats(
      0, UINT32_MAX, [](float value) { return roundedByte(value) != uint8_t(std::lround(value)) ? 1 : 0; });
  EXPECT_EQ(different, 0u);
}

// Two reads of one file play its shared tracks apart: one is started, restarted and runs into the timeline
// chained to its own, the other starts later. Every frame, every animated property of both is the value the
// search gives at that layout's own time.
class SharedTimelineTest : public LayoutTest {
 protected:
  struct Timeline {
    const char* name;
    float length;
    const char* next;
    std::vector<Case> tracks;
  };

  const std::vector<Timeline>& timelines() {
    static const std::vector<Timeline> all = {
        {"Go",
         0.5f,
         "Back",
         {{"", "position", {{0, 0, 0, "in"}, {0.2f, 30, 10, "out"}, {0.5f, 80, -20, "inout"}}},
          {"", "opacity", {{0.1f, 255, 0, "out"}, {0.45f, 20, 0}}},
          {"", "scale", {{0, 1, 1, "backout"}, {0.3f, 2, 0.5f}}},
          {"", "color", {{0, 0, 0, "in"}, {0.5f, 250, 0}}}}},
        {"Back",
         0.4f,
         "",
         {{"", "position", {{0, 80, -20, "bounceout"}, {0.4f, 0, 0}}},
          {"", "rotation", {{0, 0, 0, "elasticinout"}, {0.4f, 360, 0}}}}},
    };
    return all;
  }

  void SetUp() override {
    LayoutTest::SetUp();
    std::string file = "<layout>";
    for (const Timeline& timeline : timelines()) {
      file += fmt::format(R"(<timeline name="{}" length="{}" next="{}"/>)", timeline.name, timeline.length,
                          timeline.next);
    }
    file += R"(<Layer class="Screen"><Sprite tag="1" position="5,6" rotation="3" opacity="99">)";
    for (const Timeline& timeline : timelines()) {
      for (const Case& track : timeline.tracks) {
        file += fmt::format(R"(<animate timeline="{}" property="{}">)", timeline.name, track.property);
        for (const Key& key : track.keys) {
          file += fmt::format(R"(<key time="{}" value="{}" easing="{}"/>)", key.time,
                              written(track.property, key), key.easing);
        }
        file += "</animate>";
      }
    }
    file += "</Sprite></Layer></layout>";
    write("shared.ccbi", file);
  }

  // One read of the file, and the time its running timeline has reached, summed as the manager sums it.
  struct Played {
    Ref<Node> root;
    AnimationManager* manager = nullptr;
    const Timeline* timeline = nullptr;  // the last one started
    float elapsed = 0;
    float shown = 0;       // the time whose values the nodes show
    bool started = false;  // its first frame counts no time

    void run(const Timeline& played) {
      manager->runAnimationsForSequenceNamed(played.name);
      timeline = &played;
      elapsed = shown = 0;
      started = false;
    }
  };

  Played read() {
    auto* reader = LayoutReader::create(testLibrary());
    reader->setAutoplay(LayoutReader::Autoplay::kOff);
    Played played;
    played.root = reader->readNodeGraphFromFile("shared.ccbi");
    played.manager = reader->getAnimationManager();
    scene()->addChild(played.root);
    return played;
  }

  const Timeline* named(const std::string& name) {
    for (const Timeline& timeline : timelines()) {
      if (name == timeline.name) return &timeline;
    }
    return nullptr;
  }

  // One frame on: the time each layout has reached, and its chained timeline when its own has ended (whose
  // first values show at once, and whose time goes on from the overshoot).
  void advance(Played& played) {
    if (!played.started) {
      played.started = true;
      return;
    }
    if (played.manager->getRunningSequenceName().empty() && played.shown == played.timeline->length) return;
    played.elapsed += kFrame;
    played.shown = std::min(played.elapsed, played.timeline->length);
    if (played.elapsed < played.timeline->length) return;
    const Timeline* next = named(played.timeline->next);
    ASSERT_EQ(played.manager->getRunningSequenceName(), next ? next->name : "");
    if (!next) return;
    played.elapsed -= played.timeline->length;
    played.shown = 0;
    played.timeline = next;
  }

  // What each animated property of the sprite should show while the game also writes to it between
  // frames: a track writes its first value when its timeline starts, and then every frame from its first
  // key to the frame that reaches its last; a property that the running timeline does not animate takes
  // its base value back when the timeline starts. At any other frame the game's value stays.
  struct Shown {
    TrackSample value;
    bool settled = true;
  };
  using Model = std::map<std::string, Shown>;

  static const Case* trackOf(const Timeline& timeline, const std::string& property) {
    for (const Case& track : timeline.tracks) {
      if (track.property == property) return &track;
    }
    return nullptr;
  }

  void started(Model& model, const Timeline& timeline, const Model& base) {
    for (auto& [name, shown] : model) {
      const Case* track = trackOf(timeline, name);
      if (!track) {
        shown = {base.at(name).value, true};
        continue;
      }
      const TrackProperty& property = *findTrackProperty(name);
      shown = {searched(property, keyframes(property, track->keys), 0), 0 >= track->keys.back().time};
    }
  }

  void followed(Model& model, const Timeline& timeline, float time) {
    for (auto& [name, shown] : model) {
      const Case* track = trackOf(timeline, name);
      if (!track || shown.settled || time < track->keys.front().time) continue;
      const TrackProperty& property = *findTrackProperty(name);
      shown = {searched(property, keyframes(property, track->keys), time), time >= track->keys.back().time};
    }
  }

  static void expectShown(const Model& model, Node& sprite, const std::string& where) {
    for (const auto& [name, shown] : model) {
      const TrackProperty& property = *findTrackProperty(name);
      TrackSample actual = property.read(sprite).sample(), expected = shown.value;
      if (name == "opacity") expected.x = float(uint8_t(std::lround(expected.x)));
      if (name == "rotation" || name == "opacity") actual.y = expected.y = 0;
      expectSame(actual, expected, fmt::format("{} {}", where, name));
    }
  }

  void expectAsSearched(const Played& played, const std::string& where) {
    const float time = played.shown;
    Node& sprite = *played.root->getChildByTag(1);
    for (const Case& track : played.timeline->tracks) {
      const TrackProperty& property = *findTrackProperty(track.property);
      TrackSample actual = property.read(sprite).sample();
      TrackSample expected = searched(property, keyframes(property, track.keys), time);
      if (property.name == "opacity") expected.x = float(uint8_t(std::lround(expected.x)));
      if (property.name == "rotation" || property.name == "opacity") actual.y = expected.y = 0;
      expectSame(actual, expected, fmt::format("{} {} at {}", where, track.property, time));
    }
  }
};

TEST_F(SharedTimelineTest, TwoLayoutsPlayOneFilesTracksApartThroughARestartAndAChain) {
  Played first = read(), second = read();
  first.run(*named("Go"));
  for (int frame = 0; frame < 90; ++frame) {
    if (frame == 12) second.run(*named("Go"));
    if (frame == 20) first.run(*named("Go"));  // back to its start from the middle
    step();
    for (Played* played : {&first, &second}) {
      if (!played->timeline) continue;
      advance(*played);
      expectAsSearched(*played, fmt::format("frame {} layout {}", frame, played == &first));
    }
  }
  // Both ran through the chained timeline to its end.
  EXPECT_EQ(first.manager->getRunningSequenceName(), "");
  EXPECT_EQ(second.manager->getRunningSequenceName(), "");
}

TEST_F(SharedTimelineTest, TracksWriteOnlyWhileTheyMoveAndLeaveTheGamesValuesOtherwise) {
  Played played = read();
  Node& sprite = *played.root->getChildByTag(1);
  Model base;
  for (const char* name : {"position", "opacity", "scale", "color", "rotation"})
    base[name] = {findTrackProperty(name)->read(sprite).sample(), true};
  Model model = base;
  // Values no key holds, written by the game after every frame.
  const auto poke = [&] {
    sprite.setPosition(-3, -4);
    sprite.setOpacity(5);
    sprite.setScaleX(7);
    sprite.setScaleY(7);
    sprite.setColor({9, 8, 7});
    sprite.setRotation(11);
    for (auto& [name, shown] : model) shown.value = findTrackProperty(name)->read(sprite).sample();
  };
  bool ended = false;
  for (int frame = 0; frame < 100; ++frame) {
    // The second start comes after "Go" has let go of its scale (its last key is at 0.3).
    if (frame == 0 || frame == 25) {
      played.run(*named("Go"));
      started(model, *played.timeline, base);
      ended = false;
      expectShown(model, sprite, fmt::format("started at frame {}", frame));
    }
    step();
    const Timeline* before = played.timeline;
    advance(played);
    if (!ended) {
      followed(model, *before, played.timeline == before ? played.shown : before->length);
      if (played.timeline != before) started(model, *played.timeline, base);
      ended = played.manager->getRunningSequenceName().empty();
    }
    expectShown(model, sprite, fmt::format("frame {}", frame));
    poke();
  }
  EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace engine::test
