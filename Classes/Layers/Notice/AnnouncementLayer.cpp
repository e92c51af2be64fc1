/*
 * Fills a popup's scroll view with one card per notice of its type. loadUI builds the content;
 * onEnter makes the popup modal and plays the opening. Without notices of that type the scroll
 * view stays as laid out. Closing removes the layer from its parent.
 */
#include "Classes/Layers/Notice/AnnouncementLayer.h"

#include "Classes/Layers/Common/NodeSetters.h"
#include "Classes/Layers/Notice/AnnouncementCell.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/NoticeModle.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Engine/Layout/NodeLoaderLibrary.h"
#include "Engine/Ui/ScrollView.h"

namespace kz {

void AnnouncementLayer::bind(ScreenBindings& bindings) {
  bindings.button("buttonCloseCallBack", &AnnouncementLayer::buttonCloseCallBack);
}

void AnnouncementLayer::loadUI() {
  scroll_ = childByTag<engine::ScrollView>(this, kScrollView);
  close_ = getChildByTag(kCloseControl);
  raiseControls({close_});
  auto* notices = ModleFactory::shardModleFactory()->modle<NoticeModle>();
  if (notices && notices->hasNoticeOfType(kNoticeType)) createContent(notices->getNoticesByType(kNoticeType));
}

void AnnouncementLayer::onEnter() {
  ScreenLayer::onEnter();
  makeModal();
  playOpening(this);
}

void AnnouncementLayer::createContent(const std::vector<NoticeProperty>& notices) {
  if (notices.empty() || !scroll_) return;
  scroll_->setTouchPriority(kPopupButtonPriority);
  auto* container = engine::Node::create();
  scroll_->setContainer(container);
  float height = 0;
  for (const NoticeProperty& notice : notices) {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader<AnnouncementCellLoader>(AnnouncementCell::kLoaderName);
    auto* card = dynamic_cast<AnnouncementCell*>(
        AnimationHelper::getCCBINodeWithLoaderLibrary(library, kCellLayout, this));
    // A card that fails to load is skipped and leaves no gap.
    if (!card) continue;
    card->setData(notice.title, notice.titleColor, notice.content, notice.contentColor, notice.jump);
    // Each card stands on the ones before it: the first notice of the list lies at the bottom.
    card->setPosition({0, height});
    container->addChild(card);
    // Added after setData has resized the card: heights 120 and 200 put the cards at y 0 and 120,
    // 320 in total.
    height += card->getContentSize().height;
  }
  scroll_->setContentSize({scroll_->getViewSize().width, height});
  // Starts at the top of the content, where the last notice lies: 320 of content in a view of 300
  // gives offset -20.
  scroll_->setContentOffset({0, scroll_->minContainerOffset().y}, false);
}

void AnnouncementLayer::buttonCloseCallBack(engine::Object*) { removeFromParentAndCleanup(true); }

}  // namespace kz
