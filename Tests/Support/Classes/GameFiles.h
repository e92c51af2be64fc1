#pragma once
// The game's data files for one test: a fresh package folder and writable directory (both set on the engine's
// file access), every data table present and empty unless a test writes it, and small builders for
// property-list text. Header-only, for the game's test programs.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Config/DataFactory.h"
#include "Classes/Config/DataTable.h"
#include "Engine/Files/FileUtils.h"
#include "Tests/Engine/Files/TempFolder.h"

namespace kz::test {

// A scalar element: integers and reals as such, anything else as a string.
inline std::string value(const std::string& text) {
  char* end = nullptr;
  if (!text.empty()) {
    std::strtol(text.c_str(), &end, 10);
    if (*end == '\0') return "<integer>" + text + "</integer>";
    std::strtod(text.c_str(), &end);
    if (*end == '\0') return "<real>" + text + "</real>";
  }
  return "<string>" + text + "</string>";
}

using Entries = std::vector<std::pair<std::string, std::string>>;

// A dictionary whose entries are already elements.
inline std::string dict(const Entries& entries) {
  std::string text = "<dict>";
  for (const auto& [key, element] : entries) text += "<key>" + key + "</key>" + element;
  return text + "</dict>";
}

inline std::string array(const std::vector<std::string>& elements) {
  std::string text = "<array>";
  for (const auto& element : elements) text += element;
  return text + "</array>";
}

// A dictionary of scalars: one table row, or a table of settings.
inline std::string row(std::initializer_list<std::pair<std::string, std::string>> columns) {
  Entries entries;
  for (const auto& [key, text] : columns) entries.emplace_back(key, value(text));
  return dict(entries);
}

inline std::string plist(const std::string& root) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n" +
         root + "\n</plist>\n";
}

class GameFiles {
 public:
  GameFiles() {
    engine::FileUtils::shared().setResourceRoot(folder_.file("package"));
    engine::FileUtils::shared().setWritablePath(folder_.file("writable"));
    std::filesystem::create_directories(folder_.file("writable"));
    for (int i = 0; i < static_cast<int>(DataTable::kCount); ++i) {
      const auto table = static_cast<DataTable>(i);
      writeTable(table, isListTable(table) ? "<array/>" : "<dict/>");
    }
  }

  // A table of the package, from its root element.
  void writeTable(DataTable table, const std::string& root) {
    writePackaged(std::string("Document/Datas/") + getDataTableName(table) + ".plist", plist(root));
  }
  // The hot update's copy of a table.
  void writeUpdatedTable(DataTable table, const std::string& root) {
    writeWritable(std::string("Configs/1/Document/Datas/") + getDataTableName(table) + ".plist", plist(root));
  }
  void writePackaged(const std::string& relative, const std::string& contents) {
    write(folder_.file("package/" + relative), contents);
  }
  void writeWritable(const std::string& relative, const std::string& contents) {
    write(folder_.file("writable/" + relative), contents);
  }
  // Folders of built resources (from the build's resource folder) copied into the package, over what is
  // there.
  void copyBuilt(const std::filesystem::path& built, std::initializer_list<const char*> folders) {
    for (const char* folder : folders) {
      std::filesystem::copy(
          built / folder, folder_.file("package/" + std::string(folder)),
          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
  }
  void removePackaged(const std::string& relative) {
    std::filesystem::remove(folder_.file("package/" + relative));
  }
  std::string writable(const std::string& relative = "") const {
    return folder_.file("writable/" + relative);
  }

 private:
  static void write(const std::string& path, const std::string& contents) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << contents;
  }

  engine::test::TempFolder folder_;
};

}  // namespace kz::test
