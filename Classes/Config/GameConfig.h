#pragma once
// The tuning values of the board, the effects and the battle: 84 fields, each named after its key in
// "Document/Datas/config.plist" (spellings included) and holding the built-in value until the configuration
// is read. Durations are seconds, positions and heights points of the 640 x 960 design, sizes and scales
// factors. A plain record; KZConfig holds the process's one instance.

#include "Engine/Core/Geometry.h"

namespace kz {

struct GameConfig {
  int GameStartRowCount = 3;
  int GameStartSoilRowCount = 1;
  float StartPositionToGameWorldParabolaDuration = 0.25f;
  float StartPositionToGameWorldDownDuration = 0.05f;
  float TileDownDuration = 0.05f;
  float TileDisappearLargeDuration = 0.1f;
  float TileDisappearLargeSize = 1.0f;
  float TileDisappearSmallDuration = 0.2f;
  float TileDisappearSmallSize = 0.2f;
  float TileDisappearToDuration = 0.03f;
  float ActiveShakeRate = 0.04f;
  float ActiveShakeDuration = 0.8f;
  float FireDownTileDarkDuration = 0.6f;
  float SlightDisplayerTime = 0.2f;
  float SlightFlyTime = 0.1f;
  float SlightDecrease = 10.0f;
  float ThrowHigh = 150.0f;
  float GameWorldProgressTimer = 0.2f;
  float GameWorldProgressDecrease = 5.0f;
  float GameWorldProgressTimeDecrease = 1.0f;
  float GameWorldProgressTimeDecreaseLimit = 3.0f;
  float GameCurseDurationTime = 10.0f;
  // SoilInnerOffsetX and SoilInnerOffsetY make the point SoilInnerOffset.
  float SoilInnerOffsetX = 2.0f;
  float SoilInnerOffsetY = 3.0f;
  float PyroblastFlyTime = 0.05f;
  float PyroblastExplodeTime = 0.3f;
  int PyroblastSize = 4;
  float PyroblastStartScale = 0.5f;
  float PyroblastEndScale = 2.0f;
  float FrostboltFlyTime = 0.05f;
  float FrostboltExplodeTime = 0.4f;
  float FrostboltStartScale = 0.5f;
  float FrostboltEndScale = 2.0f;
  float StrawberryEndPositionX = 300.0f;
  float StrawberryEndPositionY = 640.0f;
  float StrawberryDownTime = 5.0f;
  float StrawberryPictureScale = 1.5f;
  float MatchPlayerRotateSpeed = 0.2f;
  float MatchPlayerRotateDecrease = 60.0f;
  // The cross effect takes the built-in CrossSizeX and CrossSizeY (kBuiltInGameConfig) before the file is
  // read, so the file's values change nothing.
  float CrossSizeX = 1.1f;
  float CrossSizeY = 1.1f;
  // Read as reals and truncated toward zero.
  int WarnTileNumOne = 8;
  int WarnTileNumTwo = 4;
  float WarnMusicDurationOne = 1.0f;
  float WarnMusicDurationTwo = 0.5f;
  float FeverContinueTime = 5.0f;
  float FeverDuration = 1.0f;
  // Read as an integer; its reader truncates it back.
  float ArriveFeverAttackCount = 5.0f;
  float ComboAttackDuration = 0.4f;
  float ComboAttackUpdateDuration = 0.2f;
  float ComboAttackFromSmallMapScale = 0.5f;
  float AttackSoilDecreaseBase = 2.0f;
  float AttackSoilDecreaseOne = 10.0f;
  float AttackSoilDecreaseTwo = 1.0f;
  float DownScaleTime = 0.2f;
  float DownScaleSizeX = 1.2f;
  float DownScaleSizeY = 0.6f;
  float JumpTime = 0.1f;
  float Jumpheight = 15.0f;
  float FireExplodeFirstTime = 0.5f;
  float FireExplodeFirstPosX = 200.0f;
  float FireExplodeFirstPosY = 600.0f;
  float FireExplodeSecondTime = 1.0f;
  float FireExplodeSecondPosX = 400.0f;
  float FireExplodeSecondPosY = 450.0f;
  float FireExplodeThirdTime = 1.5f;
  float FireExplodeThirdPosX = 200.0f;
  float FireExplodeThirdPosY = 300.0f;
  float ReadyTimeDelay = 0.4f;
  // The built-in value is far too long for the go sign; the shipped configuration sets its own.
  float GoTimeDelay = 75.0f;
  int SkillRate = 100;
  // Read as an integer; its reader truncates it back.
  float AttackMaxCount = 7.0f;
  float FruitAttackParam1 = 0.75f;
  float FruitAttackParam2 = 1.5f;
  float SkillTimeFly = 0.2f;
  float AttackAppearDelayTime = 0.4f;
  float AttackAppearDuration = 2.0f;
  float AttackAppeareaseRate = 2.0f;
  float RebirthLineNum = 3.0f;
  float BeelzebubMove = 2.0f;
  float ExhaustionMoveDown = 10.0f;
  float FruitNumTypeA = 10.0f;
  float FruitNumTypeB = 5.0f;
  float Ranktime = 1800.0f;

  engine::Point SoilInnerOffset() const { return {SoilInnerOffsetX, SoilInnerOffsetY}; }
  bool operator==(const GameConfig&) const = default;
};

// The record as it stands before any configuration is read.
inline constexpr GameConfig kBuiltInGameConfig{};

}  // namespace kz
