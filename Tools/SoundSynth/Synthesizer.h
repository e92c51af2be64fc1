#pragma once

// Draws a whole score into mono samples at kSampleRate: every note, the echo, then either the loop's wrap
// (the tails that ring past the end are added to the start, so the loop joins without a seam) or the end's
// fade, and last the level matching of Loudness.h.

#include <vector>

#include "Tools/SoundSynth/Score.h"

namespace soundsynth {

std::vector<float> synthesize(const Score& score);

}  // namespace soundsynth
