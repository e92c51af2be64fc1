/*
 * Keeps one text line per battle, keyed by the name in front of its first colon. The recorded
 * lines are read from the file at construction, and the played ones gather in a second list. At
 * the end, check either merges the played lines into the file or counts those that equal their
 * record, and an environment variable read at that moment decides which.
 */
#include "Tests/Bench/Outcomes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include <fmt/format.h>

#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Tests/Support/Classes/BoardText.h"

namespace kz::bench {
namespace {

constexpr const char* kRecordVariable = "POMUPIKU_RECORD_UPDATE";
constexpr char kNameEnd = ':';

bool recording() {
  const char* update = std::getenv(kRecordVariable);
  return update && std::string(update) == "1";
}

// FNV-1a: short, and the same on every machine.
uint64_t digest(const std::string& text) {
  uint64_t hash = 14695981039346656037ull;
  // Unsigned bytes matter: a signed char above 127 would be sign-extended and change the upper
  // bits of the hash too.
  for (const unsigned char byte : text) {
    hash ^= byte;
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

Outcomes::Outcomes(std::string file) : file_(std::move(file)) {
  std::ifstream in(file_);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) recorded_.push_back(line);
  }
}

std::string Outcomes::describe(const std::string& name, long frames, bool won,
                               const GameWorldContentComponent* player,
                               const GameWorldContentComponent* computer) {
  const std::string boards = test::pieces(player) + "\n" + test::pieces(computer);
  return fmt::format("{}{} {} frames, {}, boards {:016x}", name, kNameEnd, frames, won ? "won" : "lost",
                     digest(boards));
}

void Outcomes::add(std::string line) { played_.push_back(std::move(line)); }

// A name must hold no colon, or it is cut there: "a:1" and "a:2" would both be kept under "a". A
// line without a colon is its own name.
std::string Outcomes::nameOf(const std::string& line) { return line.substr(0, line.find(kNameEnd)); }

bool Outcomes::check(Figures& figures) const {
  if (recording()) {
    std::vector<std::string> lines = recorded_;
    for (const std::string& line : played_) {
      const auto same = std::find_if(lines.begin(), lines.end(),
                                     [&](const std::string& kept) { return nameOf(kept) == nameOf(line); });
      // With a and b on file and b and c played, the file becomes a, the new b, c.
      if (same != lines.end()) {
        *same = line;
      } else {
        lines.push_back(line);
      }
    }
    // Opening empties the file, so the merged list has to be complete by now.
    std::ofstream out(file_);
    for (const std::string& line : lines) out << line << "\n";
    figures.note("outcomes", fmt::format("{} recorded in {}", played_.size(), file_));
    return bool(out);
  }
  int same = 0;
  for (const std::string& line : played_) {
    const auto kept = std::find_if(recorded_.begin(), recorded_.end(),
                                   [&](const std::string& record) { return nameOf(record) == nameOf(line); });
    if (kept != recorded_.end() && *kept == line) {
      ++same;
      continue;
    }
    figures.note("", fmt::format("played   {}", line));
    figures.note("", fmt::format("recorded {}", kept != recorded_.end() ? *kept : "nothing"));
  }
  const int played = int(played_.size());
  figures.check(fmt::format("outcomes: {} of {} as recorded", same, played), same, Bound::kAtLeast, played,
                "");
  return same == played;
}

}  // namespace kz::bench
