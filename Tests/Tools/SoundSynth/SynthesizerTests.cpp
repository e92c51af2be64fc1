#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Tools/SoundSynth/Loudness.h"
#include "Tools/SoundSynth/ScoreParser.h"
#include "Tools/SoundSynth/Synthesizer.h"

namespace soundsynth {
namespace {

std::vector<float> render(const std::string& text) { return synthesize(ScoreParser::parse(text)); }

double largestStep(std::span<const float> samples) {
  double step = 0;
  for (size_t i = 1; i < samples.size(); ++i)
    step = std::max(step, double(std::abs(samples[i] - samples[i - 1])));
  return step;
}

TEST(Synthesizer, NotesStartAndStopWithoutClicks) {
  // Even with no attack or release asked for, a pure tone never moves faster than its own sine does.
  for (const char* timbre : {"sine", "triangle", "bell ratio=1 index=0"}) {
    const std::vector<float> samples = render(std::string("fade 0\ninstrument a ") + timbre +
                                              " attack=0 sustain=1 release=0\na: A4/8 r/8 A4/8\n");
    const double sineStep = peakOf(samples) * 2 * std::numbers::pi * 440 / kSampleRate;
    EXPECT_EQ(samples.front(), 0) << timbre;
    EXPECT_LT(largestStep(samples), 1.6 * sineStep) << timbre;
  }
}

TEST(Synthesizer, EndsFadedToSilence) {
  // The echo rings on past the longest tail drawn, so the end is cut while still loud, and faded.
  const std::vector<float> samples = render("fade 200\necho 500 0.9\ninstrument a sine\na: C5/4\n");
  const size_t fade = size_t(0.2 * kSampleRate);
  EXPECT_EQ(samples.back(), 0);
  const double beforeFade = peakOf(std::span(samples).last(2 * fade).first(fade));
  EXPECT_GT(beforeFade, 0.05 * peakOf(samples));
  EXPECT_LT(peakOf(std::span(samples).last(fade / 10)), 0.05 * beforeFade);
}

TEST(Synthesizer, MatchesTheLevelAndKeepsUnderThePeak) {
  const char* instruments = "instrument a pluck\ninstrument hit noise q=1\n";
  struct Case {
    std::string settings;
    std::string notes;
    double level;
  };
  const Case cases[] = {
      {"", "a: C5/8 E G C6/2\n", -16},
      {"level -24\n", "a: C5/8 E G C6/2\nhit: C6/16 r/4 C6/16\n", -24},
      {"level -30\nloop\n", "a: [C4 E G]/1 [F4 A C5]/1\n", -30},
  };
  for (const Case& c : cases) {
    const std::vector<float> samples = render(c.settings + instruments + c.notes);
    EXPECT_NEAR(toDecibels(gatedRms(samples)), c.level, 0.05) << c.notes;
  }

  // Asked to be loud, a spiky sound is held back by the ceiling instead.
  const std::vector<float> spiky = render("level -3\npeak -9\ninstrument hit noise q=20\nhit: C7/32 r/1\n");
  EXPECT_NEAR(toDecibels(peakOf(spiky)), -9, 0.01);
  EXPECT_LT(toDecibels(gatedRms(spiky)), -9);
}

TEST(Synthesizer, LoopsJoinWithTheirTailsWrappedRound) {
  const Score score = ScoreParser::parse("tempo 120\nloop\ninstrument a sine release=300\na: r/4 C5/4\n");
  const std::vector<float> samples = synthesize(score);
  EXPECT_EQ(samples.size(), size_t(kSampleRate));  // two beats at 120
  // The second beat's release rings on into the first beat, where nothing else plays.
  EXPECT_GT(peakOf(std::span(samples).first(kSampleRate / 20)), 0.1 * peakOf(samples));
  // Across the join the wave moves no more than anywhere else.
  const double join = std::abs(samples.front() - samples.back());
  EXPECT_LE(join, largestStep(samples));
}

TEST(Synthesizer, EchoesRepeatAfterTheirDelay) {
  const char* notes = "fade 0\ninstrument a bell decay=20 release=10\na: C6/32 r/1\n";
  const std::vector<float> dry = render(notes);
  const std::vector<float> wet = render(std::string("echo 400 0.5\n") + notes);
  const size_t delay = size_t(0.4 * kSampleRate);
  const size_t window = kSampleRate / 20;
  EXPECT_LT(peakOf(std::span(dry).subspan(delay, window)), 1e-3);
  EXPECT_GT(peakOf(std::span(wet).subspan(delay, window)), 0.3 * peakOf(std::span(wet).first(window)));
}

TEST(Synthesizer, GivesTheSameSamplesEveryTime) {
  const std::string score = "instrument hit noise\ninstrument b bell\nhit: C5/16 C6 C7\nb: C5/8 G5\n";
  EXPECT_EQ(render(score), render(score));
}

}  // namespace
}  // namespace soundsynth
