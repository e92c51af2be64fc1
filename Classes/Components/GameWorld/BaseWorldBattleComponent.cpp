/*
 * Carries out what the opponent sends to one side of the battle: attacks become fruits dropped
 * into random open columns, and skills become components that are built, run and tracked until
 * their effects end. The subclass says which side it is and supplies the steps for placing,
 * reporting, soil time and running a skill. A new skill waits in waitingEffects_, is added to
 * runningEffects_ for each effect that starts, and leaves both when the last one finishes.
 * runningEffectsCleanup ends that tracking, and init must have made the lists before a skill is
 * used.
 */
#include "Classes/Components/GameWorld/BaseWorldBattleComponent.h"

#include <cmath>

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/Effects/EffectPool.h"
#include "Classes/Components/Functionals/AISkillMultiFunctionalComponent.h"
#include "Classes/Components/Functionals/SkillMultiFunctionalComponent.h"
#include "Classes/Components/GameWorld/BattleScreen.h"
#include "Classes/Components/GameWorld/BattleTalent.h"
#include "Classes/Components/GameWorld/GameWorld.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Components/GameWorld/TileFactoryComponent.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/GameObjectFactory.h"
#include "Classes/Systems/RandomSystem.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Engine/Core/Cast.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {

namespace {

// Slots in the shared random system. Drops and skill targets draw from different generators, so a
// draw for one does not move the sequence of the other.
constexpr int kDropStream = 7;
constexpr int kSkillTargetStream = 4;
constexpr double kPercent = 100.0;

engine::Integer* boxed(int value) { return engine::Integer::create(value); }

RandomMT& stream(int slot) { return *RandomSystem::sharedRandomSystem()->randoms[slot]; }

}  // namespace

BaseWorldBattleComponent::~BaseWorldBattleComponent() = default;

bool BaseWorldBattleComponent::init() {
  if (!Component::init()) return false;
  neutralizables_ = engine::Dictionary::create();
  runningEffects_ = engine::Array::create();
  waitingEffects_ = engine::Array::create();
  return true;
}

void BaseWorldBattleComponent::setOwner(engine::Object* owner) {
  Component::setOwner(owner);
  layer_ = GameWorld::boardLayerOf(owner);
}

GameWorldContentComponent* BaseWorldBattleComponent::getBoard() const {
  GameWorld* layer = getLayer();
  return layer ? layer->getGameWorldContent() : nullptr;
}

// The strength is already lowered by this side's talent when it comes out, so callers must not
// apply that talent again.
void BaseWorldBattleComponent::readAttack(engine::Dictionary* data, int& entityId, int& count) const {
  DictionaryUtil attack(data);
  entityId = attack.getInt("entityId");
  count = BattleTalent::of(kTalentIncomingAttack, isPlayerSide()).lowered(attack.getInt("count"));
}

// A zero strength or fruit id drops and reports nothing. True means the attack was handled, not
// that all its fruits found room: the report lists as many as were placed before the board filled
// up.
bool BaseWorldBattleComponent::addRandomColumn(int count, int entityId) {
  if (count == 0 || entityId == 0) return false;
  auto* results = engine::Array::create();
  createAttackResult(count, results);
  reportAttackResult(results);
  return true;
}

bool BaseWorldBattleComponent::createAttackResult(int count, engine::Array* results) {
  GameWorldContentComponent* board = getBoard();
  std::vector<int> columns;
  int free = 0;
  // Without a board the free count comes back as 0, so both cases leave before a random number is
  // drawn.
  getEmptyColumns(columns, free);
  if (!board || free == 0) return false;
  while (count > 0) {
    // The draw picks a place in the list, not a column: with columns 1, 4 and 6 open, index 1
    // means column 4.
    const int column = columns[stream(kDropStream).generateIndex(free)];
    const int row = board->getBottomEmptyRowOfColumn(column);
    // The list is not renewed after each fruit, so a column that has filled up since can still be
    // drawn. The list is then rebuilt and the draw repeated without using up a fruit; when no
    // column is left, the rest of the attack is dropped.
    if (row == -1) {
      getEmptyColumns(columns, free);
      if (free == 0) return false;
      continue;
    }
    const int fruitId = getRandomAttackEntityId();
    auto* result = engine::Dictionary::create();
    result->setObject(boxed(column), "column");
    result->setObject(boxed(row), "row");
    result->setObject(boxed(fruitId), "entityId");
    results->addObject(result);
    placeAttackFruit(fruitId, column, row);
    --count;
  }
  return true;
}

void BaseWorldBattleComponent::getEmptyColumns(std::vector<int>& columns, int& count) const {
  columns.clear();
  if (GameWorldContentComponent* board = getBoard()) {
    for (int column = 0; column < kColumns; ++column) {
      // A column is open as long as its top cell is empty, whatever lies below.
      if (!board->tileAt(column, kTopRow)) columns.push_back(column);
    }
  }
  count = static_cast<int>(columns.size());
}

int BaseWorldBattleComponent::getRandomAttackEntityId() {
  GameWorld* layer = getLayer();
  TileFactoryComponent* factory = layer ? layer->getTileFactory() : nullptr;
  return factory ? factory->getAttackEntityId() : 0;
}

// The message is not read; the parameter lets this serve directly as a handler. With a timer of
// 60, a decrease of 20, One at 600 and Two at 2, the divisor is 60 x 100 / 20 = 300, the ratio 2
// and the power 4, to which the base value is added. This side's talent then raises the sum.
void BaseWorldBattleComponent::ProgressDecrease(CCMessage*) {
  const GameConfig& config = KZConfig::gameConfig;
  const double timer = config.GameWorldProgressTimer;
  const double decrease = config.GameWorldProgressDecrease;
  const double e =
      config.AttackSoilDecreaseBase + std::pow(config.AttackSoilDecreaseOne / (timer * kPercent / decrease),
                                               static_cast<double>(config.AttackSoilDecreaseTwo));
  applySoilDecrease(BattleTalent::of(kTalentSoilDecrease, isPlayerSide()).raised(e));
}

// Picks a random fruit of this board as the target. On false, column and row keep their values and
// no number is drawn.
bool BaseWorldBattleComponent::getSkillAttackPosition(int& column, int& row) {
  GameWorldContentComponent* board = getBoard();
  if (!board) return false;
  auto* fruits = engine::Array::create();
  board->getEntities(kCategoryFruit, fruits);
  if (fruits->empty()) return false;
  auto* fruit = static_cast<GameEntity*>(
      fruits->objectAtIndex(stream(kSkillTargetStream).generateIndex(static_cast<int>(fruits->count()))));
  column = fruit->column;
  row = fruit->row;
  return true;
}

// Looks up the skill's row, picks a target if one is needed, builds the component and starts it. A
// skill marked AIIgnore is dropped on the computer's side, before a random number is drawn for it.
void BaseWorldBattleComponent::useSkill(engine::Dictionary* data, bool self) {
  const int skillId = DictionaryUtil(data).getInt("skillId");
  SkillModle* skills = board::skills(true);
  // A skill id from the other side without a row of ours is not a skill we can run.
  if (skillId == 0 || !skills || !skills->getSkillData(skillId)) return;
  DictionaryData* row = skills->getSkillData(skillId);
  if (!isPlayerSide() && row->getInt("AIIgnore") != 0) return;

  constexpr int kNoTarget = 2;
  int column = -1, cellRow = -1;
  // A skill without a target keeps -1, -1 and draws nothing. One that needs a target does not run
  // at all when the board has no fruit.
  if (row->getInt("ExecuteType") != kNoTarget && !getSkillAttackPosition(column, cellRow)) return;

  engine::Ref<Component> skill(makeSkill(skillId));
  if (!skill) return;
  // Skills that can be neutralized are also filed under their id, where onUseSkill finds them when
  // the countering skill is used.
  if (row->getInt("Neutralizeable") != 0) {
    auto* list = engine::castTo<engine::Array>(neutralizables_->objectForKey(skillId));
    if (!list) {
      list = engine::Array::create();
      neutralizables_->setObject(list, skillId);
    }
    list->addObject(skill);
  }
  // The skill must be held and its start handler registered before it runs, since an effect may
  // report its start during runSkill.
  waitingEffects_->addObject(skill);
  CCMessageManager::defaultManager()->registerReceiver(skill, kMsgSkillEffectStart, nullptr,
                                                       &BaseWorldBattleComponent::onSkillEffectStart, this);
  runSkill(skill, skillId, column, cellRow, self);
}

// The owner and the board are set before the functionals are created, and messages are registered
// only once those exist. Only the player's variant listens for the completion of effects.
engine::Ref<Component> BaseWorldBattleComponent::makeSkill(int skillId) {
  const bool player = isPlayerSide();
  // Autoreleased at once: the caller's holders keep it from the end of this frame on.
  SkillMultiFunctionalComponent* skill =
      player ? new SkillMultiFunctionalComponent() : new AISkillMultiFunctionalComponent();
  skill->autorelease();
  skill->init();
  skill->setOwner(this);
  skill->setBoard(getBoard());
  GameObjectFactory::sharedGameObjectFactory()->createSkillFunctionals(skillId, skill, skill, !player);
  skill->registerMessages();
  if (player) skill->registerEffectCompleteMessages();
  return engine::Ref<Component>(skill);
}

void BaseWorldBattleComponent::endSkill(Component* skill) {
  if (auto* component = dynamic_cast<SkillMultiFunctionalComponent*>(skill))
    component->cleanupSkillContinue();
}

void BaseWorldBattleComponent::onSelfSkillUse(CCMessage* message) {
  useSkill(engine::castTo<engine::Dictionary>(message->getData()), true);
}

void BaseWorldBattleComponent::onOppBattleSkillAttack(CCMessage* message) {
  useSkill(engine::castTo<engine::Dictionary>(message->getData()), false);
}

// Each timed functional of a skill reports its own start and finish: the skill stays in the running list,
// once per functional, until the last one has finished, so that it outlives every timer of its own.
void BaseWorldBattleComponent::onSkillEffectStart(CCMessage* message) {
  // The skill was registered as the receiver, so it is the receiver, not the sender, that tells
  // which skill has started.
  engine::Object* skill = message->getReceiver();
  if (!runningEffects_) return;
  // Has to be read before the skill is added, so that the finish handler is registered once
  // however many effects start.
  const bool first = !runningEffects_->containsObject(skill);
  runningEffects_->addObject(skill);
  if (first) {
    CCMessageManager::defaultManager()->registerReceiver(
        skill, kMsgSkillEffectFinish, nullptr, &BaseWorldBattleComponent::onSkillEffectFinish, this);
  }
}

void BaseWorldBattleComponent::onSkillEffectFinish(CCMessage* message) {
  // The removals below may drop the last other references, so this one keeps the skill alive to
  // the end of the call.
  engine::Ref<engine::Object> skill(message->getReceiver());
  if (!runningEffects_) return;
  runningEffects_->removeObject(skill.get());
  // A skill with two timed effects is in the list twice: the first finish leaves one entry and
  // returns here, the second removes it and goes on to release the skill.
  if (runningEffects_->containsObject(skill.get())) return;
  auto* bus = CCMessageManager::defaultManager();
  bus->removeReceiver(skill.get(), kMsgSkillEffectStart, &BaseWorldBattleComponent::onSkillEffectStart);
  bus->removeReceiver(skill.get(), kMsgSkillEffectFinish, &BaseWorldBattleComponent::onSkillEffectFinish);
  waitingEffects_->removeObject(skill.get());
}

// Using a skill cancels the running ones it neutralizes. The newest is told first, and the walk
// goes over a snapshot because a removal may change the list meanwhile.
void BaseWorldBattleComponent::onUseSkill(CCMessage* message) {
  auto* used = engine::castTo<engine::Integer>(message->getData());
  SkillModle* skills = board::skills(true);
  const int neutralized = used && skills ? skills->getNeutralizeSkillId(used->getValue()) : 0;
  if (neutralized == 0) return;
  auto* list = engine::castTo<engine::Array>(neutralizables_->objectForKey(neutralized));
  if (!list || list->empty()) return;
  const auto components = list->snapshot();
  for (auto each = components.rbegin(); each != components.rend(); ++each) {
    CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgRemoveSkillEffect, this, each->get());
  }
  list->removeAllObjects();
}

// Does nothing when the layer, its soil bar or an effect from the pool is not available.
void BaseWorldBattleComponent::showProcessBarAttackEffect() {
  GameWorld* layer = getLayer();
  engine::Node* bar = layer ? layer->battlePart(BattleScreen::kSoilBarTag) : nullptr;
  if (!bar) return;
  if (engine::Node* effect = EffectPool::takeRemovedAtEnd(layer->getEffectPool(), kBarAttackFile,
                                                          AnimationHelper::kDefaultTimeline)) {
    bar->addChild(effect);
  }
}

void BaseWorldBattleComponent::runningEffectsCleanup() {
  if (!runningEffects_) return;
  auto* bus = CCMessageManager::defaultManager();
  engine::Ref<engine::Array> running = runningEffects_;
  // Cleared before the skills are ended, so that a start or finish reported during the loop
  // returns early instead of changing the lists. The local reference still tells which skills were
  // running.
  runningEffects_ = nullptr;
  for (const auto& skill : waitingEffects_->snapshot()) {
    // Only skills with a started effect need ending, but the handlers are removed for all that
    // wait, including those that never reported a start.
    if (running->containsObject(skill.get())) endSkill(static_cast<Component*>(skill.get()));
    bus->removeReceiver(skill.get(), kMsgSkillEffectStart, &BaseWorldBattleComponent::onSkillEffectStart);
    bus->removeReceiver(skill.get(), kMsgSkillEffectFinish, &BaseWorldBattleComponent::onSkillEffectFinish);
  }
  waitingEffects_->removeAllObjects();
}

}  // namespace kz
