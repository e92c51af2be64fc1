/*
 * Shows one task and lets the player accept, cancel or claim it, with the buttons moved in and out
 * of the row as the state changes. A touch first changes the task model, then this row, then tells
 * the layer, whose own rows would otherwise rebuild the cell in its old state. The id, tab and
 * progress have to be set before `setState`, which reads the tab and writes the progress text. The
 * layer pointer may be null; the row then works without reporting.
 */
#include "Classes/Layers/Task/TaskItemCell.h"

#include <string>

#include "Classes/Layers/Guide/Guider.h"
#include "Classes/Layers/Task/TaskLayer.h"
#include "Classes/Modles/ClientDataModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/TaskModle.h"
#include "Classes/Systems/LocalizeSystem.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Classes/Utils/ResourceUtil.h"
#include "Classes/Widgets/Dialog.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Render/LabelProtocol.h"
#include "Engine/Render/Sprite.h"

namespace kz {

namespace {

TaskModle* tasks() { return ModleFactory::shardModleFactory()->modle<TaskModle>(); }
std::string text(const char* key) { return LocalizeSystem::sharedLocalizeSystem()->getString(key); }

void setLabel(engine::Node* node, const std::string& value) {
  if (auto* label = dynamic_cast<engine::LabelProtocol*>(node)) label->setString(value);
}

}  // namespace

void TaskItemCell::bind(ScreenBindings& bindings) {
  bindings.button("buttonAcceptCallback", &TaskItemCell::buttonAcceptCallback)
      .button("buttonFinishCallback", &TaskItemCell::buttonFinishCallback)
      .button("buttonCancelCallback", &TaskItemCell::buttonCancelCallback);
}

// Takes all three buttons out of the freshly read layout. The `Ref` members are filled first and
// keep the buttons alive while they have no parent, so `setState` can put them back later.
void TaskItemCell::loadUI() {
  accept_ = childByTag<engine::ControlButton>(this, kAcceptButton);
  finish_ = childByTag<engine::ControlButton>(this, kFinishButton);
  cancel_ = childByTag<engine::ControlButton>(this, kCancelButton);
  for (engine::ControlButton* button : {accept_.get(), finish_.get(), cancel_.get()}) place(button, false);
}

// Answers from the held references, so a button is found even while it is out of the cell, where a
// lookup by tag among the children would miss it.
engine::ControlButton* TaskItemCell::getButton(int tag) const {
  switch (tag) {
    case kAcceptButton:
      return accept_.get();
    case kFinishButton:
      return finish_.get();
    case kCancelButton:
      return cancel_.get();
    default:
      return nullptr;
  }
}

void TaskItemCell::place(engine::ControlButton* button, bool inCell) {
  if (!button) return;
  if (inCell) {
    button->setVisible(true);
    // The parent test makes repeated calls harmless: a button already in the cell is not added a
    // second time.
    if (!button->getParent()) addChild(button);
  } else if (button->getParent()) {
    button->removeFromParentAndCleanup(true);
  }
}

void TaskItemCell::setTitle(const std::string& title) { setLabel(getChildByTag(kTitle), title); }

// Only stores the numbers; the label changes with the next `updateProgress` or `setState`. Values
// 3 and 10 then read "3/10".
void TaskItemCell::setProcess(int progress, int needed) {
  progress_ = progress;
  needed_ = needed;
}

void TaskItemCell::updateProgress() {
  // An offered task has no progress to show, and `setState` hides the label for it.
  if (state_ == kTaskStateOffered) return;
  setLabel(getChildByTag(kProgress), std::to_string(progress_) + "/" + std::to_string(needed_));
}

// Each known state places all three buttons, so it can be entered from any other. An unknown state
// leaves the buttons as they are and still rewrites the progress text.
void TaskItemCell::setState(int state) {
  state_ = state;
  engine::Node* progress = getChildByTag(kProgress);
  const bool offered = state == kTaskStateOffered;
  if (progress) progress->setVisible(!offered);
  switch (state) {
    case kTaskStateOffered:
      place(accept_.get(), true);
      place(finish_.get(), false);
      place(cancel_.get(), false);
      // Returns before the progress text, which stays hidden in this state.
      return;
    case kTaskStateAccepted:
      // A guide task, once taken, cannot be given back.
      place(cancel_.get(), tab_ != kTaskTabGuide);
      place(finish_.get(), false);
      place(accept_.get(), false);
      break;
    case kTaskStateDone:
      place(finish_.get(), true);
      place(cancel_.get(), false);
      place(accept_.get(), false);
      break;
    default:
      break;
  }
  updateProgress();
}

// Icon and count are shown or hidden as a pair. With one reward the second pair disappears; with a
// null array both do, so nothing from the layout's sample content stays visible.
void TaskItemCell::setRewards(engine::Array* rewards) {
  const int icons[kShownRewards] = {kFirstIcon, kSecondIcon};
  const int counts[kShownRewards] = {kFirstCount, kSecondCount};
  for (int i = 0; i < kShownRewards; ++i) {
    auto* reward = rewards && i < static_cast<int>(rewards->count())
                       ? dynamic_cast<engine::Dictionary*>(rewards->objectAtIndex(i))
                       : nullptr;
    auto* icon = childByTag<engine::Sprite>(this, icons[i]);
    engine::Node* count = getChildByTag(counts[i]);
    // The cast gives both entries the type `Node*`, which the braced list needs to deduce a single
    // element type.
    for (engine::Node* node : {static_cast<engine::Node*>(icon), count}) {
      if (node) node->setVisible(reward != nullptr);
    }
    if (!reward) continue;
    const DictionaryUtil fields(reward);
    if (icon)
      ResourceUtil::replaceCCSpriteKeepSize(
          icon, ResourceUtil::getRewardIconPath(fields.getInt("Type"), fields.getInt("Value")));
    setLabel(count, std::to_string(fields.getInt("Number")));
  }
}

void TaskItemCell::buttonAcceptCallback(engine::Object*) {
  TaskModle* model = tasks();
  if (!model) return;
  // At the limit of completed daily tasks the player gets a warning, and neither the model nor the
  // row changes.
  if (model->isNormalTaskCompleteTimesMax()) {
    Dialog::showDialog(text("UIWarningTile"), text("-8008"), 1, nullptr);
    return;
  }
  model->acceptTask(taskId_);
  // Zeroed before `setState`, which writes the label: a task needing 5 shows "0/5" at once.
  progress_ = 0;
  setState(kTaskStateAccepted);
  if (parent_) {
    parent_->onTaskStateChanged(taskId_, kTaskStateAccepted);
    parent_->updateTaskCompleteCount();
  }
  TaskLayer::finishTutorial(kGuiderTaskAccept, kClientDataTaskAcceptGuide);
}

// The row returns to offered, which hides the progress and brings the accept button back.
void TaskItemCell::buttonCancelCallback(engine::Object*) {
  if (TaskModle* model = tasks()) model->cancleTask(taskId_);
  setState(kTaskStateOffered);
  if (parent_) parent_->onTaskStateChanged(taskId_, kTaskStateOffered);
}

void TaskItemCell::buttonFinishCallback(engine::Object*) {
  // The reload below drops this row and its button while they are still in use here.
  const engine::Ref<TaskItemCell> keep(this);
  // The lesson ends before the reload, because rows rebuilt there ask the guide model again
  // whether a lesson should point at them.
  TaskLayer::finishTutorial(kGuiderTaskReward, kClientDataTaskRewardGuide);
  if (TaskModle* model = tasks()) model->finishTask(taskId_);
  if (parent_) parent_->onTaskClaimed();
}

}  // namespace kz
