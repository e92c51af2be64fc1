/*
 * Measures loudness and peak and scales a sound to a wanted level. normalise takes one gain from
 * gatedRms and peakOf and applies it to the whole sound, so the balance inside it does not change.
 */
#include "Tools/SoundSynth/Loudness.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Tools/SoundSynth/Score.h"

namespace soundsynth {

double toDecibels(double amplitude) { return 20 * std::log10(amplitude); }
double fromDecibels(double decibels) { return std::pow(10.0, decibels / 20); }

double gatedRms(std::span<const float> samples) {
  const size_t window = size_t(kWindowSeconds * kSampleRate);
  std::vector<double> powers;
  // A window is 0.05 * 44100 = 2205 samples; the last may be shorter, so its power is divided by
  // its own size.
  for (size_t start = 0; start < samples.size(); start += window) {
    const std::span<const float> part = samples.subspan(start, std::min(window, samples.size() - start));
    double sum = 0;
    for (const float sample : part) sum += double(sample) * sample;
    powers.push_back(sum / double(part.size()));
  }
  const double loudest = powers.empty() ? 0 : *std::max_element(powers.begin(), powers.end());
  // Reached by an empty span as well as by silence.
  if (loudest == 0) return 0;
  // These are powers, hence the division by 10: 20 dB down is a hundredth of the power, or a tenth
  // of the amplitude.
  const double gate = loudest * std::pow(10.0, -kGateDecibels / 10);
  double sum = 0;
  size_t counted = 0;
  for (const double power : powers) {
    // The loudest window always passes, so counted is at least 1.
    if (power < gate) continue;
    sum += power;
    ++counted;
  }
  return std::sqrt(sum / double(counted));
}

double peakOf(std::span<const float> samples) {
  double peak = 0;
  for (const float sample : samples) peak = std::max(peak, double(std::abs(sample)));
  return peak;
}

void normalise(std::span<float> samples, double levelDecibels, double peakDecibels) {
  const double rms = gatedRms(samples);
  // Past this point some sample is not zero, so neither division below is by zero.
  if (rms == 0) return;
  // The smaller gain wins. With an RMS of 0.1, a peak of 0.5 and limits of -16 and -1 dB, the
  // choice is between 1.58 and 1.78, and 1.58 is used.
  const double gain =
      std::min(fromDecibels(levelDecibels) / rms, fromDecibels(peakDecibels) / peakOf(samples));
  for (float& sample : samples) sample = float(sample * gain);
}

}  // namespace soundsynth
