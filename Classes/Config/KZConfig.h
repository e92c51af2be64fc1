#pragma once
// The process's tuning values: the record read from the configuration file, the eye picture of every fruit
// kind, and four resource folders. A static holder (no instances), filled once at start-up after the
// configuration file and the data tables are loaded, and only read afterwards.

#include <map>
#include <string>

#include "Classes/Config/GameConfig.h"

namespace kz {

class Config;

struct PathConfig {
  std::string effectFolder = "ccb/effect/";
  std::string comboFolder = "ccb/combo/";
  std::string uiFolder = "Picture/PNG/UI/";
  std::string sfxFolder = "ccb/sfx/";
};

class KZConfig {
 public:
  KZConfig() = delete;

  // The tuning record, then the eyes.
  static void init(const Config* config);
  // Each key present in the configuration replaces its field (converted as GameConfig says); an absent key
  // leaves the field as it is. Nothing is checked for range.
  static void initGameConfig(const Config* config);
  // A fresh random eye for every fruit kind of the "Fruit" table; the configuration is not read.
  static void initFruitsEye(const Config* config);

  static inline GameConfig gameConfig{};
  // Fruit id -> eye picture 1, 2 or 3.
  static inline std::map<unsigned, unsigned> s_fruitsEye;
  static inline const PathConfig pathConfig{};
};

// 1, 2 or 3, from the engine's unseeded generator: the eyes differ from run to run and between the two
// devices of a battle.
unsigned randomFruitEyeId();

}  // namespace kz
