/*
 * Runs the tower screen: a list of floors, the free tries with their restore countdown, the next
 * reward, the detail panel and Start. The user model's currentFloor is the shared state: a tap on
 * an open row writes it, and the highlight and Start read it. Start goes to the equipment scene
 * when the level allows it and the floor is continued or a free try is left; otherwise it asks for
 * crystals over the message bus. The detail panel is lifted out of the layout in loadUI and added
 * back as a child when a row asks for it.
 */
#include "Classes/Layers/Tower/PveLayer.h"

#include <algorithm>
#include <string>

#include "Classes/Layers/Common/ListSource.h"
#include "Classes/Layers/Guide/Guider.h"
#include "Classes/Layers/Tower/PveFloorDetailNode.h"
#include "Classes/Layers/Tower/PveIntroCell.h"
#include "Classes/Modles/GuideModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/PveModle.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/SDKMessage.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Utils/GameUtils.h"
#include "Classes/Utils/ResourceUtil.h"
#include "Classes/Widgets/Dialog.h"
#include "Classes/Widgets/KZTableView.h"
#include "Classes/Widgets/ScrollNumber.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/ControlButton.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

// The item equipment screen's opening state for a tower floor (its Start leads to the battle).
constexpr int kEquipForTower = 1;
constexpr int kShopCrystalTab = 2;
constexpr int kGuideSlotPve = 7;
constexpr const char* kRestoreFull = "--:--";
constexpr const char* kEntityFolder = "Picture/PNG/Entities/";

template <typename T>
T& modle() {
  return *ModleFactory::shardModleFactory()->modle<T>();
}
CCMessageManager* bus() { return CCMessageManager::defaultManager(); }
std::string text(const char* key) { return LocalizeSystem::sharedLocalizeSystem()->getString(key); }
// Reads 0 when there is no tower config.
int pveSetting(const char* key) {
  const DictionaryData* pve = modle<PveModle>().getPveConfig();
  return pve ? pve->getInt(key) : 0;
}
int wallSeconds() { return static_cast<int>(engine::Clock::wallSeconds()); }
// A missing message, data or "sure" entry counts as a refusal, since a cast of a null pointer
// gives null at each step.
bool sure(CCMessage* message) {
  auto* answer = message ? dynamic_cast<engine::Dictionary*>(message->getData()) : nullptr;
  auto* value = answer ? dynamic_cast<engine::Bool*>(answer->objectForKey("sure")) : nullptr;
  return value && value->getValue();
}
void setText(engine::LabelProtocol* label, const std::string& value) {
  if (label) label->setString(value);
}

}  // namespace

PveLayer::~PveLayer() = default;

void PveLayer::bind(ScreenBindings& bindings) {
  bindings.button("buttonReturnCallback", &PveLayer::buttonReturnCallback)
      .button("buttonStartCallBack", &PveLayer::buttonStartCallback)
      .button("buttonDetailCloseCallback", &PveLayer::buttonDetailCloseCallback);
}

// The container comes first because the lookups below start from it, and the table must exist
// before scrollToFloor, which does nothing without one.
void PveLayer::loadUI() {
  container_ = getChildByTag(kContainerTag);
  freeTries_ = childByTag<engine::LabelProtocol>(container_, kFreeTriesTag);
  countdown_ = childByTag<engine::LabelProtocol>(container_, kCountdownTag);
  table_ = ListSource::createTableView(childByTag(container_, kTableFrameTag), this, this,
                                       ListSource::Fill::kDefault);
  scrollToFloor(modle<UserModle>().currentFloor);
  showFreeTries();
  showFreeTimesRestore();
  showNextReward();
  if (auto* number = childByTag<ScrollNumber>(container_, kScrollNumberTag)) {
    // The range, the steps and the value are all set before updateContent, which then draws the
    // number once from complete settings.
    number->minimum = 1;
    number->maximum = modle<PveModle>().getTowerFloorCount();
    number->step = kScrollStep;
    number->span = kScrollStep;
    number->delegate = this;
    number->value = modle<UserModle>().currentFloor;
    number->updateContent();
  }
  if (auto* panel = childByTag<PveFloorDetailNode>(this, kDetailPanelTag)) {
    // The reference is taken before the panel leaves its parent; in the other order the parent's
    // release could destroy it. It is removed without cleanup because it will be shown again.
    detail_ = panel;
    panel->removeFromParentAndCleanup(false);
  }
}

void PveLayer::showFreeTries() {
  setText(freeTries_, std::to_string(modle<UserModle>().getPveFreeTimes()) + "/" +
                          std::to_string(pveSetting("PveFreeGameCount")));
}

// The whole reward node is hidden when the model has no further first reward to name.
void PveLayer::showNextReward() {
  engine::Node* reward = childByTag(container_, kNextRewardTag);
  if (!reward) return;
  const DictionaryData* row = modle<PveModle>().getNextFloorFirstReward();
  reward->setVisible(row != nullptr);
  if (!row) return;
  setText(childByTag<engine::LabelProtocol>(reward, kNextRewardFloorTag),
          std::to_string(row->getInt("Floor")));
  const DictionaryData* skill = modle<SkillModle>().getSkillData(row->getInt("FirstPlayRewardSkillId"));
  auto* picture = childByTag<engine::Sprite>(reward, kNextRewardPictureTag);
  if (skill && picture) {
    ResourceUtil::replaceCCSpriteKeepSize(picture, (kEntityFolder + skill->getStdString("Res")).c_str());
  }
}

void PveLayer::onEnter() {
  ScreenLayer::onEnter();
  PveModle& tower = modle<PveModle>();
  // Zero means that no floor was newly unlocked.
  if (tower.newlyUnlockedFloor == 0) return;
  const int floor = tower.newlyUnlockedFloor;
  // Cleared before the message goes out, so entering the screen again does not play the same
  // unlock twice; the floor is kept in a local for the message.
  tower.newlyUnlockedFloor = 0;
  bus()->dispatchMessageWithType(kMsgPlayUnlockPveSplash, this, bus()->getBusObject(),
                                 engine::Integer::create(floor));
}

int PveLayer::guideKey() const { return Guider::currentStepOf(kTowerGuide) + 1; }

// Does nothing unless the tower guide is running. The start button is registered before
// nextStepOf, because guideKey is worked out from the current step and would change once the guide
// moves on.
void PveLayer::animationComplete() {
  if (!modle<GuideModle>().isGuideProcess(kGuideSlotPve, kTowerGuide)) return;
  Guider::registerGuideNode(kTowerGuide, guideKey(), childByTag(container_, kStartButtonTag));
  Guider::nextStepOf(kTowerGuide);
}

// Either dialog handler may still be waiting when the screen goes, so both are removed. The guide
// key is taken one lower because animationComplete moved the guide on after registering the
// button.
void PveLayer::cleanupMessages() {
  bus()->removeReceiver(this, kMsgDialogResult, &PveLayer::onDialogResult);
  bus()->removeReceiver(this, kMsgDialogResult, &PveLayer::onPayDialogResult);
  Guider::unregisterGuideNode(kTowerGuide, guideKey() - 1);
  ScreenLayer::cleanupMessages();
}

// The offset is 0 for the floor equal to kFloorsBelowCurrent and falls by one row height for each
// floor above it. Near either end of the list the clamp holds it at the last valid offset.
// Ordering the two bounds matters because std::clamp is undefined when the lower one is greater.
void PveLayer::scrollToFloor(int floor) {
  if (!table_) return;
  const engine::Point lowest = table_->minContainerOffset(), highest = table_->maxContainerOffset();
  // A list shorter than its view has its lowest offset above its highest.
  const float y = std::clamp((kFloorsBelowCurrent - floor) * kRowHeight, std::min(lowest.y, highest.y),
                             std::max(lowest.y, highest.y));
  table_->setContentOffset({0, y}, false);
}

// Turning the number only moves the list; the picked floor stays as it was until a row is tapped.
void PveLayer::changeEnd(int value) { scrollToFloor(value); }

// The caller must have set the tower model's selectedFloor, which updateContent reads; setFloor
// only records the number for getFloor. If the panel is already open it is refilled in place,
// since a node that has a parent must not be added again.
void PveLayer::showFloorDetail(int floor) {
  if (!detail_) return;
  detail_->setFloor(floor);
  detail_->updateContent();
  detail_->setVisible(true);
  if (!detail_->getParent()) addChild(detail_.get());
}

// detail_ keeps its reference, so the panel survives the removal and can be shown for another
// floor.
void PveLayer::buttonDetailCloseCallback(engine::Object*) {
  if (detail_) detail_->removeFromParentAndCleanup(false);
}

void PveLayer::buttonReturnCallback(engine::Object*) {
  playSound();
  SceneTable::shared().showScene("MainScene");
}

void PveLayer::gotoItemEquipScene() { SceneTable::shared().showScene("ItemEquipScene", kEquipForTower); }

// Also called by the detail panel with a null sender for touches on its start area, so the sender
// must not be used.
void PveLayer::buttonStartCallback(engine::Object*) {
  playSound();
  UserModle& user = modle<UserModle>();
  const int floor = user.currentFloor;
  const DictionaryData* row = modle<PveModle>().getTowerFloorData(floor);
  // With a limit of 15, level 14 gets the notice and level 15 passes. A floor without a row has
  // limit 0.
  const int limit = row ? row->getInt("PlayerLevelLimit") : 0;
  if (user.level < limit) {
    Dialog::showDialog("",
                       LocalizeSystem::sharedLocalizeSystem()->getString("UIPveFloorDetailBattleLevelLess",
                                                                         user.level, limit),
                       1, nullptr);
    return;
  }
  // A continued floor goes ahead even with no free try left; any other floor needs at least one or
  // leads to the crystal question.
  if (floor == user.continueFloor || user.getPveFreeTimes() > 0) {
    // Read before the scene goes: the screen is gone once the next scene replaces it.
    const bool pvpLocked = !user.isPvpEnable();
    const std::string uid = std::to_string(user.userId);
    gotoItemEquipScene();
    if (pvpLocked) {
      auto* data = engine::Dictionary::create();
      data->setObject(engine::String::createWithFormat("%d", floor), "floor");
      data->setObject(engine::String::create(uid), "uid");
      SDKMessage::getInstance()->StatisticsMessage("startgameinguide", data);
    }
    return;
  }
  askToPay();
}

void PveLayer::askToPay() {
  // Registered before the dialog opens so that its answer finds a receiver. Every answer removes
  // the handler again, so repeated starts do not pile up receivers.
  bus()->registerReceiver(this, kMsgDialogResult, nullptr, &PveLayer::onDialogResult, this);
  Dialog* dialog = Dialog::showDialog("",
                                      LocalizeSystem::sharedLocalizeSystem()->getString(
                                          "UIPveFloorDetailPayCrystalBattle", pveSetting("PvePayMoney")),
                                      2, nullptr);
  if (dialog) dialog->setAnswerTarget(this);
}

void PveLayer::onDialogResult(CCMessage* message) {
  // Removed before anything else, because the question below answers with the same message type
  // and this handler would otherwise receive that answer too.
  bus()->removeReceiver(this, kMsgDialogResult, &PveLayer::onDialogResult);
  if (!sure(message)) return;
  UserModle& user = modle<UserModle>();
  const int price = pveSetting("PvePayMoney");
  // At a price of 30, 29 crystals lead to the shop question and 30 are enough. The balance is only
  // compared here, not reduced.
  if (user.crystal < price) {
    bus()->registerReceiver(this, kMsgDialogResult, nullptr, &PveLayer::onPayDialogResult, this);
    if (Dialog* dialog = Dialog::showDialog("", text("UINotEnoughCrystal"), 2, nullptr))
      dialog->setAnswerTarget(this);
    return;
  }
  auto* data = engine::Dictionary::create();
  data->setObject(engine::String::createWithFormat("%d", detail_ ? detail_->getFloor() : 0), "floor");
  data->setObject(engine::String::createWithFormat("%d", price), "diamonds");
  data->setObject(engine::String::create(std::to_string(user.userId)), "uid");
  SDKMessage::getInstance()->StatisticsMessage("paytower", data);
  gotoItemEquipScene();
}

void PveLayer::onPayDialogResult(CCMessage* message) {
  bus()->removeReceiver(this, kMsgDialogResult, &PveLayer::onPayDialogResult);
  if (sure(message)) SceneTable::shared().showScene("ShopScene", kShopCrystalTab);
}

// When the formatter gives no string, the label keeps its last text.
void PveLayer::showCountdown(int seconds) {
  if (engine::String* shown = GameUtils::formatTimeForCutdownShort(seconds))
    setText(countdown_, shown->getCString());
}

// Starts the countdown from a pair of values: the seconds left and the wall time at which they
// were read. With all tries in place it shows the fixed text and schedules nothing.
void PveLayer::showFreeTimesRestore() {
  UserModle& user = modle<UserModle>();
  if (user.isPveFreeTimesFull()) {
    setText(countdown_, kRestoreFull);
    return;
  }
  restoreSeconds_ = user.getPveFreeTimesRestoreTimeBetweenNow();
  restoreReadAt_ = wallSeconds();
  showCountdown(restoreSeconds_);
  schedule(&PveLayer::onFreeTimesResgtoreUpdate, kRestoreTick);
}

void PveLayer::onFreeTimesResgtoreUpdate(float) {
  // Worked out from the clock instead of counting ticks, so late or skipped ticks do no harm: 300
  // seconds read at time 1000 leave 290 at time 1010.
  const int left = restoreSeconds_ + restoreReadAt_ - wallSeconds();
  if (left > 0) {
    showCountdown(left);
    return;
  }
  // The wait is over, so the tries are shown anew. The timer stops only once they are full;
  // otherwise the next wait is read and the same schedule carries on.
  showFreeTries();
  UserModle& user = modle<UserModle>();
  if (user.isPveFreeTimesFull()) {
    unschedule(&PveLayer::onFreeTimesResgtoreUpdate);
    setText(countdown_, kRestoreFull);
    return;
  }
  restoreSeconds_ = user.getPveFreeTimesRestoreTimeBetweenNow();
  restoreReadAt_ = wallSeconds();
  showCountdown(left);
}

engine::Size PveLayer::cellSizeForTable(engine::TableView*) { return {kRowWidth, kRowHeight}; }

unsigned PveLayer::numberOfCellsInTableView(engine::TableView*) {
  // One row more than there are floors, for the closing note.
  return static_cast<unsigned>(modle<PveModle>().getTowerFloorCount() + 1);
}

engine::TableViewCell* PveLayer::tableCellAtIndex(engine::TableView*, unsigned idx) {
  const int floors = modle<PveModle>().getTowerFloorCount();
  // With 50 floors, index 49 is floor 50 and index 50 is the note. The note is read from its
  // layout on each request and does not go through the recycled floor cells.
  if (static_cast<int>(idx) >= floors) {
    auto loader = engine::Ref<PveMessageCellLoader>::adopt(new PveMessageCellLoader());
    return dynamic_cast<PveMessageCell*>(AnimationHelper::getCCBINode(
        PveMessageCell::kLoaderName, PveMessageCell::kLayout, loader.get(), this));
  }
  // A recycled cell may have shown another floor: every cell is filled for the row asked for.
  auto* cell = ListSource::cellFor<PveIntroCell, PveIntroCellLoader>(table_, PveIntroCell::kLoaderName,
                                                                     PveIntroCell::kLayout);
  if (!cell) return nullptr;
  const int floor = static_cast<int>(idx) + 1;
  const UserModle& user = modle<UserModle>();
  cell->setPveLayer(this);
  // The floor is set before the lock, since setLock redraws the skill book for the floor the cell
  // holds at that moment.
  cell->setFloor(floor);
  cell->setSelected(floor == user.currentFloor);
  // picked_ follows the cell that shows the current floor. When that cell is reused for another
  // floor the pointer is dropped, so it does not stand for a row it no longer shows.
  if (floor == user.currentFloor) {
    picked_ = cell;
  } else if (picked_ == cell) {
    picked_ = nullptr;
  }
  // With unlockedFloor 12, floor 12 is open and floor 13 is locked.
  cell->setLock(floor > user.unlockedFloor);
  if (const DictionaryData* monster = modle<PveModle>().getTowerFloorMonsterData(floor)) {
    cell->setAvatar(ResourceUtil::getAvatarPath(monster->getCString("Icon")));
  }
  return cell;
}

// The closing note is not a PveIntroCell, so the cast turns it away just as the lock turns away a
// closed floor.
void PveLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* touched) {
  auto* cell = dynamic_cast<PveIntroCell*>(touched);
  if (!cell || cell->isLock()) return;
  // The old highlight goes off before the new one comes on; tapping the picked row again would
  // otherwise leave it dark.
  if (picked_) picked_->setSelected(false);
  cell->setSelected(true);
  modle<UserModle>().currentFloor = cell->getFloor();
  picked_ = cell;
  playSound();
}

}  // namespace kz
