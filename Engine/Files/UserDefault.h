#pragma once
// The stored settings: a small key-value store kept as one property list in the writable directory. One
// instance for the process, read on first use; changes stay in memory until `flush`, which replaces the file
// atomically, so a kill in mid-write keeps everything flushed before.

#include <string>
#include <string_view>

#include "Engine/Core/Object.h"

namespace engine {

class Dictionary;

class UserDefault {
 public:
  static UserDefault& shared();
  // The file name of the store in the writable directory.
  static constexpr std::string_view kFileName = "settings.plist";

  std::string getStringForKey(std::string_view key, std::string_view defaultValue = {});
  bool getBoolForKey(std::string_view key, bool defaultValue = false);
  int getIntegerForKey(std::string_view key, int defaultValue = 0);
  float getFloatForKey(std::string_view key, float defaultValue = 0);
  double getDoubleForKey(std::string_view key, double defaultValue = 0);

  void setStringForKey(std::string_view key, std::string_view value);
  void setBoolForKey(std::string_view key, bool value);
  void setIntegerForKey(std::string_view key, int value);
  void setFloatForKey(std::string_view key, float value);
  void setDoubleForKey(std::string_view key, double value);

  // Writes the whole store; false (and logged) when it could not be written.
  bool flush();
  // The store's full path, fixed when it is first read.
  const std::string& path();

 private:
  UserDefault() = default;
  Dictionary& store();
  const class String* find(std::string_view key);

  Ref<Dictionary> store_;
  std::string path_;
};

}  // namespace engine
