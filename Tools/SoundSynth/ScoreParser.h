#pragma once

// Reads the text of a score (docs/assets.md) into a Score. Settings and instruments come one a line; a
// part line "name: notes..." continues that instrument's part, and all parts start together at beat 0.

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Tools/SoundSynth/Score.h"

namespace soundsynth {

// A fault in a score; the message starts with "line N:".
class ScoreError : public std::runtime_error {
 public:
  explicit ScoreError(const std::string& message) : std::runtime_error(message) {}
};

class ScoreParser {
 public:
  // Throws ScoreError for the first fault.
  static Score parse(std::string_view text);

 private:
  // Where a part has got to, and the defaults its next note takes.
  struct PartState {
    double position = 0;
    double duration = 1;
    int octave = 4;
    double velocity = 1;
  };

  void parseLine(std::string_view line);
  void parseSetting(std::string_view name, std::string_view arguments);
  void parseInstrument(std::string_view arguments);
  void parsePart(std::string_view name, std::string_view notes);
  [[noreturn]] void fail(const std::string& reason) const;

  Score score_;
  std::map<std::string, PartState, std::less<>> parts_;
  int lineNumber_ = 0;
};

}  // namespace soundsynth
