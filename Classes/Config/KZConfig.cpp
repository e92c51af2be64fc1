/*
 * Copies configuration values into the GameConfig record and draws an eye number for each fruit.
 * The copying is driven by the key table: each entry names the key, the getter to ask and the
 * field to fill, and store makes the conversion between the last two. A key that the getter does
 * not deliver leaves its field as it was. The eyes do not depend on the configuration; their fruit
 * ids come from the data tables, which are loaded at that point if nothing has asked for them
 * before.
 */
#include "Classes/Config/KZConfig.h"

#include <array>
#include <cstdlib>
#include <variant>

#include "Classes/Config/DataFactory.h"
#include "Classes/Utils/Config.h"
#include "Engine/Core/Random.h"

namespace kz {

namespace {

// How a key is read from the file; the field's own type then decides the conversion (a real into an int field
// is truncated toward zero, an integer into a float field is widened).
enum ReadAs { kInt, kFloat };

// The way of reading and the type of the field are independent, so an entry may read a real for an
// int field or an integer for a float one. The variant holds a pointer to a member, not to a
// value, so the table is tied to no particular record.
struct Key {
  const char* name;
  ReadAs readAs;
  std::variant<int GameConfig::*, float GameConfig::*> field;
};

// A field without an entry here keeps its built-in value whatever the file says. The names must
// match the file's keys letter for letter, odd spellings included. The order of the entries has no
// effect, as each fills a field of its own.
const Key kKeys[] = {
    {"GameStartRowCount", kInt, &GameConfig::GameStartRowCount},
    {"GameStartSoilRowCount", kInt, &GameConfig::GameStartSoilRowCount},
    {"StartPositionToGameWorldParabolaDuration", kFloat,
     &GameConfig::StartPositionToGameWorldParabolaDuration},
    {"StartPositionToGameWorldDownDuration", kFloat, &GameConfig::StartPositionToGameWorldDownDuration},
    {"TileDownDuration", kFloat, &GameConfig::TileDownDuration},
    {"TileDisappearLargeDuration", kFloat, &GameConfig::TileDisappearLargeDuration},
    {"TileDisappearLargeSize", kFloat, &GameConfig::TileDisappearLargeSize},
    {"TileDisappearSmallDuration", kFloat, &GameConfig::TileDisappearSmallDuration},
    {"TileDisappearSmallSize", kFloat, &GameConfig::TileDisappearSmallSize},
    {"TileDisappearToDuration", kFloat, &GameConfig::TileDisappearToDuration},
    {"ActiveShakeRate", kFloat, &GameConfig::ActiveShakeRate},
    {"ActiveShakeDuration", kFloat, &GameConfig::ActiveShakeDuration},
    {"FireDownTileDarkDuration", kFloat, &GameConfig::FireDownTileDarkDuration},
    {"SlightDisplayerTime", kFloat, &GameConfig::SlightDisplayerTime},
    {"SlightFlyTime", kFloat, &GameConfig::SlightFlyTime},
    {"SlightDecrease", kFloat, &GameConfig::SlightDecrease},
    {"ThrowHigh", kFloat, &GameConfig::ThrowHigh},
    {"GameWorldProgressTimer", kFloat, &GameConfig::GameWorldProgressTimer},
    {"GameWorldProgressDecrease", kFloat, &GameConfig::GameWorldProgressDecrease},
    {"GameWorldProgressTimeDecrease", kFloat, &GameConfig::GameWorldProgressTimeDecrease},
    {"GameWorldProgressTimeDecreaseLimit", kFloat, &GameConfig::GameWorldProgressTimeDecreaseLimit},
    {"GameCurseDurationTime", kFloat, &GameConfig::GameCurseDurationTime},
    {"SoilInnerOffsetX", kFloat, &GameConfig::SoilInnerOffsetX},
    {"SoilInnerOffsetY", kFloat, &GameConfig::SoilInnerOffsetY},
    {"PyroblastFlyTime", kFloat, &GameConfig::PyroblastFlyTime},
    {"PyroblastExplodeTime", kFloat, &GameConfig::PyroblastExplodeTime},
    {"PyroblastSize", kInt, &GameConfig::PyroblastSize},
    {"PyroblastStartScale", kFloat, &GameConfig::PyroblastStartScale},
    {"PyroblastEndScale", kFloat, &GameConfig::PyroblastEndScale},
    {"FrostboltFlyTime", kFloat, &GameConfig::FrostboltFlyTime},
    {"FrostboltExplodeTime", kFloat, &GameConfig::FrostboltExplodeTime},
    {"FrostboltStartScale", kFloat, &GameConfig::FrostboltStartScale},
    {"FrostboltEndScale", kFloat, &GameConfig::FrostboltEndScale},
    {"StrawberryEndPositionX", kFloat, &GameConfig::StrawberryEndPositionX},
    {"StrawberryEndPositionY", kFloat, &GameConfig::StrawberryEndPositionY},
    {"StrawberryDownTime", kFloat, &GameConfig::StrawberryDownTime},
    {"StrawberryPictureScale", kFloat, &GameConfig::StrawberryPictureScale},
    {"MatchPlayerRotateSpeed", kFloat, &GameConfig::MatchPlayerRotateSpeed},
    {"MatchPlayerRotateDecrease", kFloat, &GameConfig::MatchPlayerRotateDecrease},
    {"CrossSizeX", kFloat, &GameConfig::CrossSizeX},
    {"CrossSizeY", kFloat, &GameConfig::CrossSizeY},
    {"WarnTileNumOne", kFloat, &GameConfig::WarnTileNumOne},
    {"WarnTileNumTwo", kFloat, &GameConfig::WarnTileNumTwo},
    {"WarnMusicDurationOne", kFloat, &GameConfig::WarnMusicDurationOne},
    {"WarnMusicDurationTwo", kFloat, &GameConfig::WarnMusicDurationTwo},
    {"FeverContinueTime", kFloat, &GameConfig::FeverContinueTime},
    {"FeverDuration", kFloat, &GameConfig::FeverDuration},
    {"ArriveFeverAttackCount", kInt, &GameConfig::ArriveFeverAttackCount},
    {"ComboAttackDuration", kFloat, &GameConfig::ComboAttackDuration},
    {"ComboAttackUpdateDuration", kFloat, &GameConfig::ComboAttackUpdateDuration},
    {"ComboAttackFromSmallMapScale", kFloat, &GameConfig::ComboAttackFromSmallMapScale},
    {"AttackSoilDecreaseBase", kFloat, &GameConfig::AttackSoilDecreaseBase},
    {"AttackSoilDecreaseOne", kFloat, &GameConfig::AttackSoilDecreaseOne},
    {"AttackSoilDecreaseTwo", kFloat, &GameConfig::AttackSoilDecreaseTwo},
    {"DownScaleTime", kFloat, &GameConfig::DownScaleTime},
    {"DownScaleSizeX", kFloat, &GameConfig::DownScaleSizeX},
    {"DownScaleSizeY", kFloat, &GameConfig::DownScaleSizeY},
    {"JumpTime", kFloat, &GameConfig::JumpTime},
    {"Jumpheight", kFloat, &GameConfig::Jumpheight},
    {"FireExplodeFirstTime", kFloat, &GameConfig::FireExplodeFirstTime},
    {"FireExplodeFirstPosX", kFloat, &GameConfig::FireExplodeFirstPosX},
    {"FireExplodeFirstPosY", kFloat, &GameConfig::FireExplodeFirstPosY},
    {"FireExplodeSecondTime", kFloat, &GameConfig::FireExplodeSecondTime},
    {"FireExplodeSecondPosX", kFloat, &GameConfig::FireExplodeSecondPosX},
    {"FireExplodeSecondPosY", kFloat, &GameConfig::FireExplodeSecondPosY},
    {"FireExplodeThirdTime", kFloat, &GameConfig::FireExplodeThirdTime},
    {"FireExplodeThirdPosX", kFloat, &GameConfig::FireExplodeThirdPosX},
    {"FireExplodeThirdPosY", kFloat, &GameConfig::FireExplodeThirdPosY},
    {"ReadyTimeDelay", kFloat, &GameConfig::ReadyTimeDelay},
    {"GoTimeDelay", kFloat, &GameConfig::GoTimeDelay},
    {"SkillRate", kInt, &GameConfig::SkillRate},
    {"AttackMaxCount", kInt, &GameConfig::AttackMaxCount},
    {"FruitAttackParam1", kFloat, &GameConfig::FruitAttackParam1},
    {"FruitAttackParam2", kFloat, &GameConfig::FruitAttackParam2},
    {"SkillTimeFly", kFloat, &GameConfig::SkillTimeFly},
    {"AttackAppearDelayTime", kFloat, &GameConfig::AttackAppearDelayTime},
    {"AttackAppearDuration", kFloat, &GameConfig::AttackAppearDuration},
    {"AttackAppeareaseRate", kFloat, &GameConfig::AttackAppeareaseRate},
    {"RebirthLineNum", kFloat, &GameConfig::RebirthLineNum},
    {"BeelzebubMove", kFloat, &GameConfig::BeelzebubMove},
    {"ExhaustionMoveDown", kFloat, &GameConfig::ExhaustionMoveDown},
    {"FruitNumTypeA", kFloat, &GameConfig::FruitNumTypeA},
    {"FruitNumTypeB", kFloat, &GameConfig::FruitNumTypeB},
    {"Ranktime", kFloat, &GameConfig::Ranktime},
};

template <typename Value>
void store(GameConfig& record, const std::variant<int GameConfig::*, float GameConfig::*>& field,
           Value value) {
  std::visit(
      [&](auto member) {
        // The decltype of this expression is a reference, such as int&. Without removing it, the
        // cast of a float to an int field would not compile.
        record.*member = static_cast<std::remove_reference_t<decltype(record.*member)>>(value);
      },
      field);
}

// The numbers to draw from; randomFruitEyeId takes its range from the array's size, so adding one
// here is enough to include it in the draw.
constexpr std::array<unsigned, 3> kEyes = {1, 2, 3};

}  // namespace

// The two steps share no data, so their order is free. The configuration must not be null, because
// the first step reads through it without a test.
void KZConfig::init(const Config* config) {
  initGameConfig(config);
  initFruitsEye(config);
}

// Nothing is reset first. On a second call, a key absent from the new configuration keeps the
// value of the earlier one, not the built-in value.
void KZConfig::initGameConfig(const Config* config) {
  for (const Key& key : kKeys) {
    if (key.readAs == kInt) {
      int value = 0;
      // The getter's answer decides, not the number, so a 0 that was really read is stored, while
      // the starting 0 above never reaches the record.
      if (config->safeGetIntValue(key.name, value)) store(gameConfig, key.field, value);
    } else {
      float value = 0;
      if (config->safeGetFloatValue(key.name, value)) store(gameConfig, key.field, value);
    }
  }
}

// Each call draws anew for all fruits in the table, so a fruit's eye may change when the
// configuration is read again.
void KZConfig::initFruitsEye(const Config*) {
  // The fruit table is of the dictionary kind; asked for a list table, getDictData would give null
  // and the loop below would fail.
  const DictionaryData* fruits = DataFactory::sharedDataFactory()->getDictData(DataTable::kFruit);
  for (const auto& key : fruits->getDictionaryObject()->keys()) {
    // Keys may be text or integers, and both lead to the same id: the text "12" and the integer 12
    // give 12. Text that does not start with a number gives 0. A key that is not text must be an
    // integer, as std::get throws on anything else.
    const auto* text = std::get_if<std::string>(&key);
    const unsigned id = text ? static_cast<unsigned>(std::atoi(text->c_str()))
                             : static_cast<unsigned>(std::get<intptr_t>(key));
    s_fruitsEye[id] = randomFruitEyeId();
  }
}

// The size is unsigned, so the remainder is 0, 1 or 2 and always a valid index. A draw of 7 leaves
// 1, which picks the eye 2.
unsigned randomFruitEyeId() { return kEyes[engine::Random::lrand48() % kEyes.size()]; }

}  // namespace kz
