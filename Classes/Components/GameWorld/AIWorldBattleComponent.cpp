/*
 * Receives the player's attacks and skills for the computer's side and supplies the side-specific
 * steps that the base class calls. An attack message first shortens the soil time, then goes
 * through the base's random column drop, which calls back into placeAttackFruit for each fruit and
 * reportAttackResult once at the end. Skills take the base's useSkill path and arrive here in
 * runSkill.
 */
#include "Classes/Components/GameWorld/AIWorldBattleComponent.h"

#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Components/GameWorld/LocalBattleRequest.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/GameObjectFactory.h"
#include "Engine/Core/Cast.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

}  // namespace

// Gives null when init fails. The component returned is autoreleased, so a caller that wants to
// keep it must hold a reference.
AIWorldBattleComponent* AIWorldBattleComponent::create() {
  auto* component = new AIWorldBattleComponent();
  if (!component->init()) {
    delete component;
    return nullptr;
  }
  component->autorelease();
  return component;
}

AIWorldBattleComponent::AIWorldBattleComponent() { engine::log("AIWorldBattleComponent[%p] create", this); }

AIWorldBattleComponent::~AIWorldBattleComponent() { engine::log("AIWorldBattleComponent[%p] destroy", this); }

bool AIWorldBattleComponent::init() {
  engine::log("AIWorldBattleComponent init");
  return BaseWorldBattleComponent::init();
}

bool AIWorldBattleComponent::registerMessages() {
  engine::log("AIWorldBattleComponent::registerMessages");
  registerOwnerMessage(kMsgAIOppBattleAttack, &AIWorldBattleComponent::onOppBattleAttack);
  registerOwnerMessage(kMsgAIOppBattleSkillAttack, &AIWorldBattleComponent::onOppBattleSkillAttack);
  bus()->registerReceiver(this, kMsgAIProgressDecrease, nullptr, &AIWorldBattleComponent::ProgressDecrease,
                          this);
  return true;
}

void AIWorldBattleComponent::cleanupMessages() { BaseWorldBattleComponent::cleanupMessages(); }

// The running skills are ended and their registrations dropped before the base cleans up. A second
// call finds no running list and skips that part.
void AIWorldBattleComponent::cleanup() {
  runningEffectsCleanup();
  BaseWorldBattleComponent::cleanup();
}

void AIWorldBattleComponent::onOppBattleAttack(CCMessage* message) {
  // The player's barrier guards the player's board only: the player's attacks always reach this one.
  ProgressDecrease(message);
  addAttackResult(engine::castTo<engine::Dictionary>(message->getData()));
}

int AIWorldBattleComponent::addAttackResult(engine::Dictionary* data) {
  int entityId = 0, count = 0;
  readAttack(data, entityId, count);
  return addRandomColumn(count, entityId) ? 1 : 0;
}

// The fruit enters and settles within this one call, so when the base's drop loop asks for the
// next empty row of the same column, this fruit is already on the board.
void AIWorldBattleComponent::placeAttackFruit(int fruitId, int column, int row) {
  GameWorldContentComponent* board = getBoard();
  GameObjectFactory* factory = GameObjectFactory::sharedGameObjectFactory();
  GameEntity* fruit = factory->createFruit(fruitId);
  if (!fruit || !board) return;
  factory->setupAIFruitComponents(fruit, board);
  fruit->state = kEntityStateEntering;
  engine::log("attack:%d,%d,%d", fruitId, column, row);
  fruit->setPosition({column * kCellSize, row * kCellSize});
  board->addTileAt(fruit, column, row);
  fruit->state = kEntityStateSettled;
  GameWorld* layer = getLayer();
  // A paused layer skips the check for new groups; a board without a layer is still checked.
  if (!layer || !layer->isPaused()) board->checkActiveStatusAroundCell(column, row);
}

void AIWorldBattleComponent::reportAttackResult(engine::Array* results) {
  constexpr int kFruitCategory = 1, kNoFunctional = 0;
  LocalBattleRequest::getInstance()->sendAIBattleAttackResult(results, kFruitCategory, kNoFunctional);
}

// The sign turns here: a decrease of 1.5 is handed to the layer as -1.5.
void AIWorldBattleComponent::applySoilDecrease(double decrease) {
  if (GameWorld* layer = getLayer()) layer->updateSoilUpTime(static_cast<float>(-decrease));
}

// The skill is cleaned up as soon as the dispatch returns, so its work here has to happen inside
// that dispatch. Column and row are -1 for a skill that needs no target.
void AIWorldBattleComponent::runSkill(Component* skill, int skillId, int column, int row, bool self) {
  auto* data = engine::Dictionary::create();
  data->setObject(engine::Integer::create(column), "column");
  data->setObject(engine::Integer::create(row), "row");
  data->setObject(engine::Integer::create(skillId), "skillId");
  data->setObject(engine::Bool::create(self), "self");
  bus()->dispatchMessageWithType(kMsgExecFunction, this, skill, data);
  skill->cleanup();
}

}  // namespace kz
