#pragma once

// Writing synthesised samples (mono, kSampleRate, -1 to 1) as the files the game plays: 16-bit WAV, or
// Ogg Vorbis where the build found libvorbis.

#include <filesystem>
#include <span>

namespace soundsynth {

void writeWav(const std::filesystem::path& file, std::span<const float> samples);

// True when this build can write Ogg Vorbis.
bool canWriteOgg();
void writeOgg(const std::filesystem::path& file, std::span<const float> samples);

}  // namespace soundsynth
