/*
 * Runs the rule groups over one data set through a shared Context, which carries the data and the
 * findings from group to group. The asset stage is separate: missingAssets takes a list such as
 * the one from namedAssets and looks for the files on disk.
 */
#include "Tests/Data/Checker/Check.h"

#include "Tests/Data/Checker/Rules.h"

namespace datacheck {

void checkData(const DataSet& data, Findings& findings) {
  Context context(data, findings);
  checkSchema(context);
  checkConfig(context);
  checkBoard(context);
  checkSkills(context);
  checkCampaign(context);
  checkProgress(context);
  checkLessons(context);
  checkMenuGuides(context);
  checkStrings(context);
}

// Keeps the order of the input. One root holding the file is enough, a folder of that name does
// not count, and with no roots all assets are missing.
std::vector<std::string> missingAssets(const std::vector<std::string>& assets,
                                       const std::vector<std::filesystem::path>& roots) {
  std::vector<std::string> missing;
  for (const std::string& asset : assets) {
    bool found = false;
    for (const std::filesystem::path& root : roots)
      found = found || std::filesystem::is_regular_file(root / asset);
    if (!found) missing.push_back(asset);
  }
  return missing;
}

}  // namespace datacheck
