#pragma once
// The event screen: the one event the server runs, with its name, description and end time (or its ended
// mark), the player's avatar, level and points, and the ladder of rewards, each with its condition and a
// take button or a taken mark. It reads the event model once, when its layout has been read; rows follow
// later claims themselves (bus 145). Owned by the event scene's content layer; it retains the members it
// binds and its table.

#include "Classes/Layers/Common/ListLayer.h"
#include "Classes/Widgets/KZTableView.h"
#include "Classes/Widgets/LevelWidget.h"
#include "Engine/Layout/Loaders/LayerLoader.h"
#include "Engine/Render/LabelTTF.h"
#include "Engine/Render/Sprite.h"

namespace kz {

class EventLayer : public ListLayer {
 public:
  static constexpr const char* kLoaderName = "EventLayer";
  static constexpr const char* kCellLayout = "RankList_RC_Cell.ccbi";
  static constexpr float kRowWidth = 500;
  static constexpr float kRowHeight = 106;

  void loadUI() override;
  void createRewardList();
  // The screen handles no bus type itself.
  bool registerMessages() override { return true; }
  void cleanupMessages() override {}
  void buttonReturnCallBack(engine::Object* sender);

  KZTableView* getTableView() const { return tableView_.get(); }
  engine::LabelTTF* getNameLabel() const { return mEventName.get(); }
  engine::LabelTTF* getDescLabel() const { return mEventDesc.get(); }
  engine::LabelTTF* getTimeLabel() const { return mEventTime.get(); }
  engine::LabelTTF* getPointLabel() const { return mMyPoint.get(); }
  engine::Sprite* getStartSign() const { return mSignEventStart.get(); }
  engine::Sprite* getEndSign() const { return mSignEventEnd.get(); }

  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;

 protected:
  void bind(ScreenBindings& bindings) override;
  engine::Size rowSize() const override { return {kRowWidth, kRowHeight}; }

 private:
  engine::Ref<engine::LabelTTF> mEventName, mEventDesc, mEventTime, mMyRank, mMyPoint;
  engine::Ref<engine::Node> mRewardContainer;
  engine::Ref<engine::Sprite> mAvatar, mSignEventStart, mSignEventEnd;
  engine::Ref<LevelWidget> mLevelWidget;
  engine::Ref<KZTableView> tableView_;
};

class EventLayerLoader : public engine::LoaderOf<EventLayer, engine::LayerLoader> {};

}  // namespace kz
