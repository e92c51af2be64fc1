/*
 * Builds a message box from a layout, puts it on the running scene's front layer and reports the
 * player's choice as a message. Loading the layout ends in loadUI(), which finds the labels and
 * buttons that the setters then fill. Either button goes through close(), which removes the dialog
 * and dispatches one answer; receivers read it with isSure().
 */
#include "Classes/Widgets/Dialog.h"

#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/SoundModle.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Widgets/PopupDim.h"
#include "Classes/Widgets/SceneLayers.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

Dialog* Dialog::showDialog(const char* title, const char* text, int buttonCount,
                           engine::Dictionary* extData) {
  auto loader = engine::Ref<DialogLoader>::adopt(new DialogLoader());
  auto* dialog = dynamic_cast<Dialog*>(AnimationHelper::getCCBINode("Dialog", kLayout, loader, nullptr));
  if (!dialog) return nullptr;
  // A null title or text keeps what the layout holds, while an empty title is applied and hides
  // the ribbon.
  if (title) dialog->settile(title);
  if (text) dialog->settext(text);
  dialog->setButtonNum(buttonCount);
  dialog->setAnchorPoint(engine::Point(0, 0));
  dialog->extData_ = extData;
  // With no front layer the dialog is still returned, but it has no parent and is not on screen.
  if (engine::Node* front = runningFrontLayer()) {
    front->addChild(dialog, kZOrder);
    PopupDim::settle(dialog);
  }
  return dialog;
}

// These pointers are never null, so an empty string here replaces the layout's text.
Dialog* Dialog::showDialog(const std::string& title, const std::string& text, int buttonCount,
                           engine::Dictionary* extData) {
  return showDialog(title.c_str(), text.c_str(), buttonCount, extData);
}

bool Dialog::init() {
  if (!engine::Layer::init()) return false;
  setTouchPriority(kTouchPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

void Dialog::settile(const std::string& title) {
  if (titleLabel_) titleLabel_->setString(title);
  if (titleRibbon_) titleRibbon_->setVisible(!title.empty());
}

void Dialog::settext(const std::string& text) {
  if (textLabel_) textLabel_->setString(text);
}

// One button leaves only the sure button, centred between the two places: with x at 100 and 300 it
// moves to 200. Two shows both again where they stand, and other counts change nothing.
void Dialog::setButtonNum(int count) {
  if (!button202_ || !button201_) return;
  if (count == 1) {
    const engine::Point middle = (button202_->getPosition() + button201_->getPosition()) * 0.5f;
    button202_->setPosition(middle);
    button201_->setVisible(false);
    if (decoration302_) decoration302_->setPosition(middle);
    if (decoration301_) decoration301_->setVisible(false);
  } else if (count == 2) {
    for (engine::Node* node : {static_cast<engine::Node*>(button202_), static_cast<engine::Node*>(button201_),
                               decoration302_, decoration301_}) {
      if (node) node->setVisible(true);
    }
  }
}

// Parts are found by tag, and one that is absent or of another type stays null, which is why the
// setters test each before use.
void Dialog::loadUI() {
  body_ = getChildByTag(kBody);
  textLabel_ = dynamic_cast<engine::LabelProtocol*>(getChildByTag(kTextLabel));
  titleLabel_ = dynamic_cast<engine::LabelProtocol*>(getChildByTag(kTitleLabel));
  titleRibbon_ = getChildByTag(kTitleRibbon);
  if (body_) {
    button201_ = dynamic_cast<engine::ControlButton*>(body_->getChildByTag(kButtonCancel));
    button202_ = dynamic_cast<engine::ControlButton*>(body_->getChildByTag(kButtonSure));
    for (engine::ControlButton* button : {button201_, button202_}) {
      // The dialog itself claims touches, so its buttons are given a priority of their own.
      if (button) button->setTouchPriority(kButtonTouchPriority);
    }
    decoration302_ = body_->getChildByTag(kDecorationSure);
    decoration301_ = body_->getChildByTag(kDecorationCancel);
  }
  engine::log("add children finish");
}

// Both choices send the same message type and differ only in the "sure" entry; "ExtData" is absent
// when the dialog was opened without extra data.
void Dialog::sendMessage(bool sure) {
  engine::Ref<engine::Dictionary> answer = engine::Dictionary::create();
  answer->setObject(engine::Bool::create(sure), "sure");
  if (extData_) answer->setObject(extData_, "ExtData");
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgDialogResult, this, answerTarget_, answer);
}

// A null answer, a payload that is not a dictionary and a missing "sure" entry all read as a
// refusal.
bool Dialog::isSure(CCMessage* answer) {
  auto* data = answer ? dynamic_cast<engine::Dictionary*>(answer->getData()) : nullptr;
  auto* sure = data ? dynamic_cast<engine::Bool*>(data->objectForKey("sure")) : nullptr;
  return sure && sure->getValue();
}

void Dialog::close(bool sure) {
  // The removal may drop the last reference; the dialog sends the answer and builds its payload after it.
  engine::Ref<Dialog> self(this);
  // Removed before the answer goes out, so a receiver that opens another dialog finds this one
  // already off the layer.
  removeFromParentAndCleanup(true);
  if (auto* sound = ModleFactory::shardModleFactory()->modle<SoundModle>()) sound->playMusic(kSoundButton);
  sendMessage(sure);
}

void Dialog::buttonSureCallBack(engine::Object*) { close(true); }

void Dialog::buttonCancelCallBack(engine::Object*) { close(false); }

// No member is bound by name, because loadUI() looks the parts up by tag.
bool Dialog::onAssignMember(engine::Object*, const std::string&, engine::Node*) { return false; }

engine::ObjectSelector Dialog::onResolveControlSelector(engine::Object* target, const std::string& name) {
  // Only selectors aimed at this dialog are resolved; null reports that the name is not handled
  // here.
  if (target != this) return nullptr;
  if (name == "buttonSureCallBack") return &Dialog::buttonSureCallBack;
  if (name == "buttonCancelCallBack") return &Dialog::buttonCancelCallBack;
  return nullptr;
}

void Dialog::onNodeLoaded(engine::Node*, engine::NodeLoader*) { loadUI(); }

}  // namespace kz
