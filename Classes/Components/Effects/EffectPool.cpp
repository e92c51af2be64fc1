#include "Classes/Components/Effects/EffectPool.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>
#include <utility>

#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Layout/AnimationManager.h"
#include "Engine/Layout/LayoutReader.h"
#include "Engine/Render/ParticleSystemQuad.h"
#include "Engine/Render/Program.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Node.h"

namespace kz {

namespace {

// Roots handed out and never given back (their effect was dropped with its layer) are let go once the roots
// out number this many, or twice as many as were out after the last sweep.
constexpr size_t kOutBeforeSweep = 4 * EffectPool::kKeptPerFile;

// A file's cached timeline id starts as none.
static_assert(engine::AnimationManager::kNoSequence == -1);

uint64_t frameNow() { return engine::Director::getInstance()->getTotalFrames(); }

engine::AnimationManager* managerOf(engine::Node* root) {
  return dynamic_cast<engine::AnimationManager*>(root->getUserObject());
}

// The completion of a root that ends by itself: takes it off its parent and gives it back to its pool.
class GoBack : public engine::Object {
 public:
  explicit GoBack(EffectPool* pool) : pool_(pool) {}
  // Told once its root has been taken: a timeline's end never comes inside the take.
  void setRoot(engine::Node* root) { root_ = root; }
  void ended() {
    // Cleaning the root up lets this go: both are held through the call.
    const engine::Ref<engine::Object> self(this);
    const engine::Ref<engine::Node> root(std::exchange(root_, nullptr));
    if (!root) return;
    root->removeFromParentAndCleanup(true);
    EffectPool::giveTo(pool_.get(), root.get());
  }

 private:
  engine::Ref<EffectPool> pool_;
  engine::Node* root_ = nullptr;  // its root owns the timeline that holds this
};

}  // namespace

EffectPool::EffectPool() : sweepAt_(kOutBeforeSweep) {}
EffectPool::~EffectPool() = default;

EffectPool::File& EffectPool::entryOf(const char* file, const std::string*& key) {
  auto entry = files_.find(std::string_view(file));
  if (entry == files_.end()) entry = files_.emplace(file, File{}).first;
  key = &entry->first;
  return entry->second;
}

engine::Node* EffectPool::read(const char* file, File& entry, Root& root) {
  engine::Node* node = AnimationHelper::createEffectPipeReader()->readNodeGraphFromFile(
      std::string(AnimationHelper::kEffectsFolder) + file);
  root.nodes.clear();
  root.setups.clear();
  root.manager = node ? managerOf(node) : nullptr;
  if (!node) return nullptr;
  std::vector<NodeState> states;
  const bool kept =
      root.manager && snapshot(node, root, states) && (entry.states.empty() || states == entry.states);
  if (!kept) {
    root.nodes.clear();
    root.setups.clear();
  } else if (entry.states.empty()) {
    entry.states = std::move(states);
  }
  return node;
}

void EffectPool::fill(const char* file, size_t count) {
  const std::string* key = nullptr;
  File& entry = entryOf(file, key);
  entry.cap = std::max(entry.cap, count);
  while (entry.keepable && entry.kept.size() < count) {
    Root root{key, {}, {}, nullptr, nullptr, 0};
    if (!read(file, entry, root)) return;
    if (root.nodes.empty()) {
      entry.keepable = false;
      return;
    }
    // Never shown: it may be handed out at once, and its first start is made ready now.
    root.manager->prepareSequences();
    entry.kept.push_back(std::move(root));
  }
}

engine::Node* EffectPool::take(const char* file, const char* timeline, engine::Object* target,
                               engine::CallSelector callback) {
  const std::string* key = nullptr;
  File& entry = entryOf(file, key);
  const uint64_t now = frameNow();
  for (;;) {
    // Of the roots that came back before this frame (or were read ahead), the one that came back last.
    auto available = std::find_if(entry.kept.rbegin(), entry.kept.rend(),
                                  [now](const Root& root) { return root.availableFrom <= now; });
    if (available == entry.kept.rend()) break;
    Root root = std::move(*available);
    entry.kept.erase(std::next(available).base());
    if (!restore(entry.states, root)) continue;
    engine::Node* node = root.nodes.front().get();
    start(entry, root, timeline, target, callback);
    handOut(std::move(root));
    return node;
  }

  Root root{key, {}, {}, nullptr, nullptr, 0};
  engine::Node* node = read(file, entry, root);
  if (!node) return nullptr;
  start(entry, root, timeline, target, callback);
  if (!entry.keepable) return node;
  if (root.nodes.empty()) {
    entry.keepable = false;
    return node;
  }
  handOut(std::move(root));
  return node;
}

void EffectPool::start(File& entry, const Root& root, const char* timeline, engine::Object* target,
                       engine::CallSelector callback) {
  engine::AnimationManager* manager = root.manager;
  if (!manager) return;
  if (entry.timelineId == engine::AnimationManager::kNoSequence ||
      std::strcmp(entry.timeline.data(), timeline) != 0) {
    const int id = manager->getSequenceId(timeline);
    if (id != engine::AnimationManager::kNoSequence && std::strlen(timeline) < entry.timeline.size()) {
      std::strcpy(entry.timeline.data(), timeline);
      entry.timelineId = id;
    } else {
      // An unknown name logs as it always did.
      manager->runAnimationsForSequenceNamed(timeline);
      manager->setAnimationCompletedCallback(target, callback);
      return;
    }
  }
  manager->runAnimationsForSequenceIdTweenDuration(entry.timelineId, 0);
  manager->setAnimationCompletedCallback(target, callback);
}

engine::Node* EffectPool::takeFrom(EffectPool* pool, const char* file, const char* timeline,
                                   engine::Object* target, engine::CallSelector callback) {
  if (pool) return pool->take(file, timeline, target, callback);
  return target && callback
             ? AnimationHelper::createEffectNodeFromCCBIOfPipe2(file, nullptr, timeline, target, callback)
             : AnimationHelper::createEffectNodeFromCCBIOfPipe2(file, nullptr, timeline);
}

engine::Node* EffectPool::takeRemovedAtEnd(EffectPool* pool, const char* file, const char* timeline) {
  auto back = engine::Ref<GoBack>::adopt(new GoBack(pool));
  engine::Node* root = takeFrom(pool, file, timeline, back.get(), &GoBack::ended);
  back->setRoot(root);
  return root;
}

void EffectPool::handOut(Root root) {
  if (out_.size() >= sweepAt_) {
    std::erase_if(out_, [](const auto& out) { return out.second.nodes.front()->retainCount() == 1; });
    sweepAt_ = std::max(kOutBeforeSweep, 2 * out_.size());
  }
  engine::Node* node = root.nodes.front().get();
  out_.emplace(node, std::move(root));
}

void EffectPool::give(engine::Node* root) {
  auto out = out_.find(root);
  if (out == out_.end() || root->getParent()) return;
  Root back = std::move(out->second);
  out_.erase(out);
  File& file = files_.find(*back.file)->second;
  // A root whose user object code replaced is not kept: its manager may be gone.
  if (file.kept.size() >= file.cap || root->getUserObject() != back.userObject) return;
  back.manager->stopAnimations();
  back.availableFrom = frameNow() + 1;
  file.kept.push_back(std::move(back));
}

void EffectPool::clear() {
  out_.clear();
  files_.clear();
  sweepAt_ = kOutBeforeSweep;
}

size_t EffectPool::keptCount(std::string_view file) const {
  auto entry = files_.find(file);
  return entry == files_.end() ? 0 : entry->second.kept.size();
}

bool EffectPool::snapshot(engine::Node* top, Root& root, std::vector<NodeState>& states) {
  states.clear();
  root.nodes.clear();
  root.setups.clear();
  root.userObject = top->getUserObject();
  // Parents come before their children, so that restoring meets every parent first.
  std::vector<std::pair<engine::Node*, int>> open{{top, -1}};
  for (size_t next = 0; next < open.size(); ++next) {
    auto [node, parent] = open[next];
    const std::type_info& type = typeid(*node);
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    auto* particles = dynamic_cast<engine::ParticleSystem*>(node);
    if (type != typeid(engine::Node) && type != typeid(engine::Sprite) &&
        type != typeid(engine::ParticleSystemQuad)) {
      return false;
    }
    NodeState state;
    state.parent = parent;
    state.children = static_cast<uint32_t>(node->getChildrenCount());
    state.firstChild = static_cast<uint32_t>(open.size());
    state.position = node->getPosition();
    state.anchor = node->getAnchorPoint();
    state.size = node->getContentSize();
    state.scaleX = node->getScaleX();
    state.scaleY = node->getScaleY();
    state.rotation = node->getRotation();
    state.skewX = node->getSkewX();
    state.skewY = node->getSkewY();
    state.visible = node->isVisible();
    state.ignoreAnchor = node->isIgnoreAnchorPointForPosition();
    state.cascadeOpacity = node->isCascadeOpacityEnabled();
    state.cascadeColor = node->isCascadeColorEnabled();
    state.z = node->getZOrder();
    state.tag = node->getTag();
    state.color = node->getColor();
    state.opacity = node->getOpacity();
    DrawSetup setup;
    setup.program = engine::Ref<engine::Program>(node->getShaderProgram());
    setup.userData = node->getUserData();
    if (sprite) {
      state.sprite = true;
      setup.texture = engine::Ref<engine::Texture2D>(sprite->getTexture());
      setup.rect = sprite->getTextureRect();
      setup.flipX = sprite->isFlipX();
      setup.flipY = sprite->isFlipY();
      setup.blend = sprite->getBlendFunc();
    }
    if (particles) {
      state.particles = true;
      setup.particles = std::make_unique<const engine::ParticleSystem::Config>(particles->getConfig());
      setup.texture = engine::Ref<engine::Texture2D>(particles->getTexture());
    }
    if (next > 0 && node->getUserObject()) return false;
    node->clearDrawSetupChanged();
    states.push_back(state);
    root.nodes.emplace_back(node);
    root.setups.push_back(std::move(setup));
    for (engine::Node* child : node->getChildren()) open.emplace_back(child, static_cast<int>(next));
  }
  return true;
}

bool EffectPool::restore(const std::vector<NodeState>& states, Root& root) {
  const std::vector<engine::Ref<engine::Node>>& nodes = root.nodes;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const NodeState& state = states[i];
    engine::Node* parent = state.parent < 0 ? nullptr : nodes[state.parent].get();
    if (nodes[i]->getParent() != parent || nodes[i]->getUserObject() != (i == 0 ? root.userObject : nullptr))
      return false;
  }
  for (size_t i = 0; i < nodes.size(); ++i) {
    const NodeState& state = states[i];
    engine::Node* node = nodes[i].get();
    if (node->getChildrenCount() != state.children) {
      // Children that code added: a node of the layout is never among them, its parent was checked above.
      const std::vector<engine::Node*> children = node->getChildren();
      for (engine::Node* child : children) {
        const bool read =
            std::any_of(nodes.begin(), nodes.end(),
                        [child](const engine::Ref<engine::Node>& other) { return other == child; });
        if (!read) node->removeChild(child, true);
      }
    }
    node->stopAllActions();
    node->unscheduleAllSelectors();
    // Its settings as read, no particle, emitting from the start again (its update scheduled anew).
    if (state.particles) {
      const DrawSetup& setup = root.setups[i];
      static_cast<engine::ParticleSystem*>(node)->initWithConfig(*setup.particles, setup.texture.get());
    }
    // What a node draws with is put back only where a setter may have changed it: the picture and shader
    // are rarely set after reading, and they sit apart from what a frame reads.
    if (node->isDrawSetupChanged()) {
      const DrawSetup& setup = root.setups[i];
      if (state.sprite) {
        auto* sprite = static_cast<engine::Sprite*>(node);
        if (sprite->getTexture() != setup.texture.get()) sprite->setTexture(setup.texture.get());
        sprite->setTextureRect(setup.rect);
        sprite->setFlipX(setup.flipX);
        sprite->setFlipY(setup.flipY);
        sprite->setBlendFunc(setup.blend);
      }
      if (node->getShaderProgram() != setup.program.get()) node->setShaderProgram(setup.program.get());
      node->setUserData(setup.userData);
    }
    node->setContentSize(state.size);
    node->setAnchorPoint(state.anchor);
    node->ignoreAnchorPointForPosition(state.ignoreAnchor);
    node->setPosition(state.position);
    node->setScaleX(state.scaleX);
    node->setScaleY(state.scaleY);
    node->setRotation(state.rotation);
    node->setSkewX(state.skewX);
    node->setSkewY(state.skewY);
    node->setVisible(state.visible);
    node->setCascadeOpacityEnabled(state.cascadeOpacity);
    node->setCascadeColorEnabled(state.cascadeColor);
    if (state.parent < 0) node->setZOrder(state.z);
    node->setTag(state.tag);
    node->setColor(state.color);
    node->setOpacity(state.opacity);
    node->clearDrawSetupChanged();
  }
  // The children in their order as read: a change of z order also changed their order among equals, so
  // where anything moved they are placed again one by one in that order. A node's children as read are the
  // entries from its first child on, in their order.
  for (size_t i = 0; i < nodes.size(); ++i) {
    const NodeState& state = states[i];
    if (state.children == 0) continue;
    const std::vector<engine::Node*>& children = nodes[i]->getChildren();
    bool inOrder = children.size() == state.children;
    for (size_t k = 0; inOrder && k < state.children; ++k) {
      const size_t child = state.firstChild + k;
      inOrder = nodes[child] == children[k] && children[k]->getZOrder() == states[child].z;
    }
    if (inOrder) continue;
    for (size_t child = state.firstChild; child < state.firstChild + state.children; ++child)
      nodes[i]->reorderChild(nodes[child].get(), states[child].z);
  }
  return true;
}

}  // namespace kz
