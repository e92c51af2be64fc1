#pragma once

// Makes one picture self-contained for the rasteriser, which resolves references into other files
// unreliably: expands the style templates it uses, copies in the shared definitions it refers to (and those
// they refer to in turn), and adds the shared CSS. It also refuses what would draw wrongly: a size that is
// not given in pixels, and emoji, which the rasteriser draws as black shapes.

#include <string_view>

#include <pugixml.hpp>

#include "Tools/SvgInline/StyleLibrary.h"

namespace svginline {

class Inliner {
 public:
  explicit Inliner(const StyleLibrary& styles) : styles_(styles) {}

  // Rewrites the picture in place. Throws Error with the reason when it cannot be drawn as it stands.
  void inlineInto(pugi::xml_document& picture) const;

 private:
  void copyDefinitions(pugi::xml_node root) const;
  void addCss(pugi::xml_node root) const;

  const StyleLibrary& styles_;
};

}  // namespace svginline
