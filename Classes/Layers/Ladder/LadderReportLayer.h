#pragma once
// The older report of one ladder stage ("LadderReport.ccbi"): the player and the opponent side by side with
// their avatars, names, levels and carried skills, a marker when the stage was won, and one way on: the next
// stage's match-making after a won stage short of the final, else the main menu. The bracket screen has
// taken its place, so nothing opens it today.
//
// Owned by whoever adds it (a scene's content layer); it points at its layout's children.

#include <vector>

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

namespace kz {

class LadderReportLayer : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "LadderReportLayer";
  static constexpr const char* kLayout = "LadderReport.ccbi";
  static constexpr int kContainerTag = 101;
  // The player's side; the opponent's tags are these plus kOpponentOffset.
  static constexpr int kAvatarTag = 11, kFirstSkillTag = 12, kNameTag = 15, kLevelNodeTag = 16,
                       kLevelTag = 161;
  static constexpr int kOpponentOffset = 10;
  static constexpr int kSkillCount = 3;
  static constexpr int kWinMarkerTag = 17;
  // Buttons 30 to 32, each under its node 300 to 302, are shown but not pressed.
  static constexpr int kFirstButtonTag = 30, kFirstButtonNodeTag = 300, kButtonCount = 3;
  static constexpr int kFinalLevel = 3;

  void loadUI() override;
  void onEnter() override;
  void buttonReturnCallback(engine::Object* sender);
  bool isWon() const { return won_; }

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  void readResult();
  void showSide(engine::Node* container, int offset, int avatarId, const std::string& name, int level,
                const std::vector<int>& skills);

  bool won_ = false;
};

class LadderReportLayerLoader : public engine::LoaderOf<LadderReportLayer, engine::LayerLoader> {};

}  // namespace kz
