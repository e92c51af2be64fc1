#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pugi {
class xml_node;
}

namespace server {

// One value of an XML property list, as the game's data tables are written: a number, a text, a flag, a list
// or a dictionary whose entries keep the file's order. Missing entries read as an empty value, which gives
// 0 or "" like a missing column does in the game.
class PlistValue {
 public:
  enum class Kind { None, Integer, Real, String, Bool, Array, Dict };

  // The file's root value; an empty value when the file is missing or does not parse.
  static PlistValue load(const std::filesystem::path& path);

  Kind kind() const { return kind_; }
  bool empty() const { return kind_ == Kind::None; }
  // Numbers convert between each other, and a text that starts with a number reads as that number.
  int64_t integer() const;
  double real() const;
  std::string text() const;
  const PlistValue& operator[](std::string_view key) const;
  const std::vector<PlistValue>& items() const { return items_; }
  const std::vector<std::pair<std::string, PlistValue>>& entries() const { return entries_; }

 private:
  static PlistValue fromNode(const pugi::xml_node& node);

  Kind kind_ = Kind::None;
  std::string scalar_;
  std::vector<PlistValue> items_;
  std::vector<std::pair<std::string, PlistValue>> entries_;
};

}  // namespace server
