/*
 * Wraps pugixml for loading and saving, and extracts ids from the two forms of reference, links
 * and url(). referencesIn does the parsing of text; referencesOf applies it to a whole element and
 * linkTarget to its link attributes alone. Targets in other files are passed over, not reported.
 */
#include "Tools/SvgInline/SvgDocument.h"

#include <fmt/format.h>

#include "Tools/SvgInline/Error.h"

namespace svginline {
namespace {

constexpr std::string_view kUrlStart = "url(";
constexpr std::string_view kQuotesAndSpace = " \t\"'";

bool isLinkAttribute(std::string_view name) { return name == "href" || name == "xlink:href"; }

}  // namespace

void loadSvg(pugi::xml_document& document, const std::filesystem::path& file) {
  // parse_ws_pcdata keeps text nodes made of whitespace alone, such as the space between two
  // tspans, which pugixml would otherwise drop.
  const pugi::xml_parse_result result =
      document.load_file(file.c_str(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
  if (!result) {
    throw Error(
        fmt::format("{}: {} at byte {}", file.filename().string(), result.description(), result.offset));
  }
  if (std::string_view(document.document_element().name()) != "svg") {
    throw Error(fmt::format("{}: the root element is not <svg>", file.filename().string()));
  }
}

void saveSvg(const pugi::xml_document& document, const std::filesystem::path& file) {
  // A bare file name has no parent path, hence no directory to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (!document.save_file(file.c_str(), "", pugi::format_raw | pugi::format_no_declaration,
                          pugi::encoding_utf8)) {
    throw Error(fmt::format("cannot write {}", file.string()));
  }
}

// The next sibling is read after visit returns, so visit may add children, which are then visited
// too, but must not remove the element it is given.
void forEachElement(pugi::xml_node element, const std::function<void(pugi::xml_node)>& visit) {
  visit(element);
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element) forEachElement(child, visit);
  }
}

std::vector<std::string> referencesIn(std::string_view text, bool isLink) {
  std::vector<std::string> ids;
  if (isLink) {
    if (text.size() > 1 && text.front() == '#') ids.emplace_back(text.substr(1));
    return ids;
  }
  for (size_t start = text.find(kUrlStart); start != std::string_view::npos;
       start = text.find(kUrlStart, start + 1)) {
    const size_t end = text.find(')', start);
    // With no closing bracket after this start there is none after a later one either, so the
    // search can end.
    if (end == std::string_view::npos) break;
    std::string_view inside = text.substr(start + kUrlStart.size(), end - start - kUrlStart.size());
    const size_t first = inside.find_first_not_of(kQuotesAndSpace);
    const size_t last = inside.find_last_not_of(kQuotesAndSpace);
    if (first == std::string_view::npos || inside[first] != '#' || last == first) continue;
    // Takes what follows the # up to the last character that is not a quote or space. For
    // url("#sky") first is 1 and last is 4, so three characters from position 2 give sky.
    ids.emplace_back(inside.substr(first + 1, last - first));
  }
  return ids;
}

// The same id can appear more than once in the result; callers that need it once must filter.
std::vector<std::string> referencesOf(pugi::xml_node element) {
  std::vector<std::string> ids;
  for (pugi::xml_attribute attribute : element.attributes()) {
    for (std::string& id : referencesIn(attribute.value(), isLinkAttribute(attribute.name()))) {
      ids.push_back(std::move(id));
    }
  }
  if (std::string_view(element.name()) == "style") {
    for (std::string& id : referencesIn(element.text().get(), false)) ids.push_back(std::move(id));
  }
  return ids;
}

// href wins over xlink:href; the second is tried when the first is missing or is not a local
// "#id".
std::string linkTarget(pugi::xml_node element) {
  for (const char* name : {"href", "xlink:href"}) {
    const std::vector<std::string> ids = referencesIn(element.attribute(name).value(), true);
    if (!ids.empty()) return ids.front();
  }
  return {};
}

}  // namespace svginline
