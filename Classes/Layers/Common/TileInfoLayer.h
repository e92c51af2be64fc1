#pragma once
// The top information bar that screen layouts embed as "TileInfoLayer": the player's gold, crystal, level
// badge and experience bar with its percentage, kept current on every change of the player record
// (bus 120 while on screen). It turns surplus experience into levels up to level 30, and its two plus
// buttons open the shop on the gold and the crystal tab. Owned by the layout that holds it.

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

class CCMessage;

namespace engine {
class LabelProtocol;
}

namespace kz {

class LevelWidget;

class TileInfoLayer : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "TileInfoLayer";
  static constexpr int kContainer = 101;
  static constexpr int kGoldLabel = 21;
  static constexpr int kCrystalLabel = 11;
  static constexpr int kPercentLabel = 31;
  static constexpr int kLevelWidget = 40;
  static constexpr int kExpBar = 32;
  static constexpr int kMaxLevel = 30;
  static constexpr int kShopGoldTab = 1;
  static constexpr int kShopCrystalTab = 2;

  void loadUI() override;
  void onEnter() override;
  void onExit() override;

  // Every field from the player record; surplus experience becomes levels first.
  void updateFromUserInfo();
  void onUserInfoChanged(CCMessage* message);

  void buttonAddMoneyCallback(engine::Object* sender);
  void buttonAddCrystalCallback(engine::Object* sender);

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  engine::LabelProtocol* goldLabel_ = nullptr;
  engine::LabelProtocol* crystalLabel_ = nullptr;
  engine::LabelProtocol* percentLabel_ = nullptr;
  LevelWidget* levelWidget_ = nullptr;
  engine::Node* expBar_ = nullptr;
  bool loaded_ = false;
};

class TileInfoLayerLoader : public engine::LoaderOf<TileInfoLayer, engine::LayerLoader> {};

}  // namespace kz
