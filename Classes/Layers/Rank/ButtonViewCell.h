#pragma once
// The row after the last entry of the ranking list while more pages may come: its button asks the ranking
// screen for the next page. Read from "RankLoadBtnNew.ccbi"; owned by the ranking table.

#include "Classes/Layers/Common/ScreenCell.h"
#include "Engine/Layout/Loaders/ScrollViewLoader.h"

namespace kz {

class ButtonViewCell : public ScreenCell {
 public:
  static constexpr const char* kLoaderName = "ButtonViewCell";

  void setNext(bool next) { next_ = next; }
  bool isNext() const { return next_; }
  void buttonContinueCallBack(engine::Object* sender);

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  bool next_ = false;
};

class ButtonViewCellLoader : public engine::LoaderOf<ButtonViewCell, engine::TableViewCellLoader> {};

}  // namespace kz
