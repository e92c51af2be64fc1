/*
 * Connects the settings buttons to scene changes and to the sound model's switches. The model
 * holds the state of both switches and this layer just mirrors it: loadUI reads it to choose the
 * looks, and the two music callbacks flip it and update the looks. Without a model the looks start
 * as on and the switches do nothing.
 */
#include "Classes/Layers/Settings/SystemSetLayer.h"

#include "Classes/InterfaceAndroid.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/SoundModle.h"
#include "Classes/Scenes/SceneTable.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/LabelProtocol.h"

namespace kz {

namespace {
SoundModle* sound() { return ModleFactory::shardModleFactory()->modle<SoundModle>(); }

// Lets the callers pass looks that the layout does not contain.
void show(engine::Node* node, bool visible) {
  if (node) node->setVisible(visible);
}
}  // namespace

void SystemSetLayer::bind(ScreenBindings& bindings) {
  bindings.button("buttonDesignerCallBack", &SystemSetLayer::buttonDesignerCallBack)
      .button("buttonContactUsCallBack", &SystemSetLayer::buttonContactUsCallBack)
      .button("buttonExitloginCallBack", &SystemSetLayer::buttonExitloginCallBack)
      .button("buttonShowHelpCallBack", &SystemSetLayer::buttonShowHelpCallBack)
      .button("buttonReturnCallBack", &SystemSetLayer::buttonReturnCallBack)
      .button("buttonMusicEffectCallBack", &SystemSetLayer::buttonMusicEffectCallBack)
      .button("buttonMusicBackgroundCallBack", &SystemSetLayer::buttonMusicBackgroundCallBack)
      .button("buttonShowTwitterCallBack", &SystemSetLayer::buttonShowTwitterCallBack);
}

void SystemSetLayer::loadUI() {
  // The four looks are children of the container with tag 101, not of the layer itself.
  engine::Node* container = getChildByTag(kContainer);
  musicOn_ = childByTag(container, kMusicOn);
  musicOff_ = childByTag(container, kMusicOff);
  effectsOn_ = childByTag(container, kEffectsOn);
  effectsOff_ = childByTag(container, kEffectsOff);
  const SoundModle* switches = sound();
  // The test for null comes first, so a missing model counts as switched on.
  showEffects(!switches || switches->getSoundEffect());
  showMusic(!switches || switches->getSoundBackground());
  engine::log("add children finish");
}

// Maps a look's tag to the node found by loadUI. The result is null for an unknown tag, before
// loadUI has run, and for a look that was not found.
engine::Node* SystemSetLayer::getLook(int tag) const {
  switch (tag) {
    case kMusicOn:
      return musicOn_;
    case kMusicOff:
      return musicOff_;
    case kEffectsOn:
      return effectsOn_;
    case kEffectsOff:
      return effectsOff_;
    default:
      return nullptr;
  }
}

// Sets both looks together, so that exactly one of the pair is visible when both exist.
void SystemSetLayer::showMusic(bool on) {
  show(musicOn_, on);
  show(musicOff_, !on);
}

void SystemSetLayer::showEffects(bool on) {
  show(effectsOn_, on);
  show(effectsOff_, !on);
}

void SystemSetLayer::buttonDesignerCallBack(engine::Object*) {
  playSound();
  SceneTable::shared().showScene("CreditsScene");
}

void SystemSetLayer::buttonContactUsCallBack(engine::Object*) { playSound(); }

void SystemSetLayer::buttonExitloginCallBack(engine::Object*) {
  playSound();
  if (auto* label = dynamic_cast<engine::Node*>(nameLabel_)) label->setVisible(false);
}

void SystemSetLayer::buttonShowHelpCallBack(engine::Object*) {
  playSound();
  SceneTable::shared().showScene("HelpScene");
}

void SystemSetLayer::buttonReturnCallBack(engine::Object*) {
  playSound();
  SceneTable::shared().showScene("MainScene");
}

// Flips the effects. With effects on, on becomes false: the look 304 replaces 303, setSoundEnd
// runs, and the model then stores false. The new value is taken from the model, not from the
// visible look. Unlike the scene buttons, this one does not call playSound.
void SystemSetLayer::buttonMusicEffectCallBack(engine::Object*) {
  SoundModle* switches = sound();
  if (!switches) return;
  const bool on = !switches->getSoundEffect();
  showEffects(on);
  if (on) {
    switches->setSoundStart();
  } else {
    switches->setSoundEnd();
  }
  switches->setSoundEffect(on);
}

// Works like the effects switch, but on the music's own flag and looks; neither switch touches the
// other's state.
void SystemSetLayer::buttonMusicBackgroundCallBack(engine::Object*) {
  SoundModle* switches = sound();
  if (!switches) return;
  const bool on = !switches->getSoundBackground();
  showMusic(on);
  // Switching on only resumes the music that was paused; it starts none.
  if (on) {
    switches->setBackgroundStart();
  } else {
    switches->setBackgroundEnd();
  }
  switches->setSoundBackground(on);
}

void SystemSetLayer::buttonShowTwitterCallBack(engine::Object*) {
  playSound();
  InterfaceAndroid::getInstance()->goTwitter();
}

void SystemSetLayer::setName(const std::string& name) {
  if (!nameLabel_) return;
  nameLabel_->setString(name);
  // The label is held by its text interface, so a cast is needed to reach the node's visibility.
  // Setting a name also brings back a label that buttonExitloginCallBack has hidden.
  if (auto* label = dynamic_cast<engine::Node*>(nameLabel_)) label->setVisible(true);
}

std::string SystemSetLayer::getName() const { return nameLabel_ ? nameLabel_->getString() : ""; }

void SystemSetLayer::setVision(const std::string& version) {
  if (versionLabel_) versionLabel_->setString(version);
}

std::string SystemSetLayer::getVision() const { return versionLabel_ ? versionLabel_->getString() : ""; }

}  // namespace kz
