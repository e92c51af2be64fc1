#pragma once

// One note of one instrument, drawn into its own buffer: the timbre's oscillator shaped by the envelope.
// The envelope starts and ends at silence over at least a few milliseconds, so no note clicks.

#include <cstdint>
#include <span>

#include "Tools/SoundSynth/Score.h"

namespace soundsynth {

// The shortest attack and release that still start and stop without a click.
constexpr double kMinimumAttack = 0.002;
constexpr double kMinimumRelease = 0.005;

// How long the note sounds: its gate (seconds held) and its release.
double voiceSeconds(const Instrument& instrument, double gate);

// The envelope's level at time seconds after the note starts, for a note held gate seconds.
double envelopeLevel(const Envelope& envelope, double time, double gate);

// Adds the note into out, which holds voiceSeconds() at kSampleRate. Seed makes noise repeatable.
void renderVoice(const Instrument& instrument, double frequency, double gate, double velocity, uint32_t seed,
                 std::span<float> out);

}  // namespace soundsynth
