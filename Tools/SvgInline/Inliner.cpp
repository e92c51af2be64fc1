/*
 * Rewrites a parsed picture in place, in steps that build on each other. The size and id checks
 * run while the tree is still untouched. Template expansion follows, and the search for emoji and
 * the collection of references come after it, since expansion brings in both text and references.
 * The shared CSS goes in before the definitions, because its rules may point at some of them. An
 * Error can leave the tree half rewritten, so a picture that failed must not be saved.
 */
#include "Tools/SvgInline/Inliner.h"

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <set>
#include <string>

#include <fmt/format.h>

#include "Tools/SvgInline/Error.h"
#include "Tools/SvgInline/SvgDocument.h"
#include "Tools/SvgInline/TemplateExpander.h"

namespace svginline {
namespace {

struct CodeRange {
  char32_t first;
  char32_t last;
};

// Emoji and the symbol blocks that only an emoji font draws; the rasteriser fills those with black.
constexpr CodeRange kEmoji[] = {
    {0x1F000, 0x1FAFF},  // pictographs, emoticons, transport, supplemental symbols
    {0x2700, 0x27BF},    // dingbats
    {0x2B00, 0x2BFF},    // stars, arrows and squares in emoji style
    {0xFE0F, 0xFE0F},    // the emoji presentation selector
    {0x200D, 0x200D},    // the joiner of emoji sequences
};

// The first code point of text that falls in kEmoji, or 0. Text is UTF-8 as the parser keeps it.
char32_t firstEmoji(std::string_view text) {
  // Decodes one code point per turn: the lead byte gives the length and the top bits, and each
  // further byte adds six more. E2 9C 80 starts as 2, becomes 0x9C, then 0x2700, the first
  // dingbat. The bound on k keeps a cut-off sequence from reading past the end.
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + k < text.size(); ++k) code = code << 6 | (text[i + k] & 0x3F);
    for (const CodeRange& range : kEmoji) {
      if (code >= range.first && code <= range.last) return code;
    }
    i += length;
  }
  return 0;
}

// Accepts a positive number, bare or with px: "64px" is cut to "64" and passes, while "100%" stops
// strtod at the percent sign and is refused. A missing attribute reads as an empty string and is
// refused too.
void checkSize(pugi::xml_node root) {
  for (const char* size : {"width", "height"}) {
    std::string value = root.attribute(size).value();
    if (value.ends_with("px")) value.resize(value.size() - 2);
    char* end = nullptr;
    const double number = std::strtod(value.c_str(), &end);
    if (value.empty() || *end != '\0' || number <= 0) {
      throw Error(
          fmt::format("the root needs a {} in pixels, not \"{}\"", size, root.attribute(size).value()));
    }
  }
}

std::set<std::string, std::less<>> idsIn(pugi::xml_node root) {
  std::set<std::string, std::less<>> ids;
  forEachElement(root, [&](pugi::xml_node element) {
    if (element.attribute("id")) ids.insert(element.attribute("id").value());
  });
  return ids;
}

}  // namespace

void Inliner::inlineInto(pugi::xml_document& picture) const {
  pugi::xml_node root = picture.document_element();
  checkSize(root);
  // Expansion looks ids up in the library, while copyDefinitions lets the picture's own ids win,
  // so an id present in both would mean different things in the two steps.
  for (const std::string& id : idsIn(root)) {
    if (styles_.find(id)) throw Error(fmt::format("#{} is already a shared definition; rename it", id));
  }

  TemplateExpander(styles_).expand(root);

  forEachElement(root, [](pugi::xml_node element) {
    for (pugi::xml_node child : element.children()) {
      if (child.type() != pugi::node_pcdata) continue;
      if (const char32_t emoji = firstEmoji(child.value())) {
        throw Error(fmt::format("U+{:04X} is an emoji, which the rasteriser draws as a black shape; draw it",
                                static_cast<uint32_t>(emoji)));
      }
    }
  });

  addCss(root);
  copyDefinitions(root);
  // Checked after the copying, as a shared definition can bring in an xlink:href that the picture
  // itself lacks.
  bool usesXlink = false;
  forEachElement(root, [&](pugi::xml_node element) { usesXlink |= bool(element.attribute("xlink:href")); });
  if (usesXlink && !root.attribute("xmlns:xlink")) {
    root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
  }
}

void Inliner::addCss(pugi::xml_node root) const {
  if (styles_.css().empty()) return;
  // First, so that the picture's own rules, which come later, win over the shared ones.
  pugi::xml_node style = root.prepend_child("style");
  style.append_child(pugi::node_pcdata).set_value(styles_.css().c_str());
}

void Inliner::copyDefinitions(pugi::xml_node root) const {
  const std::set<std::string, std::less<>> own = idsIn(root);
  std::set<std::string, std::less<>> copied;
  std::deque<std::string> wanted;
  forEachElement(root, [&](pugi::xml_node element) {
    for (std::string& id : referencesOf(element)) wanted.push_back(std::move(id));
  });

  pugi::xml_node defs;
  while (!wanted.empty()) {
    const std::string id = std::move(wanted.front());
    wanted.pop_front();
    // An id met again stops here, so definitions that refer to each other in a loop end the search
    // and none is copied twice.
    if (own.contains(id) || copied.contains(id)) continue;
    const pugi::xml_node definition = styles_.find(id);
    if (!definition) throw Error(fmt::format("#{} is defined neither here nor in the styles", id));
    // The defs element is made when the first definition needs it, and goes behind a leading style
    // element so that the CSS stays in front.
    if (!defs) {
      const pugi::xml_node css = root.first_child();
      defs = std::string_view(css.name()) == "style" ? root.insert_child_after("defs", css)
                                                     : root.prepend_child("defs");
    }
    const pugi::xml_node copy = defs.append_copy(definition);
    copied.insert(id);
    forEachElement(copy, [&](pugi::xml_node element) {
      for (std::string& inner : referencesOf(element)) wanted.push_back(std::move(inner));
    });
  }
}

}  // namespace svginline
