// datacheck: checks a Document folder of game data (the tuning record, the 34 tables and the string table)
// and, with --assets, that every picture, layout and sound the tables name exists under one of the folders.
// Prints one line per problem and exits with 1 when there is any.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "Tests/Data/Checker/Check.h"

int main(int argc, char** argv) {
  CLI::App app("Checks the game's data tables and string table");
  std::string document;
  std::vector<std::string> roots;
  bool list = false;
  app.add_option("document", document, "The Document folder (holding Datas/ and Xml/)")->required();
  app.add_option("--assets", roots, "Folders to find the named pictures, layouts and sounds in");
  app.add_flag("--list-assets", list, "Print the named pictures, layouts and sounds, one a line");
  CLI11_PARSE(app, argc, argv);

  datacheck::Findings findings;
  const std::unique_ptr<datacheck::DataSet> data = datacheck::DataSet::load(document, findings);
  if (list) {
    for (const std::string& asset : datacheck::namedAssets(*data)) std::printf("%s\n", asset.c_str());
    return 0;
  }
  datacheck::checkData(*data, findings);
  std::fputs(findings.text().c_str(), stdout);
  size_t missing = 0;
  if (!roots.empty()) {
    const std::vector<std::filesystem::path> folders(roots.begin(), roots.end());
    for (const std::string& asset : datacheck::missingAssets(datacheck::namedAssets(*data), folders)) {
      std::printf("missing asset: %s\n", asset.c_str());
      ++missing;
    }
  }
  std::printf("%zu problems in the data, %zu missing assets\n", findings.size(), missing);
  return findings.empty() && missing == 0 ? 0 : 1;
}
