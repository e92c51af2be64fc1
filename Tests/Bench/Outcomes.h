#pragma once
// What each benchmark battle came to, against what it came to when it was recorded: the same seed must give
// the same battles however fast the game runs them. Each battle is one line of Tests/Bench/Outcomes.txt (its
// name, frame count, result and a digest of both boards at the end); a part of the benchmark collects its
// battles' outcomes and compares them with the file at its end, printing how many are as recorded.
// With POMUPIKU_RECORD_UPDATE=1 in the environment it writes its battles' lines instead, for a deliberate
// change of the game's rules or data; the lines of battles it did not play stay as they were.

#include <string>
#include <vector>

#include "Tests/Bench/Figures.h"

namespace kz {
class GameWorldContentComponent;
}

namespace kz::bench {

class Outcomes {
 public:
  // The recorded file, read now; a missing file records nothing.
  explicit Outcomes(std::string file);

  // One battle's line: "name: N frames, won|lost, boards <digest>", the digest taken of the two boards'
  // pieces (category and entity id in each cell), the player's first.
  static std::string describe(const std::string& name, long frames, bool won,
                              const GameWorldContentComponent* player,
                              const GameWorldContentComponent* computer);

  void add(std::string line);
  // Prints "outcomes: N of M as recorded" beside its bound (all of them), each battle that parts from its
  // record with both lines; or, when recording, writes the file and says so. Returns false when one parts.
  bool check(Figures& figures) const;

 private:
  static std::string nameOf(const std::string& line);

  std::string file_;
  std::vector<std::string> recorded_;
  std::vector<std::string> played_;
};

}  // namespace kz::bench
