/*
 * Runs a lesson as a chain of steps driven by board messages. Steps 1 to 3 take their hand cells
 * from the script in order, and each then waits for one message about the current tile; the
 * handler ends that wait before it starts the next step. Step 4 closes what is shown and step 5
 * finishes the lesson.
 */
#include "Classes/Layers/Guide/SpecialTileGuideComponent.h"

#include <string>

#include "Classes/Widgets/CoverHole.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

// Only a reference to the script is kept, so the script must outlive the component; the destructor
// still reads its name.
SpecialTileGuideComponent::SpecialTileGuideComponent(const Script& script) : script_(script) {
  setName(script.name);
  engine::log("%s create", script.name);
}

SpecialTileGuideComponent::~SpecialTileGuideComponent() { engine::log("%s destroy", script_.name); }

bool SpecialTileGuideComponent::registerMessages() {
  engine::log("%s::registerMessages", script_.name);
  return true;
}

void SpecialTileGuideComponent::doStep1() {
  if (!beginLesson(script_.hands[0].column, script_.hands[0].row, true)) return;
  waitForCurrentTile(kMsgTileDisappeared, &SpecialTileGuideComponent::onCreateSpecialTile);
}

void SpecialTileGuideComponent::onCreateSpecialTile(CCMessage*) {
  stopWaiting(kMsgTileDisappeared, &SpecialTileGuideComponent::onCreateSpecialTile);
  doStep2();
}

void SpecialTileGuideComponent::doStep2() {
  if (script_.secondStepNeedsCurrentRow && !currentGuideRow()) return;
  // Without a guide row a kTipHole script opens no hole, but the hand and the wait below still
  // follow.
  if (script_.secondCover == SecondCover::kTipHole) {
    if (guideRow()) showTipHole(tipIndex_);
  } else if (CoverHole* cover = getCover()) {
    cover->limitPasses = false;
  }
  nextTip();
  showOperate(script_.hands[1].column, script_.hands[1].row);
  waitForCurrentTile(kMsgMoveToGameWorldComplete,
                     &SpecialTileGuideComponent::onOneTileMoveToGameWorldComplete);
}

void SpecialTileGuideComponent::onOneTileMoveToGameWorldComplete(CCMessage*) {
  // Steps 2 and 3 wait for the same message, so if this wait stayed on, the second drop would run
  // doStep3 again.
  stopWaiting(kMsgMoveToGameWorldComplete, &SpecialTileGuideComponent::onOneTileMoveToGameWorldComplete);
  doStep3();
}

void SpecialTileGuideComponent::doStep3() {
  nextTip();
  showOperate(script_.hands[2].column, script_.hands[2].row);
  waitForCurrentTile(kMsgMoveToGameWorldComplete,
                     &SpecialTileGuideComponent::onSecondTileMoveToGameWorldComplete);
}

void SpecialTileGuideComponent::onSecondTileMoveToGameWorldComplete(CCMessage*) {
  stopWaiting(kMsgMoveToGameWorldComplete, &SpecialTileGuideComponent::onSecondTileMoveToGameWorldComplete);
  doStep4();
}

void SpecialTileGuideComponent::onUpdate(float) {
  if (!soilRiseNear()) return;
  // Unscheduled before the step, or every later tick with the soil near would run step 4 again.
  getScheduler()->unschedule(this, &SpecialTileGuideComponent::onUpdate);
  doStep4();
}

void SpecialTileGuideComponent::onCheckUpsoil(float) {
  if (!soilRisen()) return;
  getScheduler()->unschedule(this, &SpecialTileGuideComponent::onCheckUpsoil);
  doStep5();
}

void SpecialTileGuideComponent::doStep4() {
  closeAll();
  doStep5();
}

// Virtual, so a lesson can go on from here instead of finishing; doStep4 and onCheckUpsoil both
// lead to it.
void SpecialTileGuideComponent::doStep5() { finishStep(); }

}  // namespace kz
