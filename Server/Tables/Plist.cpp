#include "Server/Tables/Plist.h"

#include <cstdlib>

#include <pugixml.hpp>

namespace server {

namespace {
const PlistValue kNone;
}

PlistValue PlistValue::load(const std::filesystem::path& path) {
  pugi::xml_document document;
  if (!document.load_file(path.c_str())) return {};
  const pugi::xml_node root = document.child("plist");
  return root ? fromNode(root.first_child()) : PlistValue();
}

PlistValue PlistValue::fromNode(const pugi::xml_node& node) {
  PlistValue value;
  const std::string_view name = node.name();
  if (name == "integer") {
    value.kind_ = Kind::Integer;
    value.scalar_ = node.text().get();
  } else if (name == "real") {
    value.kind_ = Kind::Real;
    value.scalar_ = node.text().get();
  } else if (name == "string") {
    value.kind_ = Kind::String;
    value.scalar_ = node.text().get();
  } else if (name == "true" || name == "false") {
    value.kind_ = Kind::Bool;
    value.scalar_ = name == "true" ? "1" : "0";
  } else if (name == "array") {
    value.kind_ = Kind::Array;
    for (const pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element) value.items_.push_back(fromNode(child));
    }
  } else if (name == "dict") {
    value.kind_ = Kind::Dict;
    std::string key;
    for (const pugi::xml_node child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      if (std::string_view(child.name()) == "key") {
        key = child.text().get();
      } else {
        value.entries_.emplace_back(key, fromNode(child));
      }
    }
  }
  return value;
}

int64_t PlistValue::integer() const {
  if (kind_ == Kind::Real) return static_cast<int64_t>(std::strtod(scalar_.c_str(), nullptr));
  return std::strtoll(scalar_.c_str(), nullptr, 10);
}

double PlistValue::real() const { return std::strtod(scalar_.c_str(), nullptr); }

std::string PlistValue::text() const { return scalar_; }

const PlistValue& PlistValue::operator[](std::string_view key) const {
  for (const auto& [name, value] : entries_) {
    if (name == key) return value;
  }
  return kNone;
}

}  // namespace server
