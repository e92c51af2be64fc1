/*
 * Turns the text of a score into a Score, one line at a time. parse hands each line to parseLine,
 * which strips the comment and sends the rest to parsePart, parseInstrument or parseSetting.
 * Settings, timbres and instrument keys are table rows holding a name, limits and a way to store
 * the value, so a new one is mostly a new row. Parts keep their state in parts_ from line to line,
 * and an instrument must be defined above the first line that plays it. Faults end in fail(),
 * which throws, so code after a check may rely on it.
 */
#include "Tools/SoundSynth/ScoreParser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include <fmt/format.h>

namespace soundsynth {
namespace {

// Both ends are allowed values.
struct Range {
  double min;
  double max;
};

// The number of ranges is also the number of words the setting demands. apply runs after that
// count and the limits have been checked, so it can index its values directly.
struct Setting {
  std::string_view name;
  std::vector<Range> ranges;  // one per value the setting takes
  void (*apply)(Score&, std::span<const double>);
};

const std::array kSettings = {
    Setting{"tempo", {{20, 400}}, [](Score& score, std::span<const double> v) { score.tempo = v[0]; }},
    Setting{"level", {{-60, 0}}, [](Score& score, std::span<const double> v) { score.level = v[0]; }},
    Setting{"peak", {{-30, 0}}, [](Score& score, std::span<const double> v) { score.peak = v[0]; }},
    Setting{"fade", {{0, 10000}}, [](Score& score, std::span<const double> v) { score.fade = v[0] / 1000; }},
    Setting{"loop", {}, [](Score& score, std::span<const double>) { score.loop = true; }},
    Setting{"echo",
            {{10, 2000}, {0, 0.9}},
            [](Score& score, std::span<const double> v) {
              // Written in milliseconds, stored in seconds.
              score.echoDelay = v[0] / 1000;
              score.echoAmount = v[1];
            }},
};

struct TimbreKind {
  std::string_view name;
  Timbre timbre;
  Envelope envelope;  // what suits the timbre when the score says nothing
};

const std::array kTimbres = {
    TimbreKind{"sine", Timbre::Sine, {0.01, 0.2, 0.7, 0.1}},
    TimbreKind{"triangle", Timbre::Triangle, {0.01, 0.2, 0.6, 0.1}},
    TimbreKind{"pluck", Timbre::Pluck, {0.002, 0.6, 0, 0.15}},
    TimbreKind{"bell", Timbre::Bell, {0.002, 0.8, 0, 0.3}},
    TimbreKind{"noise", Timbre::Noise, {0.001, 0.06, 0, 0.03}},
};

double milliseconds(double value) { return value / 1000; }
double decibels(double value) { return std::pow(10.0, value / 20); }
double asIs(double value) { return value; }

// The range is checked against the number as written; convert turns it into the stored unit
// afterwards.
struct InstrumentKey {
  std::string_view name;
  Range range;
  double (*convert)(double);
  void (*apply)(Instrument&, double);
};

const std::array kInstrumentKeys = {
    InstrumentKey{"attack", {0, 10000}, milliseconds, [](Instrument& i, double v) { i.envelope.attack = v; }},
    InstrumentKey{"decay", {0, 10000}, milliseconds, [](Instrument& i, double v) { i.envelope.decay = v; }},
    InstrumentKey{"sustain", {0, 1}, asIs, [](Instrument& i, double v) { i.envelope.sustain = v; }},
    InstrumentKey{
        "release", {0, 10000}, milliseconds, [](Instrument& i, double v) { i.envelope.release = v; }},
    InstrumentKey{"gain", {-60, 12}, decibels, [](Instrument& i, double v) { i.gain = v; }},
    InstrumentKey{"ratio", {0.1, 20}, asIs, [](Instrument& i, double v) { i.ratio = v; }},
    InstrumentKey{"index", {0, 30}, asIs, [](Instrument& i, double v) { i.index = v; }},
    InstrumentKey{"vibrato", {0, 100}, asIs, [](Instrument& i, double v) { i.vibrato = v; }},
    InstrumentKey{"bright", {0, 1}, asIs, [](Instrument& i, double v) { i.bright = v; }},
    InstrumentKey{"q", {0.5, 50}, asIs, [](Instrument& i, double v) { i.q = v; }},
};

// Semitones above C of the note letters A to G.
constexpr std::array kLetterSemitones = {9, 11, 0, 2, 4, 5, 7};
constexpr std::array kNoteValues = {1, 2, 4, 8, 16, 32, 64};
// A beat is a quarter note, so /4 lasts 1 beat and /16 lasts 0.25.
constexpr double kBeatsPerWhole = 4;
constexpr double kDotted = 1.5;
constexpr double kTriplet = 2.0 / 3.0;
constexpr double kConcertA = 440;
// Keys are numbered in semitones as in MIDI, where A4 is 69 and C4 is 60.
constexpr int kConcertAKey = 69;
constexpr int kSemitonesPerOctave = 12;

// Strips the carriage return too, so a score with Windows line ends reads the same.
std::string_view trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The words are views into text, so they last only as long as it does.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> result;
  for (size_t start = text.find_first_not_of(" \t"); start != std::string_view::npos;) {
    const size_t end = text.find_first_of(" \t", start);
    // For the last word end is npos, and substr cuts the oversized count at the end of the text.
    result.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = text.find_first_not_of(" \t", end);
  }
  return result;
}

// The whole text has to be the number: "12x", an empty text and a leading plus or space give
// nullopt. from_chars ignores the locale, so the decimal sign is a point everywhere; it does
// accept "inf" and "nan", which isfinite turns away.
std::optional<double> number(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A colon is not allowed, as parseLine splits a part line at the first one.
bool isName(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
}

// Reads the notes of one part line, character by character.
class NoteReader {
 public:
  explicit NoteReader(std::string_view text) : text_(text) {}

  // Moves past spaces and bar lines before it answers. Bar lines are separators without meaning;
  // the beats between them are not checked.
  bool atEnd() {
    while (position_ < text_.size() &&
           (text_[position_] == ' ' || text_[position_] == '\t' || text_[position_] == '|')) {
      ++position_;
    }
    return position_ >= text_.size();
  }
  // Gives '\0' at the end, so callers can compare characters without a bounds check.
  char peek() const { return position_ < text_.size() ? text_[position_] : '\0'; }
  // Moves on only when the character matches, so optional marks can be tried one after another.
  bool take(char c) {
    if (peek() != c) return false;
    ++position_;
    return true;
  }
  void skipSpaces() {
    while (peek() == ' ' || peek() == '\t') ++position_;
  }
  // May return an empty view, in which case the position has not moved.
  std::string_view readWhile(bool (*accept)(char)) {
    const size_t start = position_;
    while (position_ < text_.size() && accept(text_[position_])) ++position_;
    return text_.substr(start, position_ - start);
  }
  bool atTokenEnd() const {
    const char next = peek();
    return next == '\0' || next == ' ' || next == '\t' || next == '|';
  }

 private:
  std::string_view text_;
  size_t position_ = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNumberChar(char c) { return isDigit(c) || c == '.'; }

}  // namespace

Score ScoreParser::parse(std::string_view text) {
  ScoreParser parser;
  // The <= gives an empty text, or one ending in a line break, a last empty line, which parseLine
  // ignores. After the last line start is size + 1, which ends the loop.
  for (size_t start = 0; start <= text.size();) {
    // Turns npos, for a last line without a line break, into the end of the text.
    const size_t end = std::min(text.find('\n', start), text.size());
    ++parser.lineNumber_;
    parser.parseLine(text.substr(start, end - start));
    start = end + 1;
  }
  if (parser.score_.notes.empty()) {
    parser.lineNumber_ = 0;
    parser.fail("the score has no notes");
  }
  // A part's position is where its last note or rest ends, so a closing rest lengthens the sound.
  for (const auto& [name, part] : parser.parts_)
    parser.score_.beats = std::max(parser.score_.beats, part.position);
  return std::move(parser.score_);
}

void ScoreParser::parseLine(std::string_view line) {
  // A comment starts at a # that begins a word, so that sharps (C#4) are notes.
  for (size_t hash = line.find('#'); hash != std::string_view::npos; hash = line.find('#', hash + 1)) {
    if (hash == 0 || line[hash - 1] == ' ' || line[hash - 1] == '\t') {
      line = line.substr(0, hash);
      break;
    }
  }
  line = trim(line);
  if (line.empty()) return;
  const size_t colon = line.find(':');
  // Tested before the keywords, so an instrument may share its name with a setting: "loop: C4" is
  // a part, "loop" alone is the setting.
  if (colon != std::string_view::npos) {
    parsePart(trim(line.substr(0, colon)), line.substr(colon + 1));
    return;
  }
  const size_t space = line.find_first_of(" \t");
  // Without a space the count is npos and the keyword is the whole line.
  const std::string_view keyword = line.substr(0, space);
  const std::string_view arguments = space == std::string_view::npos ? "" : line.substr(space + 1);
  if (keyword == "instrument") {
    parseInstrument(arguments);
  } else {
    parseSetting(keyword, arguments);
  }
}

void ScoreParser::parseSetting(std::string_view name, std::string_view arguments) {
  const auto setting =
      std::find_if(kSettings.begin(), kSettings.end(), [&](const Setting& s) { return s.name == name; });
  if (setting == kSettings.end()) fail(fmt::format("unknown setting \"{}\"", name));
  const std::vector<std::string_view> given = words(arguments);
  // loop has no ranges, so "loop 1" is refused here.
  if (given.size() != setting->ranges.size()) {
    fail(fmt::format("{} takes {} value(s), not {}", name, setting->ranges.size(), given.size()));
  }
  std::vector<double> values;
  for (size_t i = 0; i < given.size(); ++i) {
    const std::optional<double> value = number(given[i]);
    const Range range = setting->ranges[i];
    if (!value || *value < range.min || *value > range.max) {
      fail(fmt::format("{} wants a number from {} to {}, not \"{}\"", name, range.min, range.max, given[i]));
    }
    values.push_back(*value);
  }
  setting->apply(score_, values);
}

void ScoreParser::parseInstrument(std::string_view arguments) {
  const std::vector<std::string_view> given = words(arguments);
  if (given.size() < 2) fail("an instrument needs a name and a timbre");
  if (!isName(given[0])) fail(fmt::format("\"{}\" is not a name (letters, digits, - and _)", given[0]));
  // parts_ doubles as the set of names already defined.
  if (parts_.contains(given[0])) fail(fmt::format("instrument {} is defined twice", given[0]));
  const auto kind =
      std::find_if(kTimbres.begin(), kTimbres.end(), [&](const TimbreKind& k) { return k.name == given[1]; });
  if (kind == kTimbres.end()) {
    fail(fmt::format("unknown timbre \"{}\" (sine, triangle, pluck, bell, noise)", given[1]));
  }

  // Starts from the timbre's envelope; the keys that follow overwrite single fields, and a key
  // given twice keeps its last value.
  Instrument instrument{.name = std::string(given[0]), .timbre = kind->timbre, .envelope = kind->envelope};
  for (size_t i = 2; i < given.size(); ++i) {
    const size_t equals = given[i].find('=');
    // A word without = is taken whole as the key. Its value then stays empty, so a bare "attack"
    // is told that it wants a number, while a misspelt key is called unknown.
    const std::string_view key = given[i].substr(0, equals);
    const auto found = std::find_if(kInstrumentKeys.begin(), kInstrumentKeys.end(),
                                    [&](const InstrumentKey& k) { return k.name == key; });
    if (found == kInstrumentKeys.end()) fail(fmt::format("unknown instrument key \"{}\"", key));
    const std::optional<double> value =
        equals == std::string_view::npos ? std::nullopt : number(given[i].substr(equals + 1));
    if (!value || *value < found->range.min || *value > found->range.max) {
      fail(fmt::format("{} wants a number from {} to {}", key, found->range.min, found->range.max));
    }
    found->apply(instrument, found->convert(*value));
  }
  score_.instruments.push_back(std::move(instrument));
  // Filled together with score_.instruments, so a name found in parts_ also has an instrument;
  // parsePart depends on that for its index.
  parts_.emplace(given[0], PartState{});
}

void ScoreParser::parsePart(std::string_view name, std::string_view notes) {
  const auto part = parts_.find(name);
  if (part == parts_.end()) fail(fmt::format("no instrument is called \"{}\"", name));
  // A reference, so position, octave, duration and velocity carry over to the part's next line,
  // and other parts are not affected.
  PartState& state = part->second;
  const size_t instrument =
      static_cast<size_t>(std::find_if(score_.instruments.begin(), score_.instruments.end(),
                                       [&](const Instrument& i) { return i.name == name; }) -
                          score_.instruments.begin());

  NoteReader reader(notes);
  while (!reader.atEnd()) {
    // Stays empty for a rest, which then adds no note but still takes its time.
    std::vector<double> frequencies;
    auto readPitch = [&] {
      const char letter = reader.peek();
      // At the end of the text the letter is '\0' and is refused here as well.
      if (letter < 'A' || letter > 'G') fail(fmt::format("expected a note A to G, not '{}'", letter));
      reader.take(letter);
      int semitone = kLetterSemitones[letter - 'A'];
      // Note letters are capitals, so a small b after one can only be a flat.
      if (reader.take('#')) ++semitone;
      if (reader.take('b')) --semitone;
      const std::string_view octave = reader.readWhile(isDigit);
      // A missing octave keeps the part's last one, also from note to note inside a chord; one
      // above 9 counts as 9.
      if (!octave.empty()) state.octave = std::clamp(static_cast<int>(*number(octave)), 0, 9);
      // Octaves begin at C: A4 is 12 * 5 + 9 = 69, or 440 Hz, and C4 is 60, or 440 * 2^(-9/12) =
      // 261.63 Hz. Cb4 comes to 59, the same key as B3.
      const int key = kSemitonesPerOctave * (state.octave + 1) + semitone;
      frequencies.push_back(kConcertA * std::pow(2.0, double(key - kConcertAKey) / kSemitonesPerOctave));
    };

    if (reader.take('[')) {
      for (reader.skipSpaces(); !reader.take(']'); reader.skipSpaces()) {
        // Also stops an unclosed chord: at the end of the text peek() gives '\0', which is no
        // note.
        if (reader.peek() < 'A' || reader.peek() > 'G') fail("a chord holds notes A to G and ends with ]");
        readPitch();
      }
      if (frequencies.empty()) fail("an empty chord");
    } else if (!reader.take('r')) {
      readPitch();
    }

    if (reader.take('/')) {
      // Reads digits only, which leaves a following dot to be taken as the dotted mark.
      const std::optional<double> value = number(reader.readWhile(isDigit));
      if (!value || std::find(kNoteValues.begin(), kNoteValues.end(), *value) == kNoteValues.end()) {
        fail("a duration is /1, /2, /4, /8, /16, /32 or /64");
      }
      // /8. gives 4 / 8 * 1.5 = 0.75 beats and /8t gives 1/3. The marks are read only after a
      // slash, and the result, marks included, holds for later notes until another duration is
      // written.
      state.duration = kBeatsPerWhole / *value;
      if (reader.take('.')) state.duration *= kDotted;
      if (reader.take('t')) state.duration *= kTriplet;
    }
    if (reader.take('@')) {
      const std::optional<double> value = number(reader.readWhile(isNumberChar));
      if (!value || *value < 0 || *value > 1) fail("a velocity is @ and a number from 0 to 1");
      state.velocity = *value;
    }
    // Refuses leftovers such as the x in "C4/4x", and marks in the wrong order such as a duration
    // after the velocity.
    if (!reader.atTokenEnd()) fail(fmt::format("unexpected '{}' in a note", reader.peek()));

    for (const double frequency : frequencies) {
      score_.notes.push_back({instrument, state.position, state.duration, frequency, state.velocity});
    }
    // Moves once for a whole chord, whose notes share one start.
    state.position += state.duration;
  }
}

void ScoreParser::fail(const std::string& reason) const {
  throw ScoreError(fmt::format("line {}: {}", lineNumber_, reason));
}

}  // namespace soundsynth
