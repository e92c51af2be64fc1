#pragma once
// The developers' cheat screen ("Debug.ccbi"): buttons that have the game server add energy, free tower
// games, gold, crystal (the amounts typed in its two fields), experience or ladder points to the player,
// mirrored at once in the record on the device. Opened by the developer menu over the front layer; it
// retains its two fields.

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"
#include "Engine/Ui/EditBox.h"

namespace kz {

class GameDebug : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "GameDebug";
  static constexpr const char* kLayout = "Debug.ccbi";
  static constexpr const char* kDefaultAmount = "1000";
  static constexpr int kGoldPlace = 1;
  static constexpr int kCrystalPlace = 2;

  void loadUI() override;

  void buttonCloseCallback(engine::Object* sender);
  void buttonAddGoldCallback(engine::Object* sender);
  void buttonAddCrystalCallback(engine::Object* sender);
  void buttonAddEnergy5Callback(engine::Object* sender);
  void buttonAddPve10Callback(engine::Object* sender);
  void buttonAddLadder10Callback(engine::Object* sender);
  void ButtonAddExpOneCallBack(engine::Object* sender);
  void ButtonAddExpTwoCallBack(engine::Object* sender);

  engine::EditBox* getGoldBox() const { return goldBox_.get(); }
  engine::EditBox* getCrystalBox() const { return crystalBox_.get(); }

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  // Asks the server, mirrors the value on the device and tells the screens.
  void add(int kind, int amount);

  engine::Ref<engine::EditBox> goldBox_;
  engine::Ref<engine::EditBox> crystalBox_;
};

class GameDebugLoader : public engine::LoaderOf<GameDebug, engine::LayerLoader> {};

}  // namespace kz
