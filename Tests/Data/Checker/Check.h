#pragma once
// The data check in one call, and its asset stage.

#include <filesystem>
#include <string>
#include <vector>

#include "Tests/Data/Checker/DataSet.h"
#include "Tests/Data/Checker/Findings.h"

namespace datacheck {

// Every rule over the data set.
void checkData(const DataSet& data, Findings& findings);

// Every picture, layout and sound that the data names, as paths relative to the resource root, sorted.
std::vector<std::string> namedAssets(const DataSet& data);
// The named assets found under none of the roots.
std::vector<std::string> missingAssets(const std::vector<std::string>& assets,
                                       const std::vector<std::filesystem::path>& roots);

}  // namespace datacheck
