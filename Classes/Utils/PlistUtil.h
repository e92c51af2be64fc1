#pragma once
// Writes a dictionary or a list as a property-list file (the data factory's caches). Only texts, dictionaries
// with text keys and lists can be written: any other value is logged and left out together with its key. A
// singleton, made on first use and never freed.

#include <string>

#include "Engine/Core/Array.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Object.h"

namespace kz {

class PlistUtil : public engine::Object {
 public:
  static PlistUtil* getInstance();

  // True when the file was written; the folder must exist. The file is replaced in one step.
  bool writeToFile(const engine::Dictionary* dictionary, const std::string& path);
  bool writeToFile(const engine::Array* array, const std::string& path);

 private:
  PlistUtil() = default;
};

}  // namespace kz
