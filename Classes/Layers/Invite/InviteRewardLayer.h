#pragma once
// The popup of an accepted invitation code ("GameLoginEnter_2.ccbi"): its rewards side by side in a strip,
// handed to the player record when either button dismisses it (the server has credited them already).
// Shown over the running scene's front layer; it retains its container, its table and its rewards.

#include "Classes/Layers/Common/ListLayer.h"
#include "Classes/Widgets/KZTableView.h"
#include "Engine/Core/Array.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

namespace kz {

class InviteRewardLayer : public ListLayer {
 public:
  static constexpr const char* kLoaderName = "InviteRewardLayer";
  static constexpr const char* kLayout = "GameLoginEnter_2.ccbi";
  static constexpr const char* kCellLayout = "GameLoginEnter_2Cell.ccbi";
  static constexpr int kPanel = 1;
  static constexpr int kFirstControl = 14;
  static constexpr int kLastControl = 15;
  static constexpr float kCellWidth = 110;
  static constexpr float kCellHeight = 129;

  bool init() override;
  void loadUI() override;
  // Plays the opening bounce.
  void onEnter() override;
  // Keeps the rewards (retained) and builds the strip.
  void setRewards(engine::Array* rewards);
  void createRewardList();

  void buttonCloseCallback(engine::Object* sender);
  void buttonSureCallback(engine::Object* sender);

  engine::Array* getRewards() const { return rewards_.get(); }
  KZTableView* getTableView() const { return tableView_.get(); }

  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;

 protected:
  void bind(ScreenBindings& bindings) override;
  engine::Size rowSize() const override { return {kCellWidth, kCellHeight}; }

 private:
  void dismiss();

  engine::Ref<engine::Node> mRewardContainer;
  engine::Ref<KZTableView> tableView_;
  engine::Ref<engine::Array> rewards_;
};

class InviteRewardLayerLoader : public engine::LoaderOf<InviteRewardLayer, engine::LayerLoader> {};

}  // namespace kz
