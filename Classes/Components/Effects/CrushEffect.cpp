/*
 * Runs the curse as a chain: the coconut falls, two cracks open, the layer changes its look, and a
 * delayed message ends it. Each picture's completion starts the next step, and a picture that
 * can't be made is skipped by calling that step at once. The skill's functional is sent only at
 * the very end, so a game over that cancels the delayed message also keeps it from being sent
 * here.
 */
#include "Classes/Components/Effects/CrushEffect.h"

#include <utility>

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Engine/Scene/Node.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr int kSoundCoconut = 71;
constexpr engine::Point kFallPoint{262, 600};
constexpr float kCoconutScale = 0.8f;
constexpr float kCrackWidth = 2.05078125f;

struct Crack {
  float height;
  engine::Point at;
};
constexpr Crack kFrontCrack{1.875f, {262, 480}};
constexpr Crack kBackCrack{2.34375f, {262, 420}};

}  // namespace

CrushEffect* CrushEffect::create() { return engine::createAutoreleased<CrushEffect>(); }

void CrushEffect::registerMessages() {
  GlobalEffectBase::registerMessages();
  // Registered with the effect itself as receiver, the object the delayed finish is posted with,
  // so this must be in place before that message is due.
  CCMessageManager::defaultManager()->registerReceiver(this, kMsgCrushFinish, nullptr,
                                                       &CrushEffect::onCrushFinish, this);
}

void CrushEffect::start(const engine::Point& position, CCMessage* message) {
  GlobalEffectBase::start(position, message);
  registerMessages();
  board::playSound(kSoundCoconut);
  coconut_ = engine::Ref<engine::Node>(play("pkz_coconutanim.ccbi", "Default Timeline", kFallPoint,
                                            kCoconutScale, &CrushEffect::coconutLanded));
  if (!coconut_) {
    coconutLanded();
    return;
  }
  coconut_->setAnchorPoint({0.5f, 0.5f});
}

void CrushEffect::coconutLanded() {
  engine::Ref<CrushEffect> self(this);
  removeNode(coconut_);
  // Only the front crack carries the completion. The back one is decoration, and if it is missing
  // the chain goes on unchanged.
  crackFront_ = engine::Ref<engine::Node>(play("pkz_coconut_crush_effect.ccbi", "Default Timeline",
                                               kFrontCrack.at, 1.0f, &CrushEffect::crackDone));
  crackBack_ = engine::Ref<engine::Node>(
      play("pkz_coconut_crush_effect.ccbi", "Default Timeline", kBackCrack.at, 1.0f));
  for (auto [node, height] :
       {std::pair{crackFront_.get(), kFrontCrack.height}, std::pair{crackBack_.get(), kBackCrack.height}}) {
    if (!node) continue;
    node->setScaleX(kCrackWidth);
    node->setScaleY(height);
    node->setAnchorPoint({0.5f, 0.5f});
  }
  // Without the front crack nobody would call the next step, so it runs here and clears the back
  // crack too.
  if (!crackFront_) crackDone();
}

void CrushEffect::crackDone() {
  engine::Ref<CrushEffect> self(this);
  removeNode(crackFront_);
  removeNode(crackBack_);
  if (GameWorld* layer = boardLayer()) layer->Crushchange();
  // The id is kept so that a game over can cancel the message, and a nonzero id is what counts as
  // a pending finish.
  finishId_ = postDelayed(kMsgCrushFinish, this, nullptr, continueTime());
}

void CrushEffect::onCrushFinish(CCMessage*) {
  engine::Ref<CrushEffect> self(this);
  // The message has been delivered, so its id no longer stands for anything to cancel.
  finishId_ = 0;
  cleanupMessages();
  removeNode(coconut_);
  removeNode(crackFront_);
  removeNode(crackBack_);
  if (GameWorld* layer = boardLayer()) layer->FinishCruse();
  sendMessageTodo();
}

void CrushEffect::onGameOver(CCMessage* message) {
  GlobalEffectBase::onGameOver(message);
  cancelDelayed(finishId_);
}

}  // namespace kz
