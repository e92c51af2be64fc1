#include "Classes/Utils/PlistUtil.h"

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Files/PropertyList.h"

namespace kz {

namespace {

// The writable part of a value: texts, text-keyed dictionaries and lists, with every other value logged and
// left out (a dictionary entry with its key). The engine's writer then writes what is left.
engine::Object* writable(engine::Object* value) {
  if (!value) return nullptr;
  if (dynamic_cast<engine::String*>(value)) return value;
  auto* dictionary = dynamic_cast<engine::Dictionary*>(value);
  if (dictionary && !dictionary->isIntegerKeyed()) {
    auto* kept = engine::Dictionary::create();
    for (const engine::Dictionary::Entry& entry : dictionary->entries()) {
      if (engine::Object* item = writable(entry.value))
        kept->setObject(item, std::get<std::string>(entry.key));
    }
    return kept;
  }
  if (auto* array = dynamic_cast<engine::Array*>(value)) {
    auto* kept = engine::Array::create();
    for (engine::Object* item : *array) kept->addObject(writable(item));
    return kept;
  }
  engine::log("This type cannot appear in property list");
  return nullptr;
}

}  // namespace

PlistUtil* PlistUtil::getInstance() {
  static PlistUtil* writer = new PlistUtil();
  return writer;
}

bool PlistUtil::writeToFile(const engine::Dictionary* dictionary, const std::string& path) {
  auto* kept = static_cast<engine::Dictionary*>(writable(const_cast<engine::Dictionary*>(dictionary)));
  return kept && engine::PropertyList::writeToFile(kept, path);
}

bool PlistUtil::writeToFile(const engine::Array* array, const std::string& path) {
  auto* kept = static_cast<engine::Array*>(writable(const_cast<engine::Array*>(array)));
  return kept && engine::PropertyList::writeToFile(kept, path);
}

}  // namespace kz
