#pragma once
// The system settings ("Operation.ccbi"): the music and sound-effect switches, with an on and an off look
// each, and the ways to the help pages, the credits, the maker's social page and back to the menu. The
// switches belong to the sound model, which keeps them in the player's client data. Owned by its scene's
// content layer; the looks are plain pointers into its own tree.

#include <string>

#include "Classes/Layers/Common/ScreenLayer.h"
#include "Engine/Layout/Loaders/LayerLoader.h"

namespace engine {
class LabelProtocol;
}

namespace kz {

class SystemSetLayer : public ScreenLayer {
 public:
  static constexpr const char* kLoaderName = "SystemSetLayer";
  static constexpr const char* kLayout = "Operation.ccbi";
  static constexpr int kContainer = 101;
  static constexpr int kMusicOn = 301;
  static constexpr int kMusicOff = 302;
  static constexpr int kEffectsOn = 303;
  static constexpr int kEffectsOff = 304;

  void loadUI() override;

  void buttonDesignerCallBack(engine::Object* sender);
  void buttonContactUsCallBack(engine::Object* sender);
  void buttonExitloginCallBack(engine::Object* sender);
  void buttonShowHelpCallBack(engine::Object* sender);
  void buttonReturnCallBack(engine::Object* sender);
  void buttonMusicEffectCallBack(engine::Object* sender);
  void buttonMusicBackgroundCallBack(engine::Object* sender);
  void buttonShowTwitterCallBack(engine::Object* sender);

  // The account name and the version, on labels that the layout may leave out: without them these show
  // nothing and read as empty.
  void setName(const std::string& name);
  std::string getName() const;
  void setVision(const std::string& version);
  std::string getVision() const;

  engine::Node* getLook(int tag) const;

 protected:
  void bind(ScreenBindings& bindings) override;

 private:
  void showMusic(bool on);
  void showEffects(bool on);

  engine::Node* musicOn_ = nullptr;
  engine::Node* musicOff_ = nullptr;
  engine::Node* effectsOn_ = nullptr;
  engine::Node* effectsOff_ = nullptr;
  engine::LabelProtocol* nameLabel_ = nullptr;
  engine::LabelProtocol* versionLabel_ = nullptr;
};

class SystemSetLayerLoader : public engine::LoaderOf<SystemSetLayer, engine::LayerLoader> {};

}  // namespace kz
