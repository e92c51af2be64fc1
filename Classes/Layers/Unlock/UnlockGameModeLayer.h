#pragma once
// The splash that announces a new game mode (PvP or the ladder): the mode's emblem and texts, Close, and Go,
// which leads there. The first splash also starts the game-mode tutorial, pointing at Go. Go asks the end
// dialog under the splash to leave for the main menu; with no end dialog on screen (a level-up in the lobby
// can raise the splash too) the splash opens the main menu itself, so Go always leads somewhere.
//
// Read from "SplashUnlock_gamemode.ccbi" by the unlock splash player and owned by the running scene's
// content layer; its fields are plain pointers into its own tree.

#include "Classes/Layers/Common/ScreenBindings.h"
#include "Engine/Layout/LayoutCallbacks.h"
#include "Engine/Layout/Loaders/LayerLoader.h"
#include "Engine/Scene/Layer.h"

namespace kz {

enum UnlockModleType : int { kUnlockModleTypePvp = 1, kUnlockModleTypeLadder = 2 };

class UnlockGameModeLayer : public engine::Layer,
                            public engine::SelectorResolver,
                            public engine::NodeLoadedListener {
 public:
  static constexpr const char* kLoaderName = "UnlockGameModeLayer";
  static constexpr int kTouchPriority = -900;
  static constexpr int kButtonPriority = -1997;
  static constexpr int kContentTag = 101;
  static constexpr int kPvpNodeTag = 1;
  static constexpr int kTitleTag = 2;
  static constexpr int kTextTag = 3;
  static constexpr int kLadderNodeTag = 4;
  static constexpr int kCloseButtonTag = 301;
  static constexpr int kGoButtonTag = 302;

  bool init() override;
  // The unlock type (1 PvP, 2 ladder): the emblem and texts shown.
  void setUnlockModleType(int type);
  // The end of the opening animation.
  void animationComplete();
  void buttonCloseCallback(engine::Object* sender);
  void buttonGotoCallback(engine::Object* sender);

  int getUnlockModleType() const { return type_; }
  engine::Node* getGoButton() const;

  engine::ObjectSelector onResolveControlSelector(engine::Object* target, const std::string& name) override;
  engine::ObjectSelector onResolveMenuItemSelector(engine::Object*, const std::string&) override {
    return {};
  }
  void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

 private:
  ScreenBindings bindings_;
  engine::Node* pvpNode_ = nullptr;
  engine::Node* title_ = nullptr;
  engine::Node* text_ = nullptr;
  engine::Node* ladderNode_ = nullptr;
  int type_ = kUnlockModleTypePvp;
};

class UnlockGameModeLayerLoader : public engine::LoaderOf<UnlockGameModeLayer, engine::LayerLoader> {};

}  // namespace kz
