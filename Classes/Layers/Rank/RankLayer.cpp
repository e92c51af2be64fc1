/*
 * Drives the ranking screen, with the chosen kind and the loaded pages kept in the shared
 * FriendAndRankModle rather than in the layer. A tab press stores the kind, repaints tabs and own
 * panel and asks for page 0; a page row asks for the next or previous page. Both go through
 * GetMessage, whose delayed bus message returns to onGetSelfMessage and there becomes a server
 * request. The arrival message ends in GetMessageFirst, which redraws the list from the model and
 * allows paging again.
 */
#include "Classes/Layers/Rank/RankLayer.h"

#include <string>

#include "Classes/Layers/Common/NodeSetters.h"
#include "Classes/Layers/Rank/RankKinds.h"
#include "Classes/Layers/Rank/RankListLayer.h"
#include "Classes/Layers/Rank/RankScene.h"
#include "Classes/Modles/FriendAndRankModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/UserRequest.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Systems/DelayMessageManager.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Utils/ResourceUtil.h"
#include "Classes/Widgets/LoadingWidget.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

FriendAndRankModle* ranks() { return ModleFactory::shardModleFactory()->modle<FriendAndRankModle>(); }
// Falls back to fight strength while there is no model.
int currentKind() { return ranks() ? ranks()->rankType : kRankTypeFightStrength; }

constexpr engine::Color3B kChosenLabel{102, 60, 0};
constexpr engine::Color3B kOtherLabel{168, 111, 30};
constexpr const char* kNoRank = "－－";
constexpr const char* kNoValue = "－－－－";

}  // namespace

// Searched afresh on each call, so a row needs no stored pointer to a screen that may be gone.
// Null when another scene is running.
RankLayer* RankLayer::running() {
  auto* scene = dynamic_cast<RankScene*>(engine::Director::getInstance()->getRunningScene());
  if (!scene) return nullptr;
  for (engine::Node* child : scene->getContentLayer()->getChildren()) {
    if (auto* screen = dynamic_cast<RankLayer*>(child)) return screen;
  }
  return nullptr;
}

void RankLayer::bind(ScreenBindings& bindings) {
  bindings.button("buttonStrengthSortCallBack", &RankLayer::buttonStrengthSortCallBack)
      .button("buttonScoreCallBack", &RankLayer::buttonScoreCallBack)
      .button("buttonWingameCallBack", &RankLayer::buttonWingameCallBack)
      .button("buttonReturnCallBack", &RankLayer::buttonReturnCallBack)
      .button("buttonHelpCallBack", &RankLayer::buttonHelpCallBack);
}

bool RankLayer::registerMessages() {
  CCMessageManager* bus = CCMessageManager::defaultManager();
  bus->registerReceiver(this, kMsgTopListReady, nullptr, &RankLayer::onchangeMessage, this);
  bus->registerReceiver(this, kMsgRankPageSelected, nullptr, &RankLayer::onGetSelfMessage, this);
  return true;
}

void RankLayer::loadUI() {
  engine::Node* frame = getChildByTag(kFrame);
  list_ = childByTag<RankListLayer>(frame, kList);
  hidden_ = childByTag(frame, kHidden);
  setShown(hidden_, false);
  emptyWord_ = childByTag(frame, kEmptyWord);
  tabFrame_ = childByTag(frame, kTabFrame);
  // A tab and its label share an index: index 1 is tab 202 with label 302.
  for (int i = 0; i < kTabs; ++i) {
    tabs_[i] = childByTag(tabFrame_, kFirstTab + i);
    tabLabels_[i] = childByTag(tabFrame_, kFirstTabLabel + i);
  }
  ownPanel_ = childByTag(frame, kOwnPanel);
  auto* avatar = childByTag<engine::Sprite>(ownPanel_, kOwnAvatar);
  const auto* user = ModleFactory::shardModleFactory()->modle<UserModle>();
  if (avatar && user) {
    ResourceUtil::replaceCCSprite(avatar, ResourceUtil::getAvatarPath(user->headId));
    avatar->setScale(kAvatarScale);
  }
}

// The shared delay queue is emptied before it starts, ahead of this screen's first ask.
// GetMessageFirst then draws what the model already holds; no page is requested here.
void RankLayer::onEnter() {
  ScreenLayer::onEnter();
  DelayMessageManager* delayed = DelayMessageManager::sharedDelayMessageManager();
  delayed->cleanup();
  delayed->start();
  TagChange();
  SelfShowChange();
  GetMessageFirst();
}

// Stops the queue that onEnter started, as a page ask may still be waiting out its second when the
// player leaves.
void RankLayer::onExit() {
  DelayMessageManager* delayed = DelayMessageManager::sharedDelayMessageManager();
  delayed->stop();
  delayed->cleanup();
  ScreenLayer::onExit();
}

// Tab positions come from the RankKinds table, not from the kind's number: wins sit at index 1 and
// score at index 2. An unknown kind leaves all the tabs unchosen.
void RankLayer::TagChange() {
  const RankKind* chosen = RankKinds::find(currentKind());
  for (int i = 0; i < kTabs; ++i) {
    const bool isChosen = chosen && chosen->tabIndex == i;
    if (auto* tab = dynamic_cast<engine::Sprite*>(tabs_[i]))
      ResourceUtil::replaceCCSprite(tab, isChosen ? kChosenTab : kOtherTab);
    if (tabLabels_[i]) tabLabels_[i]->setColor(isChosen ? kChosenLabel : kOtherLabel);
  }
}

void RankLayer::SelfShowChange() {
  const int kind = currentKind();
  const auto* user = ModleFactory::shardModleFactory()->modle<UserModle>();
  const RankKind* shown = RankKinds::find(kind);
  int rank = 0;
  float value = 0;
  // Fight strength has fields of its own in the player record; the other kinds are looked up there
  // by number.
  if (user && kind == kRankTypeFightStrength) {
    rank = user->rank;
    value = user->fightStrength;
  } else if (user && shown) {
    rank = user->getOtherRank(kind);
    value = static_cast<float>(user->getOtherRankScore(kind));
  }
  if (shown)
    setText(childByTag(ownPanel_, kOwnValueTitle),
            LocalizeSystem::sharedLocalizeSystem()->getString(shown->titleKey));
  // Rank 0 stands for unranked and blanks both texts, whatever the value. Rank 12 with a strength
  // of 1500 reads "12" and "1500.00".
  setText(childByTag(ownPanel_, kOwnRank), rank != 0 ? std::to_string(rank) : kNoRank);
  setText(childByTag(ownPanel_, kOwnValue), rank != 0 ? RankKinds::formatValue(kind, value) : kNoValue);
}

// The page number travels boxed under the key "page", which onGetSelfMessage unpacks. The loading
// widget shown here stays up until GetMessageFirst hides it.
void RankLayer::GetMessage(int page) {
  engine::log("RankLayer::GetMessage");
  engine::log("hello %s", "GetMessage");
  LoadingWidget::hideLoadingWidget();
  LoadingWidget::showLoadingWidget();
  engine::Ref<engine::Dictionary> payload = engine::Dictionary::create();
  payload->setObject(engine::Integer::create(page), "page");
  CCMessage* ask = CCMessage::create();
  ask->initWithType(kMsgRankPageSelected, this, this, payload);
  DelayMessageManager::sharedDelayMessageManager()->dispatchMessage(ask, kPageDelay);
}

void RankLayer::GetMessageBybutton(bool next) {
  FriendAndRankModle* model = ranks();
  if (!model) return;
  // Tested before the gate below is closed: a press at either end of the list sends nothing, so no
  // arriving page would open the gate again.
  if (next ? model->isinend() : model->isinhead()) return;
  if (!pageAllowed_) return;
  // Further presses are ignored until GetMessageFirst sets this back, so repeated taps do not ask
  // for the same page twice.
  pageAllowed_ = false;
  GetMessage(next ? model->getNeedEndPage() : model->getNeedHeadPage());
}

// Turns the delayed ask into a request. The kind is read from the model now, not carried in the
// message.
void RankLayer::onGetSelfMessage(CCMessage* message) {
  auto* payload = message ? dynamic_cast<engine::Dictionary*>(message->getData()) : nullptr;
  auto* page = payload ? dynamic_cast<engine::Integer*>(payload->objectForKey("page")) : nullptr;
  FriendAndRankModle* model = ranks();
  if (!page || !model) return;
  // Page 0 starts a list over, so the old entries have to go before the new ones arrive; later
  // pages leave them in place.
  if (page->getValue() == 0) model->ClearByRankTypeChange();
  // Fight strength has its own request; score and wins share one that carries the kind.
  if (model->rankType == kRankTypeFightStrength) {
    UserRequest::sharedUserRequest()->sendGetToplist(page->getValue());
  } else {
    UserRequest::sharedUserRequest()->sendOtherToplist(page->getValue(), model->rankType);
  }
}

void RankLayer::onchangeMessage(CCMessage*) { GetMessageFirst(); }

// Runs on entering and after each arrival. The list is refilled before it is asked whether it is
// empty, otherwise the word would reflect the previous contents.
void RankLayer::GetMessageFirst() {
  LoadingWidget::hideLoadingWidget();
  pageAllowed_ = true;
  if (list_) list_->changeMessage();
  setShown(emptyWord_, list_ && list_->isEmpty());
}

// The kind is stored first because both repaints read it back through currentKind. The rows on
// screen stay until the new page arrives, while tabs and own panel change at once.
void RankLayer::chooseKind(int kind) {
  if (FriendAndRankModle* model = ranks()) model->rankType = kind;
  TagChange();
  SelfShowChange();
  GetMessage(0);
}

void RankLayer::buttonStrengthSortCallBack(engine::Object*) { chooseKind(kRankTypeFightStrength); }

void RankLayer::buttonScoreCallBack(engine::Object*) { chooseKind(kRankTypeScore); }

void RankLayer::buttonWingameCallBack(engine::Object*) { chooseKind(kRankTypeWins); }

void RankLayer::buttonReturnCallBack(engine::Object*) {
  playSound();
  SceneTable::shared().showScene("MainScene");
}

// A free function rather than a member, hence the qualified call for the button sound.
void buttonShareCallBack(engine::Object*) {
  ScreenLayer::playSound();
  engine::log("buttonShareCallBack");
}

}  // namespace kz
