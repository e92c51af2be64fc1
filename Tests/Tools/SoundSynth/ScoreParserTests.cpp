/*
 * Feeds short score texts to ScoreParser::parse and checks the Score that comes back, or the
 * message of the ScoreError thrown. The first tests follow timing and pitch through one part and
 * then two, the next checks the conversion of written units into stored ones, and the last goes
 * through a table of faulty texts.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "Tests/Tools/ExpectFailure.h"
#include "Tools/SoundSynth/ScoreParser.h"

namespace soundsynth {
namespace {

constexpr double kCents = 1e-3;  // relative tolerance on frequencies, well under a cent

// Covers what a note inherits when it leaves something out: octave, duration and velocity each
// hold from the note before, across rests and bar lines.
TEST(ScoreParser, PlacesNotesWithTheirPitchAndLength) {
  const Score score = ScoreParser::parse(
      "instrument tune sine\n"
      "tune: C4/4 A4/8. Bb3/16 C#5/8t | r/2 E [C4 E G]/1 D@0.5 E\n");
  struct Expected {
    double start;
    double length;
    double frequency;
    double velocity;
  };
  // A dotted eighth lasts 0.5 * 1.5 = 0.75 beats and a triplet eighth 0.5 * 2/3 = 1/3. The half
  // rest adds no entry but moves the next start from 2.3333 to 4.3333. The E there is E5, as the
  // octave comes from C#5, and the last E keeps the velocity 0.5 given to the D.
  const Expected expected[] = {
      {0, 1, 261.626, 1},         {1, 0.75, 440, 1},       {1.75, 0.25, 233.082, 1},
      {2, 1.0 / 3, 554.365, 1},   {4.3333, 2, 659.255, 1}, {6.3333, 4, 261.626, 1},
      {6.3333, 4, 329.628, 1},    {6.3333, 4, 391.995, 1}, {10.3333, 4, 293.665, 0.5},
      {14.3333, 4, 329.628, 0.5},
  };
  // Stops the test on a wrong count, since the loop indexes expected by the size of score.notes.
  ASSERT_EQ(score.notes.size(), std::size(expected));
  for (size_t i = 0; i < score.notes.size(); ++i) {
    const Note& note = score.notes[i];
    EXPECT_NEAR(note.start, expected[i].start, 1e-3) << "note " << i;
    EXPECT_NEAR(note.length, expected[i].length, 1e-3) << "note " << i;
    EXPECT_NEAR(note.frequency, expected[i].frequency, expected[i].frequency * kCents) << "note " << i;
    EXPECT_EQ(note.velocity, expected[i].velocity) << "note " << i;
  }
  // The last note starts at 14.3333 and lasts 4 beats.
  EXPECT_NEAR(score.beats, 18.3333, 1e-3);
}

TEST(ScoreParser, PartsStartTogetherAndTheLongestSetsTheLength) {
  const Score score = ScoreParser::parse(
      "instrument a pluck  # comments end lines\n"
      "instrument b noise\n"
      "a: C5/2\n"
      "b: C5/4\n"
      "a: D5/2   # a second line goes on where the first stopped\n");
  // Notes are stored in the order of the text, not of time: index 1 is b's note, between the two
  // of a.
  ASSERT_EQ(score.notes.size(), 3u);
  EXPECT_EQ(score.notes[1].instrument, 1u);
  EXPECT_EQ(score.notes[1].start, 0);
  EXPECT_EQ(score.notes[2].start, 2);
  // Part a takes 2 + 2 beats and part b takes 1, so the length is 4 and not the sum of both.
  EXPECT_EQ(score.beats, 4);
}

TEST(ScoreParser, ReadsSettingsAndInstrumentKeysInTheirUnits) {
  const Score score = ScoreParser::parse(
      "tempo 90\nlevel -20\npeak -3\nfade 40\nloop\necho 250 0.3\n"
      "instrument lead bell attack=4 decay=300 sustain=0.25 release=120 gain=-6 ratio=1.5 index=3\n"
      "lead: C5\n");
  EXPECT_EQ(score.tempo, 90);
  EXPECT_EQ(score.level, -20);
  EXPECT_EQ(score.peak, -3);
  // Times are written in milliseconds and stored in seconds: 40 becomes 0.04.
  EXPECT_DOUBLE_EQ(score.fade, 0.04);
  EXPECT_TRUE(score.loop);
  EXPECT_DOUBLE_EQ(score.echoDelay, 0.25);
  EXPECT_DOUBLE_EQ(score.echoAmount, 0.3);
  const Instrument& lead = score.instruments.at(0);
  EXPECT_EQ(lead.timbre, Timbre::Bell);
  EXPECT_DOUBLE_EQ(lead.envelope.attack, 0.004);
  EXPECT_DOUBLE_EQ(lead.envelope.decay, 0.3);
  EXPECT_DOUBLE_EQ(lead.envelope.sustain, 0.25);
  EXPECT_DOUBLE_EQ(lead.envelope.release, 0.12);
  // Decibels become a linear factor: 10^(-6/20) is about 0.501.
  EXPECT_NEAR(lead.gain, 0.501, 1e-3);
  EXPECT_EQ(lead.ratio, 1.5);
  EXPECT_EQ(lead.index, 3);
}

TEST(ScoreParser, NamesTheLineAndTheFault) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Each message is looked for as a part of the real one, so an entry may stop short, as the one
  // for durations does. The text with two blank lines shows that empty lines are counted too.
  const Case cases[] = {
      {"instrument a sine\nswing 3\na: C4", "line 2: unknown setting \"swing\""},
      {"tempo fast\n", "line 1: tempo wants a number from 20 to 400"},
      {"tempo 1000\n", "line 1: tempo wants a number from 20 to 400"},
      {"echo 100\n", "line 1: echo takes 2 value(s), not 1"},
      {"instrument a organ\n", "line 1: unknown timbre \"organ\""},
      {"instrument a\n", "line 1: an instrument needs a name and a timbre"},
      {"instrument a sine\ninstrument a bell\n", "line 2: instrument a is defined twice"},
      {"instrument a sine wobble=2\n", "line 1: unknown instrument key \"wobble\""},
      {"instrument a sine sustain=2\n", "line 1: sustain wants a number from 0 to 1"},
      {"instrument a sine attack\n", "line 1: attack wants a number"},
      {"\n\nb: C4\n", "line 3: no instrument is called \"b\""},
      {"instrument a sine\na: H4\n", "line 2: expected a note A to G, not 'H'"},
      {"instrument a sine\na: C4/3\n", "line 2: a duration is /1, /2"},
      {"instrument a sine\na: [C4 E4/4\n", "line 2: a chord holds notes A to G and ends with ]"},
      {"instrument a sine\na: []\n", "line 2: an empty chord"},
      {"instrument a sine\na: C4@2\n", "line 2: a velocity is @ and a number from 0 to 1"},
      {"instrument a sine\na: C4/4x\n", "line 2: unexpected 'x' in a note"},
      {"instrument a sine\na: r/4\n", "the score has no notes"},
  };
  for (const Case& c : cases) {
    // The text itself serves as the context, which tells the cases apart in a failure.
    tooltests::expectFailure<ScoreError>([&] { ScoreParser::parse(c.text); }, c.message, c.text);
  }
}

}  // namespace
}  // namespace soundsynth
