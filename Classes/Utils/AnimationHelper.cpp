/*
 * Builds scene nodes, animation managers and frame animations from layout files and sprite sheets.
 * The functions for effects, combos, sfx, UI and pets choose a folder, a loader library and
 * whether a translator is set, then hand a fresh reader to the WithReader functions. A node read
 * with a timeline ends in readAndRun, which finds the manager on the node and starts the timeline;
 * the form without one lets the reader autoplay the first. The getCCB functions without a timeline
 * read directly. Two loader libraries are shared by all calls, and frame animations go through the
 * engine's sprite frame cache instead.
 */
#include "Classes/Utils/AnimationHelper.h"

#include <vector>

#include "Classes/Config/KZConfig.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Widgets/CCParticleNode.h"
#include "Classes/Widgets/ShaderNode.h"
#include "Classes/Widgets/ShaderSprite.h"
#include "Engine/Actions/Animation.h"
#include "Engine/Actions/CompositeActions.h"
#include "Engine/Core/Log.h"
#include "Engine/Layout/AnimationManager.h"
#include "Engine/Layout/LayoutReader.h"
#include "Engine/Layout/NodeLoaderLibrary.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteFrame.h"
#include "Engine/Scene/Node.h"

namespace kz {
namespace {

using engine::LayoutReader;

// The reader's manager, when the read gave a node.
engine::AnimationManager* managerOf(engine::Node* node) {
  // The manager is looked for in the node's user object. A user object of another type gives null,
  // just like a missing node.
  return node ? dynamic_cast<engine::AnimationManager*>(node->getUserObject()) : nullptr;
}

// Reads with autoplay off and starts the named timeline (with a tween when given), then sets the callback.
engine::Node* readAndRun(LayoutReader* reader, const std::string& path, const std::string& timeline,
                         engine::Object* target, engine::CallSelector callback, float tween) {
  engine::log("createAnimationNodeFromCCBIWithReader ccbFile = %s,%s", path.c_str(), timeline.c_str());
  // Autoplay is not touched here: createAnimationReader has turned it off, but a reader that has
  // been through the overload without a timeline still has it on.
  engine::Node* node = reader->readNodeGraphFromFile(path);
  engine::AnimationManager* manager = managerOf(node);
  // Without a manager nothing can be started and the callback is never set, so a caller that waits
  // for the callback would wait forever. The node returned here may be null.
  if (!manager) return node;
  // A tween of 0, which the overloads without a tween pass, or a negative one starts the timeline
  // directly.
  if (tween > 0) {
    manager->runAnimationsForSequenceNamedTweenDuration(timeline, tween);
  } else {
    manager->runAnimationsForSequenceNamed(timeline);
  }
  // Both parts are needed; a target without a selector, or the reverse, sets no callback.
  if (target && callback) manager->setAnimationCompletedCallback(target, callback);
  return node;
}

// A plain reader on a new default library with one loader.
LayoutReader* readerWithLoader(const std::string& loaderName, engine::NodeLoader* loader) {
  // The library is new for each call, so the loader registered here does not reach the shared
  // libraries. Autoplay and root path keep the reader's defaults, unlike in createAnimationReader.
  engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
  library->registerNodeLoader(loaderName, loader);
  return LayoutReader::create(library);
}

// Made on first use and held for the process, like the other singletons.
engine::NodeLoaderLibrary* sharedLibrary(bool effectPipe) {
  // Both libraries are built on the first call, whichever one is asked for. The retain is never
  // balanced by a release, which keeps the static pointer valid. Every reader made on the library
  // shares it, so a loader registered on it later would affect them all.
  static engine::NodeLoaderLibrary* const plain = [] {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->retain();
    return library;
  }();
  static engine::NodeLoaderLibrary* const pipe = [] {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    // These three loaders are the only difference from the plain library; a layout that uses one
    // of these class names needs the pipe reader.
    library->registerNodeLoader<ShaderNodeLoader>("ShaderNode");
    library->registerNodeLoader<ShaderSpriteLoader>("ShaderSprite");
    library->registerNodeLoader<CCParticleNodeLoader>("CCParticleNode");
    library->retain();
    return library;
  }();
  return effectPipe ? pipe : plain;
}

// Both folders are read from the configuration at each call and not cached, so a changed value
// applies from the next node on. Callers join folder and file as they stand, without adding a
// slash.
const std::string& comboFolder() { return KZConfig::pathConfig.comboFolder; }
const std::string& sfxFolder() { return KZConfig::pathConfig.sfxFolder; }

// The frame name for one number: the first "%d" of the format replaced, the rest as written.
std::string frameName(const std::string& format, int number) {
  std::string name = format;
  // "fire%d.png" with 7 gives "fire7.png". Numbers are not padded, and a pattern such as "%02d" is
  // not recognised: it stays in the name as written. A format without "%d" gives the same name for
  // every number.
  if (const size_t at = name.find("%d"); at != std::string::npos) name.replace(at, 2, std::to_string(number));
  return name;
}

// Derives the frame format from the sheet's name: "fx/fire.plist" becomes "fire.plist", then
// "fire", then "fire%d.png".
std::string formatFromSheet(const std::string& plist) {
  std::string base = plist;
  // The folder is cut before the extension, so that a dot in a folder's name is not taken for the
  // extension's: "fx.a/fire" gives "fire".
  if (const size_t slash = base.find_last_of('/'); slash != std::string::npos) base = base.substr(slash + 1);
  if (const size_t dot = base.find_last_of('.'); dot != std::string::npos) base = base.substr(0, dot);
  return base + "%d.png";
}

}  // namespace

LayoutReader* AnimationHelper::createAnimationReader() { return createAnimationReader(""); }

// Uses the shared plain library, so only the reader itself is new.
LayoutReader* AnimationHelper::createAnimationReader(const std::string& rootPath) {
  return createAnimationReader(rootPath, sharedLibrary(false));
}

// The other reader factories of this class end here. Autoplay is off so that a timeline started
// after the read is not preceded by the layout's first one.
LayoutReader* AnimationHelper::createAnimationReader(const std::string& rootPath,
                                                     engine::NodeLoaderLibrary* library) {
  LayoutReader* reader = LayoutReader::create(library);
  reader->setAutoplay(LayoutReader::Autoplay::kOff);
  reader->setRootPath(rootPath);
  return reader;
}

// The root path stays empty, also for the effect folders; the pipe functions put the folder into
// the file path alone.
LayoutReader* AnimationHelper::createEffectPipeReader() {
  return createAnimationReader("", sharedLibrary(true));
}

// Changes the given reader and returns the same one, so that the call can be wrapped around its
// creation, before the read that should use the translator.
LayoutReader* AnimationHelper::translated(LayoutReader* reader) {
  reader->setTranslator(LocalizeSystem::sharedLocalizeSystem()->getTranslator());
  return reader;
}

// With no timeline named, the reader starts the first one itself. This overrides the autoplay
// setting the reader came with and stays in force for its later reads. The last parameter is
// unnamed and is not passed to the reader.
engine::Node* AnimationHelper::createAnimationNodeFromCCBIWithReader(LayoutReader* reader,
                                                                     const std::string& path,
                                                                     engine::Object*) {
  reader->setAutoplay(LayoutReader::Autoplay::kFirst);
  return reader->readNodeGraphFromFile(path);
}

// Like the two overloads below, it leaves the object parameter unused: readAndRun reads without an
// owner.
engine::Node* AnimationHelper::createAnimationNodeFromCCBIWithReader(LayoutReader* reader,
                                                                     const std::string& path, engine::Object*,
                                                                     const std::string& timeline) {
  return readAndRun(reader, path, timeline, nullptr, nullptr, 0);
}

engine::Node* AnimationHelper::createAnimationNodeFromCCBIWithReader(LayoutReader* reader,
                                                                     const std::string& path, engine::Object*,
                                                                     const std::string& timeline,
                                                                     engine::Object* target,
                                                                     engine::CallSelector callback) {
  // A tween of 0 selects the direct start in readAndRun.
  return readAndRun(reader, path, timeline, target, callback, 0);
}

// The fullest form: the tween applies when it is above 0, and the callback is set once the
// timeline has been started.
engine::Node* AnimationHelper::createAnimationNodeFromCCBIWithReader(
    LayoutReader* reader, const std::string& path, engine::Object*, const std::string& timeline,
    engine::Object* target, engine::CallSelector callback, float tween) {
  return readAndRun(reader, path, timeline, target, callback, tween);
}

// Starts no timeline itself; with a reader from createAnimationReader the caller has to run one on
// the manager. The node is not returned, and the manager is taken from the reader, not from the
// node's user object as in readAndRun.
engine::AnimationManager* AnimationHelper::createAnimationManagerFromCCBIWithReader(LayoutReader* reader,
                                                                                    const std::string& path) {
  reader->readNodeGraphFromFile(path);
  return reader->getAnimationManager();
}

// Here the owner does reach the reader, unlike in the functions that return a node by way of
// readAndRun.
engine::AnimationManager* AnimationHelper::createAnimationManagerFromCCBIWithReader(LayoutReader* reader,
                                                                                    const std::string& path,
                                                                                    engine::Node* owner) {
  reader->readNodeGraphFromFile(path, owner);
  return reader->getAnimationManager();
}

// --- Effects -------------------------------------------------------------------------------------------

engine::Node* AnimationHelper::createEffectNodeFromCCBI(const std::string& file, engine::Object* owner,
                                                        const std::string& timeline) {
  // The effect folder is used twice: as the reader's root path and in front of the file name. The
  // path handed to the read is thus already complete.
  return createAnimationNodeFromCCBIWithReader(createAnimationReader(kEffectFolder),
                                               std::string(kEffectFolder) + file, owner, timeline);
}

engine::Node* AnimationHelper::createEffectNodeFromCCBI(const std::string& file, engine::Object* owner,
                                                        const std::string& timeline, engine::Object* target,
                                                        engine::CallSelector callback) {
  // Same reader and path as the overload above; the callback is set only if the layout gives a
  // node with a manager.
  return createAnimationNodeFromCCBIWithReader(createAnimationReader(kEffectFolder),
                                               std::string(kEffectFolder) + file, owner, timeline, target,
                                               callback);
}

engine::Node* AnimationHelper::createEffectNodeFromCCBI(const std::string& file, engine::Object* owner,
                                                        const std::string& timeline, engine::Object* target,
                                                        engine::CallSelector callback, float tween) {
  // A fresh reader is made for each call, so no autoplay setting carries over from an earlier
  // effect.
  return createAnimationNodeFromCCBIWithReader(createAnimationReader(kEffectFolder),
                                               std::string(kEffectFolder) + file, owner, timeline, target,
                                               callback, tween);
}

// Differs from createEffectNodeFromCCBI in its folder, and from createEffectNodeFromCCBI2, despite
// the similar name, in its library: this one uses the plain library and sets the root path.
engine::Node* AnimationHelper::createEffectFromCCBI2(const std::string& file, engine::Object* owner,
                                                     const std::string& timeline) {
  return createAnimationNodeFromCCBIWithReader(createAnimationReader(kEffectsFolder),
                                               std::string(kEffectsFolder) + file, owner, timeline);
}

// Same folder as createEffectNodeFromCCBI, but read with the library that knows the shader and
// particle loaders, and with an empty root path.
engine::Node* AnimationHelper::createEffectNodeFromCCBIOfPipe(const std::string& file, engine::Object* owner,
                                                              const std::string& timeline) {
  return createAnimationNodeFromCCBIWithReader(createEffectPipeReader(), std::string(kEffectFolder) + file,
                                               owner, timeline);
}

engine::Node* AnimationHelper::createEffectNodeFromCCBIOfPipe(const std::string& file, engine::Object* owner,
                                                              const std::string& timeline,
                                                              engine::Object* target,
                                                              engine::CallSelector callback) {
  return createAnimationNodeFromCCBIWithReader(createEffectPipeReader(), std::string(kEffectFolder) + file,
                                               owner, timeline, target, callback);
}

// Only this pipe form takes a tween; the shorter ones start the timeline directly.
engine::Node* AnimationHelper::createEffectNodeFromCCBIOfPipe(const std::string& file, engine::Object* owner,
                                                              const std::string& timeline,
                                                              engine::Object* target,
                                                              engine::CallSelector callback, float tween) {
  return createAnimationNodeFromCCBIWithReader(createEffectPipeReader(), std::string(kEffectFolder) + file,
                                               owner, timeline, target, callback, tween);
}

// The "2" stands for the other folder, kEffectsFolder; library and reader settings are those of
// the OfPipe functions.
engine::Node* AnimationHelper::createEffectNodeFromCCBIOfPipe2(const std::string& file, engine::Object* owner,
                                                               const std::string& timeline) {
  return createAnimationNodeFromCCBIWithReader(createEffectPipeReader(), std::string(kEffectsFolder) + file,
                                               owner, timeline);
}

engine::Node* AnimationHelper::createEffectNodeFromCCBIOfPipe2(const std::string& file, engine::Object* owner,
                                                               const std::string& timeline,
                                                               engine::Object* target,
                                                               engine::CallSelector callback) {
  return createAnimationNodeFromCCBIWithReader(createEffectPipeReader(), std::string(kEffectsFolder) + file,
                                               owner, timeline, target, callback);
}

// Another name for createEffectNodeFromCCBIOfPipe2, so a change there changes this one too.
engine::Node* AnimationHelper::createEffectNodeFromCCBI2(const std::string& file, engine::Object* owner,
                                                         const std::string& timeline) {
  return createEffectNodeFromCCBIOfPipe2(file, owner, timeline);
}

engine::Node* AnimationHelper::createEffectNodeFromCCBI2(const std::string& file, engine::Object* owner,
                                                         const std::string& timeline, engine::Object* target,
                                                         engine::CallSelector callback) {
  return createEffectNodeFromCCBIOfPipe2(file, owner, timeline, target, callback);
}

// Makes its own reader where the two shorter overloads forward, so a change to the reader or
// folder in the OfPipe2 functions has to be repeated here.
engine::Node* AnimationHelper::createEffectNodeFromCCBI2(const std::string& file, engine::Object* owner,
                                                         const std::string& timeline, engine::Object* target,
                                                         engine::CallSelector callback, float tween) {
  return createAnimationNodeFromCCBIWithReader(createEffectPipeReader(), std::string(kEffectsFolder) + file,
                                               owner, timeline, target, callback, tween);
}

// --- Combo, sfx, UI and pets ---------------------------------------------------------------------------

engine::Node* AnimationHelper::createComboNodeFromCCBI(const std::string& file, engine::Object* owner) {
  // With no timeline given, the read autoplays the layout's first one, although
  // createAnimationReader has turned autoplay off. The combo folder serves as root path and as
  // path prefix.
  return createAnimationNodeFromCCBIWithReader(createAnimationReader(comboFolder()), comboFolder() + file,
                                               owner);
}

// Naming a timeline takes the readAndRun route, so the first timeline does not autoplay.
engine::Node* AnimationHelper::createComboNodeFromCCBI(const std::string& file, engine::Object* owner,
                                                       const std::string& timeline) {
  return createAnimationNodeFromCCBIWithReader(createAnimationReader(comboFolder()), comboFolder() + file,
                                               owner, timeline);
}

engine::Node* AnimationHelper::createComboNodeFromCCBI(const std::string& file, engine::Object* owner,
                                                       const std::string& timeline, engine::Object* target,
                                                       engine::CallSelector callback) {
  return createAnimationNodeFromCCBIWithReader(createAnimationReader(comboFolder()), comboFolder() + file,
                                               owner, timeline, target, callback);
}

// As with the effects, a tween of 0 or less behaves like the overload without one.
engine::Node* AnimationHelper::createComboNodeFromCCBI(const std::string& file, engine::Object* owner,
                                                       const std::string& timeline, engine::Object* target,
                                                       engine::CallSelector callback, float tween) {
  return createAnimationNodeFromCCBIWithReader(createAnimationReader(comboFolder()), comboFolder() + file,
                                               owner, timeline, target, callback, tween);
}

// Unlike the combos, sfx layouts are read with the translator set and an empty root path; the
// folder appears only in the file path. The first timeline autoplays.
engine::Node* AnimationHelper::createSfxNodeFromCCBI(const std::string& file, engine::Object* owner) {
  return createAnimationNodeFromCCBIWithReader(translated(createAnimationReader()), sfxFolder() + file,
                                               owner);
}

engine::Node* AnimationHelper::createSfxNodeFromCCBI(const std::string& file, engine::Object* owner,
                                                     const std::string& timeline) {
  return createAnimationNodeFromCCBIWithReader(translated(createAnimationReader()), sfxFolder() + file, owner,
                                               timeline);
}

// The translator is set before the read, and the timeline starts after it.
engine::Node* AnimationHelper::createSfxNodeFromCCBI(const std::string& file, engine::Object* owner,
                                                     const std::string& timeline, engine::Object* target,
                                                     engine::CallSelector callback) {
  return createAnimationNodeFromCCBIWithReader(translated(createAnimationReader()), sfxFolder() + file, owner,
                                               timeline, target, callback);
}

// Sets no translator; a UI layout that needs one goes through getCCBINode or
// getCCBINodeWithLoaderLibrary.
engine::Node* AnimationHelper::createUINodeFromCCBI(const std::string& file, engine::Object* owner,
                                                    const std::string& timeline, engine::Object* target,
                                                    engine::CallSelector callback) {
  return createAnimationNodeFromCCBIWithReader(createAnimationReader(), std::string(kUIFolder) + file, owner,
                                               timeline, target, callback);
}

// Gives the manager with nothing started, so the caller picks the pet's timeline. The owner is
// passed to the read.
engine::AnimationManager* AnimationHelper::createPetAnimationManagerFromCCBI(const std::string& file,
                                                                             engine::Node* owner) {
  return createAnimationManagerFromCCBIWithReader(createAnimationReader(), std::string(kPetsFolder) + file,
                                                  owner);
}

// Differs from the function above only in the reader's root path; the file path is the same in
// both.
engine::AnimationManager* AnimationHelper::createPetAnimationManagerFromCCBIWithRootPath(
    const std::string& file, engine::Node* owner) {
  return createAnimationManagerFromCCBIWithReader(createAnimationReader(kPetsFolder),
                                                  std::string(kPetsFolder) + file, owner);
}

// Reads without a translator, which is all that separates it from getCCBINode. The owner reaches
// the reader, and autoplay stays at the reader's default.
engine::Node* AnimationHelper::getCCBNode(const std::string& loaderName, const std::string& file,
                                          engine::NodeLoader* loader, engine::Object* owner) {
  return readerWithLoader(loaderName, loader)->readNodeGraphFromFile(std::string(kUIFolder) + file, owner);
}

engine::Node* AnimationHelper::getCCBINode(const std::string& loaderName, const std::string& file,
                                           engine::NodeLoader* loader, engine::Object* owner) {
  return translated(readerWithLoader(loaderName, loader))
      ->readNodeGraphFromFile(std::string(kUIFolder) + file, owner);
}

// Autoplay is off and no timeline is named, so this function starts none. The library is the
// caller's, which lets a layout use several custom loaders where getCCBINode takes one.
engine::Node* AnimationHelper::getCCBINodeWithLoaderLibrary(engine::NodeLoaderLibrary* library,
                                                            const std::string& file, engine::Object* owner) {
  return translated(createAnimationReader("", library))
      ->readNodeGraphFromFile(std::string(kUIFolder) + file, owner);
}

// Unlike the overload above, this one goes through readAndRun, so the owner does not reach the
// reader.
engine::Node* AnimationHelper::getCCBINodeWithLoaderLibrary(engine::NodeLoaderLibrary* library,
                                                            const std::string& file, engine::Object* owner,
                                                            const std::string& timeline) {
  return createAnimationNodeFromCCBIWithReader(translated(createAnimationReader("", library)),
                                               std::string(kUIFolder) + file, owner, timeline);
}

// The owner is not passed on here either; the target and selector alone decide who hears of the
// timeline's end.
engine::Node* AnimationHelper::getCCBINodeWithLoaderLibrary(engine::NodeLoaderLibrary* library,
                                                            const std::string& file, engine::Node* owner,
                                                            const std::string& timeline,
                                                            engine::Object* target,
                                                            engine::CallSelector callback) {
  return createAnimationNodeFromCCBIWithReader(translated(createAnimationReader("", library)),
                                               std::string(kUIFolder) + file, owner, timeline, target,
                                               callback);
}

// --- Frame animations ----------------------------------------------------------------------------------

engine::Animation* AnimationHelper::createAnimation(const std::string& plist, int first, int end,
                                                    float framesPerSecond, const std::string& nameFormat) {
  engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
  // The sheet must be in the cache before the lookups below, which search the cache by frame name.
  cache->addSpriteFramesWithFile(plist);
  std::vector<engine::SpriteFrame*> frames;
  // The end is exclusive: first 1 and end 5 take frames 1 to 4. With first at or above end, the
  // animation has no frames.
  for (int number = first; number < end; ++number) {
    const std::string name = frameName(nameFormat, number);
    if (engine::SpriteFrame* frame = cache->spriteFrameByName(name)) {
      frames.push_back(frame);
    } else {
      // A missing frame is logged and skipped, so the animation gets shorter by one frame instead
      // of showing a gap.
      engine::logMissing("sprite frame", name);
    }
  }
  // The engine takes seconds per frame: 10 frames per second give 0.1. A rate of 0 or less gives a
  // delay of 0, which avoids the division by zero.
  return engine::Animation::createWithSpriteFrames(frames, framesPerSecond > 0 ? 1 / framesPerSecond : 0);
}

// Fits sheets whose frames are named after the sheet itself, such as "fire1.png" in "fire.plist";
// others need the overload with a name format.
engine::Animation* AnimationHelper::createAnimation(const std::string& plist, int first, int end,
                                                    float framesPerSecond) {
  return createAnimation(plist, first, end, framesPerSecond, formatFromSheet(plist));
}

engine::Sprite* AnimationHelper::createAnimationSprite(const std::string& plist, int first, int end,
                                                       float framesPerSecond, const std::string& nameFormat) {
  engine::Sprite* sprite = engine::Sprite::create();
  // The sprite is created without a frame of its own and takes its frames from the animation,
  // which repeats until the action is stopped.
  sprite->runAction(engine::RepeatForever::create(
      engine::Animate::create(createAnimation(plist, first, end, framesPerSecond, nameFormat))));
  return sprite;
}

// Derives the format just as the matching createAnimation does, so both find the same frames for a
// sheet.
engine::Sprite* AnimationHelper::createAnimationSprite(const std::string& plist, int first, int end,
                                                       float framesPerSecond) {
  return createAnimationSprite(plist, first, end, framesPerSecond, formatFromSheet(plist));
}

}  // namespace kz
