#pragma once
// A layout file compiled once for every read of it: per node its classes, its style's and its own properties
// already read as values (`PropertyValue`), its bindings, custom properties and children, and the file's
// timelines. Effects read the same few layouts many times a battle; the reader builds their nodes from this
// instead of walking the XML and parsing every attribute again.
//
// Nothing in it changes once it is compiled, so every read shares it (held as const by the read that uses
// it). It keeps its parsed document: messages name the XML's lines, and timeline keys are read from its
// elements. It is kept while the file is unchanged, as the document is, and per root path, since the style
// files a layout names lie behind it. Mistakes are not reported here: the reader reports them at every read,
// as it builds.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "Engine/Layout/LayoutProperties.h"
#include "Engine/Layout/LayoutValue.h"

namespace engine::layout {

struct CustomTemplate {
  enum class Problem {
    kNone,
    kIncomplete,  // no name, or none of the typed attributes
    kInvalid,     // the value does not read as its type
  };
  pugi::xml_node element;
  std::string name;
  const char* typeName = "";  // the attribute that gave the value: "text", "int", "float", "bool"
  LayoutValue::Type type = LayoutValue::Type::kText;
  std::string text;  // as written; a text is translated by each read
  Problem problem = Problem::kNone;
};

struct NodeTemplate {
  pugi::xml_node element;  // for messages and for the node's timeline keys
  bool include = false;
  std::string file;  // of an Include
  std::string customClass;
  std::string elementName;
  std::string style;  // as named, for its message when it is not found
  bool styleMissing = false;
  std::vector<PropertyValue> properties;
  std::string selector;
  bool selectorGiven = false;  // an attribute, even an empty one (an Include takes none)
  std::string member;
  std::string bind;
  std::vector<CustomTemplate> customs;
  bool animated = false;  // it has timeline keys of its own
  // The "z" of the node among its siblings, as written and as read.
  std::optional<std::string> zText;
  std::optional<int> z;
  // The node children in file order; an Include's are its mistakes, never built.
  std::vector<NodeTemplate> children;
};

struct TimelineTemplate {
  pugi::xml_node element;
  std::string name;
  std::optional<float> length;
  bool autoplay = false;
  std::string next;
};

struct LayoutTemplate {
  std::shared_ptr<const pugi::xml_document> document;
  // Style files that could not be read: every read names them again.
  std::vector<std::string> missingStyleFiles;
  std::vector<TimelineTemplate> timelines;
  std::vector<pugi::xml_node> extraRoots;  // a layout has one root; these are ignored
  std::optional<NodeTemplate> root;
};

// The compiled layout of a file whose names lie behind `rootPath`; compiled now where it is not yet, its file
// has changed since, or one of its style files has appeared since. Null (with the document's log line) where
// the file is missing or not a layout.
std::shared_ptr<const LayoutTemplate> loadTemplate(const std::string& file, const std::string& rootPath);

}  // namespace engine::layout
