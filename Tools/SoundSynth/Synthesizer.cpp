/*
 * Mixes the notes of a score into one buffer long enough for the last release and the echo's tail.
 * The echo runs over the finished mix, before the loop is wrapped, so repeats past the end are
 * wrapped too. Level matching comes last because wrapping and fading both change the loudness.
 */
#include "Tools/SoundSynth/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "Tools/SoundSynth/Loudness.h"
#include "Tools/SoundSynth/Voice.h"

namespace soundsynth {
namespace {

// The echo is drawn until its repeats fall this far below the sound, but for no longer than the cap.
constexpr double kEchoFloorDecibels = -50;
constexpr double kEchoTailCap = 5;

size_t toSamples(double seconds) { return size_t(std::llround(seconds * kSampleRate)); }

// Counts how many repeats it takes to reach the floor: an echo losing 6 dB each time needs 50 / 6,
// rounded up to 9, so a 0.25 s delay gives 2.25 s.
double echoTail(const Score& score) {
  if (score.echoDelay <= 0 || score.echoAmount <= 0) return 0;
  const double repeats = std::ceil(kEchoFloorDecibels / toDecibels(score.echoAmount));
  return std::min(repeats * score.echoDelay, kEchoTailCap);
}

void addEcho(const Score& score, std::span<float> samples) {
  const size_t delay = toSamples(score.echoDelay);
  if (delay == 0 || score.echoAmount <= 0) return;
  // Running forwards in place, each step reads a sample that already holds its own echo, so an
  // amount of 0.5 repeats at 0.5, 0.25, 0.125 and so on.
  for (size_t i = delay; i < samples.size(); ++i) {
    samples[i] += float(score.echoAmount * samples[i - delay]);
  }
}

void fadeOut(std::span<float> samples, double seconds) {
  const size_t length = std::min(toSamples(seconds), samples.size());
  for (size_t i = 0; i < length; ++i) {
    // Falls from 1 to exactly 0 on the last sample; three samples get gains 1, 0.5 and 0. The max
    // avoids dividing by zero when the fade is one sample long.
    const double remaining = double(length - 1 - i) / double(std::max<size_t>(length - 1, 1));
    samples[samples.size() - length + i] *= float(0.5 - 0.5 * std::cos(std::numbers::pi * remaining));
  }
}

}  // namespace

std::vector<float> synthesize(const Score& score) {
  const double beat = score.secondsPerBeat();
  double end = score.beats * beat;
  for (const Note& note : score.notes) {
    end = std::max(end,
                   note.start * beat + voiceSeconds(score.instruments[note.instrument], note.length * beat));
  }

  // The extra sample absorbs rounding and keeps the buffer from being empty, which back() below
  // relies on.
  std::vector<float> drawn(toSamples(end + echoTail(score)) + 1);
  for (size_t i = 0; i < score.notes.size(); ++i) {
    const Note& note = score.notes[i];
    const Instrument& instrument = score.instruments[note.instrument];
    const double gate = note.length * beat;
    const size_t start = toSamples(note.start * beat);
    const size_t length = std::min(toSamples(voiceSeconds(instrument, gate)), drawn.size() - start);
    // The seed follows the note's place in the score, so noise differs between notes but repeats
    // from run to run.
    renderVoice(instrument, note.frequency, gate, note.velocity, uint32_t(i + 1),
                std::span(drawn).subspan(start, length));
  }
  addEcho(score, drawn);

  std::vector<float> samples;
  if (score.loop) {
    samples.assign(std::max<size_t>(toSamples(score.beats * beat), 1), 0.0f);
    // With a loop of 100 samples, drawn sample 230 is added to sample 30. The minimum length of 1
    // keeps the modulo from dividing by zero.
    for (size_t i = 0; i < drawn.size(); ++i) samples[i % samples.size()] += drawn[i];
  } else {
    samples = std::move(drawn);
    fadeOut(samples, score.fade);
    samples.back() = 0;
  }
  normalise(samples, score.level, score.peak);
  return samples;
}

}  // namespace soundsynth
