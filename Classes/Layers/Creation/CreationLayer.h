#pragma once
// The player-creation screen ("Creation.ccbi"): a nickname typed into an edit box and one pet chosen of
// three. The nickname goes to the game server; once accepted, the chosen pet becomes the player's pet and
// avatar, the choice is sent and the main menu opens. Owned by the creation scene's content layer; the edit
// box and the marked pet button are children of its own tree.

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"
#include "Engine/Ui/EditBox.h"

class CCMessage;

namespace engine {
class ControlButton;
}  // namespace engine

namespace kz {

class CreationLayer : public ScreenLayer, public engine::EditBoxDelegate {
 public:
  static constexpr const char* kLoaderName = "CreationLayer";
  static constexpr const char* kLayout = "Creation.ccbi";
  static constexpr const char* kTextLoop = "creation_loop_text.ccbi";
  static constexpr const char* kPetAnimation = "pick_pet_%d.ccbi";
  static constexpr const char* kEditBackground = "Picture/PNG/UI/pft_empty.png";
  static constexpr int kContainer = 1;
  static constexpr int kPetHolder = 2;
  static constexpr int kTextHolder = 3;
  static constexpr int kEditPlace = 10;
  static constexpr int kEditStyle = 11;
  // Pet n's button is child n + kPetButtonBase of the container.
  static constexpr int kPetButtonBase = 11;
  static constexpr float kEditMargin = 10;
  // The shortest nickname, in bytes of its UTF-8 text.
  static constexpr size_t kMinNameBytes = 2;

  void loadUI() override;
  void onEnter() override;
  void cleanupMessages() override;

  void buttonOKCallBack(engine::Object* sender);
  void buttonPet1Callback(engine::Object* sender);
  void buttonPet2Callback(engine::Object* sender);
  void buttonPet3Callback(engine::Object* sender);
  void selectPet(int pet, engine::ControlButton* button);
  void onSetNickNameCallback(CCMessage* message);

  void editBoxEditingDidBegin(engine::EditBox* box) override;
  void editBoxReturn(engine::EditBox* box) override;

  int getChosenPet() const { return chosenPet_; }
  engine::EditBox* getEditBox() const { return editBox_; }
  engine::ControlButton* getMarkedButton() const { return markedButton_; }

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  void choose(int pet, engine::Object* sender);
  static void markButton(engine::ControlButton* button);

  int chosenPet_ = 1;
  engine::EditBox* editBox_ = nullptr;             // a child of the container
  engine::ControlButton* markedButton_ = nullptr;  // a child of the container
};

class CreationLayerLoader : public engine::LoaderOf<CreationLayer, engine::LayerLoader> {};

}  // namespace kz
