#include "Classes/Systems/EffectSystem.h"

#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Systems/UnlockGameModeSplash.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Classes/Widgets/FrameHooks.h"
#include "Engine/Actions/CallActions.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Layout/AnimationManager.h"
#include "Engine/Layout/NodeLoaderLibrary.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/ParticleSystemQuad.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {
namespace {

constexpr const char* kPicturePrefix = "Picture/PNG/";
constexpr const char* kFloorLabelKey = "UIPveUnlockFloorLabel";

// The picture replaces the sprite's whole texture; a picture that does not load leaves the sprite as it is.
void replacePicture(engine::Node* node, const std::string& file) {
  auto* sprite = dynamic_cast<engine::Sprite*>(node);
  if (!sprite) return;
  engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
  if (!texture) return;
  sprite->setTexture(texture);
  sprite->setTextureRect(engine::Rect(engine::Point(), texture->getContentSize()));
}

void setLabel(engine::Node* node, const std::string& text) {
  if (auto* label = dynamic_cast<engine::LabelProtocol*>(node)) label->setString(text);
}

engine::Node* child(engine::Node* node, int tag) { return node ? node->getChildByTag(tag) : nullptr; }

void addToContentLayer(engine::Node* splash) {
  if (engine::Node* content = runningContentLayer()) content->addChild(splash, EffectSystem::kSplashZ);
}

const int* boxedInt(CCMessage* message) {
  auto* boxed = dynamic_cast<engine::Integer*>(message->getData());
  return boxed ? &boxed->getValue() : nullptr;
}

}  // namespace

EffectSystem* EffectSystem::sharedEffectSystem() {
  static EffectSystem* system = [] {
    auto* made = new EffectSystem();
    made->init();
    return made;
  }();
  return system;
}

EffectSystem::EffectSystem() { engine::log("EffectSystem create"); }

EffectSystem::~EffectSystem() { engine::log("EffectSystem destroy"); }

bool EffectSystem::init() {
  engine::log("EffectSystem init");
  particleCache_ = engine::Dictionary::create();
  return true;
}

bool EffectSystem::registerMessages() {
  CCMessageManager* bus = CCMessageManager::defaultManager();
  engine::Object* busObject = bus->getBusObject();
  bus->registerReceiver(busObject, kMsgPlayUnlockSkillSplash, nullptr, &EffectSystem::onPlayUnlockSkill,
                        this);
  bus->registerReceiver(busObject, kMsgPlayUnlockPveSplash, nullptr, &EffectSystem::onPlayUnlockPve, this);
  bus->registerReceiver(busObject, kMsgPlayUnlockGameModeSplash, nullptr, &EffectSystem::onPlayUnlockGameMode,
                        this);
  return true;
}

void EffectSystem::cleanupMessages() {
  CCMessageManager* bus = CCMessageManager::defaultManager();
  engine::Object* busObject = bus->getBusObject();
  bus->removeReceiver(busObject, kMsgPlayUnlockSkillSplash,
                      MessageSelector(&EffectSystem::onPlayUnlockSkill));
  bus->removeReceiver(busObject, kMsgPlayUnlockPveSplash, MessageSelector(&EffectSystem::onPlayUnlockPve));
  bus->removeReceiver(busObject, kMsgPlayUnlockGameModeSplash,
                      MessageSelector(&EffectSystem::onPlayUnlockGameMode));
}

engine::Node* EffectSystem::showSelfRemovingSplash(const char* file) {
  engine::CallFuncN* remove = engine::CallFuncN::create(this, &EffectSystem::doUnlockEffectCallback);
  engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
  if (const auto& make = FrameHooks::shared().makeCoverLayerLoader)
    library->registerNodeLoader("CoverLayer", make());
  engine::Node* splash = AnimationHelper::getCCBINodeWithLoaderLibrary(
      library, file, nullptr, AnimationHelper::kDefaultTimeline, remove, &engine::CallFunc::execute);
  if (splash) remove->setTarget(splash);
  return splash;
}

void EffectSystem::onPlayUnlockSkill(CCMessage* message) {
  auto* payload = dynamic_cast<engine::Dictionary*>(message->getData());
  engine::Node* splash = showSelfRemovingSplash(kSkillSplash);
  if (!splash) return;
  DictionaryUtil values(payload);
  engine::Node* content = child(splash, kSplashContent);
  replacePicture(child(content, kSplashIcon), values.getStdString("icon"));
  setLabel(child(content, kSplashName), values.getStdString("name"));
  setLabel(child(content, kSplashTitle), values.getStdString("title"));
  addToContentLayer(splash);
}

void EffectSystem::onPlayUnlockPve(CCMessage* message) {
  const int* floor = boxedInt(message);
  if (!floor) return;
  const auto& icon = FrameHooks::shared().towerFloorMonsterIcon;
  const std::string picture = std::string(kPicturePrefix) + (icon ? icon(*floor) : std::string());
  engine::Node* splash = showSelfRemovingSplash(kPveSplash);
  if (!splash) return;
  engine::Node* content = child(splash, kSplashContent);
  replacePicture(child(content, kSplashIcon), picture);
  setLabel(child(content, kSplashTitle),
           LocalizeSystem::sharedLocalizeSystem()->getString(kFloorLabelKey, *floor));
  addToContentLayer(splash);
}

void EffectSystem::onPlayUnlockGameMode(CCMessage* message) {
  const int* type = boxedInt(message);
  if (!type) return;
  engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
  library->registerNodeLoader<UnlockGameModeLayerLoader>("UnlockGameModeLayer");
  engine::Node* node = AnimationHelper::getCCBINodeWithLoaderLibrary(library, kGameModeSplash, nullptr,
                                                                     AnimationHelper::kDefaultTimeline);
  auto* splash = dynamic_cast<UnlockGameModeSplash*>(node);
  if (!splash) return;
  splash->setUnlockModleType(*type);
  if (auto* manager = dynamic_cast<engine::AnimationManager*>(splash->getUserObject()))
    manager->setAnimationCompletedCallback(splash, &UnlockGameModeSplash::animationComplete);
  addToContentLayer(splash);
}

void EffectSystem::doUnlockEffectCallback(engine::Node* node) {
  if (node) node->removeFromParent();
}

engine::ParticleSystemQuad* EffectSystem::createParticle(const std::string& name) {
  auto* parsed = dynamic_cast<engine::Dictionary*>(particleCache_->objectForKey(name));
  if (!parsed) {
    const engine::FileUtils& files = engine::FileUtils::shared();
    const std::string path = files.fullPathForFilename(kParticleFolder + name + ".plist");
    ENGINE_ASSERT(files.isFileExist(path), "Particles: file not found");
    parsed = engine::PropertyList::dictionaryFromFile(path);
    if (!parsed) parsed = engine::Dictionary::create();
    particleCache_->setObject(parsed, name);
  }
  return engine::ParticleSystemQuad::createWithDictionary(parsed, kParticleTextureFolder);
}

}  // namespace kz
