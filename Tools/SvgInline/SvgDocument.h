#pragma once

// Reading, walking and writing the SVG files of the pipeline, and finding what an element refers to.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace svginline {

// Parses an SVG file whose root is <svg>. Throws Error with the place of a syntax fault.
void loadSvg(pugi::xml_document& document, const std::filesystem::path& file);

// Writes the document as it stands, adding no whitespace: inside text, whitespace is drawn.
void saveSvg(const pugi::xml_document& document, const std::filesystem::path& file);

// Calls visit for the element and every element below it, parents first.
void forEachElement(pugi::xml_node element, const std::function<void(pugi::xml_node)>& visit);

// The ids that a piece of attribute or CSS text refers to: "#id" as a whole link, or url(#id) anywhere.
std::vector<std::string> referencesIn(std::string_view text, bool isLink);

// The ids that this element itself (not its children) refers to, through links, attributes or CSS text.
std::vector<std::string> referencesOf(pugi::xml_node element);

// The target id of a <use> or other link ("#id" in href or xlink:href), or empty.
std::string linkTarget(pugi::xml_node element);

}  // namespace svginline
