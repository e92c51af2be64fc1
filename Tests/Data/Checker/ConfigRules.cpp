// The tuning record "config.plist": its 84 keys, each optional, and the values a playable game needs.

#include <map>

#include "Engine/Core/Dictionary.h"
#include "Tests/Data/Checker/Rules.h"
#include "Tests/Data/Checker/Schema.h"
#include "Tests/Data/Checker/Values.h"

namespace datacheck {
namespace {

// One line of the key table, used to tell a known key from a misspelt one and to choose how its
// value is tested. The names view string literals, which last as long as the program.
struct ConfigKey {
  std::string_view name;
  Kind read;  // how the game reads it: a whole number or a number
};

// In the order of the tuning record.
const ConfigKey kConfigKeys[] = {{"GameStartRowCount", Kind::kInteger},
                                 {"GameStartSoilRowCount", Kind::kInteger},
                                 {"StartPositionToGameWorldParabolaDuration", Kind::kReal},
                                 {"StartPositionToGameWorldDownDuration", Kind::kReal},
                                 {"TileDownDuration", Kind::kReal},
                                 {"TileDisappearLargeDuration", Kind::kReal},
                                 {"TileDisappearLargeSize", Kind::kReal},
                                 {"TileDisappearSmallDuration", Kind::kReal},
                                 {"TileDisappearSmallSize", Kind::kReal},
                                 {"TileDisappearToDuration", Kind::kReal},
                                 {"ActiveShakeRate", Kind::kReal},
                                 {"ActiveShakeDuration", Kind::kReal},
                                 {"FireDownTileDarkDuration", Kind::kReal},
                                 {"SlightDisplayerTime", Kind::kReal},
                                 {"SlightFlyTime", Kind::kReal},
                                 {"SlightDecrease", Kind::kReal},
                                 {"ThrowHigh", Kind::kReal},
                                 {"GameWorldProgressTimer", Kind::kReal},
                                 {"GameWorldProgressDecrease", Kind::kReal},
                                 {"GameWorldProgressTimeDecrease", Kind::kReal},
                                 {"GameWorldProgressTimeDecreaseLimit", Kind::kReal},
                                 {"GameCurseDurationTime", Kind::kReal},
                                 {"SoilInnerOffsetX", Kind::kReal},
                                 {"SoilInnerOffsetY", Kind::kReal},
                                 {"PyroblastFlyTime", Kind::kReal},
                                 {"PyroblastExplodeTime", Kind::kReal},
                                 {"PyroblastSize", Kind::kInteger},
                                 {"PyroblastStartScale", Kind::kReal},
                                 {"PyroblastEndScale", Kind::kReal},
                                 {"FrostboltFlyTime", Kind::kReal},
                                 {"FrostboltExplodeTime", Kind::kReal},
                                 {"FrostboltStartScale", Kind::kReal},
                                 {"FrostboltEndScale", Kind::kReal},
                                 {"StrawberryEndPositionX", Kind::kReal},
                                 {"StrawberryEndPositionY", Kind::kReal},
                                 {"StrawberryDownTime", Kind::kReal},
                                 {"StrawberryPictureScale", Kind::kReal},
                                 {"MatchPlayerRotateSpeed", Kind::kReal},
                                 {"MatchPlayerRotateDecrease", Kind::kReal},
                                 {"CrossSizeX", Kind::kReal},
                                 {"CrossSizeY", Kind::kReal},
                                 {"WarnTileNumOne", Kind::kReal},
                                 {"WarnTileNumTwo", Kind::kReal},
                                 {"WarnMusicDurationOne", Kind::kReal},
                                 {"WarnMusicDurationTwo", Kind::kReal},
                                 {"FeverContinueTime", Kind::kReal},
                                 {"FeverDuration", Kind::kReal},
                                 {"ArriveFeverAttackCount", Kind::kInteger},
                                 {"ComboAttackDuration", Kind::kReal},
                                 {"ComboAttackUpdateDuration", Kind::kReal},
                                 {"ComboAttackFromSmallMapScale", Kind::kReal},
                                 {"AttackSoilDecreaseBase", Kind::kReal},
                                 {"AttackSoilDecreaseOne", Kind::kReal},
                                 {"AttackSoilDecreaseTwo", Kind::kReal},
                                 {"DownScaleTime", Kind::kReal},
                                 {"DownScaleSizeX", Kind::kReal},
                                 {"DownScaleSizeY", Kind::kReal},
                                 {"JumpTime", Kind::kReal},
                                 {"Jumpheight", Kind::kReal},
                                 {"FireExplodeFirstTime", Kind::kReal},
                                 {"FireExplodeFirstPosX", Kind::kReal},
                                 {"FireExplodeFirstPosY", Kind::kReal},
                                 {"FireExplodeSecondTime", Kind::kReal},
                                 {"FireExplodeSecondPosX", Kind::kReal},
                                 {"FireExplodeSecondPosY", Kind::kReal},
                                 {"FireExplodeThirdTime", Kind::kReal},
                                 {"FireExplodeThirdPosX", Kind::kReal},
                                 {"FireExplodeThirdPosY", Kind::kReal},
                                 {"ReadyTimeDelay", Kind::kReal},
                                 {"GoTimeDelay", Kind::kReal},
                                 {"SkillRate", Kind::kInteger},
                                 {"AttackMaxCount", Kind::kInteger},
                                 {"FruitAttackParam1", Kind::kReal},
                                 {"FruitAttackParam2", Kind::kReal},
                                 {"SkillTimeFly", Kind::kReal},
                                 {"AttackAppearDelayTime", Kind::kReal},
                                 {"AttackAppearDuration", Kind::kReal},
                                 {"AttackAppeareaseRate", Kind::kReal},
                                 {"RebirthLineNum", Kind::kReal},
                                 {"BeelzebubMove", Kind::kReal},
                                 {"ExhaustionMoveDown", Kind::kReal},
                                 {"FruitNumTypeA", Kind::kReal},
                                 {"FruitNumTypeB", Kind::kReal},
                                 {"Ranktime", Kind::kReal}};

// Returns a pointer into the static table, or null for a name that is not in it. The match is
// exact, including case: "Jumpheight" is found, "JumpHeight" is not.
const ConfigKey* findKey(std::string_view name) {
  for (const ConfigKey& key : kConfigKeys) {
    if (key.name == name) return &key;
  }
  return nullptr;
}

// The built-in value, for keys the file leaves out.
double builtIn(std::string_view name) {
  // Holds just the ten keys whose values this checker works with, not the whole tuning record. It
  // is built once, on the first call.
  static const std::map<std::string_view, double> defaults = {
      {"GameStartRowCount", 3},          {"GameStartSoilRowCount", 1},
      {"GameWorldProgressTimer", 0.2},   {"GameWorldProgressDecrease", 5},
      {"FireDownTileDarkDuration", 0.6}, {"FruitAttackParam1", 0.75},
      {"FruitAttackParam2", 1.5},        {"GoTimeDelay", 75},
      {"ArriveFeverAttackCount", 5},     {"AttackMaxCount", 7}};
  // at() throws std::out_of_range for any other name, so a rule about a further key needs an entry
  // in this map first.
  return defaults.at(name);
}

}  // namespace

// Gives the value that the rules judge: the number in the file, or else the built-in one.
// namedAssets uses it too, so both stages see the same fever count.
double configValue(const DataSet& data, std::string_view name) {
  // The argument of value_or is worked out even when the file has the key. A name without a
  // built-in value therefore throws in either case.
  return realOf(data.config().objectForKey(name)).value_or(builtIn(name));
}

// Works in two passes. The first goes over the keys present in the file and tests their names and
// types; the second tests the values in effect, whether they come from the file or are built in. A
// key left out is no finding by itself, but its built-in value still has to pass.
void checkConfig(Context& context) {
  const engine::Dictionary& config = context.data.config();
  for (const engine::Dictionary::Key& entry : config.keys()) {
    const auto* name = std::get_if<std::string>(&entry);
    // Keys that are not strings cannot match a name in the table and are passed over.
    if (!name) continue;
    const ConfigKey* key = findKey(*name);
    const std::string place = "config " + *name;
    if (!key) {
      context.fail(place, "is no key of the tuning record (a misspelling is ignored by the game)");
      // Without a table entry there is no expected type, and key is null, so the type test below
      // must be skipped.
      continue;
    }
    const engine::Object* value = config.objectForKey(*name);
    // Picks the reader by the kind in the table: a value that integerOf cannot read is reported
    // for a key such as SkillRate, while ThrowHigh only has to be a number.
    if (key->read == Kind::kInteger ? !integerOf(value) : !realOf(value))
      context.fail(place, key->read == Kind::kInteger ? "must be a whole number" : "must be a number");
  }

  // A value that is present but is no number has been reported above; here it is replaced by the
  // built-in one, so the rules below always have a number to compare.
  auto value = [&](std::string_view name) { return configValue(context.data, name); };
  // Reports under the same "config <name>" place as the first pass, so the findings on one key
  // carry the same label. A rule that involves two keys is reported under the one passed as name.
  auto require = [&](bool holds, std::string_view name, std::string problem) {
    if (!holds) context.fail("config " + std::string(name), std::move(problem));
  };
  // The built-in 75 fails this test, so a file that leaves GoTimeDelay out is reported just like
  // one that sets it too high. Values above 0 and up to 2 pass.
  require(value("GoTimeDelay") > 0 && value("GoTimeDelay") <= 2, "GoTimeDelay",
          "should be about 0.4 s; the built-in 75 s keeps the go sign up for the whole battle");
  require(value("GameWorldProgressTimer") > 0, "GameWorldProgressTimer",
          "must be above 0 (a timer interval)");
  // This is also what catches a zero in the last rule: a floating-point division by 0 there gives
  // infinity, which would pass as a long period. The built-in values give 0.2 x 100 / 5 = 4.0,
  // exactly the least that rule accepts.
  require(value("GameWorldProgressDecrease") > 0, "GameWorldProgressDecrease", "must be above 0 (a divisor)");
  require(value("FireDownTileDarkDuration") > 0, "FireDownTileDarkDuration", "must be above 0 (a divisor)");
  require(value("FruitAttackParam1") > 0, "FruitAttackParam1", "must be above 0 (a divisor)");
  // The two may be equal. If the file sets only one of them, it is compared with the other's
  // built-in value: FruitAttackParam1 at 2 alone fails against 1.5.
  require(value("FruitAttackParam1") <= value("FruitAttackParam2"), "FruitAttackParam2",
          "must not be below FruitAttackParam1");
  // Kept as a real, so the range is tested on the value as written, and reused for the soil rows
  // below.
  const double rows = value("GameStartRowCount");
  require(rows >= 1 && rows <= 8, "GameStartRowCount", "must be 1 to 8 (the items cover a tile of row 0)");
  // Compares with the start rows in effect. If the file sets GameStartSoilRowCount to 4 and leaves
  // GameStartRowCount out, it fails against the built-in 3.
  require(value("GameStartSoilRowCount") <= rows, "GameStartSoilRowCount",
          "must not exceed GameStartRowCount");
  // The value is also the number of combo pictures that namedAssets asks for; at 0 it would ask
  // for none.
  require(value("ArriveFeverAttackCount") >= 1, "ArriveFeverAttackCount", "must be at least 1");
  require(value("AttackMaxCount") >= 1, "AttackMaxCount", "must be at least 1");
  // The first board lesson waits for a soil countdown of 3 s; the whole countdown must be well above that.
  require(value("GameWorldProgressTimer") * 100 / value("GameWorldProgressDecrease") >= 4.0,
          "GameWorldProgressDecrease", "the soil period (timer x 100 / decrease) must be at least 4 s");
}

}  // namespace datacheck
