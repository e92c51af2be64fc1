// soundsynth SCORE OUTPUT: synthesises a score into OUTPUT, a .wav or .ogg file.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "Tools/SoundSynth/ScoreParser.h"
#include "Tools/SoundSynth/SoundFile.h"
#include "Tools/SoundSynth/Synthesizer.h"

// Returns 2 for a wrong argument count, 1 for a failure and 0 on success. Exceptions from reading,
// parsing, synthesis and writing all end in the one handler, which prefixes the score's name, even
// when the output was at fault.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: soundsynth SCORE OUTPUT.(wav|ogg)\n", stderr);
    return 2;
  }
  const std::filesystem::path scoreFile = argv[1];
  const std::filesystem::path output = argv[2];
  try {
    std::ifstream in(scoreFile);
    if (!in) throw std::runtime_error("cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    const std::vector<float> samples = soundsynth::synthesize(soundsynth::ScoreParser::parse(text.str()));
    // The extension chooses the format and is compared exactly, so ".WAV" is refused. This happens
    // after synthesis, so a score error is reported first.
    if (output.extension() == ".ogg") {
      soundsynth::writeOgg(output, samples);
    } else if (output.extension() == ".wav") {
      soundsynth::writeWav(output, samples);
    } else {
      throw std::runtime_error(fmt::format("{} is neither .wav nor .ogg", output.string()));
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", scoreFile.string(), error.what());
    return 1;
  }
  return 0;
}
