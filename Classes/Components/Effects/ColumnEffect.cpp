/*
 * Sends two beams from one point of a column, one to the top limit and one to the bottom. The
 * column comes from the message's payload, not from the position argument, which only goes to the
 * base. For a point at 150, 300 the beams end at 150, 600 and 150, 37.
 */
#include "Classes/Components/Effects/ColumnEffect.h"

#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Node.h"
#include "Libs/Message/CCMessageManager.h"

namespace kz {

namespace {

constexpr float kColumnTop = 600;
constexpr float kColumnBottom = 37;
constexpr float kUpRotation = 90;
constexpr float kDownRotation = 270;

}  // namespace

ColumnEffect* ColumnEffect::create() { return engine::createAutoreleased<ColumnEffect>(); }

void ColumnEffect::start(const engine::Point& position, CCMessage* message) {
  GlobalEffectBase::start(position, message);
  auto* payload = message ? dynamic_cast<engine::Dictionary*>(message->getData()) : nullptr;
  auto* point = payload ? dynamic_cast<CCPointValue*>(payload->objectForKey("position")) : nullptr;
  // A message without a point under this key sweeps from 0, 0.
  column_ = point ? point->getValue() : engine::Point();
  sweep(column_, {column_.x, kColumnTop}, {column_.x, kColumnBottom}, true);
  // Either beam may be missing after the sweep, so each is checked before it is turned.
  if (getFirst()) getFirst()->setRotation(kUpRotation);
  if (getSecond()) getSecond()->setRotation(kDownRotation);
}

void ColumnEffect::AfterAnimation() {
  LineSweepEffect::AfterAnimation();
  engine::log("ColumnEffect AfterAnimation time ");
}

}  // namespace kz
