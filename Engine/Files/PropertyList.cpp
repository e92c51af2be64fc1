/*
 * Turns property-list files into counted objects with pugixml and back into XML with tinyxml2. On
 * reading, `readFile` loads the text, `parse` checks the root and `Reader` descends through
 * dictionaries and lists; one bad element rejects the whole file. On writing, `Writer` builds the
 * elements and `write` hands the printed text to `FileUtils` for an atomic replacement; there an
 * unwritable entry is logged and dropped, and only an unwritable root fails the conversion.
 * Scalars are all read as `String`, so a written `Integer` comes back as text.
 */
#include "Engine/Files/PropertyList.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>
#include <tinyxml2.h>

#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Files/FileUtils.h"

namespace engine {

namespace {

// `NewUnknown` prints the surrounding "<!" and ">" itself, so they are absent here.
constexpr const char* kDocumentType =
    R"(DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd")";
constexpr const char* kRootName = "plist";
constexpr const char* kVersion = "1.0";
constexpr std::string_view kUnwritable = "This type cannot appear in property list";

// ---- Reading

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string trim(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::string withoutSpaces(std::string_view text) {
  std::string kept(text);
  std::erase_if(kept, isSpace);
  return kept;
}

// How each scalar element becomes text.
using ScalarText = std::function<std::string(std::string_view content)>;
// Only "string" keeps its blanks. " 12 " in an integer becomes "12", and "QU JD" in data becomes
// "QUJD", still encoded. The content of true and false is ignored, since the element's name is the
// value.
const std::pair<std::string_view, ScalarText> kScalars[] = {
    {"string", [](std::string_view content) { return std::string(content); }},
    {"date", [](std::string_view content) { return trim(content); }},
    {"integer", [](std::string_view content) { return trim(content); }},
    {"real", [](std::string_view content) { return trim(content); }},
    {"data", [](std::string_view content) { return withoutSpaces(content); }},
    {"true", [](std::string_view) { return std::string("true"); }},
    {"false", [](std::string_view) { return std::string("false"); }},
};

// Passes over comments and stray text between elements. At the end of the siblings it returns a
// null node, which stops the loops that use it.
pugi::xml_node nextElement(pugi::xml_node node) {
  while (node && node.type() != pugi::node_element) node = node.next_sibling();
  return node;
}

pugi::xml_node firstElement(pugi::xml_node parent) { return nextElement(parent.first_child()); }

// Builds the tree depth first. A failed value makes each enclosing call return null at once, so
// `fault_` keeps the fault that stopped the reading, and the `Ref`s let go of the partly filled
// containers on the way out.
class Reader {
 public:
  // Null and `fault` set when the element is not a property-list value.
  Ref<Object> read(pugi::xml_node node) {
    const std::string_view name = node.name();
    if (name == "dict") return readDictionary(node);
    if (name == "array") return readArray(node);
    for (const auto& [scalar, text] : kScalars) {
      if (name == scalar) return Ref<Object>::adopt(new String(text(node.text().get())));
    }
    return fail(fmt::format("unknown element <{}> at offset {}", name, node.offset_debug()));
  }

  const std::string& fault() const { return fault_; }

 private:
  Ref<Object> readDictionary(pugi::xml_node node) {
    auto dictionary = Ref<Dictionary>::adopt(new Dictionary());
    // Keys and values are siblings in turn, so each pass uses up two elements. An empty dict skips
    // the loop and gives an empty dictionary, which is valid.
    for (pugi::xml_node key = firstElement(node); key; key = nextElement(key.next_sibling())) {
      if (std::string_view(key.name()) != "key") {
        return fail(fmt::format("<{}> where a key belongs at offset {}", key.name(), key.offset_debug()));
      }
      const pugi::xml_node valueNode = nextElement(key.next_sibling());
      if (!valueNode) return fail(fmt::format("key \"{}\" without a value", key.text().get()));
      const Ref<Object> value = read(valueNode);
      if (!value) return nullptr;
      dictionary->setObject(value, key.text().get());
      // Steps onto the value so that the loop's advance finds the next key. With key a, integer 1,
      // key b, the first pass ends on the integer and the second starts at b.
      key = valueNode;
    }
    return dictionary;
  }

  Ref<Object> readArray(pugi::xml_node node) {
    auto array = Ref<Array>::adopt(new Array());
    for (pugi::xml_node item = firstElement(node); item; item = nextElement(item.next_sibling())) {
      const Ref<Object> value = read(item);
      // A bad item rejects the whole list; leaving it out would shift the indexes of those after
      // it.
      if (!value) return nullptr;
      array->addObject(value);
    }
    return array;
  }

  Ref<Object> fail(std::string fault) {
    fault_ = std::move(fault);
    return nullptr;
  }

  std::string fault_;
};

// Checks the root of a file that FileUtils has read; `fault` says why when it is not a property list.
Ref<Object> parse(const std::string& contents, std::string& fault) {
  pugi::xml_document document;
  // Keeps a string of spaces, which the default would drop as layout.
  const pugi::xml_parse_result parsed = document.load_buffer(
      contents.data(), contents.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!parsed) {
    fault = fmt::format("{} at offset {}", parsed.description(), parsed.offset);
    return nullptr;
  }
  // The declaration and document type are passed over. A document without an element gives a null
  // node, whose empty name fails the check below.
  const pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != kRootName) {
    fault = fmt::format("root element <{}>", root.name());
    return nullptr;
  }
  // Only the first element under the root is the value; further ones are ignored.
  const pugi::xml_node value = firstElement(root);
  if (!value) {
    fault = "no value";
    return nullptr;
  }
  Reader reader;
  Ref<Object> result = reader.read(value);
  // Stays empty after a success, as only `fail` sets it.
  fault = reader.fault();
  return result;
}

// A missing, damaged or wrong-kind file yields a new container from `create`, so callers cannot
// tell it from a file holding an empty one.
template <typename Container>
Container* containerFromFile(std::string_view path, std::string_view kind) {
  Object* root = PropertyList::readFile(path);
  if (auto* container = dynamic_cast<Container*>(root)) return container;
  // `readFile` has already logged the reason for a null root, so only the wrong kind is logged
  // here.
  if (root)
    logMissing(fmt::format("property list is not {}", kind), FileUtils::shared().fullPathForFilename(path));
  return Container::create();
}

// ---- Writing

bool isXmlCharacter(char c) {
  // The cast keeps UTF-8 text: where char is signed, the byte 0xC3 would be -61, fall below 0x20
  // and be taken for a control character.
  const auto code = static_cast<unsigned char>(c);
  return code >= 0x20 || c == '\t' || c == '\n' || c == '\r';
}

// The document owns the elements made here, including those never linked into the tree. The
// document and the text behind `path_` must both outlive the writer.
class Writer {
 public:
  Writer(tinyxml2::XMLDocument& document, std::string_view path) : document_(document), path_(path) {}

  // The value's element, or null when the value cannot be written.
  tinyxml2::XMLElement* element(const Object* value) {
    // Each writer returns null for a type that is not its own. A null value fails every cast, here
    // and below, and so ends as null just like an unsupported type.
    for (const auto& write : scalars_) {
      if (tinyxml2::XMLElement* written = write(value)) return written;
    }
    if (const auto* dictionary = dynamic_cast<const Dictionary*>(value))
      return dictionaryElement(*dictionary);
    if (const auto* array = dynamic_cast<const Array*>(value)) return arrayElement(*array);
    return nullptr;
  }

 private:
  using ScalarWriter = std::function<tinyxml2::XMLElement*(const Object*)>;

  // `Box` here stands for a whole boxed type such as `Integer`, not the engine's template. The
  // default format is the shortest text that reads back to the same number, so a float 0.1 is
  // written as "0.1".
  template <typename Box>
  ScalarWriter number(const char* name) {
    return [this, name](const Object* value) -> tinyxml2::XMLElement* {
      const auto* box = dynamic_cast<const Box*>(value);
      return box ? textElement(name, fmt::format("{}", box->getValue())) : nullptr;
    };
  }

  tinyxml2::XMLElement* textElement(const char* name, std::string_view text) {
    tinyxml2::XMLElement* element = document_.NewElement(name);
    // `SetText` stops at the first null character; `xmlText` has removed any, so the rest of the
    // text is not cut off.
    element->SetText(xmlText(text).c_str());
    return element;
  }

  tinyxml2::XMLElement* dictionaryElement(const Dictionary& dictionary) {
    // Keys in the file are text. This also protects the `std::get<std::string>` below, which would
    // throw on an integer key.
    if (dictionary.isIntegerKeyed()) return nullptr;
    tinyxml2::XMLElement* element = document_.NewElement("dict");
    for (const Dictionary::Entry& entry : dictionary.entries()) {
      const std::string& key = std::get<std::string>(entry.key);
      // The value is made before its key is added, because a key left without a value would make
      // `Reader` reject the file.
      tinyxml2::XMLElement* value = this->element(entry.value);
      if (!value) {
        dropped(fmt::format("key \"{}\"", key));
        continue;
      }
      element->InsertEndChild(textElement("key", key));
      element->InsertEndChild(value);
    }
    return element;
  }

  tinyxml2::XMLElement* arrayElement(const Array& array) {
    tinyxml2::XMLElement* element = document_.NewElement("array");
    for (size_t i = 0; i < array.count(); ++i) {
      if (tinyxml2::XMLElement* value = this->element(array.data()[i])) {
        element->InsertEndChild(value);
      } else {
        // Later items move up: if item 1 of three cannot be written, item 2 is read back as item
        // 1. The log gives the index in the original list.
        dropped(fmt::format("item {}", i));
      }
    }
    return element;
  }

  // XML cannot hold most control characters; a file holding one could not be read back at all.
  std::string xmlText(std::string_view text) {
    std::string kept(text);
    if (std::erase_if(kept, [](char c) { return !isXmlCharacter(c); }) > 0) {
      logf("control characters left out of {}", path_);
    }
    return kept;
  }

  void dropped(std::string_view where) {
    logLine(LogLevel::kAssertion, fmt::format("{}: {} left out of {}", kUnwritable, where, path_));
  }

  tinyxml2::XMLDocument& document_;
  std::string_view path_;
  // These functions hold `this`, so a copied or moved writer would still call into the first one;
  // use it where it was made. `Int64` shares its element name with `Integer`, and `Double` with
  // `Float`, so the file does not record the width.
  const std::vector<ScalarWriter> scalars_ = {
      [this](const Object* value) -> tinyxml2::XMLElement* {
        const auto* string = dynamic_cast<const String*>(value);
        return string ? textElement("string", string->getValue()) : nullptr;
      },
      [this](const Object* value) -> tinyxml2::XMLElement* {
        const auto* flag = dynamic_cast<const Bool*>(value);
        return flag ? document_.NewElement(flag->getValue() ? "true" : "false") : nullptr;
      },
      number<Integer>("integer"),
      number<Int64>("integer"),
      number<Float>("real"),
      number<Double>("real"),
  };
};

}  // namespace

Object* PropertyList::readFile(std::string_view path) {
  FileUtils& files = FileUtils::shared();
  // Resolved here so that the log shows the full path; `getStringFromFile` leaves an absolute path
  // unchanged.
  const std::string full = files.fullPathForFilename(path);
  const std::string contents = files.getStringFromFile(full);
  if (contents.empty()) {
    logMissing("cannot read property list", full);
    return nullptr;
  }
  std::string fault;
  Ref<Object> root = parse(contents, fault);
  if (!root) {
    logMissing(fmt::format("damaged property list ({})", fault), full);
    return nullptr;
  }
  // `root` drops its own reference on return. The extra one belongs to the autorelease pool, so a
  // caller that keeps the object longer must retain it.
  root->retain();
  return root->autorelease();
}

Dictionary* PropertyList::dictionaryFromFile(std::string_view path) {
  return containerFromFile<Dictionary>(path, "a dictionary");
}

Array* PropertyList::arrayFromFile(std::string_view path) { return containerFromFile<Array>(path, "a list"); }

bool PropertyList::writeToFile(const Dictionary* root, const std::string& path) { return write(root, path); }

bool PropertyList::writeToFile(const Array* root, const std::string& path) { return write(root, path); }

bool PropertyList::write(const Object* root, const std::string& path) {
  tinyxml2::XMLDocument document;
  document.InsertEndChild(document.NewDeclaration());
  document.InsertEndChild(document.NewUnknown(kDocumentType));
  tinyxml2::XMLElement* plist = document.NewElement(kRootName);
  plist->SetAttribute("version", kVersion);
  document.InsertEndChild(plist);

  Writer writer(document, path);
  tinyxml2::XMLElement* value = root ? writer.element(root) : nullptr;
  // Nothing has been written to disk yet, so a file already at the path stays as it was.
  if (!value) {
    logLine(LogLevel::kAssertion, fmt::format("{}: the root of {}", kUnwritable, path));
    return false;
  }
  plist->InsertEndChild(value);

  tinyxml2::XMLPrinter printer;
  document.Print(&printer);
  // `CStrSize` counts the closing null character: for "abc" it is 4, and 3 bytes are written. The
  // view points into the printer's buffer, so the printer must live until the write returns.
  const std::string_view text(printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1));
  return FileUtils::shared().writeFileAtomically(path, text);
}

}  // namespace engine
