/*
 * Starts a due tutorial on the main menu, testing the tower one first, then the game-mode one, and
 * reaching the task tutorials only when neither of those is due. A guider gets its node before its
 * step starts, because starting a step also executes it. Leaving the menu takes back the nodes of
 * the tower and game-mode tutorials.
 */
#include "Classes/Layers/Guide/MenuGuides.h"

#include "Classes/Layers/Guide/GuideOperater.h"
#include "Classes/Layers/Guide/Guider.h"
#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/GuideModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/TaskModle.h"

namespace kz {

namespace {

constexpr int kFirstKey = 1;
constexpr int kGameModeMenuStep = 2;

GuideModle& guides() { return *ModleFactory::shardModleFactory()->modle<GuideModle>(); }

// The guider of the id with its progress slot, pointing at the node under the key, started at the step.
void start(int guideId, int slot, int key, engine::Node* node, int step) {
  Guider* guider = Guider::getGuiderById(guideId);
  guider->setGuideProgressSlot(slot);
  guider->getOperater()->registerValueMap(key, node);
  guider->startStep(step);
}

// Nodes are filed under the number of the step that points at them, so the current step is also
// the key to drop: at step 2 the node under key 2 goes. The progress test comes first because
// getGuiderById would make a guider where none exists.
void dropCurrentNode(int slot, int guideId) {
  if (!guides().isGuideProcess(slot, guideId)) return;
  Guider* guider = Guider::getGuiderById(guideId);
  guider->getOperater()->unregisterValueMap(guider->getCurrentStep());
}

}  // namespace

void MenuGuides::startOnMainMenu(engine::Node* taskButton, engine::Node* towerButton,
                                 engine::Node* pvpButton) {
  GuideModle& modle = guides();
  if (!modle.isGuideFinished(kClientDataPveGuide) && modle.shouldOpenPveGuide()) {
    start(kGuiderPve, kClientDataPveGuide, kFirstKey, towerButton, kFirstKey);
    return;
  }
  if (!modle.isGuideFinished(kClientDataGameModeGuide) && modle.isGuideStart(kClientDataGameModeGuide)) {
    Guider* guider = Guider::getGuiderById(kGuiderGameMode);
    // Slot 0 marks a guider that hasn't been set up yet; one that already has a slot skips the
    // restore.
    if (guider->getGuideProgressSlot() == 0) {
      guider->setGuideProgressSlot(kClientDataGameModeGuide);
      guider->restoreGuideStep();
    }
    guider->getOperater()->registerValueMap(kGameModeMenuStep, pvpButton);
    guider->startStep(kGameModeMenuStep);
    return;
  }
  // No return follows this start, so one call can start both task tutorials on the task button.
  if (!modle.isGuideFinished(kClientDataTaskAcceptGuide) && modle.isTaskGuideable())
    start(kGuiderTaskAccept, kClientDataTaskAcceptGuide, kFirstKey, taskButton, kFirstKey);
  auto* tasks = ModleFactory::shardModleFactory()->modle<TaskModle>();
  if (!modle.isGuideFinished(kClientDataTaskRewardGuide) && tasks && tasks->getNormalTasksCompleteCount() > 0)
    start(kGuiderTaskReward, kClientDataTaskRewardGuide, kFirstKey, taskButton, kFirstKey);
}

void MenuGuides::leaveMainMenu() {
  dropCurrentNode(kClientDataPveGuide, kGuiderPve);
  dropCurrentNode(kClientDataGameModeGuide, kGuiderGameMode);
}

}  // namespace kz
