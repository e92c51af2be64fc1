#pragma once

// Replaces each <use> of a style template (a <symbol> of the style files) by a group that holds the
// template's content, its {expressions} filled from the use. The template is drawn at the size the use
// gives, so corners and outlines keep their width where a scaled copy would stretch them:
//   <use href="#candy-button" x="20" y="700" width="240" height="96" data-colour="pink"/>
// gives w = 240, h = 96 and colour = pink; the symbol's own width, height and data-* are the defaults. The
// use's other attributes (class, style, transform, opacity...) move to the group, which is translated by
// (x, y). Templates may use templates. They define no ids (the style library holds to that), so copies never
// clash.

#include <pugixml.hpp>

#include "Tools/SvgInline/Expression.h"
#include "Tools/SvgInline/StyleLibrary.h"

namespace svginline {

class TemplateExpander {
 public:
  explicit TemplateExpander(const StyleLibrary& styles) : styles_(styles) {}

  // Expands every template use below root, and those that the expansions bring in. Throws Error.
  void expand(pugi::xml_node root) const;

 private:
  void expandChildren(pugi::xml_node parent, int depth) const;
  pugi::xml_node expandUse(pugi::xml_node use, pugi::xml_node symbol) const;
  Variables variablesFor(pugi::xml_node use, pugi::xml_node symbol) const;

  const StyleLibrary& styles_;
};

}  // namespace svginline
