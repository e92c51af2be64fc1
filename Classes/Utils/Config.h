#pragma once
// The configuration file's dictionary ("Document/Datas/config.plist", the hot-updated copy first), loaded
// once at start-up and read by the tuning record through the safe getters so that a missing key keeps its
// built-in default. A singleton, made on first use and never freed.

#include <string>

#include "Classes/Utils/DictionaryData.h"
#include "Engine/Core/Object.h"

namespace kz {

class Config : public engine::Object {
 public:
  static Config* sharedConfig();

  // Holds the file's dictionary in place of the previous one; an unreadable file gives an empty one.
  void loadFromFile(const std::string& path);
  // The configuration comes from its file only (a newer copy arrives with the data update): an address is not
  // fetched, and the configuration stays as it is.
  void loadFromUrl(const std::string&) {}

  int getIntValue(const std::string& key) const { return data_->getInt(key); }
  float getFloatValue(const std::string& key) const { return data_->getFloat(key); }
  // Owned by the configuration; the empty text when missing.
  const char* getStringValue(const std::string& key) const { return data_->getCString(key); }
  engine::Dictionary* getDictionaryValue(const std::string& key) const { return data_->getDictionary(key); }

  bool safeGetIntValue(const std::string& key, int& out) const { return data_->safeGetInt(key, out); }
  bool safeGetFloatValue(const std::string& key, float& out) const { return data_->safeGetFloat(key, out); }
  bool safeGetStringValue(const std::string& key, std::string& out) const {
    return data_->safeGetStdString(key, out);
  }
  bool safeGetDictionaryValue(const std::string& key, engine::Dictionary*& out) const {
    return data_->safeGetDictionary(key, out);
  }

 private:
  Config();

  engine::Ref<DictionaryData> data_;
};

}  // namespace kz
