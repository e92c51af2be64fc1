/*
 * Passes a script to SpecialTileGuideComponent and replaces its step 5 with a longer ending. That
 * step waits for the computer's attack message, step 6 lights the player's bar and brings the pet
 * forward, and a one-shot timer leads to step 7, which clears up and finishes.
 */
#include "Classes/Layers/Guide/FourFruitGuideComponent.h"

#include "Classes/Layers/Battle/BattleMain.h"
#include "Classes/Layers/Guide/GuideGameWorldLayer.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Render/ProgressTimer.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {
const SpecialTileGuideComponent::Script kScript{"FourFruitGuideComponent",
                                                {{{3, 2}, {3, 2}, {3, 3}}},
                                                SpecialTileGuideComponent::SecondCover::kTipHole,
                                                true};
}  // namespace

FourFruitGuideComponent::FourFruitGuideComponent() : SpecialTileGuideComponent(kScript) {}

void FourFruitGuideComponent::doStep5() {
  nextTip(kAttackTipSeconds);
  waitForComputerAttack(&FourFruitGuideComponent::onAIAttack);
}

void FourFruitGuideComponent::onAIAttack(CCMessage*) {
  stopWaiting(kMsgAIBattleAttack, &FourFruitGuideComponent::onAIAttack);
  doStep6();
}

void FourFruitGuideComponent::doStep6() {
  nextTip();
  auto* screen = dynamic_cast<BattleMain*>(getGuideLayer()->getBattleScreen());
  engine::ProgressTimer* bar = screen ? screen->getMyProgress() : nullptr;
  // Without a bar the cover is left out, but the tip, the pet and the timer still run, so the
  // lesson can end.
  if (bar && bar->getParent()) {
    const engine::Size size = bar->getContentSize();
    const engine::Point anchor = bar->getAnchorPoint();
    // The position is that of the anchor, so the anchor's share of the size is taken off to reach
    // the lower left corner: at x 300, width 200 and anchor 0.5 the corner is at 200.
    const engine::Point corner{bar->getPosition().x - size.width * anchor.x,
                               bar->getPosition().y - size.height * anchor.y};
    // The corner is in the parent's coordinates, while the hole is given in world coordinates.
    const engine::Point world = bar->getParent()->convertToWorldSpace(corner);
    showCover(engine::Rect{world.x, world.y, size.width, size.height});
  }
  showPet();
  getScheduler()->scheduleOnce(this, &FourFruitGuideComponent::onDelay, kBarTipSeconds);
}

void FourFruitGuideComponent::onDelay(float) {
  getScheduler()->unschedule(this, &FourFruitGuideComponent::onDelay);
  doStep7();
}

void FourFruitGuideComponent::doStep7() {
  hideTip();
  hideCover();
  // Puts the pet back under its old parent before the lesson is reported as finished.
  hidePet();
  finishStep();
}

}  // namespace kz
