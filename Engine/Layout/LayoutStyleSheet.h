#pragma once
// Named sets of properties that layouts share: a panel's picture and insets, a button's pictures and font,
// a label's font, size and colour. A style may be based on another ("style" inside a style). Style files
// are read once and kept for the process; a layout's own styles are added on top of them.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace pugi {
class xml_node;
}

namespace engine {

class LayoutStyleSheet {
 public:
  using Properties = std::vector<std::pair<std::string, std::string>>;

  // Adds the styles of a style file; false (after one log line naming it) when it cannot be read.
  bool addFile(const std::string& file);
  // Adds the <style> children of an element.
  void addStyles(const pugi::xml_node& element);
  // The style's properties with those of the styles it is based on first; false when there is no such
  // style or the styles are based on each other in a circle.
  bool resolve(const std::string& name, Properties& properties) const;

 private:
  struct Style {
    std::string basedOn;
    Properties properties;
  };
  bool resolve(const std::string& name, Properties& properties, int depth) const;
  std::map<std::string, Style> styles_;
};

}  // namespace engine
