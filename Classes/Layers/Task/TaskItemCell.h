#pragma once
// One row of the task screen ("QuestCell.ccbi"): the task's title, its progress, up to two rewards and
// the one button that its state offers (accept, cancel or claim). The three buttons are held by the cell
// and put into it by `setState`. Owned by the task screen's table view; the layer is not retained.

#include "Classes/Layers/Common/ScreenCell.h"
#include "Classes/Modles/TaskProperty.h"
#include "Engine/Core/Array.h"
#include "Engine/Layout/Loaders/ScrollViewLoader.h"
#include "Engine/Ui/ControlButton.h"

namespace kz {

class TaskLayer;

class TaskItemCell : public ScreenCell {
 public:
  static constexpr int kTitle = 1;
  static constexpr int kProgress = 2;
  static constexpr int kFirstIcon = 4;
  static constexpr int kFirstCount = 5;
  static constexpr int kSecondIcon = 6;
  static constexpr int kSecondCount = 7;
  static constexpr int kAcceptButton = 8;
  static constexpr int kFinishButton = 9;
  static constexpr int kCancelButton = 10;
  static constexpr int kShownRewards = 2;

  void loadUI() override;
  void setTitle(const std::string& title);
  void setProcess(int progress, int needed);
  void updateProgress();
  void setState(int state);
  void setRewards(engine::Array* rewards);
  void setTaskId(int taskId) { taskId_ = taskId; }
  int getTaskId() const { return taskId_; }
  void setTab(int tab) { tab_ = tab; }
  void setParentLayer(TaskLayer* layer) { parent_ = layer; }
  int getState() const { return state_; }

  void buttonAcceptCallback(engine::Object* sender);
  void buttonFinishCallback(engine::Object* sender);
  void buttonCancelCallback(engine::Object* sender);

  engine::ControlButton* getButton(int tag) const;

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  // The button in the cell when it should be, out of it otherwise.
  void place(engine::ControlButton* button, bool inCell);

  engine::Ref<engine::ControlButton> accept_;
  engine::Ref<engine::ControlButton> finish_;
  engine::Ref<engine::ControlButton> cancel_;
  int state_ = kTaskStateOffered;
  int taskId_ = 0;
  int progress_ = 0;
  int needed_ = 1;
  int tab_ = 0;
  TaskLayer* parent_ = nullptr;
};

class TaskItemCellLoader : public engine::LoaderOf<TaskItemCell, engine::TableViewCellLoader> {};

}  // namespace kz
