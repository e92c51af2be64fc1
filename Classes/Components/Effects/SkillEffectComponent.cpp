/*
 * Runs a skill tile from the messages sent to it: one starts the cool-down clock, one plays the
 * creation animation, and a touch uses the tile. A use plays a layout on the tile and asks for the
 * board-wide effect at the same time; the layout's completion then takes the skill out of the
 * battle, fires it, resets the slot and removes the tile. The animation and the clock are plain
 * pointers to children of the tile, so each is cleared before its node is removed. The board must
 * be set beforehand for the pool lookup and the slot update to take place.
 */
#include "Classes/Components/Effects/SkillEffectComponent.h"

#include <string>
#include <utility>

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/Effects/EffectPool.h"
#include "Classes/Components/Effects/EffectTypes.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Actions/CallActions.h"
#include "Engine/Actions/CompositeActions.h"
#include "Engine/Actions/ProgressActions.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/ProgressTimer.h"
#include "Engine/Render/Sprite.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr engine::Point kTileCentre{37, 37};
constexpr int kSoundSkillUsed = 57;
constexpr int kMaskZ = -1;
constexpr float kFullClock = 100;
constexpr const char* kMaskPicture = "Picture/PNG/UI/fruits_mask.png";

}  // namespace

SkillEffectComponent::SkillEffectComponent() {
  setName(kName);
  engine::log("SkillEffectComponent create");
}

SkillEffectComponent::~SkillEffectComponent() { engine::log("SkillEffectComponent destroy"); }

bool SkillEffectComponent::init() {
  if (!Component::init()) return false;
  engine::log("SkillEffectComponent init");
  return true;
}

// The cast is unchecked, so the component must be filed on a GameEntity.
GameEntity* SkillEffectComponent::tile() const { return static_cast<GameEntity*>(getOwner()); }
// The tile's entityId doubles as the id under which the skill model and the messages know the
// skill.
int SkillEffectComponent::skillId() const { return static_cast<int>(tile()->entityId); }

bool SkillEffectComponent::registerMessages() {
  engine::log("SkillEffectComponent::registerMessages");
  registerOwnerMessage(kMsgShowSkillCD, &SkillEffectComponent::onShowSkillCD);
  registerOwnerMessage(kMsgSkillTileTouch, &SkillEffectComponent::onTouch);
  registerOwnerMessage(kMsgShowCreateSkillEffect, &SkillEffectComponent::onShowCreateSkillEffect);
  // The three messages above are addressed to the tile; this one names the component as receiver
  // and accepts any sender.
  CCMessageManager::defaultManager()->registerReceiver(this, kMsgGameEnd, nullptr,
                                                       &SkillEffectComponent::onGameOver, this);
  return true;
}

void SkillEffectComponent::onGameOver(CCMessage*) { gameOver_ = true; }

// The clock

void SkillEffectComponent::showSkillCD() {
  SkillModle* skills = board::skills(true);
  const float seconds = skills ? skills->getCDTime(skillId()) : 0;
  // A running clock is kept, so a repeated request does not restart it. Zero seconds also stands
  // for a missing skill model, which is why skills can be used without a check below.
  if (clock_ || seconds == 0) return;
  clock_ = createCooldownClock(tile(), "Picture/PNG/Entities/" + skills->getPictureId(skillId()), seconds,
                               this, &SkillEffectComponent::AfterShowCD);
}

engine::ProgressTimer* SkillEffectComponent::createCooldownClock(engine::Node* tile,
                                                                 const std::string& picture, float seconds,
                                                                 engine::Object* target,
                                                                 engine::CallSelector done) {
  engine::Sprite* face = engine::Sprite::create(picture);
  engine::ProgressTimer* clock = face ? engine::ProgressTimer::create(face) : nullptr;
  if (!clock) return nullptr;
  clock->setType(engine::ProgressTimer::Type::kRadial);
  clock->setAnchorPoint({0.5f, 0.5f});
  clock->setPosition(kTileCentre);
  tile->addChild(clock);
  // The mask stays when the clock goes: the tile keeps its cooled-down shade.
  if (engine::Sprite* mask = engine::Sprite::create(kMaskPicture)) {
    mask->setAnchorPoint({0.5f, 0.5f});
    mask->setPosition(kTileCentre);
    tile->addChild(mask, kMaskZ);
  }
  // The percentage runs evenly from 0 to 100, so a clock of 10 seconds stands at 25 after 2.5
  // seconds. The callback sits behind it in the sequence and therefore runs once, when the clock
  // is full.
  clock->runAction(engine::Sequence::create(
      {engine::ProgressFromTo::create(seconds, 0, kFullClock), engine::CallFunc::create(target, done)}));
  return clock;
}

// The pointer is taken by reference and cleared before the node leaves, so code that runs during
// the removal already finds no clock, and a second call does nothing.
void SkillEffectComponent::removeCooldownClock(engine::ProgressTimer*& clock) {
  if (!clock) return;
  engine::Node* going = std::exchange(clock, nullptr);
  going->removeFromParentAndCleanup(true);
}

void SkillEffectComponent::AfterShowCD() {
  // The clock's last action calls this: the component stays while its clock goes.
  engine::Ref<SkillEffectComponent> self(this);
  removeCooldownClock(clock_);
}

// Using the tile

void SkillEffectComponent::playAnimation(const char* file, void (SkillEffectComponent::*completion)()) {
  // The cast turns the member function into the engine's general selector type; the completion is
  // then called on this component.
  engine::Node* node = EffectPool::takeFrom(effectPool(), file, "mainAnimate", this,
                                            static_cast<engine::CallSelector>(completion));
  // Without a node no completion will come. animation_ is left unset, and RemoveSkillAnimation
  // reads that to finish the use itself.
  if (!node) return;
  node->setPosition(kTileCentre);
  node->setScale(1.0f);
  tile()->addChild(node);
  animation_ = node;
}

// Begins the use of the tile and removes nothing yet: it starts the animation and requests the
// skill's board-wide effect. The tile itself goes later, in runSkillTiledisapper, which the
// animation's completion reaches through RemoveSkillAnimatonCallBack.
void SkillEffectComponent::RemoveSkillAnimation() {
  playAnimation(kUseLayout, &SkillEffectComponent::RemoveSkillAnimatonCallBack);
  GameEntity* piece = tile();
  engine::Node* slot = piece->getParent();
  auto* data = engine::Dictionary::create();
  data->setObject(engine::Integer::create(kGlobalEffectSkill), "type");
  // The effect is placed by the position of the tile's parent, the slot, and not by the tile's own
  // position inside it. A tile without a parent sends the origin.
  data->setObject(CCPointValue::create(slot ? slot->getPosition() : engine::Point()), "position");
  data->setObject(engine::Integer::create(piece->column), "column");
  data->setObject(engine::Integer::create(piece->row), "row");
  data->setObject(engine::Integer::create(skillId()), "skillTileID");
  CCMessageManager* bus = CCMessageManager::defaultManager();
  bus->dispatchMessageWithType(kMsgPlayGlobalEffect, this, bus->getBusObject(), data);
  // Without its animation the tile is used at once, else it would stay in its slot for good.
  if (!animation_) RemoveSkillAnimatonCallBack();
}

void SkillEffectComponent::RemoveAnimation() {
  if (!animation_) return;
  // The reference keeps the node alive after its parent lets go of it, so that it can still be
  // handed to the pool.
  const engine::Ref<engine::Node> node(std::exchange(animation_, nullptr));
  node->removeFromParentAndCleanup(true);
  EffectPool::giveTo(effectPool(), node.get());
}

// Looked up at each call through the board's owner, so a board changed by setBoard is followed.
EffectPool* SkillEffectComponent::effectPool() const {
  return board_ ? GameWorld::effectPoolOf(board_->getOwner()) : nullptr;
}

void SkillEffectComponent::RemoveSkillAnimatonCallBack() {
  // The animation goes back to the pool first; once the tile is removed with clean-up, its
  // children go with it.
  RemoveAnimation();
  runSkillTiledisapper();
}

void SkillEffectComponent::runSkillTiledisapper() {
  // Firing the skill and leaving the slot can free the tile and this component.
  engine::Ref<SkillEffectComponent> self(this);
  engine::Ref<GameEntity> piece(tile());
  // Read once at the start, so the battle, the slot's tile, its sprite and its clock are all
  // addressed by the same number whatever the trigger's receivers do.
  const int slot = piece->skillSlot;
  // The battle gives up the skill before the trigger is sent, so receivers of the trigger run
  // after the slot's removal from the model.
  if (BattleModle* battle = board::battle()) battle->removeskill(slot);
  // A tile touched just before the end finishes its animation after it: its skill would start effects that
  // nothing ends, on a board about to go.
  if (!gameOver_)
    CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgTriggerSkill, this, piece.get());
  if (auto* layer = board_ ? dynamic_cast<GameWorld*>(board_->getOwner()) : nullptr) {
    layer->setSkillTile(slot, nullptr);
    layer->changeSkillSprite(slot, 0);
    // This is the layer's method, called for the slot, and not the tile's own showSkillCD.
    layer->showSkillCD(slot);
  }
  piece->removeFromParentAndCleanup(true);
}

void SkillEffectComponent::runCreateSkillAnimation() {
  playAnimation(kCreateLayout, &SkillEffectComponent::CreateSkillAnimationCallBack);
}

// The creation animation ends without further effect: the tile stays in its slot, ready for a
// touch.
void SkillEffectComponent::CreateSkillAnimationCallBack() { RemoveAnimation(); }

// Messages

void SkillEffectComponent::onShowSkillCD(CCMessage*) { showSkillCD(); }

void SkillEffectComponent::onTouch(CCMessage*) {
  SkillModle* skills = board::skills(true);
  // The touch counts only when isSkillInICD returns true for this skill; otherwise, or without a
  // skill model, it starts nothing and plays no sound.
  if (!skills || !skills->isSkillInICD(skillId())) return;
  RemoveSkillAnimation();
  // Uses no member, because a use without an animation has already taken the tile off by now.
  board::playSound(kSoundSkillUsed);
}

void SkillEffectComponent::onShowCreateSkillEffect(CCMessage*) { runCreateSkillAnimation(); }

}  // namespace kz
