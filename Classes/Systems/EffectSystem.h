#pragma once
// Shows the three unlock splashes that screens and models announce on the bus (a skill or item, bus 150; a
// tower floor, 151; a game mode, 152) on the running scene's content layer, and makes the particle systems
// of board effects from particle files parsed once. A singleton made on first use and never freed; its
// registrations, made once at start-up, last for the process.

#include <string>

#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Object.h"

class CCMessage;

namespace engine {
class Node;
class NodeLoaderLibrary;
class ParticleSystemQuad;
}  // namespace engine

namespace kz {

class EffectSystem : public engine::Object {
 public:
  static constexpr const char* kParticleFolder = "Particles/";
  static constexpr const char* kParticleTextureFolder = "Picture/PNG/Particles/";
  static constexpr const char* kSkillSplash = "SplashUnlock_skill.ccbi";
  static constexpr const char* kPveSplash = "SplashUnlock_pve.ccbi";
  static constexpr const char* kGameModeSplash = "SplashUnlock_gamemode.ccbi";
  static constexpr int kSplashZ = 2;
  // Tags of the splash layouts: the content node, and inside it the icon, the title and the name.
  static constexpr int kSplashContent = 101;
  static constexpr int kSplashIcon = 1;
  static constexpr int kSplashTitle = 2;
  static constexpr int kSplashName = 3;

  static EffectSystem* sharedEffectSystem();
  ~EffectSystem() override;

  virtual bool init();
  virtual bool registerMessages();
  virtual void cleanupMessages();

  void onPlayUnlockSkill(CCMessage* message);
  void onPlayUnlockPve(CCMessage* message);
  void onPlayUnlockGameMode(CCMessage* message);
  void doUnlockEffectCallback(engine::Node* node);

  // A new system from "Particles/<name>.plist", its textures from the particle texture folder.
  engine::ParticleSystemQuad* createParticle(const std::string& name);
  size_t cachedParticleCount() const { return particleCache_ ? particleCache_->count() : 0; }

 private:
  EffectSystem();
  // The skill and floor splashes: read with the backdrop loader, playing, removed when their timeline ends.
  engine::Node* showSelfRemovingSplash(const char* file);

  engine::Ref<engine::Dictionary> particleCache_;
};

}  // namespace kz
