/*
 * Fills and answers the popup that offers crystal for a level-up the player cannot cover with gold
 * and books. showOver loads the layout over a screen and then has changeMessage write in the
 * costs, with the prices from the skill table and the holdings from the user model. Both buttons
 * end in answer, which takes the popup down and puts a yes or no on the message bus. The popup
 * spends nothing itself: SkillLevelLayer listens for that message and starts the crystal level-up
 * on a yes.
 */
#include "Classes/Layers/Skill/SkillEquipPay.h"

#include <string>

#include "Classes/Layers/Common/Popup.h"
#include "Classes/Layers/Skill/SkillPrice.h"
#include "Classes/Layers/Skill/SkillScreens.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/UserModle.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/Sprite.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

using namespace skillscreen;

namespace {
constexpr const char* kUiFolder = "Picture/PNG/UI/";
constexpr int kNoTag = 0;
}  // namespace

SkillEquipPay* SkillEquipPay::showOver(engine::Node* layer, int skillId) {
  PopupSpec spec;
  spec.loaderName = kLoaderName;
  spec.loader = newAutoreleasedLoader<SkillEquipPayLoader>();
  spec.file = kLayout;
  spec.zOrder = kZOrder;
  spec.tag = kNoTag;
  // The cast gives null when no popup of this class came back, and the caller then gets null with
  // nothing filled in. changeMessage has to follow the load because it writes into the nodes of
  // the panel.
  auto* popup = dynamic_cast<SkillEquipPay*>(Popup::show(spec, layer));
  if (popup) popup->changeMessage(skillId);
  return popup;
}

void SkillEquipPay::bind(ScreenBindings& bindings) {
  bindings.button("buttonStartCallBack", &SkillEquipPay::buttonSureCallBack)
      .button("buttonCloseCallBack", &SkillEquipPay::buttonCloseCallBack);
}

void SkillEquipPay::loadUI() {
  engine::Node* panel = getChildByTag(kPanel);
  raiseControls({childByTag(panel, kSureButton), childByTag(panel, kCloseButton)});
}

void SkillEquipPay::onEnter() {
  ScreenLayer::onEnter();
  makeModal();
}

void SkillEquipPay::changeMessage(int skillId) {
  engine::Node* panel = getChildByTag(kPanel);
  SkillModle& table = skills();
  // Gold and books are looked up under next, the id of the level being bought, while
  // skillNeedCrystal takes the current id. SkillLevelLayer opens the popup only after checking
  // that next is not 0.
  const int next = table.getNewSkillID(skillId);
  setIcon(childByTag<engine::Sprite>(panel, kIcon), iconPath(skillId));
  setText(childByTag(panel, kLevel), std::to_string(table.getSkillLevel(skillId)));
  setText(childByTag(panel, kNextLevel), std::to_string(table.getSkillLevel(next)));
  const int price = table.getSkillNeedMoney(next);
  engine::Node* gold = childByTag(panel, kGoldPrice);
  setText(gold, std::to_string(price));
  if (gold) gold->setColor(SkillPrice::goldColour(price));
  const int book = table.getSkillNeedSkillBookId(next);
  setIcon(childByTag<engine::Sprite>(panel, kBookIcon), kUiFolder + table.getSkillBookIdMessage(book));
  show(childByTag(panel, kBookFrame), true);
  const int needed = table.getSkillNeedSkillBookCount(next);
  const int held = user().getSkillBookNum(book);
  engine::Node* owned = childByTag(panel, kBooksHeld);
  setText(owned, std::to_string(held) + " ");
  // Holding exactly the needed count is enough: 5 of 5 takes kBooksEnough, while 4 of 5 takes
  // kShort.
  if (owned) owned->setColor(held < needed ? SkillPrice::kShort : SkillPrice::kBooksEnough);
  setText(childByTag(panel, kBooksNeeded), "/  " + std::to_string(needed));
  setText(childByTag(panel, kCrystalPrice), std::to_string(user().skillNeedCrystal(skillId)));
}

void SkillEquipPay::answer(bool result) {
  engine::Ref<engine::Dictionary> payload = engine::Dictionary::create();
  payload->setObject(engine::Bool::create(result), "result");
  // Removal can drop the last reference to the popup while its own button handler is still
  // running, so keep holds it until answer returns.
  const engine::Ref<SkillEquipPay> keep(this);
  removeFromParentAndCleanup(true);
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgSkillPayDialogResult, nullptr, nullptr,
                                                              payload);
}

void SkillEquipPay::buttonSureCallBack(engine::Object*) {
  playSound(kSoundPurchase);
  answer(true);
}

void SkillEquipPay::buttonCloseCallBack(engine::Object*) { answer(false); }

}  // namespace kz
