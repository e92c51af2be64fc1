/*
 * Runs the task screen: a daily and a guide tab over one table, a countdown to the next free
 * refresh, and a refresh paid with crystal. The flow goes from the task model into `rows_`, and
 * from there into cells that the table asks for by index, so `rows_` must be current before each
 * reload. Cells report their changes back through `onTaskStateChanged` and `onTaskClaimed`.
 * Refresh requests go out without waiting; the refreshed message later lands in `onTaskRefresh`,
 * which redraws the list and restarts the countdown.
 */
#include "Classes/Layers/Task/TaskLayer.h"

#include <algorithm>
#include <string>

#include "Classes/InterfaceAndroid.h"
#include "Classes/Layers/Common/ListSource.h"
#include "Classes/Layers/Guide/GuideOperater.h"
#include "Classes/Layers/Guide/Guider.h"
#include "Classes/Layers/Task/TaskItemCell.h"
#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/GuideModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/TaskModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/TaskRequest.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Utils/GameUtils.h"
#include "Classes/Widgets/Dialog.h"
#include "Classes/Widgets/MoneyTip.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Scene/Director.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr int kFreeRefresh = 0;
constexpr int kPaidRefresh = 1;
constexpr int kShopCrystalTab = 2;
constexpr float kTipLeftOfCentre = 100;

// The tab labels' colours; the layout's own replace them when it is read.
engine::Color3B gSelectedColour{213, 180, 43};
engine::Color3B gUnselectedColour{255, 255, 255};

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }
TaskModle* tasks() { return ModleFactory::shardModleFactory()->modle<TaskModle>(); }
// The price comes from the task configuration and reads 0 while there is no model or
// configuration.
int refreshPrice() {
  const TaskModle* model = tasks();
  const DictionaryData* config = model ? model->getTaskConfig() : nullptr;
  return config ? config->getInt("RefreshDailyTaskMoney") : 0;
}

}  // namespace

void TaskLayer::bind(ScreenBindings& bindings) {
  bindings.button("buttonReturnCallback", &TaskLayer::buttonReturnCallback)
      .button("buttonRefreshCallback", &TaskLayer::buttonRefreshCallback)
      .button("buttonNormalTaskCallback", &TaskLayer::buttonNormalTaskCallback)
      .button("buttonGuideTaskCallback", &TaskLayer::buttonGuideTaskCallback);
}

bool TaskLayer::registerMessages() {
  // No particular sender is named, so the message is heard whoever posts it.
  bus()->registerReceiver(this, kMsgTaskListRefreshed, nullptr, &TaskLayer::onTaskRefresh, this);
  return true;
}

// Sets up the screen with the daily tab selected. A refresh is requested first if one is due, but
// the list is filled from what the model holds now and replaced when the answer arrives.
void TaskLayer::loadUI() {
  InterfaceAndroid::getInstance()->setFullAdVisible(true);
  checkAndRefreshTask();
  // Rows are loaded before the table exists, so a table that asks its data source while being
  // created already finds them.
  reloadTaskData();
  engine::Node* panel = getChildByTag(kPanel);
  tableView_ =
      ListSource::createTableView(childByTag(panel, kContainer), this, this, ListSource::Fill::kDefault);
  if (tableView_) {
    tableView_->setPosition(engine::Point(0, 0));
    tableView_->setTouchable(false);
  }
  engine::Node* bar = childByTag(panel, kTabBar);
  guideTab_ = childByTag<engine::ControlButton>(bar, kGuideTab);
  guideLabel_ = childByTag<engine::LabelTTF>(bar, kGuideLabel);
  dailyTab_ = childByTag<engine::ControlButton>(bar, kDailyTab);
  dailyLabel_ = childByTag<engine::LabelTTF>(bar, kDailyLabel);
  // The layout is taken to show the daily tab as chosen, so the guide label supplies the
  // unselected colour and the daily label the selected one. This has to happen before `showTab`
  // recolours them.
  if (guideLabel_) gUnselectedColour = guideLabel_->getColor();
  if (dailyLabel_) gSelectedColour = dailyLabel_->getColor();
  for (engine::ControlButton* tab : {guideTab_, dailyTab_}) {
    if (tab)
      GameUtils::swapControlButtonState(tab, engine::Control::kStateDisabled,
                                        engine::Control::kStateSelected);
  }
  if (dailyTab_) dailyTab_->setSelected(true);
  updateTaskCompleteCount();
  countdown_ = childByTag<engine::LabelProtocol>(panel, kCountdown);
  schedule(&TaskLayer::updateRefreshTime, kCountdownInterval);
  updateRefreshLeftTime();
  showCountdown();
  if (auto* price = childByTag<engine::LabelProtocol>(panel, kRefreshPrice))
    price->setString(std::to_string(refreshPrice()));
}

// Ends the countdown started in `loadUI`, so no tick can send a refresh request after the screen
// has left.
void TaskLayer::onExit() {
  unschedule(&TaskLayer::updateRefreshTime);
  ScreenLayer::onExit();
}

// A free refresh is asked for when the list has run out of time or has not been refreshed yet;
// otherwise the present list stays.
void TaskLayer::checkAndRefreshTask() {
  const TaskModle* model = tasks();
  if (model && (model->isTaskListTimeout() || !model->isRefreshed()))
    TaskRequest::getInstance()->sendRefreshTask(kFreeRefresh);
}

void TaskLayer::updateRefreshLeftTime() {
  const TaskModle* model = tasks();
  if (!model) return;
  secondsLeft_ = model->getRefreshLeftTime();
  // With less than one second left, the countdown starts from the full configured period instead.
  if (secondsLeft_ < 1) secondsLeft_ = model->getRefreshTimeFromConfig();
}

void TaskLayer::showCountdown() {
  if (countdown_) countdown_->setString(GameUtils::formatTimeForCutdown(secondsLeft_)->getValue());
}

void TaskLayer::updateRefreshTime(float elapsed) {
  secondsLeft_ -= static_cast<int>(elapsed);
  // The test is for below zero, so 0 is still shown for a tick. From 0 a further second gives -1,
  // which restarts the count at the configured period and requests the free list. Restarting here,
  // not when the answer comes, keeps the next tick from sending another request.
  if (secondsLeft_ < 0) {
    if (const TaskModle* model = tasks()) secondsLeft_ = model->getRefreshTimeFromConfig();
    TaskRequest::getInstance()->sendRefreshTask(kFreeRefresh);
  }
  showCountdown();
}

// The localised text takes two numbers, the daily tasks completed and the most allowed; the second
// is 0 without a configuration.
void TaskLayer::updateTaskCompleteCount() {
  const TaskModle* model = tasks();
  const DictionaryData* config = model ? model->getTaskConfig() : nullptr;
  if (!guideLabel_ || !model) return;
  guideLabel_->setString(LocalizeSystem::sharedLocalizeSystem()->getString(
      "UITaskLayerDayTaskLabel", model->getNormalTaskCompleteTimes(),
      config ? config->getInt("MaxCompleteDailyTaskCount") : 0));
}

// Changes only `rows_`, not the table; `updateTaskList` does both. Without a model the previous
// rows stay.
void TaskLayer::reloadTaskData() {
  const TaskModle* model = tasks();
  if (!model) return;
  if (tab_ == kTaskTabDaily) {
    rows_ = model->getNormalTasks();
  } else if (tab_ == kTaskTabGuide) {
    rows_ = model->getGuideTasks();
  }
}

void TaskLayer::updateTaskList() {
  // The rows come first, since the reload reads their number and content through the data source
  // methods.
  reloadTaskData();
  if (!tableView_) return;
  tableView_->clear();
  tableView_->reloadData();
}

// Copies a cell's change into the layer's row, so that the cell shows the same state when the
// table builds it again. The table is not reloaded, which leaves the touched cell in place. An id
// that is not in the current rows is ignored.
void TaskLayer::onTaskStateChanged(int taskId, int state) {
  const auto row = std::find_if(rows_.begin(), rows_.end(),
                                [taskId](const TaskProperty& task) { return task.taskId == taskId; });
  if (row == rows_.end()) return;
  row->state = state;
  if (state == kTaskStateAccepted) {
    row->progress = 0;
    row->done = false;
  }
}

// A claim can change which tasks the model lists, so the rows are read anew rather than patched.
void TaskLayer::onTaskClaimed() { updateTaskList(); }

void TaskLayer::showTab(int tab) {
  // Touching the open tab again costs no reload.
  if (tab_ == tab) return;
  // Set before `updateTaskList`, which picks the list by this member.
  tab_ = tab;
  const bool guide = tab == kTaskTabGuide;
  if (guideTab_) guideTab_->setSelected(guide);
  if (guideLabel_) guideLabel_->setColor(guide ? gSelectedColour : gUnselectedColour);
  if (dailyTab_) dailyTab_->setSelected(!guide);
  if (dailyLabel_) dailyLabel_->setColor(guide ? gUnselectedColour : gSelectedColour);
  // The daily list fits the screen; only the guide list scrolls.
  if (tableView_) tableView_->setTouchable(guide);
  updateTaskList();
}

void TaskLayer::buttonGuideTaskCallback(engine::Object*) { showTab(kTaskTabGuide); }

void TaskLayer::buttonNormalTaskCallback(engine::Object*) { showTab(kTaskTabDaily); }

// Buys a new daily list. Nothing happens on the guide tab, or while an earlier paid refresh is
// still waiting for `onTaskRefresh` to clear `refreshing_`; without that flag a quick second touch
// would pay twice.
void TaskLayer::buttonRefreshCallback(engine::Object*) {
  if (tab_ == kTaskTabGuide || refreshing_) return;
  playSound(kSoundPurchase);
  const int price = refreshPrice();
  UserModle* player = ModleFactory::shardModleFactory()->modle<UserModle>();
  // The exact price is enough: at a price of 20, a balance of 20 goes through and leaves 0, while
  // 19 brings up the question about the shop.
  if (player->crystal < price) {
    Dialog* dialog = Dialog::showDialog(
        "", LocalizeSystem::sharedLocalizeSystem()->getString("UINotEnoughCrystal"), 2, nullptr);
    if (!dialog) return;
    dialog->setAnswerTarget(this);
    // Registered for this dialog as sender, so answers to other dialogs do not reach
    // `onPayDialogResult`.
    bus()->registerReceiver(this, kMsgDialogResult, dialog, &TaskLayer::onPayDialogResult, this);
    return;
  }
  refreshing_ = true;
  TaskRequest::getInstance()->sendRefreshTask(kPaidRefresh);
  // The balance drops as soon as the request is sent, without waiting for the reply: 50 crystals
  // at a price of 20 become 30, and the tip shows "-20".
  player->updateCrystal(player->crystal - price);
  const engine::Size window = engine::Director::getInstance()->getWinSize();
  MoneyTip::showMoneyTip("-" + std::to_string(price),
                         engine::Point(window.width / 2 - kTipLeftOfCentre, window.height / 2));
}

void TaskLayer::onPayDialogResult(CCMessage* message) {
  // Each registration serves one answer. Left in place, it would add up with the one made at the
  // next question.
  bus()->removeReceiver(this, kMsgDialogResult, &TaskLayer::onPayDialogResult);
  auto* answer = message ? dynamic_cast<engine::Dictionary*>(message->getData()) : nullptr;
  auto* sure = answer ? dynamic_cast<engine::Bool*>(answer->objectForKey("sure")) : nullptr;
  // A missing or false "sure" keeps the player on this screen.
  if (sure && sure->getValue()) SceneTable::shared().showScene("ShopScene", kShopCrystalTab);
}

// Handles the result of free and paid refreshes alike. On the guide tab the list is left alone, as
// `showTab` reads the daily rows again when the player switches back.
void TaskLayer::onTaskRefresh(CCMessage*) {
  refreshing_ = false;
  if (tab_ == kTaskTabDaily) updateTaskList();
  updateRefreshLeftTime();
  showCountdown();
}

void TaskLayer::buttonReturnCallback(engine::Object*) {
  playSound();
  SceneTable::shared().showScene("MainScene");
}

engine::Size TaskLayer::cellSizeForTable(engine::TableView*) { return {kRowWidth, kRowHeight}; }

unsigned TaskLayer::numberOfCellsInTableView(engine::TableView*) {
  return static_cast<unsigned>(rows_.size());
}

engine::TableViewCell* TaskLayer::tableCellAtIndex(engine::TableView*, unsigned idx) {
  auto* cell = ListSource::newCell<TaskItemCell, TaskItemCellLoader>(kCellLoaderName, kCellLayout, this);
  // An index past the rows returns the cell as the layout made it, and a failed load returns null.
  if (!cell || idx >= rows_.size()) return cell;
  const TaskProperty& task = rows_[idx];
  const TaskModle* model = tasks();
  const DictionaryData* row = model ? model->getTaskData(task.taskId) : nullptr;
  cell->setTaskId(task.taskId);
  // Tab and progress go in before `setState`: it decides by the tab whether a cancel button is
  // offered, and writes the progress. A task at 2 with a "ReachConnCount" of 5 reads "2/5".
  cell->setTab(tab_);
  cell->setProcess(task.progress, row ? row->getInt("ReachConnCount") : 0);
  cell->setState(task.state);
  cell->setTitle(LocalizeSystem::sharedLocalizeSystem()->getString(row ? row->getStdString("Desc") : ""));
  cell->setRewards(model ? model->getTaskRewards(task.taskId) : nullptr);
  cell->setParentLayer(this);
  // The tutorials point at the last qualifying row built.
  if (task.state == kTaskStateOffered) {
    pointTutorial(kGuiderTaskAccept, kClientDataTaskAcceptGuide,
                  cell->getButton(TaskItemCell::kAcceptButton));
  } else if (task.state == kTaskStateDone) {
    pointTutorial(kGuiderTaskReward, kClientDataTaskRewardGuide,
                  cell->getButton(TaskItemCell::kFinishButton));
  }
  return cell;
}

// Starts a lesson at the given node unless its slot is already marked finished. The target is
// registered under the key before `startStep`, which receives only that key.
void TaskLayer::pointTutorial(int guideId, int slot, engine::Node* target) {
  const auto* guides = ModleFactory::shardModleFactory()->modle<GuideModle>();
  if (!guides || guides->isGuideFinished(slot)) return;
  Guider* guider = Guider::getGuiderById(guideId);
  guider->setGuideProgressSlot(slot);
  guider->getOperater()->registerValueMap(kTutorialTargetKey, target);
  guider->startStep(kTutorialTargetKey);
}

// Ends the lesson only if it is the one in progress, so the cells can call this on every touch
// without checking first.
void TaskLayer::finishTutorial(int guideId, int slot) {
  const auto* guides = ModleFactory::shardModleFactory()->modle<GuideModle>();
  if (guides && guides->isGuideProcess(slot, guideId)) Guider::getGuiderById(guideId)->finishStep();
}

}  // namespace kz
