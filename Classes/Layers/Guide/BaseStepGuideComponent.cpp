/*
 * Runs the lesson as a chain in which each step sets up the wait that starts the next. Steps 1 and
 * 2 wait on the message bus for the current tile to land; step 3 frees the boards and starts two
 * timers that run side by side. One follows the soil countdown through steps 4 and 5, the other
 * watches the empty cells and leads to doWinOrFailStep. Both ends share closing_: the first to
 * arrive shows its tip and sets it, the second finds it set and finishes the lesson.
 */
#include "Classes/Layers/Guide/BaseStepGuideComponent.h"

#include "Classes/Components/GameWorld/BattleScreen.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Layers/Guide/GuideGameWorldLayer.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

// Both drops go to the same column, and the hand moves on by one row for the second.
constexpr int kFirstHandColumn = 3, kFirstHandRow = 1;
constexpr int kSecondHandColumn = 3, kSecondHandRow = 2;

// Gives -1 when there is no board or no content, which callers must keep apart from 0, a full
// board.
int emptyCells(GameWorld* board) {
  return board && board->getGameWorldContent() ? board->getGameWorldContent()->getEmptyTile() : -1;
}

}  // namespace

BaseStepGuideComponent::BaseStepGuideComponent() {
  setName("BaseStepGuideComponent");
  engine::log("BaseStepGuideComponent create");
}

BaseStepGuideComponent::~BaseStepGuideComponent() { engine::log("BaseStepGuideComponent destroy"); }

bool BaseStepGuideComponent::registerMessages() {
  engine::log("BaseStepGuideComponent::registerMessages");
  return true;
}

void BaseStepGuideComponent::doStep1() {
  if (!beginLesson(kFirstHandColumn, kFirstHandRow, false)) return;
  waitForCurrentTile(kMsgMoveToGameWorldComplete,
                     &BaseStepGuideComponent::onFirstTileMoveToGameWorldComplete);
}

void BaseStepGuideComponent::onFirstTileMoveToGameWorldComplete(CCMessage*) {
  // This wait ends before step 2 registers its own handler for the same message type, so the two
  // never stand together.
  stopWaiting(kMsgMoveToGameWorldComplete, &BaseStepGuideComponent::onFirstTileMoveToGameWorldComplete);
  doStep2();
}

void BaseStepGuideComponent::doStep2() {
  if (!currentGuideRow()) return;
  nextTip();
  showOperate(kSecondHandColumn, kSecondHandRow);
  waitForCurrentTile(kMsgMoveToGameWorldComplete,
                     &BaseStepGuideComponent::onSecondTileMoveToGameWorldComplete);
}

void BaseStepGuideComponent::onSecondTileMoveToGameWorldComplete(CCMessage*) {
  stopWaiting(kMsgMoveToGameWorldComplete, &BaseStepGuideComponent::onSecondTileMoveToGameWorldComplete);
  doStep3();
}

void BaseStepGuideComponent::doStep3() {
  // Clears the lesson's overlays and sets the boards running again, without which the two watches
  // below would have nothing to follow.
  closeAll();
  getScheduler()->schedule(this, &BaseStepGuideComponent::onUpdate, kWatchInterval);
  getScheduler()->schedule(this, &BaseStepGuideComponent::onWinOrFailUpdate, kWatchInterval);
}

void BaseStepGuideComponent::onUpdate(float) {
  if (!soilRiseNear()) return;
  // Stopped at the first hit, or step 4 would start again at each tick while the countdown stays
  // low.
  getScheduler()->unschedule(this, &BaseStepGuideComponent::onUpdate);
  doStep4();
}

void BaseStepGuideComponent::doStep4() {
  nextTip();
  // This check may start only after the countdown has been seen low: soilRisen tests merely that
  // it is above the warning mark, which also holds before the soil comes near.
  getScheduler()->schedule(this, &BaseStepGuideComponent::onCheckUpsoil, kSoilCheckInterval);
}

void BaseStepGuideComponent::onCheckUpsoil(float) {
  // The countdown starts again from the full duration once a row has risen.
  if (!soilRisen()) return;
  getScheduler()->unschedule(this, &BaseStepGuideComponent::onCheckUpsoil);
  doStep5();
}

void BaseStepGuideComponent::doStep5() {
  // The win or fail tip has already been shown, so this ending closes the lesson without a tip of
  // its own.
  if (closing_) {
    finishStep();
    return;
  }
  nextTip(kRisenTipSeconds);
  closing_ = true;
}

void BaseStepGuideComponent::onWinOrFailUpdate(float) {
  bool won = false;
  const int own = emptyCells(getGuideLayer());
  // The player's board is tested first, so two nearly full boards count as a loss. With 14 empty
  // cells of one's own the lesson speaks of losing; with 20 of one's own and 14 on the computer's,
  // of winning; with 20 and 15 the watch goes on. An unknown count of -1 matches neither side.
  if (own >= 0 && own <= kNearlyFull) {
    won = false;
  } else {
    BattleScreen* screen = getGuideLayer() ? getGuideLayer()->getScreen() : nullptr;
    const int computer = screen ? emptyCells(screen->computerBoard()) : -1;
    if (computer < 0 || computer > kNearlyFull) return;
    won = true;
  }
  getScheduler()->unschedule(this, &BaseStepGuideComponent::onWinOrFailUpdate);
  doWinOrFailStep(won);
}

void BaseStepGuideComponent::doWinOrFailStep(bool won) {
  if (closing_) {
    finishStep();
    return;
  }
  // The text comes straight from the string table, not from the lesson's numbered tips, so the tip
  // index does not move.
  showTip(LocalizeSystem::sharedLocalizeSystem()->getString(won ? "GuideBaseTipWin" : "GuideBaseTipFail"),
          kEndingTipSeconds);
  closing_ = true;
}

}  // namespace kz
