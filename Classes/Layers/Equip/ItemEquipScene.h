#pragma once
// The scene of the equipment screen. Its flag says where Start leads: on to match-making (PvP, the ladder;
// the default) or straight into a tower battle. Other screens reach it by name ("ItemEquipScene"), with
// the opening state kForTowerBattle for a tower floor. Owned by the director while it runs.

#include "Classes/Layers/Common/ScreenScene.h"

namespace kz {

class ItemEquipLayer;

class ItemEquipScene : public ScreenScene {
 public:
  static constexpr int kContentZ = 1;
  static constexpr int kLayerTag = 121;
  // The named scene's opening state for a tower battle.
  static constexpr int kForTowerBattle = 1;

  ItemEquipScene() : ScreenScene("ItemEquipScene") {}
  static ItemEquipScene* create(bool goToMatch = true);

  // The equipment layout read with its two loaders, its opening timeline started and no callback for the
  // timeline's end; null when it could not be read. The ladder's equipment scene reads it too.
  static engine::Node* readLayout(engine::Object* owner);

  void loadLayer() override;
  void setGoToMatch(bool goToMatch);
  bool isGoToMatch() const { return goToMatch_; }
  ItemEquipLayer* getLayer() const { return layer_; }

 private:
  bool goToMatch_ = true;
  ItemEquipLayer* layer_ = nullptr;  // held by the content layer
};

}  // namespace kz
