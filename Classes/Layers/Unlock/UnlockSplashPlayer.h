#pragma once
// Plays the three unlock splashes that screens and models announce on the bus (a skill or item, bus 150; a
// tower floor, 151; a game mode, 152) on the running scene's content layer, where the splash lives until its
// timeline ends (the skill and floor splashes) or the player closes it (the game-mode splash). A singleton
// made on first use and never freed; its registrations, made once at start-up, last for the process.

#include "Engine/Core/Object.h"

class CCMessage;

namespace engine {
class Node;
}  // namespace engine

namespace kz {

class UnlockSplashPlayer : public engine::Object {
 public:
  static constexpr const char* kSkillSplash = "SplashUnlock_skill.ccbi";
  static constexpr const char* kPveSplash = "SplashUnlock_pve.ccbi";
  static constexpr const char* kGameModeSplash = "SplashUnlock_gamemode.ccbi";
  static constexpr int kSplashZ = 2;
  // Tags of the splash layouts: the content node, and inside it the icon, the title and the name.
  static constexpr int kSplashContent = 101;
  static constexpr int kSplashIcon = 1;
  static constexpr int kSplashTitle = 2;
  static constexpr int kSplashName = 3;

  static UnlockSplashPlayer* sharedUnlockSplashPlayer();

  // Types 150, 151 and 152 on the bus object, from any sender; and their removal.
  bool registerMessages();
  void cleanupMessages();

  void onPlayUnlockSkill(CCMessage* message);
  void onPlayUnlockPve(CCMessage* message);
  void onPlayUnlockGameMode(CCMessage* message);
  void doUnlockEffectCallback(engine::Node* node);

 private:
  UnlockSplashPlayer() = default;
  // The skill and floor splashes: read with the backdrop loader, playing, removed when their timeline ends.
  engine::Node* showSelfRemovingSplash(const char* file);
};

}  // namespace kz
