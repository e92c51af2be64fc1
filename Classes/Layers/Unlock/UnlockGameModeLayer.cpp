/*
 * Drives the game mode splash: the type picks the emblem and texts, Close just removes it, and Go
 * announces itself on the bus and, where no end dialog is running, opens the main menu. When the
 * opening animation ends, the tutorial is started if its saved progress is still zero. The node
 * pointers are filled in when the layout has loaded, so the type has to be set after that.
 */
#include "Classes/Layers/Unlock/UnlockGameModeLayer.h"

#include "Classes/Layers/Battle/GameEndDialogLayer.h"
#include "Classes/Layers/Common/ScreenScene.h"
#include "Classes/Layers/Guide/GuideOperater.h"
#include "Classes/Layers/Guide/Guider.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/GuideModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Scene/Director.h"
#include "Engine/Ui/Control.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

// Whether an end dialog is on screen, which then leads on from Go itself.
bool endDialogShown(engine::Node* node) {
  // Depth-first search that skips whole subtrees which are not running, so a dialog that has been
  // built but is not on stage does not count.
  if (!node || !node->isRunning()) return false;
  if (dynamic_cast<GameEndDialogLayer*>(node)) return true;
  for (engine::Node* child : node->getChildren()) {
    if (endDialogShown(child)) return true;
  }
  return false;
}

void setLabel(engine::Node* node, const std::string& text) {
  if (auto* label = dynamic_cast<engine::LabelProtocol*>(node)) label->setString(text);
}

void show(engine::Node* node, bool visible) {
  if (node) node->setVisible(visible);
}

}  // namespace

// The button names are bound here because the layout asks for them through
// onResolveControlSelector while it is being read.
bool UnlockGameModeLayer::init() {
  if (!engine::Layer::init()) return false;
  bindings_.button("buttonCloseCallback", &UnlockGameModeLayer::buttonCloseCallback)
      .button("buttonGotoCallback", &UnlockGameModeLayer::buttonGotoCallback);
  // The layer swallows touches to cover the screen below. Its buttons get a lower number in
  // onNodeLoaded (-1997 against -900), which puts them ahead of the layer, or it would swallow
  // their touches too.
  setTouchPriority(kTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

engine::ObjectSelector UnlockGameModeLayer::onResolveControlSelector(engine::Object* target,
                                                                     const std::string& name) {
  return target == this ? bindings_.controlSelector(name) : engine::ObjectSelector();
}

void UnlockGameModeLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  engine::Node* content = getChildByTag(kContentTag);
  for (int tag : {kCloseButtonTag, kGoButtonTag}) {
    if (auto* button = childByTag<engine::Control>(content, tag)) button->setTouchPriority(kButtonPriority);
  }
  pvpNode_ = childByTag(content, kPvpNodeTag);
  title_ = childByTag(content, kTitleTag);
  text_ = childByTag(content, kTextTag);
  ladderNode_ = childByTag(content, kLadderNodeTag);
}

engine::Node* UnlockGameModeLayer::getGoButton() const {
  return childByTag(getChildByTag(kContentTag), kGoButtonTag);
}

// Any type other than 2 shows the PvP emblem. Only the ladder writes texts; for the others the
// labels keep what they already hold.
void UnlockGameModeLayer::setUnlockModleType(int type) {
  type_ = type;
  const bool ladder = type == kUnlockModleTypeLadder;
  if (ladder) {
    LocalizeSystem* texts = LocalizeSystem::sharedLocalizeSystem();
    setLabel(title_, texts->getString("UIUnlockLadderTitle"));
    setLabel(text_, texts->getString("UIUnlockLadderContent"));
  }
  show(ladderNode_, ladder);
  show(pvpNode_, !ladder);
}

void UnlockGameModeLayer::buttonCloseCallback(engine::Object*) { removeFromParent(); }

void UnlockGameModeLayer::buttonGotoCallback(engine::Object*) {
  // Receivers of the message or the scene change may release the splash while this method is still
  // running.
  engine::Ref<UnlockGameModeLayer> keep(this);
  auto* battle = ModleFactory::shardModleFactory()->modle<BattleModle>();
  if (battle && battle->isInPvpMode()) battle->sendMatchCancle();
  // Looked up before the dispatch, because a receiver may take the dialog or the scene away; asked
  // afterwards, the answer could be false and the main menu would be opened a second time.
  const bool dialogLeads = endDialogShown(engine::Director::getInstance()->getRunningScene());
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgUnlockGameModeGoto, this, nullptr);
  // Raised in the lobby, nobody answers Go: the splash leads to the menu itself (the tutorial's cover
  // would otherwise shut out Close as well).
  if (!dialogLeads) SceneTable::shared().showScene("MainScene");
}

void UnlockGameModeLayer::animationComplete() {
  auto& factory = *ModleFactory::shardModleFactory();
  auto* data = factory.modle<ClientDataModle>();
  if (!data) return;
  // Started (above 0) or finished (above 998): never again.
  if (data->getDataValue(kClientDataGameModeGuide) > 0) return;
  Guider* guider = Guider::getGuiderById(kGuiderGameMode);
  // Go is registered under the current step plus one, so step 0 uses key 1. This and the progress
  // slot come before startStep and saveCurrentStep, so that the step has its button to point at
  // and the progress is saved under the game mode entry.
  guider->getOperater()->registerValueMap(guider->getCurrentStep() + 1, getGoButton());
  guider->setGuideProgressSlot(kClientDataGameModeGuide);
  guider->startStep();
  guider->saveCurrentStep();
}

}  // namespace kz
