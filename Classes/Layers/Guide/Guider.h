#pragma once
// One menu tutorial (a guide id): its current step, its progress slot in the player's client data and the
// operator that shows the step's tip, hole, hand and pet. The screens decide when a tutorial starts, goes on
// and ends; they hand the operator the nodes its steps point at. One guider per guide id lives in a
// process-wide map from its first use until it finishes (progress 999) or the per-account data is reset.
//
// The map owns the guiders; a guider owns its operator.

#include "Engine/Core/Object.h"

namespace engine {
class Node;
}  // namespace engine

namespace kz {

class GuideOperater;

enum GuiderId : int {
  kGuiderPve = 1,
  kGuiderGameMode = 2,
  kGuiderTaskAccept = 3,
  kGuiderTaskReward = 4,
  kGuiderSkillLevel = 5,
};

class Guider : public engine::Object {
 public:
  Guider();
  ~Guider() override;

  // The guider of the id, made on first use.
  static Guider* getGuiderById(int guideId);
  // Every guider released.
  static void clearGuides();
  // One guider of no tutorial for the whole process, apart from the map; the screens use `getGuiderById`.
  static Guider* getInstance();
  // The current step of the running guider of the id, 0 when none runs.
  static int currentStepOf(int guideId);
  // The running guider of the id (none is made) is handed the node its step points at under a key, gives it
  // back, or moves on to its next step.
  static void registerGuideNode(int guideId, int key, engine::Node* node);
  static void unregisterGuideNode(int guideId, int key);
  static void nextStepOf(int guideId);

  bool init();
  void setGuideId(int guideId);
  int getGuideId() const { return guideId_; }
  // Step 1, or step n, made current and executed.
  void startStep();
  void startStep(int step);
  // The current step's "NextStep", executed; 0 finishes the tutorial.
  void nextStep();
  void checkAndfinishStep();
  // Everything shown removed, the progress slot at 999, the guider dropped from the map.
  void finishStep();
  void saveCurrentStep();
  void restoreGuideStep();

  int getCurrentStep() const { return currentStep_; }
  void setCurrentStep(int step) { currentStep_ = step; }
  int getGuideProgressSlot() const { return progressSlot_; }
  void setGuideProgressSlot(int slot) { progressSlot_ = slot; }
  GuideOperater* getOperater() const { return operater_.get(); }

  void registerMessages();
  void cleanupMessages() {}

 private:
  // "NextStep" of the current step's row, 0 when there is none.
  int nextStepNumber() const;
  // The operator's tip, hole, hand and pet removed.
  void hideOperations();

  int guideId_ = 0;
  int currentStep_ = 0;
  engine::Ref<GuideOperater> operater_;
  int progressSlot_ = 0;
};

}  // namespace kz
