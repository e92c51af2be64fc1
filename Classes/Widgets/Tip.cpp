/*
 * Builds a text node, adds it to the running scene and schedules its own removal. The text, colour
 * and lifetime are filled in between init, which creates the label, and show, which reads the
 * lifetime.
 */
#include "Classes/Widgets/Tip.h"

#include "Engine/Render/LabelTTF.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"

namespace kz {

Tip* Tip::showTip(const std::string& text, engine::Color3B colour, engine::Point position, float fontSize,
                  float lifetime) {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return nullptr;
  // This handle keeps the tip alive until the scene holds it as a child. The raw pointer returned
  // carries no ownership.
  auto tip = engine::Ref<Tip>::adopt(new Tip());
  if (!tip->init()) return nullptr;
  tip->lifetime_ = lifetime;
  tip->colour_ = colour;
  tip->label_->setFontSize(fontSize);
  tip->label_->setString(text);
  tip->label_->setColor(colour);
  tip->setPosition(position);
  scene->addChild(tip, kZOrder);
  tip->show();
  return tip;
}

Tip* Tip::showBigTip(const std::string& text, engine::Color3B colour, engine::Point position,
                     float lifetime) {
  return showTip(text, colour, position, kBigFontSize, lifetime);
}

bool Tip::init() {
  if (!engine::Node::init()) return false;
  label_ = engine::LabelTTF::create();
  addChild(label_);
  return true;
}

void Tip::show() { schedule(&Tip::onDisappear, lifetime_); }

void Tip::hide() {
  unschedule(&Tip::onDisappear);
  // Comes last, because leaving the parent may free the tip.
  removeFromParent();
}

void Tip::onDisappear(float) { hide(); }

}  // namespace kz
