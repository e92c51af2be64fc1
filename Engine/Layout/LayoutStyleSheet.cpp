/*
 * Parses style elements into named property lists and flattens a style with its bases into one
 * list. Parsed files sit in a process-wide cache, and a sheet copies their styles into its own
 * map, so later additions change that sheet alone. Bases are looked up by name when a style is
 * resolved, so the order of definition does not matter, but every addition must come before the
 * resolving that needs it.
 */
#include "Engine/Layout/LayoutStyleSheet.h"

#include <memory>
#include <unordered_map>

#include <pugixml.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Layout/LayoutFile.h"

namespace engine {
namespace {

// Deeper than any sensible chain of styles; beyond it the styles are taken to be circular.
constexpr int kMaxStyleDepth = 16;

// Style files are shared by many layouts: each is read once.
std::unordered_map<std::string, std::unique_ptr<LayoutStyleSheet>>& fileCache() {
  static std::unordered_map<std::string, std::unique_ptr<LayoutStyleSheet>> cache;
  return cache;
}

}  // namespace

bool LayoutStyleSheet::addFile(const std::string& file) {
  auto& cache = fileCache();
  auto cached = cache.find(file);
  if (cached == cache.end()) {
    pugi::xml_document document;
    // A file that fails to load is not cached, so the next call tries it again.
    if (!layout::loadDocument(file, "styles", document)) return false;
    auto sheet = std::make_unique<LayoutStyleSheet>();
    sheet->addStyles(document.document_element());
    cached = cache.emplace(file, std::move(sheet)).first;
  }
  // A style of the same name is replaced whole, not merged: of two files added in turn, the later
  // one's version stands.
  for (const auto& [name, style] : cached->second->styles_) styles_[name] = style;
  return true;
}

void LayoutStyleSheet::addStyles(const pugi::xml_node& element) {
  for (const pugi::xml_node& child : element.children("style")) {
    Style style;
    for (const pugi::xml_attribute& attribute : child.attributes()) {
      const std::string name = attribute.name();
      if (name == "name") continue;
      if (name == "style") {
        style.basedOn = attribute.value();
        continue;
      }
      style.properties.emplace_back(name, attribute.value());
    }
    styles_[child.attribute("name").value()] = std::move(style);
  }
}

bool LayoutStyleSheet::resolve(const std::string& name, Properties& properties) const {
  return resolve(name, properties, 0);
}

bool LayoutStyleSheet::resolve(const std::string& name, Properties& properties, int depth) const {
  const auto style = styles_.find(name);
  if (style == styles_.end() || depth > kMaxStyleDepth) return false;
  // The base goes first so that its values precede the style's own. Nothing is appended until the
  // whole chain is found, so a failure leaves the caller's list as it was. Depth starts at 0, so a
  // chain of 17 styles resolves and one of 18 does not.
  if (!style->second.basedOn.empty() && !resolve(style->second.basedOn, properties, depth + 1)) return false;
  properties.insert(properties.end(), style->second.properties.begin(), style->second.properties.end());
  return true;
}

}  // namespace engine
