#pragma once
// The task screen ("QuestMain.ccbi"): the daily and the guide tasks on two tabs, each row a copy of the
// task model's record; accepting, cancelling and claiming; the number of daily tasks taken today; the
// countdown to the next free refresh of the daily list and a refresh bought with crystal. Owned by its
// scene's content layer; the nodes it takes by tag are plain pointers into its own tree.

#include <vector>

#include "Classes/Layers/Common/ListSource.h"
#include "Classes/Layers/Common/ScreenLayer.h"
#include "Classes/Modles/TaskProperty.h"
#include "Classes/Widgets/KZTableView.h"
#include "Engine/Layout/Loaders/LayerLoader.h"
#include "Engine/Ui/ControlButton.h"
#include "Engine/Ui/TableView.h"

class CCMessage;

namespace engine {
class LabelProtocol;
class LabelTTF;
}  // namespace engine

namespace kz {

enum TaskTab : int { kTaskTabDaily = 0, kTaskTabGuide = 1 };

class TaskLayer : public ScreenLayer, public engine::TableViewDataSource, public QuietTableDelegate {
 public:
  static constexpr const char* kLoaderName = "TaskLayer";
  static constexpr const char* kLayout = "QuestMain.ccbi";
  static constexpr const char* kCellLoaderName = "TaskItemCell";
  static constexpr const char* kCellLayout = "QuestCell.ccbi";
  static constexpr float kRowWidth = 560;
  static constexpr float kRowHeight = 120;
  static constexpr int kPanel = 1;
  static constexpr int kTabBar = 2;
  static constexpr int kCountdown = 3;
  static constexpr int kContainer = 4;
  static constexpr int kRefreshPrice = 5;
  static constexpr int kGuideTab = 21;
  static constexpr int kGuideLabel = 22;
  static constexpr int kDailyTab = 23;
  static constexpr int kDailyLabel = 24;
  static constexpr float kCountdownInterval = 1.0f;
  // The tutorials' step, and the key of their value map, that points at a row's button.
  static constexpr int kTutorialTargetKey = 2;

  bool registerMessages() override;
  void loadUI() override;
  void onExit() override;

  void checkAndRefreshTask();
  void updateRefreshLeftTime();
  void updateRefreshTime(float elapsed);
  void updateTaskCompleteCount();
  void reloadTaskData();
  void updateTaskList();

  // A row's accept or cancel changed a task: the screen's copy follows, so a rebuilt row shows it too.
  void onTaskStateChanged(int taskId, int state);
  void onTaskClaimed();
  // The task tutorial of the guide, unless finished, at its step on the row's button; and its end.
  void pointTutorial(int guideId, int slot, engine::Node* target);
  static void finishTutorial(int guideId, int slot);

  void buttonReturnCallback(engine::Object* sender);
  void buttonRefreshCallback(engine::Object* sender);
  void buttonNormalTaskCallback(engine::Object* sender);
  void buttonGuideTaskCallback(engine::Object* sender);
  void onTaskRefresh(CCMessage* message);
  void onPayDialogResult(CCMessage* message);

  int getTab() const { return tab_; }
  int getSecondsLeft() const { return secondsLeft_; }
  bool isRefreshing() const { return refreshing_; }
  const std::vector<TaskProperty>& getRows() const { return rows_; }
  KZTableView* getTableView() const { return tableView_.get(); }

  engine::Size cellSizeForTable(engine::TableView* table) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  void showTab(int tab);
  void showCountdown();

  bool refreshing_ = false;
  int tab_ = kTaskTabDaily;
  engine::Ref<KZTableView> tableView_;
  engine::ControlButton* guideTab_ = nullptr;
  engine::ControlButton* dailyTab_ = nullptr;
  engine::LabelTTF* guideLabel_ = nullptr;
  engine::LabelTTF* dailyLabel_ = nullptr;
  engine::LabelProtocol* countdown_ = nullptr;
  int secondsLeft_ = 0;
  std::vector<TaskProperty> rows_;
};

class TaskLayerLoader : public engine::LoaderOf<TaskLayer, engine::LayerLoader> {};

}  // namespace kz
