/*
 * Turns the XML of the string table into a lookup by key and reports what is wrong with the file
 * along the way. The document is parsed twice, and both trees are walked in step to find
 * whitespace that the normal reading changes. Texts live in a map and their keys also in a list
 * that keeps file order; set and remove must change both together.
 */
#include "Tests/Data/Checker/StringTable.h"

#include <algorithm>

#include <pugixml.hpp>

namespace datacheck {
namespace {

// Also handed to pugixml through data(), which needs a terminated string; a view of a whole
// literal provides that.
constexpr std::string_view kLanguage = "jp";

// The game parses with the reader's defaults; without the whitespace conversion of attributes the two
// readings differ exactly where a line break or tab stands as itself.
constexpr unsigned kLiteralReading = pugi::parse_cdata | pugi::parse_escapes;

}  // namespace

StringTable StringTable::parse(std::string_view xml, const std::string& place, Findings& findings) {
  StringTable table;
  pugi::xml_document document;
  pugi::xml_document literal;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default);
  literal.load_buffer(xml.data(), xml.size(), kLiteralReading);
  if (!result) {
    findings.add(place, std::string("not readable XML: ") + result.description());
    return table;
  }
  const pugi::xml_node root = document.child("localization");
  if (!root) {
    findings.add(place, "has no root element \"localization\"");
    return table;
  }
  pugi::xml_node literalEntry = literal.child("localization").first_child();
  for (pugi::xml_node entry = root.first_child(); entry;
       entry = entry.next_sibling(), literalEntry = literalEntry.next_sibling()) {
    // Both trees advance in the loop header, so skipping an entry here or further down cannot put
    // them out of step.
    if (entry.type() != pugi::node_element) continue;
    const std::string key = entry.attribute("key").value();
    const std::string where = place + " \"" + key + "\"";
    if (key.empty()) findings.add(where, "an element without a \"key\"");
    const pugi::xml_attribute text = entry.attribute(kLanguage.data());
    if (!text) {
      findings.add(where, "has no \"jp\" text");
      continue;
    }
    if (text.value()[0] == '\0') findings.add(where, "has an empty \"jp\" text");
    // A raw tab between a and b reads as "a b" in one tree and keeps the tab in the other, so they
    // differ. Written as &#9; it is a tab in both.
    if (std::string_view(text.value()) != literalEntry.attribute(kLanguage.data()).value())
      findings.add(where, "a line break or tab written as itself becomes a space; write it as &#10; or &#9;");
    // Must be asked before set, after which every key would be present.
    if (table.contains(key)) findings.add(where, "is given twice; the later text wins");
    table.set(key, text.value());
  }
  return table;
}

const std::string* StringTable::text(std::string_view key) const {
  const auto found = texts_.find(key);
  return found == texts_.end() ? nullptr : &found->second;
}

void StringTable::set(const std::string& key, std::string text) {
  // A key given again keeps its first position and only its text changes, so the list never holds
  // duplicates.
  if (!contains(key)) keys_.push_back(key);
  texts_[key] = std::move(text);
}

void StringTable::remove(std::string_view key) {
  const auto found = texts_.find(key);
  if (found == texts_.end()) return;
  texts_.erase(found);
  // The search cannot fail, because every key in the map is also in the list.
  keys_.erase(std::find(keys_.begin(), keys_.end(), key));
}

}  // namespace datacheck
