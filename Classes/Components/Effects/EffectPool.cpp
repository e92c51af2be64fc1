#include "Classes/Components/Effects/EffectPool.h"

#include <algorithm>
#include <typeinfo>

#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Layout/AnimationManager.h"
#include "Engine/Render/Program.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Node.h"

namespace kz {

namespace {

// Roots handed out and never given back (their effect was dropped with its layer) are let go past this many.
constexpr size_t kOutBeforeSweep = 4 * EffectPool::kKeptPerFile;

uint64_t frameNow() { return engine::Director::getInstance()->getTotalFrames(); }

engine::AnimationManager* managerOf(engine::Node* root) {
  return dynamic_cast<engine::AnimationManager*>(root->getUserObject());
}

}  // namespace

EffectPool::EffectPool() = default;
EffectPool::~EffectPool() = default;

engine::Node* EffectPool::take(const char* file, const char* timeline, engine::Object* target,
                               engine::CallSelector callback) {
  auto entry = files_.find(std::string_view(file));
  if (entry == files_.end()) entry = files_.emplace(file, File{}).first;
  File& kept = entry->second;
  const uint64_t now = frameNow();
  while (!kept.kept.empty() && kept.kept.back().givenAt < now) {
    Root root = std::move(kept.kept.back());
    kept.kept.pop_back();
    if (!restore(root.nodes)) continue;
    engine::Node* node = root.nodes.front().node.get();
    engine::AnimationManager* manager = managerOf(node);
    manager->runAnimationsForSequenceNamed(timeline);
    manager->setAnimationCompletedCallback(target, target ? callback : engine::CallSelector{});
    out_.emplace(node, std::move(root));
    return node;
  }

  engine::Node* node =
      target && callback
          ? AnimationHelper::createEffectNodeFromCCBIOfPipe2(file, nullptr, timeline, target, callback)
          : AnimationHelper::createEffectNodeFromCCBIOfPipe2(file, nullptr, timeline);
  if (!node || !kept.keepable) return node;
  Root root{&entry->first, {}, 0};
  if (!managerOf(node) || !snapshot(node, root.nodes)) {
    kept.keepable = false;
    return node;
  }
  if (out_.size() >= kOutBeforeSweep) {
    std::erase_if(out_, [](const auto& out) { return out.second.nodes.front().node->retainCount() == 1; });
  }
  out_.emplace(node, std::move(root));
  return node;
}

void EffectPool::give(engine::Node* root) {
  auto out = out_.find(root);
  if (out == out_.end() || root->getParent()) return;
  Root back = std::move(out->second);
  out_.erase(out);
  File& file = files_.find(*back.file)->second;
  if (file.kept.size() >= kKeptPerFile) return;
  managerOf(root)->stopAnimations();
  back.givenAt = frameNow();
  file.kept.push_back(std::move(back));
}

void EffectPool::clear() {
  out_.clear();
  files_.clear();
}

size_t EffectPool::keptCount(std::string_view file) const {
  auto entry = files_.find(file);
  return entry == files_.end() ? 0 : entry->second.kept.size();
}

bool EffectPool::snapshot(engine::Node* root, std::vector<NodeState>& nodes) {
  nodes.clear();
  // Parents come before their children, so that restoring meets every parent first.
  std::vector<std::pair<engine::Node*, int>> open{{root, -1}};
  for (size_t next = 0; next < open.size(); ++next) {
    auto [node, parent] = open[next];
    const std::type_info& type = typeid(*node);
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (type != typeid(engine::Node) && type != typeid(engine::Sprite)) return false;
    NodeState state;
    state.node = engine::Ref<engine::Node>(node);
    state.parent = parent;
    state.children = node->getChildrenCount();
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
    state.program = engine::Ref<engine::Program>(node->getShaderProgram());
    state.userObject = node->getUserObject();
    state.userData = node->getUserData();
    if (sprite) {
      state.sprite = true;
      state.texture = engine::Ref<engine::Texture2D>(sprite->getTexture());
      state.rect = sprite->getTextureRect();
      state.flipX = sprite->isFlipX();
      state.flipY = sprite->isFlipY();
      state.blend = sprite->getBlendFunc();
    }
    if (next > 0 && state.userObject) return false;
    nodes.push_back(std::move(state));
    for (engine::Node* child : node->getChildren()) open.emplace_back(child, static_cast<int>(next));
  }
  return true;
}

bool EffectPool::restore(std::vector<NodeState>& nodes) {
  for (size_t i = 0; i < nodes.size(); ++i) {
    const NodeState& state = nodes[i];
    engine::Node* parent = state.parent < 0 ? nullptr : nodes[state.parent].node.get();
    if (state.node->getParent() != parent || state.node->getUserObject() != state.userObject) return false;
  }
  for (NodeState& state : nodes) {
    engine::Node* node = state.node.get();
    if (node->getChildrenCount() != state.children) {
      // Children that code added: a node of the layout is never among them, its parent was checked above.
      const std::vector<engine::Node*> children = node->getChildren();
      for (engine::Node* child : children) {
        const bool read = std::any_of(nodes.begin(), nodes.end(),
                                      [child](const NodeState& other) { return other.node.get() == child; });
        if (!read) node->removeChild(child, true);
      }
    }
    node->stopAllActions();
    node->unscheduleAllSelectors();
    if (state.sprite) {
      auto* sprite = static_cast<engine::Sprite*>(node);
      sprite->setTexture(state.texture.get());
      sprite->setTextureRect(state.rect);
      sprite->setFlipX(state.flipX);
      sprite->setFlipY(state.flipY);
      sprite->setBlendFunc(state.blend);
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
    node->setShaderProgram(state.program.get());
    node->setUserData(state.userData);
  }
  // The children in their order as read: a change of z order also changed their order among equals, so
  // where anything moved they are placed again one by one in that order.
  std::vector<engine::Node*> order;
  for (size_t i = 0; i < nodes.size(); ++i) {
    order.clear();
    bool moved = false;
    for (size_t j = i + 1; j < nodes.size(); ++j) {
      if (nodes[j].parent != static_cast<int>(i)) continue;
      moved = moved || nodes[j].node->getZOrder() != nodes[j].z;
      order.push_back(nodes[j].node.get());
    }
    if (!moved && order == nodes[i].node->getChildren()) continue;
    for (size_t k = 0, j = i + 1; j < nodes.size(); ++j) {
      if (nodes[j].parent == static_cast<int>(i)) nodes[i].node->reorderChild(order[k++], nodes[j].z);
    }
  }
  return true;
}

}  // namespace kz
