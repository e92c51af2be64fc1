/*
 * Runs a skill tile from its arrival in a slot to its use and removal. updatePosition moves the
 * tile into its slot and starts the creation look, whose end makes the picture opaque. An accepted
 * touch hides the picture, plays the use look and announces the effect; the end of that look runs
 * the skill, takes the tile off the board and asks the layer to show the slot's cooldown. ShowCD
 * separately lays a mask and a radial clock over the tile while time remains.
 */
#include "Classes/Entities/SkillTile.h"

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/Effects/EffectTypes.h"
#include "Classes/Components/GameWorld/BattleLink.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Entities/EntityFactory.h"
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
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr int kSoundRefused = 57, kSoundUse = 54, kSoundCreate = 56;
constexpr int kTargetOpponentOnly = 1;
constexpr int kTransparent = 0, kOpaque = 255;
constexpr engine::Point kLookAt{37, 37};
constexpr const char* kUseLook = "pkz_effect_141.ccbi";
constexpr const char* kCreateLook = "pkz_effect_151.ccbi";
constexpr const char* kMask = "Picture/PNG/UI/fruits_mask.png";
constexpr float kFull = 100;
constexpr int kMaskZ = 1, kClockZ = 2;

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }
SkillModle* skills() { return board::skills(true); }

// Returns null when the look can't be made; the end handler is then not called from here, so
// callers run it themselves.
engine::Node* playLook(SkillTile* tile, const char* file, engine::CallSelector end) {
  engine::Node* look = AnimationHelper::createEffectNodeFromCCBIOfPipe2(file, tile, "mainAnimate", tile, end);
  if (!look) return nullptr;
  look->setPosition(kLookAt);
  tile->addChild(look);
  return look;
}

}  // namespace

SkillTile::SkillTile() = default;

SkillTile::~SkillTile() = default;

void SkillTile::onTouch() {
  // A refused touch only plays a sound; the tile, its slot and the skill stay as they were.
  if (!skills() || !skills()->isSkillInICD(static_cast<int>(entityId))) {
    board::playSound(kSoundRefused);
    return;
  }
  setOpacity(kTransparent);
  effect_ = playLook(this, kUseLook, &SkillTile::onUseAnimationEnd);
  // updatePosition resets the tile's own position inside its slot, so the parent's position is the
  // one that tells slots apart.
  const engine::Point at = getParent() ? getParent()->getPosition() : getPosition();
  auto* data = engine::Dictionary::create();
  data->setObject(engine::Integer::create(kGlobalEffectSkill), "type");
  data->setObject(CCPointValue::create(at), "position");
  data->setObject(engine::Integer::create(column), "column");
  data->setObject(engine::Integer::create(row), "row");
  data->setObject(engine::Integer::create(static_cast<int>(entityId)), "skillTileID");
  bus()->dispatchMessageWithType(kMsgPlayGlobalEffect, this, bus()->getBusObject(), data);
  // Called after the dispatch, because the end handler takes the tile out of its parent and
  // unregisters it.
  if (!effect_) onUseAnimationEnd();
}

void SkillTile::onUseAnimationEnd() {
  // Removal from the parent may drop the last other reference, and skillSlot is still read after
  // it.
  engine::Ref<SkillTile> self(this);
  if (board::battle()) board::battle()->removeskill(skillSlot);
  // Must precede the clean-up below: the skill runs while the tile still has its components and
  // its receiver.
  runSpecialFunction();
  bus()->removeReceiver(this);
  cleanupComponents();
  removeFromParentAndCleanup(true);
  if (GameWorld* layer = EntityFactory::sharedEntityFactory()->getGameWorld()) {
    layer->setSkillTile(skillSlot, nullptr);
    layer->showSkillCD(skillSlot);
  }
}

void SkillTile::runSpecialFunction(unsigned) {
  const int skillId = static_cast<int>(entityId);
  board::playSound(kSoundUse);
  const DictionaryData* skill = skills() ? skills()->getSkillData(skillId) : nullptr;
  // A Target of 1 skips the message for the player's own side. Another value, such as 2, or a
  // missing row sends it, and the attack goes out over the battle link in either case.
  if (!skill || skill->getInt("Target") != kTargetOpponentOnly) {
    auto* data = engine::Dictionary::create();
    data->setObject(engine::Integer::create(skillId), "skillId");
    bus()->dispatchMessageWithType(kMsgSelfSkillUse, this, nullptr, data);
  }
  GameWorld::battleLinkOf(EntityFactory::sharedEntityFactory()->getGameWorld())
      .sendSkillAttack(skillId, column, row);
  bus()->dispatchMessageWithType(kMsgUseSkill, this, nullptr, engine::Integer::create(skillId));
  if (skills()) skills()->removeSkillCreateMap(skillId);
}

void SkillTile::disappear() { state = kEntityStateHit; }

void SkillTile::ShowCD() {
  const float remaining = skills() ? skills()->getCDTime(static_cast<int>(entityId)) : 0;
  // A clock that is already running is kept, so repeated calls don't stack clocks or masks.
  if (remaining <= 0 || cooldown_) return;
  engine::Sprite* picture = engine::Sprite::create(kPictureFolder + resource);
  if (!picture) return;
  if (engine::Sprite* mask = engine::Sprite::create(kMask)) {
    mask->setPosition(kLookAt);
    addChild(mask, kMaskZ);
    mask_ = mask;
  }
  cooldown_ = engine::ProgressTimer::create(picture);
  cooldown_->setType(engine::ProgressTimer::Type::kRadial);
  cooldown_->setPercentage(0);
  cooldown_->setPosition(kLookAt);
  addChild(cooldown_.get(), kClockZ);
  // The clock covers only the time left and starts from 0 whatever has passed before: with 8
  // seconds remaining it stands at 50 after 4.
  cooldown_->runAction(engine::Sequence::create({engine::ProgressFromTo::create(remaining, 0, kFull),
                                                 engine::CallFunc::create(this, &SkillTile::onCooldownEnd)}));
}

void SkillTile::onCooldownEnd() {
  if (cooldown_) cooldown_->removeFromParentAndCleanup(true);
  // Clearing the pointer lets a later ShowCD build a new clock.
  cooldown_ = nullptr;
}

void SkillTile::runCreateSkillAnimation() {
  if (!playLook(this, kCreateLook, &SkillTile::onCreateAnimationEnd)) onCreateAnimationEnd();
}

void SkillTile::onCreateAnimationEnd() { setOpacity(kOpaque); }

void SkillTile::updatePosition() {
  GameWorld* layer = EntityFactory::sharedEntityFactory()->getGameWorld();
  engine::Node* slot = layer ? layer->getTheSkillSlot(skillSlot) : nullptr;
  if (slot) {
    // Keeps the tile alive between leaving its old parent and joining the slot; passing false
    // leaves its running actions in place.
    engine::Ref<SkillTile> self(this);
    removeFromParentAndCleanup(false);
    setPosition(engine::Point());
    slot->addChild(this);
  }
  runCreateSkillAnimation();
  setOpacity(kTransparent);
}

void SkillTile::playCreateMusic() { board::playSound(kSoundCreate); }

}  // namespace kz
