#pragma once
// One day of the daily-login popup: its rewards from the DailyLogin table, on the one-reward panel, the
// two-reward panel or (day 7) the seventh-day panel. Owned by the popup's tree; fields are plain pointers
// into its own tree.

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

namespace kz {

class LoginPopCell : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "LoginPopCell";
  static constexpr int kLastDay = 7;

  void UIload();
  void loadUI() override { UIload(); }
  // Fills the cell for its day; the flag has no effect.
  void changeMessage(int day, bool flag = false);

 private:
  void show(std::initializer_list<int> tags, engine::Node* panel, bool visible);
  engine::Node* one_ = nullptr;
  engine::Node* two_ = nullptr;
  engine::Node* seventh_ = nullptr;
};

class LoginPopCellLoader : public engine::LoaderOf<LoginPopCell, engine::LayerLoader> {};

}  // namespace kz
