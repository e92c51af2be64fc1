#pragma once
// A particle emitter: the simulation of up to `totalParticles` particles, set up from a particle file
// or from its already parsed dictionary. Owned like any node; it retains its texture.
//
// - The system runs on the node's per-frame update, so it pauses while the node is out of the running scene
//   and goes on where it was when the node is added somewhere else (removal without cleanup).
// - `stopSystem` ends emission and lets the living particles die out; `resetSystem` clears them and starts
//   emitting again from the beginning. A system whose duration is over stops itself.
// - Position types: free particles stay where they were emitted in the world, relative ones follow the
//   node's parent, grouped ones move with the node itself.
//
// The particle file is a property list with the keys that common particle editors write (maxParticles,
// duration, emitterType, angle, speed, gravityx, startColorRed, textureFileName, ...; see the source for
// the full table). Its texture is found beside the file or, for a dictionary, in the given folder.

#include <string>
#include <vector>

#include "Engine/Core/Geometry.h"
#include "Engine/Scene/Node.h"

namespace engine {

class Dictionary;
class Texture2D;

enum class ParticlePositionType { kFree, kRelative, kGrouped };

class ParticleSystem : public Node {
 public:
  static constexpr float kDurationInfinity = -1;
  static constexpr float kStartSizeEqualToEndSize = -1;
  enum class EmitterMode { kGravity, kRadius };

  // Everything a particle file sets; the names follow the file's keys.
  struct Config {
    unsigned maxParticles = 0;
    float duration = kDurationInfinity;
    EmitterMode emitterMode = EmitterMode::kGravity;
    float emissionRate = 0;  // per second; 0 in a file means maxParticles / particleLifespan
    float life = 0, lifeVar = 0;
    float angle = 0, angleVar = 0;  // degrees, counter-clockwise from +x
    Point posVar;
    float startSize = 0, startSizeVar = 0, endSize = kStartSizeEqualToEndSize, endSizeVar = 0;
    Color4F startColor, startColorVar{0, 0, 0, 0}, endColor, endColorVar{0, 0, 0, 0};
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;  // degrees, clockwise
    // Gravity mode
    Point gravity;
    float speed = 0, speedVar = 0;
    float radialAccel = 0, radialAccelVar = 0, tangentialAccel = 0, tangentialAccelVar = 0;
    bool rotationIsDir = false;
    // Radius mode
    float startRadius = 0, startRadiusVar = 0, endRadius = 0, endRadiusVar = 0;
    float rotatePerSecond = 0, rotatePerSecondVar = 0;

    BlendFunc blend = kBlendAlpha;
    ParticlePositionType positionType = ParticlePositionType::kFree;
    std::string textureFileName;
  };

  // The file's settings; an unreadable file (logged with its name) gives a system that emits nothing.
  static Config configFromDictionary(const Dictionary* dictionary);
  // The path of the texture a particle file names, as a system made from it loads it; "" for none or for
  // an unreadable file. The file is parsed once (and kept, as for every system made from it).
  static std::string texturePathOfFile(const std::string& plistFile);

  ParticleSystem();
  ~ParticleSystem() override;
  bool init() override;
  // The texture is looked for beside the file.
  bool initWithFile(const std::string& plistFile);
  // The texture is looked for in `textureFolder` (e.g. "Picture/PNG/Particles/").
  bool initWithDictionary(const Dictionary* dictionary, const std::string& textureFolder);
  virtual bool initWithConfig(const Config& config, Texture2D* texture);

  void stopSystem();
  void resetSystem();
  bool isActive() const { return active_; }
  unsigned getParticleCount() const { return unsigned(particles_.size()); }
  bool isFull() const { return particles_.size() >= config_.maxParticles; }

  const Config& getConfig() const { return config_; }
  void setTotalParticles(unsigned count);
  unsigned getTotalParticles() const { return config_.maxParticles; }
  void setDuration(float seconds) { config_.duration = seconds; }
  float getDuration() const { return config_.duration; }
  void setEmissionRate(float perSecond) { config_.emissionRate = perSecond; }
  float getEmissionRate() const { return config_.emissionRate; }
  void setPositionType(ParticlePositionType type) { config_.positionType = type; }
  ParticlePositionType getPositionType() const { return config_.positionType; }
  void setBlendFunc(const BlendFunc& blend) { config_.blend = blend; }
  const BlendFunc& getBlendFunc() const { return config_.blend; }
  void setTexture(Texture2D* texture);
  Texture2D* getTexture() const { return texture_.get(); }

  void onEnter() override;
  void update(float dt) override;

 protected:
  struct Particle {
    Point pos;       // from the point of emission, in node units
    Point startPos;  // the point of emission: world (free), parent (relative), unused (grouped)
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
    // Gravity mode
    Point dir;
    float radialAccel = 0, tangentialAccel = 0;
    // Radius mode
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
  };

  // The particle's centre in node space now.
  Point placeOf(const Particle& particle, const Transform& worldToNode, const Transform& parentToNode) const;

  Config config_;
  Ref<Texture2D> texture_;
  std::vector<Particle> particles_;

 private:
  void emit();
  void advance(Particle& particle, float dt) const;

  bool active_ = false;
  float elapsed_ = 0;
  float emitCounter_ = 0;
};

}  // namespace engine
