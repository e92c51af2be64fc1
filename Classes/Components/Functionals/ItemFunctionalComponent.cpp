/*
 * Runs a list of item functionals in two phases: execution on request, and removal of their
 * results when the effect reports completion. If a target is needed, the request is parked: the
 * data is kept, the layer is told to enter choose mode, and the run resumes when the choice
 * message arrives. Both loops work on the list they started with, so changing the function swaps
 * in a new list instead of emptying the old one.
 */
#include "Classes/Components/Functionals/ItemFunctionalComponent.h"

#include "Classes/Components/Functionals/FunctionalBase.h"
#include "Classes/Components/Functionals/FunctionalId.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Engine/Core/Log.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {
constexpr int kItemFunctionals[] = {kFunctionalDetonate, kFunctionalChangeNextFruit, kFunctionalRemoveRow,
                                    kFunctionalRemoveColumn};
constexpr const char* kUnknownLog = "ItemFunctionalComponent::onChangeFunction unknow function %d";
}  // namespace

ItemFunctionalComponent::ItemFunctionalComponent() { engine::log("ItemFunctionalComponent create"); }

ItemFunctionalComponent::~ItemFunctionalComponent() { engine::log("ItemFunctionalComponent destroy"); }

bool ItemFunctionalComponent::init() {
  functionals_ = engine::Array::create();
  return FunctionalComponent::init();
}

bool ItemFunctionalComponent::registerMessages() {
  engine::log("ItemFunctionalComponent::registerMessages");
  return FunctionalComponent::registerMessages();
}

// Data that is missing or not a dictionary is passed on as null. Without a need for a target the
// functionals run at once, within this call.
void ItemFunctionalComponent::onExecFunction(CCMessage* message) {
  auto* data = message ? dynamic_cast<engine::Dictionary*>(message->getData()) : nullptr;
  if (!needTarget_ || target_) {
    runFunctionWithData(data);
    return;
  }
  CCMessageManager::defaultManager()->registerReceiver(this, kMsgChooseTarget, nullptr,
                                                       &ItemFunctionalComponent::onChooseTarget, this);
  // The layer's own handler of kMsgInChooseMode sets its target-choosing flag. Without a layer the message
  // would reach every layer that listens.
  if (getGameWorld())
    CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgInChooseMode, this, getGameWorld());
  kept_ = data;
}

void ItemFunctionalComponent::onChooseTarget(CCMessage* message) {
  // Removing the receiver or running the functionals may drop the last outside reference to this
  // component, so it holds itself until the end of the call.
  engine::Ref<ItemFunctionalComponent> keep(this);
  // The receiver serves one choice only; the next request that needs a target registers it again.
  CCMessageManager::defaultManager()->removeReceiver(this, kMsgChooseTarget,
                                                     &ItemFunctionalComponent::onChooseTarget);
  // A copy: the data belonged to the caller that asked for the execution.
  engine::Ref<engine::Dictionary> data =
      kept_ ? engine::Dictionary::createWithDictionary(kept_.get()) : engine::Dictionary::create();
  kept_.reset();
  // A choice message without data still runs the functionals, just with no "target" entry.
  if (engine::Object* target = message ? message->getData() : nullptr) data->setObject(target, "target");
  runFunctionWithData(data);
}

void ItemFunctionalComponent::runFunctionWithData(engine::Dictionary* data) {
  // The local reference keeps this list alive if a functional causes onChangeFunction to replace
  // the member during the loop.
  engine::Ref<engine::Array> functionals = functionals_;
  for (size_t i = functionals->count(); i-- > 0;)
    static_cast<FunctionalBase*>(functionals->objectAtIndex(i))->execWithData(data);
  // Sent as soon as execution is done; the results are taken off later, in
  // onPlayGlobalEffectComplete.
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgUseItemComplete, this, getOwner());
}

void ItemFunctionalComponent::onPlayGlobalEffectComplete(CCMessage*) {
  engine::log("ItemFunctionalComponent::onPlayGlobalEffectComplete");
  engine::Ref<ItemFunctionalComponent> keep(this);
  engine::Ref<engine::Array> functionals = functionals_;
  for (size_t i = functionals->count(); i-- > 0;)
    static_cast<FunctionalBase*>(functionals->objectAtIndex(i))->removeResult();
}

void ItemFunctionalComponent::addFunctional(FunctionalBase* functional) {
  if (functional) functionals_->addObject(functional);
}

void ItemFunctionalComponent::removeFunctional(FunctionalBase* functional) {
  functionals_->removeObject(functional);
}

FunctionalBase* ItemFunctionalComponent::buildItemFunctional(int id) {
  // Only ids listed in kItemFunctionals are meant to be built here, so a new item functional must
  // be added to that table too.
  return buildOwn(id, kItemFunctionals, kUnknownLog);
}

FunctionalBase* ItemFunctionalComponent::addFunctinalWithId(int id, int) {
  FunctionalBase* made = buildItemFunctional(id);
  addFunctional(made);
  return made;
}

void ItemFunctionalComponent::onChangeFunction(CCMessage* message) {
  // An id that builds nothing leaves the list empty, since addFunctional ignores null; the
  // previous functionals are dropped either way.
  functionals_ = engine::Array::create();
  addFunctional(buildItemFunctional(idOf(message)));
}

}  // namespace kz
