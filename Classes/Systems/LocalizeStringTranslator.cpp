/*
 * Reads XML rows into a table of key, then attribute name, then text; the current language picks
 * the attribute. `translateString` takes marked text and `lookUp` a bare key.
 */
#include "Classes/Systems/LocalizeStringTranslator.h"

#include <pugixml.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Files/FileUtils.h"

namespace kz {

namespace {

constexpr std::string_view kKeyOpen = "${";
constexpr std::string_view kKeyClose = "}";

}  // namespace

bool LocalizeStringTranslator::loadStringTable(const std::string& path) {
  const std::string contents = engine::FileUtils::shared().getStringFromFile(path);
  pugi::xml_document document;
  if (contents.empty() || !document.load_buffer(contents.data(), contents.size())) {
    engine::logMissing("cannot read the string table", path);
    return false;
  }
  for (pugi::xml_node text : document.child("localization").children()) {
    if (text.type() != pugi::node_element) continue;
    // A key loaded before keeps its columns: new attributes are added and those with the same name
    // overwritten, so a later file wins.
    auto& columns = table_[text.attribute("key").value()];
    for (pugi::xml_attribute attribute : text.attributes()) columns[attribute.name()] = attribute.value();
  }
  return true;
}

std::optional<std::string> LocalizeStringTranslator::lookUp(const std::string& key) const {
  const auto entry = table_.find(key);
  if (entry == table_.end()) return std::nullopt;
  const auto column = entry->second.find(language_);
  // A known key without text in this language gives an empty string; only an unknown key gives no
  // value.
  return column == entry->second.end() ? std::string() : column->second;
}

std::string LocalizeStringTranslator::translateString(const std::string& text) {
  const bool isKey = text.size() >= kKeyOpen.size() + kKeyClose.size() && text.starts_with(kKeyOpen) &&
                     text.ends_with(kKeyClose);
  // Plain text comes back unchanged.
  if (!isKey) return text;
  // "${menu_ok}" has 10 characters; less 2 and 1 that leaves the 7 of "menu_ok".
  const std::string key = text.substr(kKeyOpen.size(), text.size() - kKeyOpen.size() - kKeyClose.size());
  // Indexing creates the missing entry and column empty, so a later lookup by key finds the empty text.
  return table_[key][language_];
}

LocalizeStringTranslator* getInstance() {
  static LocalizeStringTranslator* translator = new LocalizeStringTranslator();
  return translator;
}

}  // namespace kz
