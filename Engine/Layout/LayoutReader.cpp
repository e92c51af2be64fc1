/*
 * Builds a node tree from a layout file, with its timelines and its bindings to code. A reader
 * keeps the settings and the results of its latest read, while a Reading does the work of one
 * file: it loads the compiled layout, registers the timelines, then builds nodes from the root
 * down. Timelines come first because the nodes' tracks look them up by name. An Include runs a
 * second reader on its file, which shares the owner and listeners but has its own root and
 * animation manager. Parsed tracks are remembered per document, so later reads skip that parsing.
 */
#include "Engine/Layout/LayoutReader.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Layout/AnimationManager.h"
#include "Engine/Layout/LayoutCallbacks.h"
#include "Engine/Layout/LayoutFile.h"
#include "Engine/Layout/LayoutParse.h"
#include "Engine/Layout/LayoutProperties.h"
#include "Engine/Layout/LayoutTemplate.h"
#include "Engine/Layout/NodeLoader.h"
#include "Engine/Layout/NodeLoaderLibrary.h"
#include "Engine/Layout/TimelineTrack.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Node.h"

namespace engine {
namespace {

constexpr const char* kAnimateElement = "animate";

// The keys of one <animate>, parsed once. Percentages and picture paths depend on the reading's parent size
// and root path, so those are part of the key. Only tracks that parsed without a complaint and hold no
// sprite frame are kept (a kept frame would keep its texture from being purged).
struct ParsedTrack {
  // Set for every stored track, since an unknown property name is turned away before anything is
  // stored.
  const TrackProperty* property = nullptr;
  SharedTrack keys;
};

struct TrackPlace {
  // The address of pugixml's own node record. It identifies the element just while its document
  // lives, which is why these keys are kept per document.
  const void* element;
  float width, height;
  std::string rootPath;
  bool operator==(const TrackPlace&) const = default;
};

// The root path is the same for nearly every reading of a file: compared, not hashed.
struct TrackPlaceHash {
  size_t operator()(const TrackPlace& place) const {
    size_t hash = std::hash<const void*>()(place.element);
    for (size_t part : {std::hash<float>()(place.width), std::hash<float>()(place.height)}) {
      // Mixing in the shifted running hash makes the order count: a plain XOR would give 100x200
      // and 200x100 the same hash.
      hash ^= part + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    }
    return hash;
  }
};

// One track of a node element, as every read of the document adds it.
struct ElementTrack {
  // The id can be stored because each read fills a new manager with the document's timelines in
  // the same order.
  int timeline;
  const TrackProperty* property;
  SharedTrack keys;
};

// The parsed tracks of one parsed document; they go with it when the file is read anew. By <animate>, and
// by node element where all of the element's tracks were kept: such an element is read without looking
// at its <animate> children again.
struct DocumentTracks {
  std::weak_ptr<const pugi::xml_document> document;
  std::unordered_map<TrackPlace, ParsedTrack, TrackPlaceHash> tracks;
  std::unordered_map<TrackPlace, std::vector<ElementTrack>, TrackPlaceHash> elements;
};

// The memo is keyed by address, and a new document may get the address of a freed one. Comparing
// the weak pointer tells them apart; on a mismatch the entry is emptied, since its element
// pointers belong to the old document. The returned reference stays valid when nested reads add
// entries, as unordered_map does not move its elements on growth.
DocumentTracks& tracksOf(const std::shared_ptr<const pugi::xml_document>& document) {
  static std::unordered_map<const pugi::xml_document*, DocumentTracks> memo;
  DocumentTracks& entry = memo[document.get()];
  if (entry.document.lock() != document) entry = {document, {}, {}};
  return entry;
}

}  // namespace

// One read of one file: its compiled layout and the manager being filled.
class LayoutReader::Reading {
 public:
  // Takes the manager from the reader, so the reader must have made it before the Reading is
  // constructed.
  Reading(LayoutReader& reader, Size parentSize)
      : reader_(reader), rootParentSize_(parentSize), manager_(reader.animationManager_) {}

  Node* read(const std::string& file);

 private:
  using NodeTemplate = layout::NodeTemplate;
  // An empty node means the element was skipped. The Ref keeps a finished node alive until
  // buildChildren adds it to its parent.
  struct Built {
    Ref<Node> node;
    NodeLoader* loader = nullptr;
  };

  void addTimelines();
  Built buildNode(const NodeTemplate& compiled, Node* parent, Size parentSize);
  Built buildInclude(const NodeTemplate& compiled, Node* parent, Size parentSize);
  void setProperties(const NodeTemplate& compiled, NodeLoader* loader, Node* node, Node* parent,
                     Size parentSize);
  Object* bindingTarget(const NodeTemplate& compiled) const;
  void bindSelector(const NodeTemplate& compiled, Node* node, NodeLoader* loader);
  void bindMember(const NodeTemplate& compiled, Node* node);
  void assignCustomProperties(const NodeTemplate& compiled, Node* node);
  void readTracks(const pugi::xml_node& element, Node* node, Size parentSize);
  void buildChildren(const NodeTemplate& compiled, Node* node);
  void notifyLoaded(Node* node, NodeLoader* loader);
  std::string where(const pugi::xml_node& element) const;
  void complain(const pugi::xml_node& element, std::string_view message) const;

  LayoutReader& reader_;
  Size rootParentSize_;
  std::string file_;
  std::shared_ptr<const layout::LayoutTemplate> layout_;  // held for the read: a nested read may compile anew
  AnimationManager* manager_;                             // the reader's, made for this read
  DocumentTracks* tracks_ = nullptr;
};

// Returns null when the layout cannot be loaded, has no root or its root cannot be built. Extra
// root elements are reported but do not stop the read.
Node* LayoutReader::Reading::read(const std::string& file) {
  file_ = file;
  layout_ = layout::loadTemplate(file, reader_.rootPath_);
  if (!layout_) return nullptr;
  tracks_ = &tracksOf(layout_->document);

  addTimelines();
  for (const pugi::xml_node& extra : layout_->extraRoots)
    complain(extra, "a layout has one root node; this one is ignored");
  if (!layout_->root) {
    logLine(LogLevel::kMissingResource, fmt::format("damaged layout {}: it has no root node", file));
    return nullptr;
  }

  Built root = buildNode(*layout_->root, nullptr, rootParentSize_);
  if (!root.node) return nullptr;
  reader_.rootLoader_ = root.loader;

  // Stays kNoSequence when no mode applies or when kFirst meets a file without timelines. The
  // start waits until here so that the tracks of the whole tree have been added.
  int autoplay = AnimationManager::kNoSequence;
  if (reader_.autoplay_ == Autoplay::kFirst && manager_->getSequenceCount() > 0) autoplay = 0;
  if (reader_.autoplay_ == Autoplay::kAsFile) autoplay = manager_->getAutoPlaySequenceId();
  if (autoplay != AnimationManager::kNoSequence)
    manager_->runAnimationsForSequenceIdTweenDuration(autoplay, 0);
  return root.node.get();
}

// Works in two passes, because a timeline may chain to one that stands later in the file: "intro"
// can name "loop" before "loop" has an id.
void LayoutReader::Reading::addTimelines() {
  // The pointers lead into layout_, which is held for the whole read.
  std::vector<std::pair<int, const std::string*>> chains;
  for (const layout::TimelineTemplate& timeline : layout_->timelines) {
    // Of two timelines with the same name the first stays and the second is dropped, along with
    // its autoplay and chain.
    if (timeline.name.empty() || manager_->getSequenceId(timeline.name) != AnimationManager::kNoSequence) {
      complain(timeline.element, "a timeline needs a name of its own");
      continue;
    }
    if (!timeline.length || *timeline.length < 0)
      complain(timeline.element, "the length is not a number of seconds");
    // A length that does not parse counts as 0. The timeline still gets an id, so tracks and
    // chains that name it are found.
    const int id = manager_->addSequence(timeline.name, timeline.length.value_or(0));
    if (timeline.autoplay) manager_->setAutoPlaySequenceId(id);
    if (!timeline.next.empty()) chains.emplace_back(id, &timeline.next);
  }
  for (const auto& [id, next] : chains) {
    const int nextId = manager_->getSequenceId(*next);
    // The unknown name is logged, and the chain is then set to kNoSequence.
    if (nextId == AnimationManager::kNoSequence) {
      logLine(LogLevel::kAssertion, fmt::format("{}: timeline \"{}\" chains to an unknown timeline \"{}\"",
                                                file_, manager_->getSequenceName(id), *next));
    }
    manager_->setChainedSequenceId(id, nextId);
  }
}

// Makes one node and, through buildChildren, its whole subtree. A failure returns an empty Built,
// and the caller goes on with the next sibling, so one bad element costs just its own branch.
LayoutReader::Reading::Built LayoutReader::Reading::buildNode(const NodeTemplate& compiled, Node* parent,
                                                              Size parentSize) {
  if (compiled.include) return buildInclude(compiled, parent, parentSize);

  const pugi::xml_node& element = compiled.element;
  NodeLoaderLibrary& library = *reader_.library_;
  NodeLoader* loader = nullptr;
  if (!compiled.customClass.empty()) {
    loader = library.getNodeLoader(compiled.customClass);
    if (!loader) complain(element, fmt::format("no loader is registered for class {}", compiled.customClass));
  }
  // A custom class without a loader falls back to the loader of its element name, so the node
  // still appears, as its basic class.
  if (!loader) loader = library.getNodeLoader(compiled.elementName);
  if (!loader) {
    complain(element,
             fmt::format("{} is no class the reader knows; skipped with its children", compiled.elementName));
    return {};
  }

  Ref<Node> node = loader->createNode(parent, &reader_);
  if (!node) {
    logf("{}: the node could not be made; skipped with its children", where(element));
    return {};
  }
  // The recursion begins at the file's root, so the first node made here is the root. It is
  // recorded before its properties and bindings are handled, because a selector or member bound to
  // "root" may sit on the root itself.
  if (!reader_.root_) {
    reader_.root_ = node;
    manager_->setRootNode(node);
    node->setUserObject(manager_);
  }

  // Properties go first because children resolve their percentages against this node's content
  // size, which the properties may set. The loaded notice goes last, so a listener finds the
  // subtree complete; children are thus notified before their parent.
  setProperties(compiled, loader, node, parent, parentSize);
  bindSelector(compiled, node, loader);
  bindMember(compiled, node);
  assignCustomProperties(compiled, node);
  if (compiled.animated) readTracks(element, node, parentSize);
  buildChildren(compiled, node);
  notifyLoaded(node, loader);
  return {node, loader};
}

// Stands in for buildNode on an Include element. It sends no loaded notice, because the
// sub-layout's read has already notified its root, and that happens before the properties given
// here are applied.
LayoutReader::Reading::Built LayoutReader::Reading::buildInclude(const NodeTemplate& compiled, Node* parent,
                                                                 Size parentSize) {
  const pugi::xml_node& element = compiled.element;
  if (compiled.file.empty()) {
    complain(element, "an Include needs a file");
    return {};
  }
  // Each nested reader is one deeper than its parent, so a layout that includes itself ends here
  // with a message instead of recursing without end.
  if (reader_.depth_ >= layout::kMaxIncludeDepth) {
    complain(element, fmt::format("{} is included too deep (does a layout include itself?)", compiled.file));
    return {};
  }
  // A reader of its own keeps the sub-layout's timelines and its "root" bindings apart from the
  // including file's. Root path, translator and depth are handed on by hand below; the autoplay
  // mode is not, so the sub-reader uses its default.
  auto sub = Ref<LayoutReader>::adopt(new LayoutReader(
      reader_.library_, reader_.memberAssigner_, reader_.selectorResolver_, reader_.nodeLoadedListener_));
  sub->rootPath_ = reader_.rootPath_;
  sub->translator_ = reader_.translator_;
  sub->depth_ = reader_.depth_ + 1;
  Ref<Node> node = sub->readNodeGraphFromFile(reader_.fullPath(compiled.file), reader_.owner_, parentSize);
  if (!node) return {};
  // The loader that made the sub-layout's root knows that node's class, so it can also take the
  // properties written on the Include.
  NodeLoader* loader = sub->rootLoader_;

  // The including layout places the sub-layout's root: its properties replace the sub-layout's own.
  setProperties(compiled, loader, node, parent, parentSize);
  if (compiled.selectorGiven) complain(element, "an Include takes no selector; its buttons carry them");
  // From here on "root" means the including layout's root, and the tracks go to this read's
  // manager: the including file's timelines can move the sub-layout as a whole.
  bindMember(compiled, node);
  assignCustomProperties(compiled, node);
  if (compiled.animated) readTracks(element, node, parentSize);
  for (const NodeTemplate& child : compiled.children)
    complain(child.element, "an Include has no children of its own; they are ignored");
  return {node, loader};
}

// Lets the loader take what it knows and then reports the leftovers, so untaken must be asked
// after onHandleProperties. A missing style is reported, and the properties that were compiled are
// still applied.
void LayoutReader::Reading::setProperties(const NodeTemplate& compiled, NodeLoader* loader, Node* node,
                                          Node* parent, Size parentSize) {
  const pugi::xml_node& element = compiled.element;
  LayoutProperties::Context context;
  // Passed as a function because finding the line number is work that is needed for a message
  // alone. The element is captured by value, being a light handle into the document.
  context.where = [this, element] { return where(element); };
  context.path = [this](const std::string& file) { return reader_.fullPath(file); };
  context.translate = [this](const std::string& text) { return reader_.translate(text); };
  context.parentSize = parentSize;
  if (compiled.styleMissing) {
    complain(element,
             fmt::format("no style \"{}\" (or styles based on each other in a circle)", compiled.style));
  }
  // The properties refer to compiled.properties without copying them; layout_ keeps those alive
  // during the build.
  LayoutProperties properties(std::move(context), compiled.properties);
  loader->onHandleProperties(node, parent, properties, &reader_);
  for (const std::string& name : properties.untaken()) {
    properties.complain(fmt::format("\"{}\" is no property of this class", name));
  }
}

// Returns null for "owner" when the read was given none, which callers must expect. An unknown
// word is reported and then treated as "root".
Object* LayoutReader::Reading::bindingTarget(const NodeTemplate& compiled) const {
  if (compiled.bind == "owner") return reader_.owner_;
  if (compiled.bind != "root")
    complain(compiled.element, fmt::format("bind=\"{}\" is neither \"root\" nor \"owner\"", compiled.bind));
  return reader_.root_;
}

// Finds the action for a node that can trigger one. A class without selectors, a missing target or
// an unresolved name is reported, and the node stays in the tree without an action.
void LayoutReader::Reading::bindSelector(const NodeTemplate& compiled, Node* node, NodeLoader* loader) {
  const std::string& name = compiled.selector;
  if (name.empty()) return;
  const pugi::xml_node& element = compiled.element;
  const NodeLoader::SelectorKind kind = loader->selectorKind();
  if (kind == NodeLoader::SelectorKind::kNone) {
    complain(element, "this class takes no selector");
    return;
  }
  Object* target = bindingTarget(compiled);
  if (!target) {
    complain(element, fmt::format("selector \"{}\" is bound to the owner, and the read has none", name));
    return;
  }
  auto resolve = [&](SelectorResolver* resolver) -> ObjectSelector {
    if (!resolver) return nullptr;
    return kind == NodeLoader::SelectorKind::kControl ? resolver->onResolveControlSelector(target, name)
                                                      : resolver->onResolveMenuItemSelector(target, name);
  };
  // The target is asked first and the reader's resolver second. Both are given the same target, so
  // the fallback still resolves on its behalf.
  ObjectSelector selector = resolve(dynamic_cast<SelectorResolver*>(target));
  if (!selector) selector = resolve(reader_.selectorResolver_);
  if (!selector) {
    complain(element, fmt::format("selector \"{}\" is not resolved; the node has no action", name));
    return;
  }
  loader->onBindSelector(node, target, selector);
}

// Offers the node to the target itself and then to the reader's assigner. Without a target neither
// is asked, and the closing message covers that case too.
void LayoutReader::Reading::bindMember(const NodeTemplate& compiled, Node* node) {
  const std::string& name = compiled.member;
  if (name.empty()) return;
  Object* target = bindingTarget(compiled);
  bool taken = false;
  if (auto* assigner = dynamic_cast<MemberAssigner*>(target))
    taken = assigner->onAssignMember(target, name, node);
  if (!taken && target && reader_.memberAssigner_) {
    taken = reader_.memberAssigner_->onAssignMember(target, name, node);
  }
  if (!taken) complain(compiled.element, fmt::format("member \"{}\" is taken by nobody", name));
}

// Reports and skips a faulty custom property without giving up on those after it. Unlike members,
// these go to the node itself before the reader's assigner.
void LayoutReader::Reading::assignCustomProperties(const NodeTemplate& compiled, Node* node) {
  for (const layout::CustomTemplate& custom : compiled.customs) {
    using Problem = layout::CustomTemplate::Problem;
    if (custom.problem == Problem::kIncomplete) {
      complain(custom.element, "a custom property needs a name and one of text, int, float or bool");
      continue;
    }
    if (custom.problem == Problem::kInvalid) {
      complain(custom.element, fmt::format("custom property \"{}\": \"{}\" is not a {}", custom.name,
                                           custom.text, custom.typeName));
      continue;
    }
    // Just the text kind is translated; numbers and flags must reach LayoutValue as written.
    const LayoutValue value(
        custom.type, custom.type == LayoutValue::Type::kText ? reader_.translate(custom.text) : custom.text);
    bool taken = false;
    if (auto* assigner = dynamic_cast<MemberAssigner*>(node)) {
      taken = assigner->onAssignCustomProperty(node, custom.name, value);
    }
    if (!taken && reader_.memberAssigner_)
      taken = reader_.memberAssigner_->onAssignCustomProperty(node, custom.name, value);
    if (!taken)
      complain(custom.element, fmt::format("custom property \"{}\" is taken by nobody", custom.name));
  }
}

// Adds the element's tracks to the manager by the quickest way open: the remembered list for the
// whole element, then the remembered track of a single <animate>, then parsing. Whatever drew a
// complaint is not remembered, so the complaint is repeated at the next read.
void LayoutReader::Reading::readTracks(const pugi::xml_node& element, Node* node, Size parentSize) {
  // The same element read under parents of 960x640 and 1136x640 gets two entries, since its
  // percentages come out differently.
  TrackPlace elementPlace{element.internal_object(), parentSize.width, parentSize.height, reader_.rootPath_};
  if (const auto known = tracks_->elements.find(elementPlace); known != tracks_->elements.end()) {
    for (const ElementTrack& track : known->second)
      manager_->addTrack(track.timeline, node, *track.property, track.keys);
    return;
  }
  std::vector<ElementTrack> added;
  bool allKept = true;
  const TrackParseContext context{parentSize,
                                  [this](const std::string& file) { return reader_.fullPath(file); }};
  for (const pugi::xml_node& animate : element.children(kAnimateElement)) {
    const std::string timeline = animate.attribute("timeline").value();
    const int id = manager_->getSequenceId(timeline);
    TrackPlace place{animate.internal_object(), parentSize.width, parentSize.height, reader_.rootPath_};
    const auto parsed = tracks_->tracks.find(place);
    // The timeline must be known here as well, because a stored track does not carry its timeline
    // id.
    if (id != AnimationManager::kNoSequence && parsed != tracks_->tracks.end()) {
      manager_->addTrack(id, node, *parsed->second.property, parsed->second.keys);
      added.push_back({id, parsed->second.property, parsed->second.keys});
      continue;
    }
    const TrackProperty* property = findTrackProperty(animate.attribute("property").value());
    // One unusable <animate> keeps the element out of the elements map, while its sound siblings
    // are still stored one by one.
    if (id == AnimationManager::kNoSequence || !property) {
      complain(animate, fmt::format("no timeline \"{}\" or no animated property \"{}\"", timeline,
                                    animate.attribute("property").value()));
      allKept = false;
      continue;
    }
    std::vector<Keyframe> keys;
    bool keep = true;
    for (const pugi::xml_node& key : animate.children("key")) {
      const auto time = layout::parseFloat(key.attribute("time").value());
      auto value = property->parse(key.attribute("value").value(), context);
      auto easing = TimelineEasing::parse(key.attribute("easing").as_string("linear"));
      // A bad key is left out and the others still form the track. That shortened track serves
      // this read and is not stored.
      if (!time || *time < 0 || !value || !easing) {
        complain(key, "a key needs a time of 0 or more, a value of the property and a known easing");
        keep = false;
        continue;
      }
      // Such a key is reported but stays in the track; it merely stops the track from being
      // stored.
      if (*time > manager_->getSequenceDuration(id)) {
        complain(key, "the key lies beyond the end of its timeline");
        keep = false;
      }
      if (value->frame) keep = false;
      keys.push_back({*time, std::move(*value), *easing});
    }
    // Keys may be written in any order. The sort is stable so that keys of equal time keep their
    // file order: times 0.5, 0, 0.5 become 0, 0.5, 0.5 with the earlier-written 0.5 first.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    allKept = allKept && keep;
    // With no usable key there is nothing to animate, so no track is added for this property.
    if (keys.empty()) continue;
    // Constant and shared, so the managers of several reads can use the same keys without copying
    // them.
    auto shared = std::make_shared<const TimelineTrack>(*property, keys);
    if (keep) {
      tracks_->tracks.emplace(std::move(place), ParsedTrack{property, shared});
      added.push_back({id, property, shared});
    }
    manager_->addTrack(id, node, *property, std::move(shared));
  }
  // Stored after the loop, when it is certain that added lacks none of the tracks; a partial list
  // would make later reads lose the rest.
  if (allKept) tracks_->elements.emplace(std::move(elementPlace), std::move(added));
}

// A child is built with its whole subtree before it is added. Its loader is told the parent, but
// the child is not attached yet while its properties, bindings and loaded notice are handled.
void LayoutReader::Reading::buildChildren(const NodeTemplate& compiled, Node* node) {
  for (const NodeTemplate& child : compiled.children) {
    Built built = buildNode(child, node, node->getContentSize());
    if (!built.node) continue;
    // A z that was written but does not parse is reported and becomes 0. Without a z the shorter
    // addChild leaves the choice to the node.
    if (child.zText) {
      if (!child.z) complain(child.element, fmt::format("z=\"{}\" is not a whole number", *child.zText));
      node->addChild(built.node, child.z.value_or(0));
    } else {
      node->addChild(built.node);
    }
  }
}

// A node that listens for itself takes the place of the reader's listener, which is then not
// called for it.
void LayoutReader::Reading::notifyLoaded(Node* node, NodeLoader* loader) {
  if (auto* listener = dynamic_cast<NodeLoadedListener*>(node)) {
    listener->onNodeLoaded(node, loader);
  } else if (reader_.nodeLoadedListener_) {
    reader_.nodeLoadedListener_->onNodeLoaded(node, loader);
  }
}

// Gives "file:line: Element", with " class=..." added when the element names a custom class. The
// line is worked out from the element's offset in the source.
std::string LayoutReader::Reading::where(const pugi::xml_node& element) const {
  std::string text =
      fmt::format("{}:{}: {}", file_, layout::lineOfOffset(file_, element.offset_debug()), element.name());
  if (const char* custom = element.attribute("class").value(); *custom)
    text += fmt::format(" class={}", custom);
  return text;
}

void LayoutReader::Reading::complain(const pugi::xml_node& element, std::string_view message) const {
  logLine(LogLevel::kAssertion, fmt::format("{}: {}", where(element), message));
}

// The new reader is autoreleased, so a caller who wants to keep it must hold a reference of its
// own.
LayoutReader* LayoutReader::create(NodeLoaderLibrary* library, MemberAssigner* memberAssigner,
                                   SelectorResolver* selectorResolver,
                                   NodeLoadedListener* nodeLoadedListener) {
  auto* reader = new LayoutReader(library, memberAssigner, selectorResolver, nodeLoadedListener);
  reader->autorelease();
  return reader;
}

LayoutReader::LayoutReader(NodeLoaderLibrary* library, MemberAssigner* memberAssigner,
                           SelectorResolver* selectorResolver, NodeLoadedListener* nodeLoadedListener)
    : library_(library),
      memberAssigner_(memberAssigner),
      selectorResolver_(selectorResolver),
      nodeLoadedListener_(nodeLoadedListener) {}

LayoutReader::~LayoutReader() = default;

// The root has no parent in the file, so its percentages are measured against the window.
Node* LayoutReader::readNodeGraphFromFile(const std::string& file, Object* owner) {
  return readNodeGraphFromFile(file, owner, Director::getInstance()->getWinSize());
}

Node* LayoutReader::readNodeGraphFromFile(const std::string& file, Object* owner, const Size& parentSize) {
  if (!library_) {
    logLine(LogLevel::kAssertion, fmt::format("layout {}: the reader has no loader library", file));
    return nullptr;
  }
  // Code called during the read, such as loaders, assigners and listeners, may drop the last
  // outside reference to the owner or to this reader. These two references keep both alive until
  // the read returns.
  Ref<Object> keepOwner(owner);
  Ref<LayoutReader> keep(this);
  owner_ = owner;
  // The results of an earlier read are cleared first: buildNode takes an empty root_ as the sign
  // that the root is still to come.
  root_ = nullptr;
  rootLoader_ = nullptr;
  file_ = file;
  // A read that fails still leaves a manager, without root, which ignores what it is asked.
  animationManager_ = Ref<AnimationManager>::adopt(new AnimationManager());
  Node* root = Reading(*this, parentSize).read(file);
  // The owner is known for the duration of the read alone; afterwards the reader holds no pointer
  // to it.
  owner_ = nullptr;
  root_ = root;
  return root;
}

// Without a translator the text is returned as written.
std::string LayoutReader::translate(const std::string& text) const {
  return translator_ ? translator_->translateString(text) : text;
}

}  // namespace engine
