// The shipped data as a whole: it breaks no rule, and the notes list exactly the assets it names.

#include <fstream>
#include <string>
#include <vector>

#include "Tests/Data/Tests/DataFixture.h"

namespace datacheck::test {
namespace {

// The lines between the markers of the asset list in the data notes.
std::vector<std::string> notedAssets() {
  std::ifstream notes(POMUPIKU_DATA_NOTES);
  std::vector<std::string> assets;
  bool inside = false;
  for (std::string line; std::getline(notes, line);) {
    if (line == "<!-- named assets: begin -->") {
      inside = true;
    } else if (line == "<!-- named assets: end -->") {
      inside = false;
    } else if (inside && line.rfind("    ", 0) == 0) {
      assets.push_back(line.substr(4));
    }
  }
  return assets;
}

TEST_F(ShippedData, BreaksNoRule) {
  const Findings findings = check();
  EXPECT_TRUE(findings.empty()) << findings.text();
}

TEST_F(ShippedData, NotesListTheNamedAssets) {
  const std::vector<std::string> named = namedAssets(*data);
  EXPECT_GT(named.size(), 100u);
  EXPECT_EQ(notedAssets(), named) << "regenerate the list in docs/data.md with datacheck --list-assets";
}

}  // namespace
}  // namespace datacheck::test
