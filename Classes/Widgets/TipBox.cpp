/*
 * Holds two replaceable child nodes, with the label drawn above the background, and removes itself
 * by timer. Creating a box does not start its lifetime; show does.
 */
#include "Classes/Widgets/TipBox.h"

namespace kz {

TipBox* TipBox::create(engine::Node* label, engine::Node* background, float lifetime) {
  TipBox* box = engine::createAutoreleased<TipBox>();
  box->setLabel(label);
  box->setBackground(background);
  box->lifetime_ = lifetime;
  return box;
}

void TipBox::replace(engine::Node*& slot, engine::Node* node, int zOrder) {
  // The old child leaves before its slot is overwritten; a null replacement leaves the slot empty.
  if (slot) removeChild(slot, true);
  slot = node;
  if (slot) addChild(slot, zOrder);
}

void TipBox::setLabel(engine::Node* label) { replace(label_, label, kLabelZ); }

void TipBox::setBackground(engine::Node* background) { replace(background_, background, kBackgroundZ); }

void TipBox::show() {
  if (lifetime_ > 0) schedule(&TipBox::onDisappear, lifetime_);
}

void TipBox::hide() {
  unschedule(&TipBox::onDisappear);
  removeFromParent();
}

void TipBox::onDisappear(float) { hide(); }

}  // namespace kz
