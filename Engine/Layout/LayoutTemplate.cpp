/*
 * Turns a parsed layout document into a tree of ready-to-apply nodes and caches the result by file
 * name and root path. A load fetches the document, then either reuses the compiled tree or
 * compiles anew: style files first, the layout's own styles next, then timelines, then the root
 * node and, by recursion, its children. Styles are merged into the nodes during that pass, so the
 * style sheet is dropped at its end. Mistakes are recorded in the tree as flags and lists, and
 * compiling goes on past them.
 */
#include "Engine/Layout/LayoutTemplate.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "Engine/Layout/LayoutFile.h"
#include "Engine/Layout/LayoutParse.h"
#include "Engine/Layout/LayoutStyleSheet.h"

namespace engine::layout {
namespace {

constexpr const char* kDocumentElement = "layout";
constexpr const char* kIncludeElement = "Include";

// Attributes the reader handles itself; everything else on a node element is a property of its class.
constexpr std::string_view kReservedAttributes[] = {"class", "style", "member", "selector", "bind", "z"};

// Child elements of a node that are not nodes.
constexpr const char* kAnimateElement = "animate";
constexpr const char* kCustomElement = "custom";

// One typed attribute a custom property may carry, with the check its text must pass to count as
// that type.
struct CustomType {
  const char* attribute;
  LayoutValue::Type type;
  bool (*valid)(std::string_view);
};
constexpr CustomType kCustomTypes[] = {
    {"text", LayoutValue::Type::kText, [](std::string_view) { return true; }},
    {"int", LayoutValue::Type::kInt, [](std::string_view text) { return parseInt(text).has_value(); }},
    {"float", LayoutValue::Type::kFloat, [](std::string_view text) { return parseFloat(text).has_value(); }},
    {"bool", LayoutValue::Type::kBool, [](std::string_view text) { return parseBool(text).has_value(); }},
};

bool isReserved(std::string_view name) {
  return std::find(std::begin(kReservedAttributes), std::end(kReservedAttributes), name) !=
         std::end(kReservedAttributes);
}

// Comments and plain text inside an element are dropped here too, as they are not elements.
bool isNodeElement(const pugi::xml_node& element) {
  return element.type() == pugi::node_element && std::strcmp(element.name(), kAnimateElement) != 0 &&
         std::strcmp(element.name(), kCustomElement) != 0;
}

// A later value of a name replaces the earlier one in its place.
void setValue(std::vector<PropertyValue>& values, std::string_view name, std::string text) {
  for (PropertyValue& value : values) {
    if (value.name == name) {
      // The new value is built in full before it is assigned, so moving the name out of the old
      // one is fine. Keeping the place keeps the order of the list: a, b, c with a new b is still
      // a, b, c.
      value = PropertyValue(std::move(value.name), std::move(text));
      return;
    }
  }
  values.emplace_back(std::string(name), std::move(text));
}

// Reads one custom property. The two problems differ in what is kept: an incomplete one has at
// most its name, while an invalid one also has its type and text, enough for a message to quote.
CustomTemplate compileCustom(const pugi::xml_node& element) {
  CustomTemplate custom;
  custom.element = element;
  custom.name = element.attribute("name").value();
  const CustomType* type = nullptr;
  for (const CustomType& candidate : kCustomTypes) {
    // The search does not stop at a match, so with several typed attributes the last in table
    // order wins: int="3" float="2.5" is taken as the float 2.5, however they are ordered in the
    // XML.
    if (element.attribute(candidate.attribute)) type = &candidate;
  }
  if (custom.name.empty() || !type) {
    custom.problem = CustomTemplate::Problem::kIncomplete;
    return custom;
  }
  custom.typeName = type->attribute;
  custom.type = type->type;
  custom.text = element.attribute(type->attribute).value();
  if (!type->valid(custom.text)) custom.problem = CustomTemplate::Problem::kInvalid;
  return custom;
}

// Compiles an element and the nodes below it. The styles must be complete by now, since the
// style's properties are copied in here and not looked up again.
NodeTemplate compileNode(const pugi::xml_node& element, const LayoutStyleSheet& styles) {
  NodeTemplate node;
  node.element = element;
  node.elementName = element.name();
  node.include = node.elementName == kIncludeElement;
  if (node.include) node.file = element.attribute("file").value();
  node.customClass = element.attribute("class").value();

  node.style = element.attribute("style").value();
  if (!node.style.empty()) {
    LayoutStyleSheet::Properties values;
    if (styles.resolve(node.style, values)) {
      // The resolved list holds bases first and may repeat a name; setting the values in order
      // lets the derived style win. A base with fontSize 20 under a style with fontSize 24 leaves
      // a single fontSize of 24.
      for (auto& [name, value] : values) setValue(node.properties, name, std::move(value));
    } else {
      node.styleMissing = true;
    }
  }
  // The node's own attributes come after the style's, so they override it.
  for (const pugi::xml_attribute& attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    // "file" is set aside for an Include alone; on other elements it is a property like the rest.
    if (isReserved(name) || (node.include && name == "file")) continue;
    setValue(node.properties, name, attribute.value());
  }

  node.selectorGiven = bool(element.attribute("selector"));
  node.selector = element.attribute("selector").value();
  node.member = element.attribute("member").value();
  node.bind = element.attribute("bind").as_string("root");
  for (const pugi::xml_node& custom : element.children(kCustomElement))
    node.customs.push_back(compileCustom(custom));
  node.animated = bool(element.child(kAnimateElement));

  for (const pugi::xml_node& child : element.children()) {
    if (!isNodeElement(child)) continue;
    if (node.include) {
      // What stands inside an Include is kept as a bare element and not compiled, so its
      // properties and own children stay empty.
      node.children.emplace_back().element = child;
      continue;
    }
    // The reference holds until the next child is added, as the vector may then move its elements;
    // it is not used beyond this pass of the loop.
    NodeTemplate& compiled = node.children.emplace_back(compileNode(child, styles));
    // The order among siblings is read by the parent, so the root gets none. Text that does not
    // parse leaves zText set and z empty, which tells a bad value from an absent one.
    if (const pugi::xml_attribute z = child.attribute("z")) {
      compiled.zText = z.value();
      compiled.z = parseInt(z.value());
    }
  }
  return node;
}

// Builds the whole template from a document. The template takes hold of the document first,
// because the XML nodes stored in it are mere handles into the document's memory.
std::shared_ptr<const LayoutTemplate> compile(std::shared_ptr<const pugi::xml_document> document,
                                              const std::string& rootPath) {
  auto compiled = std::make_shared<LayoutTemplate>();
  compiled->document = std::move(document);
  const pugi::xml_node layout = compiled->document->document_element();

  LayoutStyleSheet styles;
  // Files are added in the order listed and the layout's own styles after them, so the later
  // definition of a name wins and the layout's own beats any file. An unreadable file is noted and
  // the rest still apply.
  for (std::string_view styleFile : splitList(layout.attribute("styles").value())) {
    if (styleFile.empty()) continue;
    std::string path = rootPath + std::string(styleFile);
    if (!styles.addFile(path)) compiled->missingStyleFiles.push_back(std::move(path));
  }
  styles.addStyles(layout);

  for (const pugi::xml_node& timeline : layout.children("timeline")) {
    compiled->timelines.push_back({timeline, timeline.attribute("name").value(),
                                   parseFloat(timeline.attribute("length").as_string("0")),
                                   timeline.attribute("autoplay").as_bool(),
                                   timeline.attribute("next").value()});
  }

  for (const pugi::xml_node& child : layout.children()) {
    if (child.type() != pugi::node_element || !std::strcmp(child.name(), "style") ||
        !std::strcmp(child.name(), "timeline")) {
      continue;
    }
    // The first element that is neither a style nor a timeline becomes the root; later ones are
    // noted but not compiled. With no such element the root stays empty and the template is still
    // returned.
    if (compiled->root) {
      compiled->extraRoots.push_back(child);
      continue;
    }
    compiled->root = compileNode(child, styles);
  }
  return compiled;
}

// Whether the style files that could not be read still cannot; each that cannot logs its name again.
bool stillMissing(const std::vector<std::string>& styleFiles) {
  for (const std::string& file : styleFiles) {
    // A throwaway sheet is enough for the test: a file that now loads enters the shared style
    // cache, where the compile that follows finds it. With an empty list the answer is true and
    // nothing is recompiled.
    if (LayoutStyleSheet().addFile(file)) return false;
  }
  return true;
}

struct CachedTemplate {
  std::string rootPath;
  std::shared_ptr<const LayoutTemplate> compiled;
};

// By file as the game names it, then by root path (nearly always one); as many as the game has layouts.
std::unordered_map<std::string, std::vector<CachedTemplate>>& templateCache() {
  static std::unordered_map<std::string, std::vector<CachedTemplate>> cache;
  return cache;
}

}  // namespace

std::shared_ptr<const LayoutTemplate> loadTemplate(const std::string& file, const std::string& rootPath) {
  std::shared_ptr<const pugi::xml_document> document = loadCachedDocument(file, kDocumentElement);
  if (!document) return nullptr;
  // Reached once the document is there, so a file that cannot be loaded leaves no entry behind.
  std::vector<CachedTemplate>& cached = templateCache()[file];
  for (CachedTemplate& entry : cached) {
    if (entry.rootPath != rootPath) continue;
    // Documents are compared by address. The old template keeps its document alive, so a newly
    // loaded one cannot have the same address by chance. Replacing the entry does not disturb a
    // read in progress, which holds the earlier template through its own shared pointer.
    if (entry.compiled->document != document || !stillMissing(entry.compiled->missingStyleFiles))
      entry.compiled = compile(std::move(document), rootPath);
    return entry.compiled;
  }
  return cached.emplace_back(CachedTemplate{rootPath, compile(std::move(document), rootPath)}).compiled;
}

}  // namespace engine::layout
