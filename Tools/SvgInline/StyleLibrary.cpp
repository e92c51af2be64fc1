/*
 * Sorts the top level of each style file: the text of style elements is joined into one CSS
 * string, and the other nodes, including those inside a top-level defs, pass through addDefinition
 * into a map keyed by id, which find searches.
 */
#include "Tools/SvgInline/StyleLibrary.h"

#include <fmt/format.h>

#include "Tools/SvgInline/Error.h"
#include "Tools/SvgInline/SvgDocument.h"

namespace svginline {

void StyleLibrary::load(const std::filesystem::path& file) {
  auto document = std::make_unique<pugi::xml_document>();
  const std::string name = file.filename().string();
  loadSvg(*document, file);

  const pugi::xml_node root = document->document_element();
  for (pugi::xml_node child : root.children()) {
    const std::string_view kind = child.name();
    if (kind == "style") {
      css_ += child.text().get();
      css_ += '\n';
    } else if (kind == "defs") {
      for (pugi::xml_node definition : child.children()) addDefinition(definition, name);
    } else {
      addDefinition(child, name);
    }
  }
  // The nodes in definitions_ point into this document, so it has to live as long as they do.
  documents_.push_back(std::move(document));
}

void StyleLibrary::addDefinition(pugi::xml_node node, const std::string& file) {
  const char* id = node.attribute("id").value();
  // Ids below the top level could be referred to, but copying their definition alone would lose them.
  forEachElement(node, [&](pugi::xml_node inner) {
    if (inner != node && inner.attribute("id")) {
      throw Error(fmt::format("{}: #{} is inside another definition; give each definition the top level",
                              file, inner.attribute("id").value()));
    }
  });
  // Whitespace between elements and elements without an id end here, as no reference could name
  // them.
  if (*id == '\0') return;
  // try_emplace keeps the earlier entry, so existing tells which file defined the id first.
  const auto [existing, added] = definitions_.try_emplace(id, Definition{node, file});
  if (!added) throw Error(fmt::format("#{} is defined in both {} and {}", id, existing->second.file, file));
}

// An empty id is not stored, so looking up a link without a local target gives an empty node.
pugi::xml_node StyleLibrary::find(std::string_view id) const {
  const auto found = definitions_.find(id);
  return found == definitions_.end() ? pugi::xml_node() : found->second.node;
}

}  // namespace svginline
