#include "Tools/SoundSynth/Voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace soundsynth {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// The decay setting is the time to fall to about 2% of the way from the peak to the sustain level.
constexpr double kDecayTimeConstants = 4;
constexpr double kVibratoRate = 5.5;    // hertz
constexpr double kVibratoOnset = 0.25;  // seconds before the vibrato is at full depth
constexpr double kCentsPerOctave = 1200;
constexpr int kMaxOvertones = 12;
constexpr double kNyquistMargin = 0.45;  // overtones stay below this fraction of the sample rate
// A pluck's damping (per second) and overtone rolloff (power of the overtone number): at full
// brightness, and how much they grow as it goes to 0.
constexpr std::pair kPluckDamping = {1.5, 6.0};
constexpr std::pair kPluckRolloff = {1.2, 1.3};
constexpr double kOvertoneDamping = 0.6;  // each overtone dies this much faster than the one below
constexpr double kBellStrikeDecay = 3;    // how fast the bell's brightness fades, per decay time

// Rises from 0 to 1 along half a cosine: no corner at either end.
double smoothStep(double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0)); }

struct Oscillator {
  const Instrument& instrument;
  double frequency;
  uint32_t seed;
};

// A deterministic white-noise source: the same seed gives the same hit in every build.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return double(state_) / 2147483648.0 - 1.0;
  }

 private:
  uint32_t state_;
};

// Each timbre fills out with its raw waveform, peak about 1; the envelope is applied afterwards.
void sineOrTriangle(const Oscillator& o, std::span<float> out, bool triangle) {
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double time = double(i) / kSampleRate;
    const double depth = o.instrument.vibrato * smoothStep(time / kVibratoOnset);
    const double bend = std::pow(2.0, depth * std::sin(kTwoPi * kVibratoRate * time) / kCentsPerOctave);
    phase += o.frequency * bend / kSampleRate;
    phase -= std::floor(phase);
    const double sine = std::sin(kTwoPi * phase);
    out[i] = float(triangle ? std::asin(sine) * 2 / std::numbers::pi : sine);
  }
}

void sine(const Oscillator& o, std::span<float> out) { sineOrTriangle(o, out, false); }
void triangle(const Oscillator& o, std::span<float> out) { sineOrTriangle(o, out, true); }

// A plucked string: overtones that start together and die away faster the higher they are.
void pluck(const Oscillator& o, std::span<float> out) {
  const double dullness = 1 - o.instrument.bright;
  const double damping = kPluckDamping.first + kPluckDamping.second * dullness;
  const double rolloff = kPluckRolloff.first + kPluckRolloff.second * dullness;
  const int overtones = std::clamp(int(kNyquistMargin * kSampleRate / o.frequency), 1, kMaxOvertones);
  std::array<double, kMaxOvertones> amplitude{};
  std::array<double, kMaxOvertones> fall{};  // per sample
  double total = 0;
  for (int k = 0; k < overtones; ++k) {
    amplitude[k] = std::pow(k + 1, -rolloff);
    fall[k] = std::exp(-damping * k * kOvertoneDamping / kSampleRate);
    total += amplitude[k];
  }
  for (size_t i = 0; i < out.size(); ++i) {
    const double time = double(i) / kSampleRate;
    double sample = 0;
    for (int k = 0; k < overtones; ++k) {
      sample += amplitude[k] * std::sin(kTwoPi * o.frequency * (k + 1) * time);
      amplitude[k] *= fall[k];
    }
    out[i] = float(sample / total);
  }
}

// Two-operator FM: the strike is bright and mellows as the modulation fades.
void bell(const Oscillator& o, std::span<float> out) {
  const double fade = kBellStrikeDecay / std::max(o.instrument.envelope.decay, 0.05);
  for (size_t i = 0; i < out.size(); ++i) {
    const double time = double(i) / kSampleRate;
    const double index = o.instrument.index * std::exp(-time * fade);
    const double modulator = std::sin(kTwoPi * o.frequency * o.instrument.ratio * time);
    out[i] = float(std::sin(kTwoPi * o.frequency * time + index * modulator));
  }
}

// Noise through a band-pass around the note: low notes thump, high ones hiss.
void noise(const Oscillator& o, std::span<float> out) {
  Noise source(o.seed);
  const double f =
      2 * std::sin(std::numbers::pi * std::min(o.frequency, kNyquistMargin * kSampleRate / 2) / kSampleRate);
  const double damping = 1 / o.instrument.q;
  double low = 0;
  double band = 0;
  for (float& sample : out) {
    const double high = source.next() - low - damping * band;
    band += f * high;
    low += f * band;
    sample = float(band * std::sqrt(damping));
  }
}

using Waveform = void (*)(const Oscillator&, std::span<float>);

// Indexed by Timbre.
constexpr std::array<Waveform, 5> kWaveforms = {sine, triangle, pluck, bell, noise};

}  // namespace

double voiceSeconds(const Instrument& instrument, double gate) {
  return gate + std::max(instrument.envelope.release, kMinimumRelease);
}

double envelopeLevel(const Envelope& envelope, double time, double gate) {
  const double attack = std::max(envelope.attack, kMinimumAttack);
  const double release = std::max(envelope.release, kMinimumRelease);
  auto held = [&](double t) {
    if (t < attack) return smoothStep(t / attack);
    const double decay = std::max(envelope.decay, 1e-3);
    return envelope.sustain + (1 - envelope.sustain) * std::exp(-kDecayTimeConstants * (t - attack) / decay);
  };
  if (time < gate) return held(time);
  return held(gate) * (1 - smoothStep((time - gate) / release));
}

void renderVoice(const Instrument& instrument, double frequency, double gate, double velocity, uint32_t seed,
                 std::span<float> out) {
  std::vector<float> wave(out.size());
  kWaveforms[static_cast<size_t>(instrument.timbre)]({instrument, frequency, seed}, wave);
  const double gain = instrument.gain * velocity;
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] += float(gain * wave[i] * envelopeLevel(instrument.envelope, double(i) / kSampleRate, gate));
  }
}

}  // namespace soundsynth
