/*
 * Turns particle settings into a running simulation. Settings come from a dictionary or from a
 * property list, whose parsed form is cached by full path, and each way of setting up ends in
 * `initWithConfig`, which empties the pool and schedules the update. Each `update` first emits new
 * particles from accumulated time, then ages, moves or removes the ones in the pool. Particles
 * store offsets from their point of emission, and `placeOf` resolves these to node space with the
 * transforms of the moment.
 */
#include "Engine/Render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Values.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Render/Texture2D.h"

namespace engine {
namespace {

using Config = ParticleSystem::Config;

constexpr float kDegreesToRadians = 3.14159265358979f / 180;

// The file's numeric keys and where each goes.
struct FloatKey {
  const char* key;
  float Config::*member;
};
// Each key is paired with a member pointer, so one loop fills all of them. Some names differ
// between the two sides: maxRadius fills `startRadius` and minRadius fills `endRadius`.
constexpr FloatKey kFloatKeys[] = {
    {"duration", &Config::duration},
    {"emissionRate", &Config::emissionRate},
    {"particleLifespan", &Config::life},
    {"particleLifespanVariance", &Config::lifeVar},
    {"angle", &Config::angle},
    {"angleVariance", &Config::angleVar},
    {"startParticleSize", &Config::startSize},
    {"startParticleSizeVariance", &Config::startSizeVar},
    {"finishParticleSize", &Config::endSize},
    {"finishParticleSizeVariance", &Config::endSizeVar},
    {"rotationStart", &Config::startSpin},
    {"rotationStartVariance", &Config::startSpinVar},
    {"rotationEnd", &Config::endSpin},
    {"rotationEndVariance", &Config::endSpinVar},
    {"speed", &Config::speed},
    {"speedVariance", &Config::speedVar},
    {"radialAcceleration", &Config::radialAccel},
    {"radialAccelVariance", &Config::radialAccelVar},
    {"tangentialAcceleration", &Config::tangentialAccel},
    {"tangentialAccelVariance", &Config::tangentialAccelVar},
    {"maxRadius", &Config::startRadius},
    {"maxRadiusVariance", &Config::startRadiusVar},
    {"minRadius", &Config::endRadius},
    {"minRadiusVariance", &Config::endRadiusVar},
    {"rotatePerSecond", &Config::rotatePerSecond},
    {"rotatePerSecondVariance", &Config::rotatePerSecondVar},
};

struct PointKey {
  const char* keyX;
  const char* keyY;
  Point Config::*member;
};
constexpr PointKey kPointKeys[] = {
    {"gravityx", "gravityy", &Config::gravity},
    {"sourcePositionVariancex", "sourcePositionVariancey", &Config::posVar},
};

// Colours are four keys each: the prefix followed by Red, Green, Blue and Alpha.
struct ColorKey {
  const char* prefix;
  Color4F Config::*member;
};
constexpr ColorKey kColorKeys[] = {
    {"startColor", &Config::startColor},
    {"startColorVariance", &Config::startColorVar},
    {"finishColor", &Config::endColor},
    {"finishColorVariance", &Config::endColorVar},
};

// Numbers may come as text (property lists) or boxed (dictionaries built in code).
bool readNumber(const Dictionary* dictionary, std::string_view key, float& out) {
  // `out` is written only when the key holds one of the four types tested here. A missing key or
  // another type leaves it alone, so callers can preset it with a default.
  const Object* value = dictionary->objectForKey(key);
  if (const auto* text = dynamic_cast<const String*>(value)) {
    out = text->floatValue();
  } else if (const auto* number = dynamic_cast<const Float*>(value)) {
    out = number->getValue();
  } else if (const auto* number = dynamic_cast<const Double*>(value)) {
    out = float(number->getValue());
  } else if (const auto* number = dynamic_cast<const Integer*>(value)) {
    out = float(number->getValue());
  } else {
    return false;
  }
  return true;
}

// `fallback` is a by-value copy that doubles as the output: it is overwritten when the key is
// found and returned unchanged otherwise.
float numberOr(const Dictionary* dictionary, std::string_view key, float fallback) {
  readNumber(dictionary, key, fallback);
  return fallback;
}

// The random factor is drawn anew on each call; a variance of 0 gives back the value itself.
float spread(float value, float variance) { return value + variance * Random::signedUnit(); }

// Every channel draws its own random factor and is clamped afterwards, so a start or end colour
// stays within 0 to 1 however large the variance is.
Color4F spread(const Color4F& value, const Color4F& variance) {
  auto channel = [](float v, float var) { return std::clamp(spread(v, var), 0.0f, 1.0f); };
  return {channel(value.r, variance.r), channel(value.g, variance.g), channel(value.b, variance.b),
          channel(value.a, variance.a)};
}

// The slash is kept so that a file name can be appended directly: "Effects/fire.plist" gives
// "Effects/", and a bare "fire.plist" gives "".
std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The texture named by the file, in the folder first and then as named; "" for none.
std::string texturePath(const std::string& name, const std::string& folder) {
  if (name.empty()) return {};
  const FileUtils& files = FileUtils::shared();
  const std::string inFolder = folder + name;
  // The plain name is used only if the folder lacks the file and the plain name finds one. If
  // neither exists, the path in the folder is returned.
  const bool asNamed = !files.isFileExist(files.fullPathForFilename(inFolder)) &&
                       files.isFileExist(files.fullPathForFilename(name));
  return asNamed ? name : inFolder;
}

Texture2D* loadTexture(const std::string& path) {
  return path.empty() ? nullptr : TextureCache::getInstance()->addImage(path);
}

// A particle file as parsed once: effects start the same few systems many times a battle. By full path,
// while the file's stamp stays the same.
struct ParsedParticleFile {
  // Compared with the file's current stamp on each lookup; a difference causes a new parse.
  FileStamp stamp;
  Config config;
  // Kept beside the config, which has no field for it; `initWithFile` applies it as the node's
  // position.
  Point sourcePosition;
  std::string texture;  // its path, found once
};

// An unordered_map keeps its elements in place when it grows, so a pointer to one entry stays
// valid while other files are added. Parsing a changed file again overwrites its entry in place.
std::unordered_map<std::string, ParsedParticleFile>& parsedParticleFiles() {
  static std::unordered_map<std::string, ParsedParticleFile> files;
  return files;
}

// The editor's emitter position is where the system starts; whoever shows it usually places it again.
Point sourcePositionOf(const Dictionary* dictionary) {
  if (!dictionary) return {};
  return {numberOr(dictionary, "sourcePositionx", 0.0f), numberOr(dictionary, "sourcePositiony", 0.0f)};
}

}  // namespace

// Starts from the defaults in `Config`, and most keys that are absent simply leave them. A null
// dictionary gives the plain defaults, whose `maxParticles` of 0 leaves no room to emit.
Config ParticleSystem::configFromDictionary(const Dictionary* dictionary) {
  Config config;
  if (!dictionary) return config;
  // Negative counts are raised to 0 before the cast, because converting a negative float such as
  // -5 to unsigned is undefined.
  config.maxParticles = unsigned(std::max(0.0f, numberOr(dictionary, "maxParticles", 0.0f)));
  for (const FloatKey& key : kFloatKeys) readNumber(dictionary, key.key, config.*key.member);
  for (const PointKey& key : kPointKeys) {
    readNumber(dictionary, key.keyX, (config.*key.member).x);
    readNumber(dictionary, key.keyY, (config.*key.member).y);
  }
  for (const ColorKey& key : kColorKeys) {
    Color4F& color = config.*key.member;
    // A std::string, so that the suffixes can be appended: "startColorVariance" plus "Red" reads
    // "startColorVarianceRed".
    const std::string prefix = key.prefix;
    readNumber(dictionary, prefix + "Red", color.r);
    readNumber(dictionary, prefix + "Green", color.g);
    readNumber(dictionary, prefix + "Blue", color.b);
    readNumber(dictionary, prefix + "Alpha", color.a);
  }
  static constexpr EmitterMode kModes[] = {EmitterMode::kGravity, EmitterMode::kRadius};
  static constexpr ParticlePositionType kPositionTypes[] = {
      ParticlePositionType::kFree, ParticlePositionType::kRelative, ParticlePositionType::kGrouped};
  // Clamping keeps the number inside the table: an emitterType of 7 becomes 1, radius mode, and a
  // positionType of 7 becomes 2, grouped.
  config.emitterMode = kModes[std::clamp(int(numberOr(dictionary, "emitterType", 0.0f)), 0, 1)];
  config.positionType = kPositionTypes[std::clamp(int(numberOr(dictionary, "positionType", 0.0f)), 0, 2)];
  // Text is judged by `boolValue`, while a boxed number counts as true when it is not 0. A missing
  // key gives false.
  const auto* rotationIsDir = dynamic_cast<const String*>(dictionary->objectForKey("rotationIsDir"));
  config.rotationIsDir =
      rotationIsDir ? rotationIsDir->boolValue() : numberOr(dictionary, "rotationIsDir", 0.0f) != 0;
  config.blend.src = unsigned(numberOr(dictionary, "blendFuncSource", float(kBlendAlpha.src)));
  config.blend.dst = unsigned(numberOr(dictionary, "blendFuncDestination", float(kBlendAlpha.dst)));
  if (const String* texture = dictionary->valueForKey("textureFileName"))
    config.textureFileName = texture->getValue();
  // A rate that is missing, zero or negative is derived so that the pool refills once per
  // lifespan: 100 particles living 2 seconds give 50 per second. Without a positive life there is
  // nothing to divide by, and `update` emits nothing at a rate of 0 or less.
  if (config.emissionRate <= 0 && config.life > 0)
    config.emissionRate = float(config.maxParticles) / config.life;
  return config;
}

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::init() { return initWithConfig(Config(), nullptr); }

namespace {

// The parsed file, parsed now where it is not yet or has changed since; null where it cannot be read, which
// the property list reader has logged. A file that cannot be read is not kept: it is logged each time.
const ParsedParticleFile* parsedParticleFile(const std::string& plistFile) {
  const FileUtils& files = FileUtils::shared();
  const std::string path = files.fullPathForFilename(plistFile);
  const std::optional<FileStamp> stamp = files.stampOf(path);
  if (!stamp) {
    // Called only for the log entry; the result is not used.
    PropertyList::dictionaryFromFile(plistFile);
    return nullptr;
  }
  auto parsed = parsedParticleFiles().find(path);
  if (parsed != parsedParticleFiles().end() && parsed->second.stamp == *stamp) return &parsed->second;
  const Dictionary* dictionary = PropertyList::dictionaryFromFile(plistFile);
  if (!dictionary) return nullptr;
  Config config = ParticleSystem::configFromDictionary(dictionary);
  // The folder comes from the name as given, not from the resolved `path`, so the texture goes
  // through the file lookup itself. This must run before `config` is moved from below.
  std::string texture = texturePath(config.textureFileName, folderOf(plistFile));
  return &parsedParticleFiles()
              .insert_or_assign(path, ParsedParticleFile{*stamp, std::move(config),
                                                         sourcePositionOf(dictionary), std::move(texture)})
              .first->second;
}

}  // namespace

// Shares the cache with `initWithFile`, so asking for the path first spares the later parse as
// long as the file is unchanged.
std::string ParticleSystem::texturePathOfFile(const std::string& plistFile) {
  const ParsedParticleFile* file = parsedParticleFile(plistFile);
  return file ? file->texture : std::string();
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
  const ParsedParticleFile* file = parsedParticleFile(plistFile);
  // An unreadable file still initialises the node, with default settings and no texture, so the
  // result can be true for a system that emits nothing.
  if (!file) return initWithDictionary(nullptr, folderOf(plistFile));
  if (!initWithConfig(file->config, loadTexture(file->texture))) return false;
  setPosition(file->sourcePosition);
  return true;
}

bool ParticleSystem::initWithDictionary(const Dictionary* dictionary, const std::string& textureFolder) {
  const Config config = configFromDictionary(dictionary);
  Texture2D* texture = loadTexture(texturePath(config.textureFileName, textureFolder));
  if (!initWithConfig(config, texture)) return false;
  // Without a dictionary the node's position is left as it is.
  if (dictionary) setPosition(sourcePositionOf(dictionary));
  return true;
}

// Can also be called on a system already in use: living particles are dropped and the clocks
// restart. It is virtual, so the file and dictionary forms reach a subclass's override.
bool ParticleSystem::initWithConfig(const Config& config, Texture2D* texture) {
  if (!Node::init()) return false;
  config_ = config;
  texture_ = texture;
  particles_.clear();
  // Room for the full pool up front means that emission does not reallocate unless the limit is
  // raised later.
  particles_.reserve(config_.maxParticles);
  active_ = true;
  elapsed_ = emitCounter_ = 0;
  scheduleUpdate();
  return true;
}

// Lowering the limit cuts the end of the pool at once, and these are not necessarily the oldest
// particles, since removal reorders it. The emission rate is not derived again.
void ParticleSystem::setTotalParticles(unsigned count) {
  config_.maxParticles = count;
  if (particles_.size() > count) particles_.resize(count);
}

void ParticleSystem::setTexture(Texture2D* texture) { texture_ = texture; }

// Only emission depends on `active_`; `update` goes on ageing the particles that are left.
void ParticleSystem::stopSystem() {
  active_ = false;
  elapsed_ = config_.duration;
  emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
  particles_.clear();
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  // Also after a removal with cleanup: a system that is shown again runs again.
  scheduleUpdate();
}

// Start and end values are drawn once here and turned into rates per second, so `advance` only has
// to add them up. The caller checks `isFull` first.
void ParticleSystem::emit() {
  const Config& c = config_;
  Particle p;
  p.timeToLive = std::max(0.0f, spread(c.life, c.lifeVar));
  p.pos = Point(c.posVar.x * Random::signedUnit(), c.posVar.y * Random::signedUnit());
  p.color = spread(c.startColor, c.startColorVar);
  const Color4F end = spread(c.endColor, c.endColorVar);
  // The floor keeps the divisions below finite when the lifetime is 0. Such a particle is removed
  // in the same `update` that emitted it.
  const float life = std::max(p.timeToLive, 1e-6f);
  p.deltaColor = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                  (end.a - p.color.a) / life};
  p.size = std::max(0.0f, spread(c.startSize, c.startSizeVar));
  // With the special end size, `deltaSize` stays 0 and the size is constant. Otherwise a start of
  // 10 and an end of 30 over 2 seconds give 10 per second.
  if (c.endSize != kStartSizeEqualToEndSize)
    p.deltaSize = (std::max(0.0f, spread(c.endSize, c.endSizeVar)) - p.size) / life;
  p.rotation = spread(c.startSpin, c.startSpinVar);
  p.deltaRotation = (spread(c.endSpin, c.endSpinVar) - p.rotation) / life;
  // The node's place is recorded at birth, so a node that moves on leaves its free and relative
  // particles behind; grouped ones need no record.
  if (c.positionType == ParticlePositionType::kFree) p.startPos = convertToWorldSpace(Point());
  if (c.positionType == ParticlePositionType::kRelative) p.startPos = position_;

  const float angle = spread(c.angle, c.angleVar) * kDegreesToRadians;
  if (c.emitterMode == EmitterMode::kGravity) {
    const float speed = spread(c.speed, c.speedVar);
    p.dir = Point(std::cos(angle), std::sin(angle)) * speed;
    p.radialAccel = spread(c.radialAccel, c.radialAccelVar);
    p.tangentialAccel = spread(c.tangentialAccel, c.tangentialAccelVar);
    // Rotation counts clockwise and atan2 counter-clockwise, hence the minus: a particle heading
    // straight up gets -90. This is set at birth only and does not follow later changes of
    // direction.
    if (c.rotationIsDir) p.rotation = -std::atan2(p.dir.y, p.dir.x) / kDegreesToRadians;
  } else {
    p.radius = spread(c.startRadius, c.startRadiusVar);
    p.deltaRadius = (spread(c.endRadius, c.endRadiusVar) - p.radius) / life;
    p.angle = angle;
    // Despite its name the field holds radians per second, to match `angle`, which goes straight
    // into cos and sin.
    p.degreesPerSecond = spread(c.rotatePerSecond, c.rotatePerSecondVar) * kDegreesToRadians;
  }
  particles_.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
  if (config_.emitterMode == EmitterMode::kGravity) {
    const float length = p.pos.length();
    // At the point of emission itself there is no outward direction, and dividing by the length
    // would fail there.
    const Point radial = length > 0 ? p.pos / length : Point();
    // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
    const Point tangential(-radial.y, radial.x);
    const Point acceleration = radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity;
    // The velocity changes before the position uses it; swapping the two steps would alter the
    // paths.
    p.dir = p.dir + acceleration * dt;
    p.pos = p.pos + p.dir * dt;
  } else {
    p.angle += p.degreesPerSecond * dt;
    p.radius += p.deltaRadius * dt;
    // The position is rebuilt from angle and radius each time, replacing the random offset set in
    // `emit`. Angle 0 lies to the left: a radius of 10 gives (-10, 0).
    p.pos = Point(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
  }
  p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt,
             p.color.b + p.deltaColor.b * dt, p.color.a + p.deltaColor.a * dt};
  p.size = std::max(0.0f, p.size + p.deltaSize * dt);
  p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::update(float dt) {
  if (active_ && config_.emissionRate > 0) {
    const float interval = 1 / config_.emissionRate;
    // No time is saved up while the pool is full, so freed places do not set off a burst. At 10
    // per second a step of 0.25 emits two particles and carries 0.05 over.
    if (!isFull()) emitCounter_ += dt;
    while (!isFull() && emitCounter_ > interval) {
      emit();
      emitCounter_ -= interval;
    }
    // Time counts towards the duration only while the system is active with a positive rate.
    elapsed_ += dt;
    if (config_.duration != kDurationInfinity && config_.duration < elapsed_) stopSystem();
  }
  // A dead particle is overwritten by the last one and the pool shrinks by one. The index stays
  // put so that the moved particle is also handled in this step; the order of the pool is not
  // kept.
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.timeToLive -= dt;
    if (p.timeToLive > 0) {
      advance(p, dt);
      ++i;
    } else {
      p = particles_.back();
      particles_.pop_back();
    }
  }
}

Point ParticleSystem::placeOf(const Particle& p, const Transform& worldToNode,
                              const Transform& parentToNode) const {
  switch (config_.positionType) {
    case ParticlePositionType::kFree:
      // Only the point of emission is transformed. The offset is added in node units, so it still
      // turns and scales with the node.
      return applyTransform(worldToNode, p.startPos) + p.pos;
    case ParticlePositionType::kRelative:
      return applyTransform(parentToNode, p.startPos) + p.pos;
    case ParticlePositionType::kGrouped:
      break;
  }
  return p.pos;
}

}  // namespace engine
