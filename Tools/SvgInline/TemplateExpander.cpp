/*
 * Walks the tree and swaps each use of a library symbol for a group of filled-in copies, then
 * walks that group in turn for templates used inside it. expandChildren drives the walk,
 * variablesFor collects the values, and expandUse builds the group and removes the use. A use of
 * anything else, such as a shared shape or an element of the picture, is left as it stands.
 */
#include "Tools/SvgInline/TemplateExpander.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "Tools/SvgInline/Error.h"
#include "Tools/SvgInline/SvgDocument.h"

namespace svginline {
namespace {

// Deeper than any real nesting of templates: past it, templates refer to each other in a loop.
constexpr int kMaxDepth = 16;
constexpr std::string_view kParameterPrefix = "data-";
constexpr std::array kPlacementAttributes = {"x", "y", "width", "height", "href", "xlink:href"};

bool isPlacement(std::string_view name) {
  for (std::string_view placement : kPlacementAttributes) {
    if (name == placement) return true;
  }
  return name.starts_with(kParameterPrefix);
}

// Lengths in a use are plain numbers or pixels.
std::string plainLength(std::string_view value) {
  if (value.ends_with("px")) value.remove_suffix(2);
  return std::string(value);
}

// Works on a copy of the template's content; run on the library's own nodes, it would fix the
// first use's values for all later ones.
void fillExpressions(pugi::xml_node node, const Variables& variables) {
  for (pugi::xml_attribute attribute : node.attributes()) {
    if (std::string_view(attribute.value()).find('{') != std::string_view::npos) {
      attribute.set_value(substitute(attribute.value(), variables).c_str());
    }
  }
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      child.set_value(substitute(child.value(), variables).c_str());
    } else if (child.type() == pugi::node_element) {
      fillExpressions(child, variables);
    }
  }
}

}  // namespace

void TemplateExpander::expand(pugi::xml_node root) const { expandChildren(root, 0); }

void TemplateExpander::expandChildren(pugi::xml_node parent, int depth) const {
  for (pugi::xml_node child = parent.first_child(); child;) {
    // Taken before the expansion, because expandUse removes child from the tree.
    pugi::xml_node next = child.next_sibling();
    if (child.type() == pugi::node_element) {
      const pugi::xml_node symbol =
          std::string_view(child.name()) == "use" ? styles_.find(linkTarget(child)) : pugi::xml_node();
      if (symbol && std::string_view(symbol.name()) == "symbol") {
        // Depth counts templates within templates, not nested elements: sixteen levels expand, and
        // a seventeenth throws instead of recursing without end.
        if (depth >= kMaxDepth) {
          throw Error(fmt::format("templates nest deeper than {} at #{}: do they use each other?", kMaxDepth,
                                  linkTarget(child)));
        }
        // The group's expressions are already filled, so an inner use gets finished values: with w
        // = 240 outside, its width="{w/2}" is read as 120.
        expandChildren(expandUse(child, symbol), depth + 1);
      } else {
        expandChildren(child, depth);
      }
    }
    child = next;
  }
}

pugi::xml_node TemplateExpander::expandUse(pugi::xml_node use, pugi::xml_node symbol) const {
  const Variables variables = variablesFor(use, symbol);
  pugi::xml_node group = use.parent().insert_child_before("g", use);

  // The use's own transform stays in front of the shift, the order SVG gives to x and y on a use:
  // rotate(5) with x="20" and y="700" becomes "rotate(5) translate(20 700)". A missing position,
  // "0" or "0px" adds no shift.
  std::string transform = use.attribute("transform").value();
  const std::string x = plainLength(use.attribute("x").as_string("0"));
  const std::string y = plainLength(use.attribute("y").as_string("0"));
  if (x != "0" || y != "0")
    transform += fmt::format("{}translate({} {})", transform.empty() ? "" : " ", x, y);
  // Size, position, link and data-* have served their purpose and are dropped; transform is
  // written once below, with the shift included.
  for (pugi::xml_attribute attribute : use.attributes()) {
    const std::string_view name = attribute.name();
    if (!isPlacement(name) && name != "transform")
      group.append_attribute(attribute.name()) = attribute.value();
  }
  if (!transform.empty()) group.append_attribute("transform") = transform.c_str();

  const std::string id = linkTarget(use);
  for (pugi::xml_node child : symbol.children()) {
    pugi::xml_node copy = group.append_copy(child);
    if (copy.type() != pugi::node_element) continue;
    try {
      fillExpressions(copy, variables);
    } catch (const Error& error) {
      throw Error(fmt::format("template #{}: {}", id, error.what()));
    }
  }
  // Removed last, since its attributes are read until here; the caller must not touch the use
  // afterwards.
  use.parent().remove_child(use);
  return group;
}

Variables TemplateExpander::variablesFor(pugi::xml_node use, pugi::xml_node symbol) const {
  Variables variables;
  // The symbol comes first so that the use overwrites its defaults: a symbol with width="200" and
  // data-colour="blue", used with width="240px", gives w = 240 and colour = blue. A size set on
  // neither leaves w or h undefined.
  for (pugi::xml_node source : {symbol, use}) {
    for (const char* size : {"width", "height"}) {
      if (source.attribute(size))
        variables[size[0] == 'w' ? "w" : "h"] = plainLength(source.attribute(size).value());
    }
    for (pugi::xml_attribute attribute : source.attributes()) {
      const std::string_view name = attribute.name();
      if (name.starts_with(kParameterPrefix)) {
        variables[std::string(name.substr(kParameterPrefix.size()))] = attribute.value();
      }
    }
  }
  return variables;
}

}  // namespace svginline
