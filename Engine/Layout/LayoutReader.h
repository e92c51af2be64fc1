#pragma once
// Reads a layout file (our XML, under the game's ".ccbi" names; docs/layouts.md) into a node tree. Counted;
// a reader is made for one read as a rule, but may be kept with its animation manager. The nodes it makes
// belong to the tree; the root is returned autoreleased with its animation manager as its user object.
//
// For each node, in order: the loader makes it (a game class runs its `init` there; a null node is skipped
// with its subtree and a log line); its style's and its own properties are set; its member and selector are
// bound and its custom properties handed over; its children are read and added; then it gets its
// node-loaded notice. So nested nodes are told before the nodes that hold them, and the root is told last,
// with all its children built but no parent yet.
//
// Sub-layouts ("Include") are read by a reader of their own with the same library, callbacks, translator,
// root path and owner: their members and selectors bind on THEIR root, their timelines play by their own
// manager as their file says.
//
// A file that is missing or not a layout gives null and one log line naming it.

#include <string>

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"

namespace engine {

class AnimationManager;
class MemberAssigner;
class Node;
class NodeLoader;
class NodeLoaderLibrary;
class NodeLoadedListener;
class SelectorResolver;
class TextTranslator;

class LayoutReader : public Object {
 public:
  // Which timeline plays by itself once the file is read.
  enum class Autoplay {
    kOff,     // none
    kFirst,   // the first timeline of the file
    kAsFile,  // the one the file marks with autoplay="true" (the default)
  };

  // The callbacks are plain pointers (game screens and singletons); they must outlive the reads. The
  // library is retained.
  static LayoutReader* create(NodeLoaderLibrary* library, MemberAssigner* memberAssigner = nullptr,
                              SelectorResolver* selectorResolver = nullptr,
                              NodeLoadedListener* nodeLoadedListener = nullptr);
  LayoutReader(NodeLoaderLibrary* library, MemberAssigner* memberAssigner, SelectorResolver* selectorResolver,
               NodeLoadedListener* nodeLoadedListener);
  ~LayoutReader() override;

  // The file is named as the game names it ("ccb/UI/Dialog.ccbi"); the owner, when given, is retained for
  // the read. Percentages in the root's properties are of the design size, or of `parentSize`.
  Node* readNodeGraphFromFile(const std::string& file, Object* owner = nullptr);
  Node* readNodeGraphFromFile(const std::string& file, Object* owner, const Size& parentSize);

  // Put in front of the file names a layout names: pictures, sub-layouts, particle files, style files.
  void setRootPath(std::string path) { rootPath_ = std::move(path); }
  const std::string& getRootPath() const { return rootPath_; }
  void setTranslator(TextTranslator* translator) { translator_ = translator; }
  TextTranslator* getTranslator() const { return translator_; }
  void setAutoplay(Autoplay autoplay) { autoplay_ = autoplay; }
  Autoplay getAutoplay() const { return autoplay_; }

  // Of the last read; it stays with the root node. After a failed read it has no root and ignores what it
  // is asked, so callers that do not check the node do no harm.
  AnimationManager* getAnimationManager() const { return animationManager_.get(); }
  NodeLoaderLibrary* getNodeLoaderLibrary() const { return library_.get(); }
  MemberAssigner* getMemberAssigner() const { return memberAssigner_; }
  SelectorResolver* getSelectorResolver() const { return selectorResolver_; }
  NodeLoadedListener* getNodeLoadedListener() const { return nodeLoadedListener_; }
  // During a read: the owner given to it and the root made so far.
  Object* getOwner() const { return owner_; }
  Node* getRootNode() const { return root_; }
  // During a read: the file being read.
  const std::string& getFileName() const { return file_; }

  std::string fullPath(const std::string& file) const { return rootPath_ + file; }
  std::string translate(const std::string& text) const;

 private:
  class Reading;
  friend class Reading;

  Ref<NodeLoaderLibrary> library_;
  MemberAssigner* memberAssigner_;
  SelectorResolver* selectorResolver_;
  NodeLoadedListener* nodeLoadedListener_;
  TextTranslator* translator_ = nullptr;
  std::string rootPath_;
  Autoplay autoplay_ = Autoplay::kAsFile;
  Ref<AnimationManager> animationManager_;
  int depth_ = 0;  // of sub-layouts, against a layout that includes itself

  Object* owner_ = nullptr;
  Node* root_ = nullptr;
  NodeLoader* rootLoader_ = nullptr;  // the root's, held by the library
  std::string file_;
};

}  // namespace engine
