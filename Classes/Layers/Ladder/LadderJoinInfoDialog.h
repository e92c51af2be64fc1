#pragma once
// The ladder's join screen ("LadderJoinInfotianti.ccbi"): the tries left today, the join fee and the rules
// in a scrolling box. Join pays the fee (or goes on with a run already paid) and opens the item equipment
// on the way to match-making; Return goes back to the main menu. It claims every touch that begins.
//
// Owned by its scene's content layer; it points at its layout's children.

#include "Classes/Layers/Ladder/LadderLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

namespace kz {

class LadderJoinInfoDialog : public LadderLayer {
 public:
  static constexpr const char* kLoaderName = "LadderJoinInfoDialog";
  static constexpr const char* kLayout = "LadderJoinInfotianti.ccbi";
  static constexpr int kContainerTag = 101;
  static constexpr int kTriesTag = 4;
  static constexpr int kCostTag = 6;
  static constexpr int kRulesTag = 102;

  void loadUI() override;
  void onEnter() override;
  void buttonSureCallBack(engine::Object* sender);
  void buttonReturnCallBack(engine::Object* sender);

 protected:
  void bind(ScreenBindings& bindings) override;
};

class LadderJoinInfoDialogLoader : public engine::LoaderOf<LadderJoinInfoDialog, engine::LayerLoader> {};

}  // namespace kz
