#pragma once
// The tower screen ("PveIntro.ccbi"): the list of floors with the picked one highlighted, a swipe number
// that jumps ten floors at a time, the free tries with the clock to the next one, the next first-clear
// reward, and the floor-detail panel. Start decides whether the try is free or costs crystals and hands over
// to the item equipment screen; the screen itself sends nothing.
//
// Owned by the tower scene's content layer; it holds the detail panel, points at its layout's children and
// at the picked row (kept alive by the table's caches).

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Classes/Widgets/ScrollNumberDelegate.h"
#include "Engine/Layout/Loaders/LayerLoader.h"
#include "Engine/Ui/TableView.h"

class CCMessage;

namespace engine {
class LabelProtocol;
}  // namespace engine

namespace kz {

class KZTableView;
class PveFloorDetailNode;
class PveIntroCell;
class ScrollNumber;

class PveLayer : public ScreenLayer,
                 public engine::TableViewDataSource,
                 public engine::TableViewDelegate,
                 public ScrollNumberDelegate {
 public:
  static constexpr const char* kLoaderName = "PveLayer";
  static constexpr int kContainerTag = 101;
  static constexpr int kScrollNumberTag = 1;
  static constexpr int kFreeTriesTag = 4;
  static constexpr int kCountdownTag = 5;
  static constexpr int kTableFrameTag = 6;
  static constexpr int kNextRewardTag = 7;
  static constexpr int kNextRewardFloorTag = 2;
  static constexpr int kNextRewardPictureTag = 3;
  static constexpr int kStartButtonTag = 401;
  static constexpr int kReturnButtonTag = 402;
  static constexpr int kDetailPanelTag = 8;
  static constexpr float kRowWidth = 473;
  static constexpr float kRowHeight = 117;
  // The current floor is shown third from the bottom.
  static constexpr int kFloorsBelowCurrent = 3;
  static constexpr int kScrollStep = 10;
  static constexpr int kTowerGuide = 1;
  static constexpr float kRestoreTick = 1.0f;

  ~PveLayer() override;
  void loadUI() override;
  void onEnter() override;
  void cleanupMessages() override;
  void animationComplete();

  void buttonReturnCallback(engine::Object* sender);
  void buttonStartCallback(engine::Object* sender);
  void buttonDetailCloseCallback(engine::Object* sender);
  void onDialogResult(CCMessage* message);
  void onPayDialogResult(CCMessage* message);

  void scrollToFloor(int floor);
  void changeEnd(int value) override;
  void showFloorDetail(int floor);
  void gotoItemEquipScene();
  void showFreeTimesRestore();
  void onFreeTimesResgtoreUpdate(float dt);

  engine::Size cellSizeForTable(engine::TableView* table) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

  KZTableView* getTableView() const { return table_; }
  PveIntroCell* getPickedRow() const { return picked_; }
  PveFloorDetailNode* getDetailPanel() const { return detail_.get(); }
  engine::Node* getContainer() const { return container_; }

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  void showFreeTries();
  void showNextReward();
  void showCountdown(int seconds);
  void askToPay();
  // The key the tower tutorial's current step points at (its step + 1).
  int guideKey() const;

  engine::Node* container_ = nullptr;
  KZTableView* table_ = nullptr;
  PveIntroCell* picked_ = nullptr;
  engine::Ref<PveFloorDetailNode> detail_;
  engine::LabelProtocol* countdown_ = nullptr;
  engine::LabelProtocol* freeTries_ = nullptr;
  int restoreSeconds_ = 0;
  int restoreReadAt_ = 0;
};

class PveLayerLoader : public engine::LoaderOf<PveLayer, engine::LayerLoader> {};

}  // namespace kz
