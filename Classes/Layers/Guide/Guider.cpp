/*
 * Leads a tutorial from step to step and keeps the running ones in a map by id. getGuiderById
 * makes a guider on demand, while the static helpers reach only one already in the map. startStep
 * has the operator play a step, and nextStep follows "NextStep" in the step rows until it is 0,
 * when finishStep clears the screen, records the progress and takes the guider out of the map.
 * That map's reference is what keeps a guider alive between calls.
 */
#include "Classes/Layers/Guide/Guider.h"

#include <map>

#include "Classes/Layers/Guide/GuideOperater.h"
#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/GuideModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Utils/DictionaryData.h"
#include "Engine/Core/Log.h"

namespace kz {

namespace {

// A static inside the function is built on first use, so it is ready whenever it is asked for.
std::map<int, engine::Ref<Guider>>& guiders() {
  static std::map<int, engine::Ref<Guider>> map;
  return map;
}

Guider* runningGuider(int guideId) {
  // Uses find because operator[] would insert an empty entry for an unknown id.
  auto found = guiders().find(guideId);
  return found == guiders().end() ? nullptr : found->second.get();
}

GuideModle* guideModle() { return ModleFactory::shardModleFactory()->modle<GuideModle>(); }

}  // namespace

int Guider::currentStepOf(int guideId) {
  Guider* guider = runningGuider(guideId);
  // Gives 0 when no guider with this id is running.
  return guider ? guider->getCurrentStep() : 0;
}

// Screens hand their nodes to a tutorial that is running; a finished or unstarted one is not made anew.
void Guider::registerGuideNode(int guideId, int key, engine::Node* node) {
  if (Guider* guider = runningGuider(guideId); guider && guider->getOperater()) {
    guider->getOperater()->registerValueMap(key, node);
  }
}

void Guider::unregisterGuideNode(int guideId, int key) {
  if (Guider* guider = runningGuider(guideId); guider && guider->getOperater()) {
    guider->getOperater()->unregisterValueMap(key);
  }
}

void Guider::nextStepOf(int guideId) {
  if (Guider* guider = runningGuider(guideId)) guider->nextStep();
}

Guider::Guider() { engine::log("Guider create"); }
Guider::~Guider() {
  engine::log("Guider destroy");
  // What the operator shows goes with the guider; that also ends its splash watch, so the operator goes too.
  if (operater_) hideOperations();
}

Guider* Guider::getInstance() {
  // Made on first use and kept for the life of the process, like the other singletons.
  static Guider* const instance = [] {
    auto* made = new Guider();
    // This guider is not put in the map and gets no id here, so its operator has no step table
    // until setGuideId is called.
    made->init();
    return made;
  }();
  return instance;
}

Guider* Guider::getGuiderById(int guideId) {
  auto& map = guiders();
  auto found = map.find(guideId);
  if (found != map.end()) return found->second.get();
  auto guider = engine::Ref<Guider>::adopt(new Guider());
  // init makes the operator that setGuideId hands the step table to, so it must come first.
  guider->init();
  guider->setGuideId(guideId);
  map[guideId] = guider;
  // The map owns the guider; the pointer is good until finishStep or clearGuides releases it,
  // unless the caller retains it.
  return guider.get();
}

void Guider::clearGuides() {
  // Moved out first: a guider's destruction must not find itself still in the map.
  auto released = std::move(guiders());
  // A map that was moved from is valid but its content is unspecified, so it is emptied
  // explicitly. The guiders themselves go when released leaves scope.
  guiders().clear();
}

bool Guider::init() {
  operater_ = engine::Ref<GuideOperater>::adopt(new GuideOperater());
  return operater_->init();
}

void Guider::setGuideId(int guideId) {
  guideId_ = guideId;
  // The table is fetched once, here; without the modle the operator keeps what it had.
  if (GuideModle* modle = guideModle()) operater_->setStepTable(modle->getGuideOperaterData(guideId));
}

void Guider::startStep() { startStep(1); }

void Guider::startStep(int step) {
  // Set before the operations run, so whatever they trigger already reads the new step.
  currentStep_ = step;
  operater_->execStep(step);
}

int Guider::nextStepNumber() const {
  GuideModle* modle = guideModle();
  engine::Dictionary* steps = modle ? modle->getGuideStepData(guideId_) : nullptr;
  auto* row = steps ? dynamic_cast<engine::Dictionary*>(steps->objectForKey(currentStep_)) : nullptr;
  // A missing modle or step row also gives 0, so a step unknown to the table counts as the last
  // one.
  return row ? DictionaryData::create(row)->getInt("NextStep") : 0;
}

void Guider::nextStep() {
  // With "NextStep" 2 in row 1 and 0 in row 2, the first call starts step 2 and the second
  // finishes the tutorial.
  const int next = nextStepNumber();
  if (next == 0) {
    finishStep();
    return;
  }
  startStep(next);
}

void Guider::checkAndfinishStep() {
  // Finishes on the last step and otherwise does nothing; it does not move on.
  if (nextStepNumber() == 0) finishStep();
}

void Guider::hideOperations() {
  // Each of these returns at once when its node is not shown, so this may be called at any time.
  operater_->hideTip();
  operater_->hideHole();
  operater_->hideOperate();
  operater_->hidePet();
}

void Guider::finishStep() {
  engine::Ref<Guider> keep(this);  // the map's reference goes below
  hideOperations();
  // The value map retains the screens' nodes, so it is emptied even if somebody still holds this
  // guider.
  operater_->cleanValueMap();
  if (GuideModle* modle = guideModle()) modle->finishGuide(progressSlot_, GuideModle::kGuideFinished);
  auto found = guiders().find(guideId_);
  // The entry is erased only if it is this very guider; the one from getInstance is not in the
  // map, and its id may belong to another.
  if (found != guiders().end() && found->second.get() == this) guiders().erase(found);
}

void Guider::saveCurrentStep() {
  if (auto* data = ModleFactory::shardModleFactory()->modle<ClientDataModle>())
    data->changeClientData(progressSlot_, currentStep_);
}

void Guider::restoreGuideStep() {
  if (auto* data = ModleFactory::shardModleFactory()->modle<ClientDataModle>())
    currentStep_ = data->getDataValue(progressSlot_);
}

void Guider::registerMessages() { engine::log("Guider::registerMessages"); }

}  // namespace kz
