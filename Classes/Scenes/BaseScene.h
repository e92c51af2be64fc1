#pragma once
// The scene of every screen: three stacked layers (background, content, front) made by `init`, the screen's
// content loaded on entry and dropped on exit, and the level-up popup shown over whatever screen is running.
// Screens put their layout on the content layer; popups that float over any screen (dialogs, the wait
// spinner, the level-up popup) go on the front layer; widgets reach both through `SceneLayers`. Every scene
// the director runs is one of these.
//
// The scene retains its three layers for its whole life, and the last level-up message (type 121) it
// received. Its bus registrations exist only between entry and exit, so a scene that is not running shows no
// popup. Each switch makes a new scene; a scene is entered once.

#include "Classes/Widgets/SceneLayers.h"
#include "Engine/Core/Object.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"
#include "Libs/Message/CCMessageManager.h"

namespace engine {
class NodeLoaderLibrary;
}

namespace kz {

class BaseScene : public engine::Scene, public SceneLayers {
 public:
  static constexpr int kLevelUpPopupZOrder = 10000;
  static constexpr int kLevelUpPopupTag = 2000;
  static constexpr const char* kLevelUpLayout = "LevelUP.ccbi";
  static constexpr const char* kLevelUpLoaderName = "LevelUpLayer";

  ~BaseScene() override;

  // The engine scene, then the three layers, children in that order with anchor (0, 0).
  bool init() override;
  // Registrations, `loadLayer`, the loaded flag, `layerDidLoad`.
  void onEnter() override;
  // Registrations removed, `layerWillUnload`, every child removed with clean-up, the flag cleared,
  // `layerDidUnload`. The layers stay with the scene.
  void onExit() override;

  virtual void layerDidLoad() {}
  virtual void layerWillUnload() {}
  virtual void layerDidUnload() {}
  // The screen's content. The base adds one empty layer at tag 0.
  virtual void loadLayer();
  // What the scene loads before it enters, while the loading screen shows, so that the frame that builds it
  // stays short. The scene director calls it once, in a step of its own before the switch; true when there
  // was work for that step (the base has none, and so costs no step).
  virtual bool prepare() { return false; }
  // The orchard by day, or by night in the ladder modes, at the centre of the design area.
  virtual void createBackground();

  engine::Layer* getBackgroundLayer() const { return backgroundLayer_.get(); }
  engine::Layer* getContentLayer() const { return contentLayer_.get(); }
  engine::Layer* getFrontLayer() const { return frontLayer_.get(); }
  engine::Sprite* getBackgroundSprite() const { return backgroundSprite_.get(); }
  engine::Node* frontLayer() const override { return getFrontLayer(); }
  engine::Node* contentLayer() const override { return getContentLayer(); }

  // A new default layout library that also knows the classes every layout may embed: the player's
  // information bar ("TileInfoLayer") and the level badge ("LevelWidget").
  static engine::NodeLoaderLibrary* getDefaultLoaderLibrary();

  void addLayer(engine::Node* layer, int tag);
  engine::Node* getLayer(int tag) const;
  bool isLayerLoaded() const { return layerLoaded_; }

  // Shows the level-up popup of the kept message on the front layer; nothing without a kept message.
  void Toshow(int loginCount);
  // Type 121: keeps the message and shows the popup at once, unless a battle result is on screen.
  void getMessageByLevelUp(CCMessage* message);
  // Type 122: the battle result has closed.
  void onGameOverForLevelUp(CCMessage* message);
  // The kept level-up message, which other code may read and move to another scene.
  CCMessage* getLevelUpMessage() const { return levelUpMessage_.get(); }
  void setLevelUpMessage(CCMessage* message) { levelUpMessage_ = message; }

 protected:
  void setupLayerContainer();
  virtual void setupBackgoundLayerSize();
  virtual void setupContentLayerSize();
  virtual void setupFrontLayerSize() {}
  void registerMessages();
  void cleanUpMessage();

 private:
  engine::Ref<engine::Layer> backgroundLayer_, contentLayer_, frontLayer_;
  engine::Ref<engine::Sprite> backgroundSprite_;
  engine::Ref<CCMessage> levelUpMessage_;
  bool layerLoaded_ = false;
};

}  // namespace kz
