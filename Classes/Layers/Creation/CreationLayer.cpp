/*
 * Runs the screen where a new player picks a pet and a nickname. loadUI builds the edit box and
 * marks the button of the starting pet; each pet button then goes through choose and selectPet,
 * which keep chosenPet_, markedButton_ and the animation shown in step. OK sends the name alone,
 * and the pet is stored and sent once the bus brings back an accepting answer, after which the
 * main scene opens.
 */
#include "Classes/Layers/Creation/CreationLayer.h"

#include <string>

#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/UserRequest.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Utils/GameUtils.h"
#include "Classes/Widgets/Dialog.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Render/Scale9Sprite.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

// The animation in place of the holder's first child: it takes that child's position.
engine::Node* animationAtFirstChild(engine::Node* holder, const std::string& file) {
  // Needs an existing child to take the position from. The result is not attached yet: the caller
  // removes the old child and adds it, so a failed load leaves the old picture in place.
  if (!holder || holder->getChildrenCount() == 0) return nullptr;
  engine::Node* first = holder->getChildren().front();
  engine::Node* animation =
      AnimationHelper::createSfxNodeFromCCBI(file, nullptr, AnimationHelper::kDefaultTimeline);
  if (animation) animation->setPosition(first->getPosition());
  return animation;
}

}  // namespace

void CreationLayer::bind(ScreenBindings& bindings) {
  bindings.button("buttonOKCallBack", &CreationLayer::buttonOKCallBack)
      .button("buttonPet1Callback", &CreationLayer::buttonPet1Callback)
      .button("buttonPet2Callback", &CreationLayer::buttonPet2Callback)
      .button("buttonPet3Callback", &CreationLayer::buttonPet3Callback);
}

void CreationLayer::loadUI() {
  engine::Node* container = getChildByTag(kContainer);
  engine::Node* place = childByTag(container, kEditPlace);
  auto* style = childByTag<engine::LabelTTF>(container, kEditStyle);
  if (place && style) {
    engine::Size size = place->getContentSize();
    // One margin for each side, so a margin of 10 would turn a width of 300 into 280.
    size.width -= 2 * kEditMargin;
    editBox_ = engine::EditBox::create(size, engine::Scale9Sprite::create(kEditBackground));
    editBox_->setPosition(place->getPosition());
    editBox_->setAnchorPoint(place->getAnchorPoint());
    editBox_->setFont(style->getFontName(), style->getFontSize());
    editBox_->setFontColor(style->getColor());
    editBox_->setPlaceHolder(style->getString());
    editBox_->setPlaceholderFont(style->getFontName(), style->getFontSize());
    editBox_->setPlaceholderFontColor(style->getColor());
    editBox_->setReturnType(engine::EditBoxReturnType::kDone);
    editBox_->setDelegate(this);
    container->addChild(editBox_);
    // The label goes only after its style has been copied; left in, it would show behind the edit
    // box.
    container->removeChild(style, true);
  }

  // Button tags are the pet number plus a base, so pet 2 is looked up at kPetButtonBase + 2.
  markedButton_ = childByTag<engine::ControlButton>(container, chosenPet_ + kPetButtonBase);
  markButton(markedButton_);

  engine::Node* text = getChildByTag(kTextHolder);
  if (engine::Node* loop = animationAtFirstChild(text, kTextLoop)) {
    // The position was already copied from the first child, so the children can go before the loop
    // is added.
    text->removeAllChildrenWithCleanup(true);
    text->addChild(loop);
  }
}

void CreationLayer::onEnter() {
  ScreenLayer::onEnter();
  bus()->registerReceiver(this, kMsgNicknameSetResult, nullptr, &CreationLayer::onSetNickNameCallback, this);
}

// Called from ScreenLayer::onExit, it pairs with the registration in onEnter, so each entry to the
// screen registers afresh.
void CreationLayer::cleanupMessages() {
  bus()->removeReceiver(this, kMsgNicknameSetResult, &CreationLayer::onSetNickNameCallback);
}

// Swaps the looks of the normal and disabled states. The swap undoes itself, so a second call on
// the same button removes the mark; calls must therefore stay paired.
void CreationLayer::markButton(engine::ControlButton* button) {
  if (button) {
    GameUtils::swapControlButtonState(button, engine::Control::kStateDisabled, engine::Control::kStateNormal);
  }
}

// The layout's buttons are paired this way: the first selector chooses pet 2, the second pet 1.
void CreationLayer::buttonPet1Callback(engine::Object* sender) { choose(2, sender); }
void CreationLayer::buttonPet2Callback(engine::Object* sender) { choose(1, sender); }
void CreationLayer::buttonPet3Callback(engine::Object* sender) { choose(3, sender); }

void CreationLayer::choose(int pet, engine::Object* sender) {
  playSound();
  auto* button = dynamic_cast<engine::ControlButton*>(sender);
  // Pressing the marked button again must stop here: selectPet would swap its looks twice and
  // reload the same animation.
  if (button == markedButton_) return;
  selectPet(pet, button);
}

void CreationLayer::selectPet(int pet, engine::ControlButton* button) {
  playSound();
  chosenPet_ = pet;
  engine::Node* holder = getChildByTag(kPetHolder);
  const std::string file = engine::String::createWithFormat(kPetAnimation, pet)->getCString();
  if (engine::Node* animation = animationAtFirstChild(holder, file)) {
    holder->getChildren().front()->removeFromParentAndCleanup(true);
    holder->addChild(animation);
  }
  // Unmarks the old button and marks the new one; markedButton_ changes last because the first
  // call still needs the old value. Either may be null, which markButton ignores.
  markButton(markedButton_);
  markButton(button);
  markedButton_ = button;
}

void CreationLayer::buttonOKCallBack(engine::Object*) {
  playSound();
  const std::string name = editBox_ ? editBox_->getText() : std::string();
  // Counts bytes, not characters, so a name in multi-byte characters reaches the minimum with
  // fewer of them. A missing edit box gives an empty name.
  if (name.size() < kMinNameBytes) {
    Dialog::showDialog("", LocalizeSystem::sharedLocalizeSystem()->getString("UICreateNoNickName"), 1,
                       nullptr);
    return;
  }
  engine::log("hello %s", "buttonOKCallBack");
  // Stays up until onSetNickNameCallback hides it.
  LoadingWidget::showLoadingWidget();
  UserRequest::sharedUserRequest()->sendSetNickName(name);
}

void CreationLayer::onSetNickNameCallback(CCMessage* message) {
  // Hidden before the answer is examined, so a refusal also gives the screen back and the player
  // can try another name.
  LoadingWidget::hideLoadingWidget();
  auto* accepted = message ? dynamic_cast<engine::Bool*>(message->getData()) : nullptr;
  if (!accepted || !accepted->getValue()) return;
  if (auto* user = ModleFactory::shardModleFactory()->modle<UserModle>()) {
    // The local record takes the pet, also as head picture, before the request goes out and the
    // main scene is made, so that scene can already read the choice.
    user->setCurrentPetId(chosenPet_);
    user->headId = chosenPet_;
  }
  UserRequest::sharedUserRequest()->sendSelectPet(chosenPet_);
  SceneTable::shared().showScene("MainScene");
}

// Starting to edit empties the box, so a name typed earlier has to be entered again in full.
void CreationLayer::editBoxEditingDidBegin(engine::EditBox* box) { box->setText(""); }

void CreationLayer::editBoxReturn(engine::EditBox*) {}

}  // namespace kz
