#pragma once

// The shared definitions that pictures refer to by id: the palette's gradients, shapes, and the templates
// (<symbol>s, drawn at any size), read from the style files. Every element with an id in a style file must
// be a top-level definition (a child of the root or of a top-level <defs>), so that copying it copies all
// it needs. The library owns the parsed files; the nodes it hands out live as long as it does.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace svginline {

class StyleLibrary {
 public:
  // Reads one style file. Throws Error when it does not parse, defines an id another style file defines,
  // or has an id below the top level.
  void load(const std::filesystem::path& file);

  // The definition with this id, or an empty node.
  pugi::xml_node find(std::string_view id) const;

  // The rules of every <style> element of the style files, in the order read.
  const std::string& css() const { return css_; }

 private:
  struct Definition {
    pugi::xml_node node;
    std::string file;
  };

  void addDefinition(pugi::xml_node node, const std::string& file);

  std::vector<std::unique_ptr<pugi::xml_document>> documents_;
  std::map<std::string, Definition, std::less<>> definitions_;
  std::string css_;
};

}  // namespace svginline
