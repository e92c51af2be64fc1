#pragma once
// The string table as the game reads it (root "localization", one element per text with the attributes
// "key" and "jp"), kept with what the check needs beyond the game's view: texts whose line breaks or tabs the
// reader would turn into spaces, and keys given twice.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Tests/Data/Checker/Findings.h"

namespace datacheck {

class StringTable {
 public:
  // Reads the document; problems of the file itself go to `findings` under `place`.
  static StringTable parse(std::string_view xml, const std::string& place, Findings& findings);

  bool contains(std::string_view key) const { return texts_.find(key) != texts_.end(); }
  // The text in "jp", or null for a key that is not there.
  const std::string* text(std::string_view key) const;
  // The keys in the order of the file.
  const std::vector<std::string>& keys() const { return keys_; }

  void set(const std::string& key, std::string text);
  void remove(std::string_view key);

 private:
  std::map<std::string, std::string, std::less<>> texts_;
  std::vector<std::string> keys_;
};

}  // namespace datacheck
