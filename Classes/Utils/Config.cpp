/*
 * Each load refills the one DictionaryData held by the singleton, so getters read the latest file.
 */
#include "Classes/Utils/Config.h"

namespace kz {

Config* Config::sharedConfig() {
  static Config* config = new Config();
  return config;
}

Config::Config() : data_(DictionaryData::create()) {}

void Config::loadFromFile(const std::string& path) { data_->loadFromFile(path); }

}  // namespace kz
