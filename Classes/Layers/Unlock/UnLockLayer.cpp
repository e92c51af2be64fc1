/*
 * Runs the unlock confirmation from opening to its single answer. show reads the layout and
 * attaches the caller's extra data, the change methods fill in the picture and texts, and both
 * buttons end in answer, which posts the result and takes the popup down. Nothing is unlocked
 * here: the receiver of the message acts on the result.
 */
#include "Classes/Layers/Unlock/UnLockLayer.h"

#include "Classes/Layers/Common/Popup.h"
#include "Classes/Utils/ResourceUtil.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/Sprite.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {
void setLabel(engine::Node* node, const std::string& text) {
  if (auto* label = dynamic_cast<engine::LabelProtocol*>(node)) label->setString(text);
}
}  // namespace

UnLockLayer* UnLockLayer::show(engine::Object* extData) {
  PopupSpec spec;
  spec.loaderName = kLoaderName;
  spec.loader = newAutoreleasedLoader<UnLockLayerLoader>();
  spec.file = kLayout;
  spec.zOrder = kZOrder;
  auto* popup = dynamic_cast<UnLockLayer*>(Popup::show(spec));
  // Attached once Popup::show has returned, so code that runs during the loading still finds
  // getExtData() null.
  if (popup) popup->setExtData(extData);
  return popup;
}

void UnLockLayer::bind(ScreenBindings& bindings) {
  bindings.button("buttonCloseCallBack", &UnLockLayer::buttonCloseCallBack)
      .button("buttonSureCallBack", &UnLockLayer::buttonSureCallBack);
}

// The price label sits one level deeper than the rest, so priceNode_ has to be found before
// price_. A field that stays null is tolerated later: the setters cast it and skip a null result.
void UnLockLayer::loadUI() {
  panel_ = getChildByTag(kPanelTag);
  priceNode_ = childByTag(panel_, kPriceNodeTag);
  price_ = childByTag(priceNode_, kPriceLabelTag);
  icon_ = childByTag(panel_, kIconTag);
  detail_ = childByTag(panel_, kDetailTag);
  name_ = childByTag(panel_, kNameTag);
  raiseControls({childByTag(panel_, kCloseButtonTag), childByTag(panel_, kSureButtonTag)});
}

void UnLockLayer::onEnter() {
  ScreenLayer::onEnter();
  makeModal();
}

void UnLockLayer::changeIcon(const std::string& picture) {
  auto* icon = dynamic_cast<engine::Sprite*>(icon_);
  if (!icon) return;
  ResourceUtil::replaceCCSprite(icon, ResourceUtil::getEntityPath(picture.c_str()),
                                engine::Rect(0, 0, kIconSize, kIconSize));
  icon->setVisible(true);
}

// A backslash before any character but "n" is kept, and that character is then handled on its own
// turn. So the four characters a, backslash, n, b become three, with a line break in the middle,
// while two backslashes and an "n" give one backslash and a line break.
std::string UnLockLayer::formatDetail(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else if (i + 1 < text.size()) {
      out += text[i];
    }
  }
  return out;
}

void UnLockLayer::changedetail(const std::string& text) { setLabel(detail_, formatDetail(text)); }
void UnLockLayer::changeName(const std::string& text) { setLabel(name_, text); }
void UnLockLayer::changeNeedNum(const std::string& text) { setLabel(price_, text); }

void UnLockLayer::answer(bool result) {
  // A receiver may remove the popup during the dispatch, and removeFromParent can drop the last
  // reference, so this one keeps the object alive until the method ends.
  engine::Ref<UnLockLayer> keep(this);
  engine::Dictionary* payload = engine::Dictionary::create();
  payload->setObject(engine::Bool::create(result), "result");
  // Without extra data the "ExtData" key is absent from the payload, so receivers must allow for
  // that.
  if (extData_) payload->setObject(extData_.get(), "ExtData");
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgUnlockDialogResult, nullptr, nullptr,
                                                              payload);
  removeFromParent();
}

void UnLockLayer::buttonSureCallBack(engine::Object*) {
  playSound(kSoundPurchase);
  answer(true);
}

void UnLockLayer::buttonCloseCallBack(engine::Object*) { answer(false); }

}  // namespace kz
