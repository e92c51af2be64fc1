/*
 * Shows one skill with the cost of its next level and runs the level-up, paid with gold and books
 * or with crystal. A caller fills a new layer with changeMessage and then choseButton; the presses
 * after that work on current_. A press sends a request or opens the cost popup, and the replies
 * come back over the message bus. A successful answer updates the user model and swaps this layer
 * for a fresh one showing the new skill id, so no layer outlives its own level. levelUpPending_
 * blocks a second request until the answer is in.
 */
#include "Classes/Layers/Skill/SkillLevelLayer.h"

#include <string>

#include "Classes/Layers/Common/ScreenScene.h"
#include "Classes/Layers/Guide/Guider.h"
#include "Classes/Layers/Skill/SkillEquipPay.h"
#include "Classes/Layers/Skill/SkillPrice.h"
#include "Classes/Layers/Skill/SkillScenes.h"
#include "Classes/Layers/Skill/SkillScreens.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/KZNetwork.h"
#include "Classes/Network/UserRequest.h"
#include "Classes/Scenes/BaseScene.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Widgets/Dialog.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Engine/Core/Log.h"
#include "Engine/Layout/NodeLoaderLibrary.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

using namespace skillscreen;

namespace {

constexpr int kPayWithGold = 0;
constexpr int kScreenTag = 121;
constexpr const char* kUiFolder = "Picture/PNG/UI/";
// Books with a tip of their own.
constexpr int kFireBook = 3;
constexpr int kImpBook = 4;
// The skill level-up lesson's step that waits for this screen.
constexpr int kLessonStepHere = 3;

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }
std::string text(const char* key) { return LocalizeSystem::sharedLocalizeSystem()->getString(key); }

void enable(engine::Node* node, bool on) {
  // The cast also turns a null node, or one that is not a button, into null, so callers may pass
  // whatever the tag lookup returned.
  if (auto* button = dynamic_cast<engine::ControlButton*>(node)) button->setEnabled(on);
}

const char* bookTip(int book) {
  if (book == kFireBook) return "SkillBookTip2";
  if (book == kImpBook) return "SkillBookTip3";
  return "SkillBookTip1";
}

}  // namespace

bool SkillLevelLayer::init() {
  if (!ScreenLayer::init()) return false;
  current_ = 0;
  skipNextDialog_ = false;
  // The layer works on its own copy of the player's switch. Flipping it changes only the copy,
  // which UnfoldCallBack hands back to the user model on the way out.
  useCrystal_ = user().useCrystal;
  return true;
}

void SkillLevelLayer::bind(ScreenBindings& bindings) {
  bindings.button("LevelUpSkillCallback", &SkillLevelLayer::LevelUpSkillCallback)
      .button("UnfoldCallBack", &SkillLevelLayer::UnfoldCallBack)
      .button("CrystalLevelUpCallback", &SkillLevelLayer::CrystalLevelUpCallback)
      .button("changeUseCrystal", &SkillLevelLayer::changeUseCrystal);
}

bool SkillLevelLayer::registerMessage() {
  bus()->registerReceiver(this, kMsgUpdateSkillResult, nullptr, &SkillLevelLayer::acceptMessage, this);
  bus()->registerReceiver(this, kMsgSkillPayDialogResult, nullptr,
                          &SkillLevelLayer::acceptLevelupDailogMessage, this);
  bus()->registerReceiver(this, kMsgDialogResult, nullptr, &SkillLevelLayer::acceptDailogMessage, this);
  return true;
}

engine::Node* SkillLevelLayer::panelChild(int tag) const { return childByTag(getChildByTag(kPanel), tag); }

void SkillLevelLayer::loadUI() {
  // Everything that depends on a skill starts hidden, so the layout's own contents do not show
  // before changeMessage has filled the nodes and shown them again.
  for (int tag : {kIcon, kFruit, kName, kDescription, kLevel, kCurrentLevel, kNextLevel, kNextDescription,
                  kNextShown, kGoldPrice, kBookIcon, kBookPanel, kBooksHeld, kBooksNeeded, kLevelUpButton})
    show(panelChild(tag), false);
  show(childByTag(panelChild(kBookPanel), kBookTip), false);
  engine::log("add children finish");
}

void SkillLevelLayer::onEnter() {
  ScreenLayer::onEnter();
  // The running check comes first, so the guider is asked for its step only while the lesson is
  // on. At any other step the lesson stays where it is.
  if (skillGuideRunning() && Guider::getGuiderById(kGuiderSkillLevel)->getCurrentStep() == kLessonStepHere)
    nextGuideStep(kGuiderSkillLevel);
}

// Writes all texts, icons and prices for the skill and makes it the current one. It shows the gold
// button whatever the switch says, so choseButton has to run afterwards to settle which button
// stays.
void SkillLevelLayer::changeMessage(int skillId) {
  SkillModle& table = skills();
  UserModle& player = user();
  show(panelChild(kCrystalOn), useCrystal_);
  show(panelChild(kCrystalOff), !useCrystal_);
  current_ = skillId;
  setIcon(dynamic_cast<engine::Sprite*>(panelChild(kIcon)), iconPath(skillId));
  setIcon(dynamic_cast<engine::Sprite*>(panelChild(kFruit)), fruitPath(skillId));
  if (engine::Node* fruit = panelChild(kFruit)) fruit->setScale(kFruitScale);
  setText(panelChild(kName), table.getSkillName(skillId));
  setText(panelChild(kDescription), table.getSkillDesc(skillId));
  setText(panelChild(kLevel), "Level " + std::to_string(table.getSkillLevel(skillId)));
  setText(panelChild(kCurrentLevel), LocalizeSystem::sharedLocalizeSystem()->getString(
                                         "UISkillLevelLayerCurrentLabel", table.getSkillLevel(skillId)));
  for (int tag : {kIcon, kFruit, kName, kDescription, kLevel, kCurrentLevel}) show(panelChild(tag), true);
  engine::Node* bookPanel = panelChild(kBookPanel);
  if (table.getSkillBookIdMessage(table.getSkillgrounpID(skillId)).empty()) {
    show(panelChild(kBookIcon), false);
    show(bookPanel, false);
    show(childByTag(bookPanel, kBookTip), false);
  }
  const int next = table.getNewSkillID(skillId);
  // An id of 0 means the skill has no further level. Otherwise the costs are read from the row of
  // the next level: for a skill at level 4, the gold and books shown are those stored with level
  // 5.
  if (next != 0) {
    setText(panelChild(kNextDescription), table.getSkillDesc(next));
    show(panelChild(kLevelUpButton), true);
    const int price = table.getSkillNeedMoney(next);
    engine::Node* gold = panelChild(kGoldPrice);
    setText(gold, std::to_string(price));
    show(gold, true);
    if (gold) gold->setColor(SkillPrice::goldColour(price));
    const int need = table.getSkillNeedSkillBookCount(next);
    const int book = table.getSkillNeedSkillBookId(next);
    setIcon(dynamic_cast<engine::Sprite*>(panelChild(kBookIcon)),
            kUiFolder + table.getSkillBookIdMessage(book));
    show(panelChild(kBookIcon), true);
    show(bookPanel, true);
    engine::Node* tip = childByTag(bookPanel, kBookTip);
    setText(tip, text(bookTip(book)));
    show(tip, true);
    show(panelChild(kNextShown), true);
    const int held = player.getSkillBookNum(book);
    engine::Node* owned = panelChild(kBooksHeld);
    setText(owned, std::to_string(held) + " ");
    show(owned, true);
    if (owned) owned->setColor(held < need ? SkillPrice::kShort : SkillPrice::kBooksEnough);
    setText(panelChild(kBooksNeeded), "/  " + std::to_string(need));
    show(panelChild(kBooksNeeded), true);
    enable(panelChild(kLevelUpButton), true);
    setText(panelChild(kNextLevel), LocalizeSystem::sharedLocalizeSystem()->getString(
                                        "UISkillLevelLayerNextLabel", table.getSkillLevel(next)));
    show(panelChild(kNextLevel), true);
  } else {
    show(panelChild(kCrystalPanel), false);
    setText(panelChild(kNextDescription), "");
    show(panelChild(kNextShown), false);
    show(panelChild(kLevelUpButton), true);
    // At the last level the button is left visible but disabled here; choseButton then hides it as
    // well.
    enable(panelChild(kLevelUpButton), false);
    for (int tag : {kGoldPrice, kBookIcon, kBooksHeld, kNextLevel}) show(panelChild(tag), false);
  }
  show(panelChild(kNextDescription), true);
}

// Leaves at most one way to pay on screen: crystal, gold with books, or neither at the last level.
void SkillLevelLayer::choseButton(int skillId) {
  engine::Node* crystalPanel = panelChild(kCrystalPanel);
  engine::Node* crystalButton = childByTag(crystalPanel, kCrystalButton);
  engine::Node* levelUp = panelChild(kLevelUpButton);
  if (skills().getNewSkillID(skillId) == 0) {
    for (engine::Node* button : {crystalButton, levelUp}) {
      enable(button, false);
      show(button, false);
    }
    return;
  }
  // Crystal is offered only with the switch on and a price above 0. With the switch on and a price
  // of 40, the crystal panel shows 40 and the gold button goes; with a price of 0, or the switch
  // off, the gold button stays.
  const int crystal = useCrystal_ ? user().skillNeedCrystal(skillId) : 0;
  const bool byCrystal = crystal > 0;
  enable(levelUp, !byCrystal);
  show(levelUp, !byCrystal);
  enable(crystalButton, byCrystal);
  show(crystalPanel, byCrystal);
  if (byCrystal) setText(childByTag(crystalPanel, kCrystalPrice), std::to_string(crystal));
}

void SkillLevelLayer::changeUseCrystal(engine::Object*) {
  useCrystal_ = !useCrystal_;
  show(panelChild(kCrystalOn), useCrystal_);
  show(panelChild(kCrystalOff), !useCrystal_);
  // The price labels do not depend on the switch, so only the choice of button is worked out
  // again.
  choseButton(current_);
}

// Expects a current skill and no answer outstanding, which LevelUpSkillCallback checks. When gold
// or books fall short no request is sent; the popup opens and its answer arrives in
// acceptLevelupDailogMessage.
void SkillLevelLayer::skillLevelUp() {
  if (skills().getNewSkillID(current_) == 0) {
    Dialog::showDialog("", text("UISkillLevelLayerErrorTip1"), 1, nullptr);
    return;
  }
  if (user().CanLevelUpOrNot(current_) != 0) {
    levelUpPending_ = true;
    UserRequest::sharedUserRequest()->UpdateSkill(current_, kPayWithGold);
  } else {
    SkillEquipPay::showOver(this, current_);
  }
  // The lesson ends whether the request went out or the popup opened, but not when the skill was
  // already at its last level.
  finishSkillGuide();
}

void SkillLevelLayer::LevelUpSkillCallback(engine::Object*) {
  if (current_ == 0 || levelUpPending_) return;
  skillLevelUp();
}

void SkillLevelLayer::crystalLevelUp(bool fromPopup) {
  // Needed here as well as in the gold path, since this is reached both from the button and from
  // the popup's answer.
  if (current_ == 0 || levelUpPending_) return;
  const int price = user().skillNeedCrystal(current_);
  // On false nothing is marked as pending, so the buttons keep working, and no price tip is shown.
  if (!SkillPrice::levelUpWithCrystal(this, current_, &SkillLevelLayer::onPayDialogResult)) return;
  levelUpPending_ = true;
  // The two ways in write the minus differently: a price of 30 shows as "－ 30" after the popup and
  // as "-30" after the button.
  moneyTip(fromPopup ? "－ " + std::to_string(price) : "-" + std::to_string(price));
}

void SkillLevelLayer::CrystalLevelUpCallback(engine::Object*) {
  playSound(kSoundPurchase);
  crystalLevelUp(false);
}

void SkillLevelLayer::acceptLevelupDailogMessage(CCMessage* message) {
  if (flag(message, "result")) crystalLevelUp(true);
}

void SkillLevelLayer::acceptMessage(CCMessage* message) {
  // Cleared before the result is looked at, so that a refused level-up can be tried again on this
  // same layer.
  levelUpPending_ = false;
  const int result = number(message, "result");
  SkillModle& table = skills();
  UserModle& player = user();
  if (result != 0) {
    const int next = table.getNewSkillID(current_);
    // The answer names no old skill: an id without a row costs nothing.
    levelUpEvent("skilllevelup", next, table.getSkillLevel(next),
                 player.skillNeedCrystal(number(message, "OldSkillID")));
    skipNextDialog_ = false;
    KZNetwork::checkResponseResultError(result);
    return;
  }
  const int newId = number(message, "NewSkillID");
  // The replaced id is derived from the new one through the skill table, not taken from current_.
  const int oldId = table.getOldSkillID(newId);
  player.changeCarrySkillID(newId, oldId);
  player.changeUsedSkillId(newId, oldId);
  // Mind the argument order: the two calls above take the new id first, this one takes the old id
  // first.
  player.changeSkillByupdate(oldId, newId);
  levelUpEvent("skilllevelup", newId, table.getSkillLevel(newId), 0);
  removetimewait();
  engine::Node* parent = getParent();
  // The model is already up to date at this point; a layer that is no longer in a tree has no
  // place to put a successor.
  if (!parent) return;
  // The scene's library, which knows the information bar of the layout.
  engine::NodeLoaderLibrary* library = BaseScene::getDefaultLoaderLibrary();
  library->registerNodeLoader(kLoaderName, newAutoreleasedLoader<SkillLevelLayerLoader>());
  auto* next =
      dynamic_cast<SkillLevelLayer*>(AnimationHelper::getCCBINodeWithLoaderLibrary(library, kLayout, parent));
  // Removing the layer can release it, yet useCrystal_ is still read below, so this reference
  // keeps it alive to the end. The parent was fetched earlier because a removed node no longer has
  // one.
  const engine::Ref<SkillLevelLayer> keep(this);
  removeFromParentAndCleanup(true);
  if (!next) return;
  // init gave the new layer the user model's switch, which may differ from what the player chose
  // here. The choice must be carried over before changeMessage draws the switch and choseButton
  // picks the button.
  next->setUseCrystal(useCrystal_);
  parent->addChild(next, 0, kScreenTag);
  next->changeMessage(newId);
  next->choseButton(newId);
  // Repeats the gold level-up by itself. From level 3 of 5, the answer for level 4 builds a layer
  // that asks for level 5, and the answer for level 5 builds one that stops, as there is no next
  // id. If gold or books run out on the way, skillLevelUp opens the cost popup instead.
  if (table.getNewSkillID(newId) != 0 && !useCrystal_) next->LevelUpSkillCallback(nullptr);
}

void SkillLevelLayer::acceptDailogMessage(CCMessage* message) {
  if (!flag(message, "sure")) return;
  if (skipNextDialog_) {
    skipNextDialog_ = false;
    return;
  }
  openShop(kShopFirstTab);
}

void SkillLevelLayer::onPayDialogResult(CCMessage* message) {
  // Takes itself off the bus before reading the answer, so it is removed whether the player
  // confirmed or declined.
  bus()->removeReceiver(this, kMsgDialogResult, &SkillLevelLayer::onPayDialogResult);
  if (flag(message, "sure")) openShop(kShopCrystalTab);
}

// Goes back to the skill screen with this skill in focus and the slots as the level-up scene holds
// them.
void SkillLevelLayer::UnfoldCallBack(engine::Object*) {
  user().setusecrystal(useCrystal_);
  auto* levelScene = dynamic_cast<SkillLevelScene*>(engine::Director::getInstance()->getRunningScene());
  std::array<int, 3> slots{};
  if (levelScene) {
    levelScene->change(current_);
    // Copied only after change has run, so the slots include whatever it altered. When the running
    // scene is of another kind, the slots stay 0.
    for (size_t i = 0; i < slots.size() && i < levelScene->slots.size(); ++i) slots[i] = levelScene->slots[i];
  }
  SkillScene* scene = ScreenScene::create<SkillScene>();
  if (!scene) return;
  scene->remembered = true;
  scene->focus = current_;
  scene->slots = slots;
  ScreenScene::showNow(scene);
}

void SkillLevelLayer::creattimewait() { LoadingWidget::showLoadingWidget(); }
void SkillLevelLayer::removetimewait() { LoadingWidget::hideLoadingWidget(); }

}  // namespace kz
