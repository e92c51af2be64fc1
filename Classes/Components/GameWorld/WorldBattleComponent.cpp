/*
 * Plays out attacks on the board that owns this component. An incoming attack message is either
 * absorbed by the barrier or turned into fruits, a soil change and a pet animation. Each dropped
 * fruit is tracked in appearing_ from its placement until its appeared message, and only then can
 * it take part in matches around its cell. The pets return to rest through a delayed message that
 * this component posts to its owner and handles itself.
 */
#include "Classes/Components/GameWorld/WorldBattleComponent.h"

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/GameWorld/BattleLink.h"
#include "Classes/Components/GameWorld/ComboComponent.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/GameObjectFactory.h"
#include "Classes/Entities/Pet.h"
#include "Classes/Systems/DelayMessageManager.h"
#include "Classes/Utils/CCValue.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Engine/Core/Cast.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

constexpr int kCurseLook = 38;
constexpr double kPercent = 100.0;
// The board sits at (75, 75) of its layer.
constexpr float kBoardOffset = 75.0f;

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

// The animation is passed as a boxed number under "name", not as text.
engine::Dictionary* petName(int name) {
  auto* data = engine::Dictionary::create();
  data->setObject(engine::Integer::create(name), "name");
  return data;
}

// A missing pet is skipped, so callers may pass the result of a failed layer lookup.
void animatePet(engine::Object* pet, int name) {
  if (pet) bus()->dispatchMessageWithType(kMsgPetAnimation, nullptr, pet, petName(name));
}

}  // namespace

// A failed init deletes the object and gives null. On success the component is autoreleased, so
// the caller must retain it to keep it.
WorldBattleComponent* WorldBattleComponent::create() {
  auto* component = new WorldBattleComponent();
  if (!component->init()) {
    delete component;
    return nullptr;
  }
  component->autorelease();
  return component;
}

WorldBattleComponent::WorldBattleComponent() { engine::log("WorldBattleComponent[%p] create", this); }

WorldBattleComponent::~WorldBattleComponent() { engine::log("WorldBattleComponent[%p] destroy", this); }

// The list is made only after the base succeeds, so it can still be null when clean-up runs;
// cleanupMessages checks for that.
bool WorldBattleComponent::init() {
  engine::log("WorldBattleComponent init");
  if (!BaseWorldBattleComponent::init()) return false;
  appearing_ = engine::Array::create();
  return true;
}

bool WorldBattleComponent::registerMessages() {
  engine::log("WorldBattleComponent::registerMessages");
  registerOwnerMessage(kMsgBattleAttack, &WorldBattleComponent::onBattleAttack);
  registerOwnerMessage(kMsgOppBattleAttack, &WorldBattleComponent::onOppBattleAttack);
  // An attack from the computer takes the same handler as one from another player, so both follow
  // the same rules.
  registerOwnerMessage(kMsgAIBattleAttack, &WorldBattleComponent::onOppBattleAttack);
  registerOwnerMessage(kMsgPetAttackExtAnimationComplete,
                       &WorldBattleComponent::onPetAttackExtAnimationComplete);
  registerOwnerMessage(kMsgOppBattleSkillAttack, &WorldBattleComponent::onOppBattleSkillAttack);
  registerOwnerMessage(kMsgUseSkill, &WorldBattleComponent::onUseSkill);
  bus()->registerReceiver(this, kMsgProgressDecrease, nullptr, &WorldBattleComponent::ProgressDecrease, this);
  bus()->registerReceiver(this, kMsgSelfSkillUse, nullptr, &WorldBattleComponent::onSelfSkillUse, this);
  return true;
}

// placeAttackFruit registers each fruit, not this component, as the receiver, so the registrations
// have to be removed fruit by fruit. Otherwise a fruit still appearing could call back into this
// component after clean-up.
void WorldBattleComponent::cleanupMessages() {
  if (appearing_) {
    for (engine::Object* fruit : *appearing_) {
      bus()->removeReceiver(fruit, kMsgTileAppeared, &WorldBattleComponent::onTileAttackAppeared);
    }
    appearing_->removeAllObjects();
  }
  BaseWorldBattleComponent::cleanupMessages();
}

void WorldBattleComponent::cleanup() {
  BaseWorldBattleComponent::cleanup();
  runningEffectsCleanup();
}

// A raised barrier costs one step and swallows the whole attack, whatever its count: no fruits, no
// soil change and no pet animation. Otherwise the fruits come first, then the soil, then the pets,
// with the opponent's pet as the attacker.
void WorldBattleComponent::onOppBattleAttack(CCMessage* message) {
  // Only the player's own board stands behind the player's barrier.
  BattleModle* battle = board::battle();
  if (battle && battle->ownBarrierOn) {
    battle->DecBarrier();
    return;
  }
  auto* data = engine::castTo<engine::Dictionary>(message->getData());
  addAttackResult(data);
  ProgressDecrease(message);
  GameWorld* layer = getLayer();
  playAttackExtraAnimation(layer ? layer->getOppPet() : nullptr, layer ? layer->getSelfPet() : nullptr, data,
                           false);
}

// The locals start at zero and are filled by readAttack; the count from the message is returned to
// the caller.
int WorldBattleComponent::addAttackResult(engine::Dictionary* data) {
  int entityId = 0, count = 0;
  readAttack(data, entityId, count);
  addRandomColumn(count, entityId);
  return count;
}

// Puts one attack fruit on the board and starts its appearance. The fruit needs its components and
// its cell before the appear message goes out. Nothing is placed when the fruit cannot be made or
// there is no board.
void WorldBattleComponent::placeAttackFruit(int fruitId, int column, int row) {
  GameWorldContentComponent* board = getBoard();
  GameObjectFactory* factory = GameObjectFactory::sharedGameObjectFactory();
  GameEntity* fruit = factory->createFruit(fruitId);
  if (!fruit || !board) return;
  factory->setupFruitComponents(fruit, board);
  // A tile is positioned by the lower left corner of its cell, in board coordinates.
  fruit->setPosition({column * kCellSize, row * kCellSize});
  board->addTileAt(fruit, column, row);
  // From here until onTileAttackAppeared the fruit is listed, so that clean-up can find its
  // registration.
  appearing_->addObject(fruit);
  // Listening starts before the appear message is sent, so a reply given during that dispatch is
  // not missed.
  bus()->registerReceiver(fruit, kMsgTileAppeared, nullptr, &WorldBattleComponent::onTileAttackAppeared,
                          this);
  fruit->state = kEntityStateAppearing;
  bus()->dispatchMessageWithType(kMsgTileAppear, this, fruit);

  GameWorld* layer = getLayer();
  if (ComboComponent* projectiles = layer ? layer->comboComponent() : nullptr) {
    // The projectile aims at the cell's centre in layer coordinates: column 2 gives 2.5 cells plus
    // 75.
    const engine::Point to((column + 0.5f) * kCellSize + kBoardOffset,
                           (row + 0.5f) * kCellSize + kBoardOffset);
    projectiles->showAttackImmediatelyFromOpp(to, fruitId, false);
  }
  if (layer && layer->isCurse()) {
    bus()->dispatchMessageWithType(kMsgAddEffect, this, fruit, engine::Integer::create(kCurseLook));
  }
  engine::log("battle attack[%u]:s:%d,p:%d,%d", fruit->id(), fruit->state, column, row);
}

void WorldBattleComponent::onTileAttackAppeared(CCMessage* message) {
  auto* fruit = engine::castTo<GameEntity>(message->getReceiver());
  if (!fruit) return;
  // Holds the fruit while its registration and list entry are dropped, since its cell is still
  // read afterwards.
  engine::Ref<GameEntity> keep(fruit);
  // Each fruit reports once; its registration ends here, before the board check can set off
  // further changes.
  bus()->removeReceiver(fruit, kMsgTileAppeared, &WorldBattleComponent::onTileAttackAppeared);
  appearing_->removeObject(fruit);
  if (GameWorldContentComponent* board = getBoard())
    board->checkActiveStatusAroundCell(fruit->column, fruit->row);
}

// Sends the finished drop as plain fruits: category 1, no functional, and 2 as the kind of
// operation.
void WorldBattleComponent::reportAttackResult(engine::Array* results) {
  constexpr int kFruitCategory = 1, kNoFunctional = 0, kAttackDrop = 2;
  GameWorld::battleLinkOf(getLayer())
      .sendBattleAttackResult(results, kFruitCategory, kNoFunctional, kAttackDrop);
}

// Turns a decrease into a change of the soil timer. The two factors of 100 cancel out, leaving
// -(timer x decrease / GameWorldProgressDecrease): with a timer of 10, a decrease of 5 and a
// divisor of 50 the change is -1. Starting from a double keeps the division from being cut to a
// whole number. The bar effect shows even without a layer.
void WorldBattleComponent::applySoilDecrease(double decrease) {
  const GameConfig& config = KZConfig::gameConfig;
  const double delta =
      -((kPercent / config.GameWorldProgressDecrease) * config.GameWorldProgressTimer * decrease / kPercent);
  if (GameWorld* layer = getLayer()) layer->updateSoilUpTime(static_cast<float>(delta));
  showProcessBarAttackEffect();
}

// Packs a skill's use into one message for the global effect player. The component travels along
// as "functionalComponent", so the receiver of the effect can reach the skill itself.
void WorldBattleComponent::runSkill(Component* skill, int skillId, int column, int row, bool self) {
  SkillModle* skills = board::skills(true);
  auto* data = engine::Dictionary::create();
  data->setObject(engine::Integer::create(skills ? skills->getEffectId(skillId) : 0), "type");
  // The centre of the cell in board coordinates, without the 75 offset that placeAttackFruit adds
  // for its projectile.
  data->setObject(CCPointValue::create({(column + 0.5f) * kCellSize, (row + 0.5f) * kCellSize}), "position");
  data->setObject(engine::Integer::create(column), "column");
  data->setObject(engine::Integer::create(row), "row");
  data->setObject(engine::Integer::create(skillId), "skillId");
  data->setObject(skill, "functionalComponent");
  data->setObject(engine::Bool::create(self), "self");
  bus()->dispatchMessageWithType(kMsgPlayGlobalEffect, this, bus()->getBusObject(), data);
}

// The player's own attack only moves the pets here: the player's pet strikes and the opponent's is
// hit.
void WorldBattleComponent::onBattleAttack(CCMessage* message) {
  GameWorld* layer = getLayer();
  if (!layer) return;
  playAttackExtraAnimation(layer->getSelfPet(), layer->getOppPet(),
                           engine::castTo<engine::Dictionary>(message->getData()), true);
}

// Both pets start at once, and a delayed message ends the animation after kPetAnimationTime. The
// attack's data and direction are not used; the order of the two pets already tells who strikes.
void WorldBattleComponent::playAttackExtraAnimation(engine::Object* attacker, engine::Object* target,
                                                    engine::Dictionary*, bool) {
  animatePet(attacker, kPetAttack);
  animatePet(target, kPetBeAttacked);
  auto* data = engine::Dictionary::create();
  // An empty list, so the completion handler finds no nodes to remove and just rests the pets.
  data->setObject(engine::Array::create(), "effectObjects");
  auto* message = CCMessage::create();
  // Addressed to the owner, because the completion handler is registered through
  // registerOwnerMessage.
  message->initWithType(kMsgPetAttackExtAnimationComplete, this, getOwner(), data);
  DelayMessageManager::sharedDelayMessageManager()->dispatchMessage(message, kPetAnimationTime);
}

// The numbers and points are ignored; this form runs the player's attack on the opponent.
void WorldBattleComponent::playAttackExtraAnimation(int, const engine::Point&, const engine::Point&, float,
                                                    float) {
  GameWorld* layer = getLayer();
  if (!layer) return;
  playAttackExtraAnimation(layer->getSelfPet(), layer->getOppPet(), nullptr, true);
}

void WorldBattleComponent::onPetAttackExtAnimationComplete(CCMessage* message) {
  DictionaryUtil data(engine::castTo<engine::Dictionary>(message->getData()));
  if (engine::Array* nodes = data.getArray("effectObjects")) {
    // Walks a snapshot rather than the list itself, so changes to the list during removal cannot
    // disturb the loop.
    for (const auto& object : nodes->snapshot()) {
      if (auto* node = dynamic_cast<engine::Node*>(object.get())) {
        node->unscheduleUpdate();
        node->removeFromParentAndCleanup(true);
      }
    }
  }
  GameWorld* layer = getLayer();
  if (!layer) return;
  // Both pets go to rest whichever one attacked, so the same message serves both directions.
  animatePet(layer->getOppPet(), kPetRest);
  animatePet(layer->getSelfPet(), kPetRest);
}

}  // namespace kz
