#pragma once
// The one place that knows where each kind of layout lives, which reader and custom loaders it needs,
// whether its texts are translated, and how a timeline is started and its end reported. All static.
//
// Readers are autoreleased and used for one file. The "plain" reader has the engine's loaders, no timeline
// of its own choosing (autoplay off) and a root path put in front of the file names inside the layout. The
// "pipe" reader also knows the shader nodes and the particle node. A "translated" reader replaces "${key}"
// texts with the localised texts while the file is read.
//
// The shared reading step never hands the owner to the reader: nothing in those files binds to the owner.

#include <string>

#include "Engine/Core/Selector.h"

namespace engine {
class Animation;
class AnimationManager;
class LayoutReader;
class Node;
class NodeLoader;
class NodeLoaderLibrary;
class Object;
class Sprite;
}  // namespace engine

namespace kz {

class AnimationHelper {
 public:
  AnimationHelper() = delete;

  static constexpr const char* kUIFolder = "ccb/UI/";
  static constexpr const char* kEffectFolder = "ccb/effect/";
  static constexpr const char* kEffectsFolder = "ccb/Effects/";
  static constexpr const char* kPetsFolder = "ccb/Pets/";
  static constexpr const char* kDefaultTimeline = "Default Timeline";

  // Readers. The ones without a library of the caller's share one library of the engine's loaders (and,
  // for the effect pipe, the effects' own): loaders keep no state, and effects are read many times a
  // battle.
  static engine::LayoutReader* createAnimationReader();
  static engine::LayoutReader* createAnimationReader(const std::string& rootPath);
  static engine::LayoutReader* createAnimationReader(const std::string& rootPath,
                                                     engine::NodeLoaderLibrary* library);
  static engine::LayoutReader* createEffectPipeReader();
  // Sets the localisation translator on the reader and returns it.
  static engine::LayoutReader* translated(engine::LayoutReader* reader);

  // The shared reading step. The first form plays the file's first timeline by itself; the others start the
  // named one, and report the end of a timeline of the file to target->callback.
  static engine::Node* createAnimationNodeFromCCBIWithReader(engine::LayoutReader* reader,
                                                             const std::string& path, engine::Object* owner);
  static engine::Node* createAnimationNodeFromCCBIWithReader(engine::LayoutReader* reader,
                                                             const std::string& path, engine::Object* owner,
                                                             const std::string& timeline);
  static engine::Node* createAnimationNodeFromCCBIWithReader(engine::LayoutReader* reader,
                                                             const std::string& path, engine::Object* owner,
                                                             const std::string& timeline,
                                                             engine::Object* target,
                                                             engine::CallSelector callback);
  static engine::Node* createAnimationNodeFromCCBIWithReader(engine::LayoutReader* reader,
                                                             const std::string& path, engine::Object* owner,
                                                             const std::string& timeline,
                                                             engine::Object* target,
                                                             engine::CallSelector callback, float tween);
  static engine::AnimationManager* createAnimationManagerFromCCBIWithReader(engine::LayoutReader* reader,
                                                                            const std::string& path);
  static engine::AnimationManager* createAnimationManagerFromCCBIWithReader(engine::LayoutReader* reader,
                                                                            const std::string& path,
                                                                            engine::Node* owner);

  // Board and tile effects of the older set ("ccb/effect/"), read with that root.
  static engine::Node* createEffectNodeFromCCBI(const std::string& file, engine::Object* owner,
                                                const std::string& timeline);
  static engine::Node* createEffectNodeFromCCBI(const std::string& file, engine::Object* owner,
                                                const std::string& timeline, engine::Object* target,
                                                engine::CallSelector callback);
  static engine::Node* createEffectNodeFromCCBI(const std::string& file, engine::Object* owner,
                                                const std::string& timeline, engine::Object* target,
                                                engine::CallSelector callback, float tween);
  // "ccb/Effects/" with that root.
  static engine::Node* createEffectFromCCBI2(const std::string& file, engine::Object* owner,
                                             const std::string& timeline);
  // "ccb/effect/" through the pipe reader.
  static engine::Node* createEffectNodeFromCCBIOfPipe(const std::string& file, engine::Object* owner,
                                                      const std::string& timeline);
  static engine::Node* createEffectNodeFromCCBIOfPipe(const std::string& file, engine::Object* owner,
                                                      const std::string& timeline, engine::Object* target,
                                                      engine::CallSelector callback);
  static engine::Node* createEffectNodeFromCCBIOfPipe(const std::string& file, engine::Object* owner,
                                                      const std::string& timeline, engine::Object* target,
                                                      engine::CallSelector callback, float tween);
  // "ccb/Effects/" through the pipe reader (both names).
  static engine::Node* createEffectNodeFromCCBIOfPipe2(const std::string& file, engine::Object* owner,
                                                       const std::string& timeline);
  static engine::Node* createEffectNodeFromCCBIOfPipe2(const std::string& file, engine::Object* owner,
                                                       const std::string& timeline, engine::Object* target,
                                                       engine::CallSelector callback);
  static engine::Node* createEffectNodeFromCCBI2(const std::string& file, engine::Object* owner,
                                                 const std::string& timeline);
  static engine::Node* createEffectNodeFromCCBI2(const std::string& file, engine::Object* owner,
                                                 const std::string& timeline, engine::Object* target,
                                                 engine::CallSelector callback);
  static engine::Node* createEffectNodeFromCCBI2(const std::string& file, engine::Object* owner,
                                                 const std::string& timeline, engine::Object* target,
                                                 engine::CallSelector callback, float tween);
  // The combo folder, read with that root.
  static engine::Node* createComboNodeFromCCBI(const std::string& file, engine::Object* owner);
  static engine::Node* createComboNodeFromCCBI(const std::string& file, engine::Object* owner,
                                               const std::string& timeline);
  static engine::Node* createComboNodeFromCCBI(const std::string& file, engine::Object* owner,
                                               const std::string& timeline, engine::Object* target,
                                               engine::CallSelector callback);
  static engine::Node* createComboNodeFromCCBI(const std::string& file, engine::Object* owner,
                                               const std::string& timeline, engine::Object* target,
                                               engine::CallSelector callback, float tween);
  // The small animated widgets' folder, translated, root "".
  static engine::Node* createSfxNodeFromCCBI(const std::string& file, engine::Object* owner);
  static engine::Node* createSfxNodeFromCCBI(const std::string& file, engine::Object* owner,
                                             const std::string& timeline);
  static engine::Node* createSfxNodeFromCCBI(const std::string& file, engine::Object* owner,
                                             const std::string& timeline, engine::Object* target,
                                             engine::CallSelector callback);
  static engine::Node* createUINodeFromCCBI(const std::string& file, engine::Object* owner,
                                            const std::string& timeline, engine::Object* target,
                                            engine::CallSelector callback);
  // Pets: the animation manager of "ccb/Pets/" + file, read with the owner node as owner.
  static engine::AnimationManager* createPetAnimationManagerFromCCBI(const std::string& file,
                                                                     engine::Node* owner);
  static engine::AnimationManager* createPetAnimationManagerFromCCBIWithRootPath(const std::string& file,
                                                                                 engine::Node* owner);

  // "ccb/UI/" with one loader registered in a new default library; the owner is the reader's owner.
  // getCCBNode is untranslated and plays what the file says; getCCBINode is translated.
  static engine::Node* getCCBNode(const std::string& loaderName, const std::string& file,
                                  engine::NodeLoader* loader, engine::Object* owner);
  static engine::Node* getCCBINode(const std::string& loaderName, const std::string& file,
                                   engine::NodeLoader* loader, engine::Object* owner);
  // "ccb/UI/" on the caller's library, translated.
  static engine::Node* getCCBINodeWithLoaderLibrary(engine::NodeLoaderLibrary* library,
                                                    const std::string& file, engine::Object* owner);
  static engine::Node* getCCBINodeWithLoaderLibrary(engine::NodeLoaderLibrary* library,
                                                    const std::string& file, engine::Object* owner,
                                                    const std::string& timeline);
  static engine::Node* getCCBINodeWithLoaderLibrary(engine::NodeLoaderLibrary* library,
                                                    const std::string& file, engine::Node* owner,
                                                    const std::string& timeline, engine::Object* target,
                                                    engine::CallSelector callback);

  // Frame animations from a sprite sheet: frames named by the format with first .. end - 1. Without a
  // format, the sheet's file name without folder and extension followed by "%d.png".
  static engine::Animation* createAnimation(const std::string& plist, int first, int end,
                                            float framesPerSecond, const std::string& nameFormat);
  static engine::Animation* createAnimation(const std::string& plist, int first, int end,
                                            float framesPerSecond);
  // An empty sprite running that animation for ever.
  static engine::Sprite* createAnimationSprite(const std::string& plist, int first, int end,
                                               float framesPerSecond, const std::string& nameFormat);
  static engine::Sprite* createAnimationSprite(const std::string& plist, int first, int end,
                                               float framesPerSecond);
};

}  // namespace kz
