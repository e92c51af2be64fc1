#pragma once

// Level matching. Loudness is measured as a gated RMS: the sound is cut into short windows and the mean
// power is taken over those within kGateDecibels of the loudest, so that a short tap with a silent tail
// and a busy music loop that both sit at the same level sound about as loud.

#include <span>

namespace soundsynth {

constexpr double kWindowSeconds = 0.05;
constexpr double kGateDecibels = 20;

// The gated RMS of samples at kSampleRate, as a linear amplitude; 0 for silence.
double gatedRms(std::span<const float> samples);

double peakOf(std::span<const float> samples);

// Scales samples so their gated RMS is levelDecibels (dBFS), then lower if need be so that no sample
// goes above peakDecibels. Silence stays silent.
void normalise(std::span<float> samples, double levelDecibels, double peakDecibels);

double toDecibels(double amplitude);
double fromDecibels(double decibels);

}  // namespace soundsynth
