/*
 * Runs the player's battle board on screen, from building it to showing the end dialog. setup()
 * creates the components, pets, starting tiles and items, then starts timers that count down to
 * the start, add fruit kinds, watch the free cells and push soil up from below. A released touch
 * is tried as a target choice, an item use, a skill and last as a drop of the current fruit. Tiles
 * take their cell on the board at once and slide there afterwards, so matches are checked when the
 * move messages come back. The state runs from new to running, then ended or stopped, and
 * cleanupGameWorld() halts timers, sounds, touches and messages.
 */
#include "Classes/Layers/Battle/GameWorldLayer.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "Classes/Components/Effects/GlobalEffectComponent.h"
#include "Classes/Components/Entities/InnerTileHolder.h"
#include "Classes/Components/Entities/MoveComponent.h"
#include "Classes/Components/GameWorld/ActiveGroupComponent.h"
#include "Classes/Components/GameWorld/ComboComponent.h"
#include "Classes/Components/GameWorld/FeverComponent.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Components/GameWorld/LocalBattleRequest.h"
#include "Classes/Components/GameWorld/NetGameWorldContentComponent.h"
#include "Classes/Components/GameWorld/TileFactoryComponent.h"
#include "Classes/Components/GameWorld/WorldBattleComponent.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Entities/EntityFactory.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/GameObjectFactory.h"
#include "Classes/Entities/Pet.h"
#include "Classes/InterfaceAndroid.h"
#include "Classes/Layers/Battle/BattleMain.h"
#include "Classes/Layers/Battle/EndDialogTable.h"
#include "Classes/Layers/Battle/GameEndDialogLayer.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/EntityModle.h"
#include "Classes/Modles/FruitGrounpModle.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/PetModle.h"
#include "Classes/Modles/SoundModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/BattleRequest.h"
#include "Classes/Scenes/SceneTable.h"
#include "Classes/Systems/DelayMessageManager.h"
#include "Classes/Systems/RandomSystem.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Utils/CCValue.h"
#include "Classes/Utils/DictionaryData.h"
#include "Classes/Widgets/PopupDim.h"
#include "Engine/Actions/CompositeActions.h"
#include "Engine/Actions/InstantActions.h"
#include "Engine/Actions/MoveActions.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"

namespace kz {
namespace {

constexpr int kColumns = GameWorldContentComponent::kColumns;
constexpr int kRows = GameWorldContentComponent::kRows;
constexpr float kCell = GameWorldContentComponent::kCellSize;
constexpr const char* kSelectLine = "Picture/PNG/UI/select_line.png";
constexpr float kSelectLineHeight = 600;
constexpr float kSelectLineX = 37;
constexpr float kSelectLineY = 300;
constexpr int kEffectCrush = 38;
constexpr int kSoundItemTouch = 75;
constexpr int kSoundWarning = 12;
constexpr int kSoundWin = 13;
constexpr int kSoundLose = 14;
constexpr const char* kWarningLayout = "Warning.ccbi";
// The middle of the board in its container, where the warning plays.
const engine::Point kBoardMiddle{262.5f, 300};
constexpr const char* kComboPicture = "Picture/PNG/UI/combos.png";
constexpr const char* kComboNumber = "Picture/PNG/UI/num_%d.png";
const engine::Point kComboWordAt{-50, 0};
const engine::Point kComboNumberAt{230, -5};
constexpr float kComboScale = 0.8f;
constexpr float kComboNumberScale = 0.7f;
constexpr float kComboRiseTime = 0.2f;
constexpr const char* kBlackCover = "Picture/PNG/UI/black.png";
constexpr const char* kWrapComponent = "WrapComponent";
// Pet animation keys.
constexpr int kPetStay = 0, kPetVictory = 3, kPetLose = 4;
// The talent of the player's pet that changes the soil's period, and its percentage value type.
constexpr int kTalentSoilPeriod = 4;
constexpr int kTalentPercent = 1;
constexpr size_t kTalentValueTypeIndex = 1, kTalentValueIndex = 2;
// Seeds of the main random system that build this side: main, wrap-holds-a-fruit, inner fruit, starting
// board, attack.
constexpr int kSeedMain = 2, kSeedWrap = 3, kSeedInner = 4, kSeedInit = 0, kSeedAttack = 7;

template <typename T>
T& modle() {
  return *ModleFactory::shardModleFactory()->modle<T>();
}
CCMessageManager* bus() { return CCMessageManager::defaultManager(); }
// The report kind of a dropped tile.
constexpr int kAddKindDropped = 1;
// Both flags are needed because a battle against a robot also runs with networked set, as
// doGameEnd() shows. In that case the soil rows built by upSoil() are not reported.
bool reportsToServer() { return modle<BattleModle>().networked && !modle<BattleModle>().robotBattle; }

// Folds any column, whatever the shift, into 0..6.
int foldColumn(int column) { return ((column % kColumns) + kColumns) % kColumns; }

// A null pet is accepted because setupPets() skips a pet that cannot be initialised. The pet is
// both sender and receiver, and the animation key travels as an Integer under "name".
void playPet(Pet* pet, int key) {
  if (!pet) return;
  auto* data = engine::Dictionary::create();
  data->setObject(engine::Integer::create(key), "name");
  bus()->dispatchMessageWithType(kMsgPetAnimation, pet, pet, data);
}

// The crush look put on (kMsgAddEffect) or taken off (kMsgRemoveEffect) a tile.
void postCrushLook(unsigned type, engine::Object* sender, GameEntity* tile) {
  bus()->dispatchMessageWithType(type, sender, tile, engine::Integer::create(kEffectCrush));
}

}  // namespace

GameWorldLayer* GameWorldLayer::create() { return engine::createAutoreleased<GameWorldLayer>(); }

GameWorldLayer::GameWorldLayer() = default;

// Messages are unhooked first and the components cleaned last, while the layer's members still
// exist. onExit() may already have done both, so these steps also have to work on a board that has
// been cleaned before.
GameWorldLayer::~GameWorldLayer() {
  engine::log("GameWorld destroy");
  cleanupMessages();
  // The older tiles' factory keeps the layer unretained; it must not point at a freed one.
  if (EntityFactory::sharedEntityFactory()->getGameWorld() == this) {
    EntityFactory::sharedEntityFactory()->setGameWorld(nullptr);
  }
  cleanupComponents();
}

// Runs from onExit() and again from the destructor, so a component can get cleanup() twice. The
// slots are empty if setup() was not run, hence the null test. The casts give the list one common
// element type.
void GameWorldLayer::cleanupComponents() {
  for (Component* component :
       {static_cast<Component*>(effects_.get()), static_cast<Component*>(battle_.get()),
        static_cast<Component*>(combo_.get()), static_cast<Component*>(fever_.get())}) {
    if (component) component->cleanup();
  }
}

// Hooks up the messages but builds no board; that is left to setup(). Until then there is no
// content component, which is why onExit() tests for one before ending the battle.
bool GameWorldLayer::init() {
  if (!GameWorld::init()) return false;
  return registerMessages();
}

void GameWorldLayer::onEnter() {
  GameWorld::onEnter();
  engine::log("GameWorldLayer::onEnter");
  InterfaceAndroid::getInstance()->setAdVisible(false);
}

void GameWorldLayer::onExit() {
  // Leaving the screen before the battle ended still ends the board-wide effects and drops what is delayed.
  if (state_ != kGameWorldStateEnded && state_ != kGameWorldStateStopped && getGameWorldContent()) {
    sendGameEndMessage();
    cleanupGameWorld();
  }
  cleanupMessages();
  // A board off the screen takes no part in any battle: its exchange, projectiles and fever stop hearing
  // the bus, so that the next battle's attacks cannot reach it (or keep it alive through delayed messages).
  cleanupComponents();
  GameWorld::onExit();
}

// These four registrations name no sender and last for the whole battle, unlike the per-tile ones
// made later, which name a tile and are removed when it arrives. A broken connection and a
// heartbeat timeout share one handler, so they end the board in the same way.
bool GameWorldLayer::registerMessages() {
  bus()->registerReceiver(this, kMsgBattleEnd, nullptr, &GameWorldLayer::doGameStop, this);
  bus()->registerReceiver(this, kMsgInChooseMode, nullptr, &GameWorldLayer::onInChooseModle, this);
  bus()->registerReceiver(this, kMsgConnectionBreak, nullptr, &GameWorldLayer::onNetworkBreak, this);
  bus()->registerReceiver(this, kMsgHeartbeatTimeout, nullptr, &GameWorldLayer::onNetworkBreak, this);
  return true;
}

void GameWorldLayer::cleanupMessages() {
  // An item in use is itself the receiver of its completion message, so removing this layer's
  // registrations does not cover it. Left in place, the item would still call back into this
  // layer.
  if (itemInUse_) bus()->removeReceiver(itemInUse_, kMsgUseItemComplete, &GameWorldLayer::onUseItemComplete);
  bus()->removeReceiver(this);
}

// The order matters. The tile factory must exist before the fruit kinds are set, the kinds before
// the starting tiles are drawn, and the tiles before the items, because setupItems() hands over
// the tile in row 0 of the item's column.
void GameWorldLayer::setup() {
  auto& battle = modle<BattleModle>();
  battle.ResetSome();
  auto* line = engine::Sprite::create(kSelectLine);
  if (line) {
    const engine::Size size = line->getContentSize();
    // The picture is stretched to one cell wide and the fixed line height, whatever its own size.
    // A picture without a size would divide by zero, hence the tests.
    if (size.width > 0 && size.height > 0) line->setScaleX(kCell / size.width);
    if (size.height > 0) line->setScaleY(kSelectLineHeight / size.height);
    line->setPosition({kSelectLineX, kSelectLineY});
    line->setVisible(false);
    line->setBlendFunc(engine::kBlendAdditive);
    addChild(line, kSelectLineZ);
    selectLine_ = line;
  }
  EntityFactory::sharedEntityFactory()->setGameWorld(this);
  setupComponents();
  // A starting number above the battle's maximum would never hand the factory a list: start with the smaller.
  fruitKindsMax_ = battle.battleFruitCount;
  // Starts one below the wanted number because the direct call that follows adds one. With 4
  // starting kinds and a maximum of 6 this stores 3, and the call raises it to 4 and hands the
  // factory four kinds. With 8 and 6 it stores 5, then 6; without the smaller value it would go
  // from 7 to 8 and return early.
  fruitKinds_ = std::min(battle.initFruitCount, fruitKindsMax_) - 1;
  gamefruitNumchange(0);
  // Covers a battle whose maximum is 0: the count goes from -1 to 0, the call above hands over no
  // list, and one kind is requested here so that the tiles below have something to draw.
  if (getTileFactory()->getFruitIds().empty()) {
    getTileFactory()->setFruitIds(modle<UserModle>().getUseableFruitIds(std::max(fruitKinds_, 1)));
  }
  setupAppearFruits();
  setupPets();
  setupTiles();
  setupTips();
  setupItems();
  skillTiles_.fill(nullptr);
  const auto& config = KZConfig::gameConfig;
  // The time a full soil bar stands for: a timer of 1 and a decrease of 4 per step give 25, before
  // the pet's talent changes it. updateSoilUpTime() measures its progress against this value.
  soilDuration_ = withSoilTalent(config.GameWorldProgressTimer * 100 / config.GameWorldProgressDecrease);
  soilCountdown_ = soilDuration_;
  // The check for a lost board and the start countdown tick from here on, while touches and the
  // soil timer wait until the countdown has run out.
  schedule(&GameWorldLayer::timeUpdate, kTickInterval);
  schedule(&GameWorldLayer::gameStartTimeCutDown, kTickInterval);
  // Touches are turned into cells and the combo picture is placed relative to this point, so the
  // layer must already stand at its final place when setup() runs.
  setWorldOrigin(convertToWorldSpace({0, 0}));
  // The delayed-message manager is shared between battles. It is emptied before it is started, so
  // that nothing queued by an earlier battle fires into this one.
  auto* delayed = DelayMessageManager::sharedDelayMessageManager();
  delayed->cleanup();
  delayed->start();
}

// Builds the components in a fixed pattern: init, then owner, then messages, so that a component
// knows its layer before it starts hearing the bus. The board and the factory are handed to the
// world through its setters; the local references end with this method, so the setters have to
// keep their own.
void GameWorldLayer::setupComponents() {
  auto board = engine::Ref<GameWorldContentComponent>::adopt(new NetGameWorldContentComponent());
  board->init();
  board->setOwner(this);
  board->setWorldLayer(this);
  board->registerMessages();
  setGameWorldContent(board.get());

  const auto& seeds = RandomSystem::sharedRandomSystem()->seeds;
  engine::Ref<TileFactoryComponent> factory = newTileFactory();
  factory->init(seeds[kSeedMain], seeds[kSeedWrap], seeds[kSeedInner], seeds[kSeedInit], seeds[kSeedAttack]);
  factory->setOwner(this);
  factory->registerMessages();
  setTileFactory(factory.get());

  // The slot takes over the reference that came with new, so the pointer must not be released
  // elsewhere. The slot's type is worked out from the component passed in, so the two must match.
  auto own = [this](auto& slot, auto* component) {
    slot = engine::Ref<std::remove_pointer_t<decltype(component)>>::adopt(component);
    component->init();
    component->setOwner(this);
    component->registerMessages();
  };
  own(effects_, new GlobalEffectComponent());
  own(battle_, new WorldBattleComponent());
  own(combo_, new ComboComponent());
  own(fever_, new FeverComponent());
}

engine::Ref<TileFactoryComponent> GameWorldLayer::newTileFactory() {
  return engine::Ref<TileFactoryComponent>::adopt(new TileFactoryComponent());
}

void GameWorldLayer::hideColumnMarker() {
  if (selectLine_) selectLine_->setVisible(false);
}

// A draw packs two numbers as id times kValueBase plus kinds. If the base were 100, a draw of 1203
// would make fruit 12 with drawKinds 3. Returns null when the factory makes no such fruit, and
// callers must test for that.
GameEntity* GameWorldLayer::makeFruit(int draw) {
  auto* factory = GameObjectFactory::sharedGameObjectFactory();
  GameEntity* fruit = factory->createFruit(draw / TileFactoryComponent::kValueBase);
  if (!fruit) return nullptr;
  fruit->drawKinds = draw % TileFactoryComponent::kValueBase;
  factory->setupFruitComponents(fruit, getGameWorldContent());
  return fruit;
}

// The wrap is chosen by whether a fruit was really made, not by what was asked: if makeFruit()
// fails, the result is plain soil without an inner tile. innerDraw is ignored when withFruit is
// false, so callers pass 0 then.
GameEntity* GameWorldLayer::makeSoil(bool withFruit, int innerDraw) {
  auto& entities = modle<EntityModle>();
  GameEntity* inner = withFruit ? makeFruit(innerDraw) : nullptr;
  auto* factory = GameObjectFactory::sharedGameObjectFactory();
  GameEntity* wrap =
      factory->createWrap(inner ? entities.getSoilWithFruitWrapId() : entities.getSoilWrapId());
  if (!wrap) return nullptr;
  factory->setupWrapComponents(wrap, inner, getGameWorldContent());
  return wrap;
}

// The talent either scales the period or adds to it. With a period of 25 and a value of 20, the
// percentage type gives 30 and the other gives 45. A negative value shortens the period, and
// another talent leaves it alone.
float GameWorldLayer::withSoilTalent(float duration) const {
  const auto& player = modle<UserModle>();
  if (player.talentId != kTalentSoilPeriod) return duration;
  const int value = player.getTalentValue(kTalentValueIndex);
  if (player.getTalentValue(kTalentValueTypeIndex) == kTalentPercent) {
    return duration * (1 + static_cast<float>(value) / 100);
  }
  return duration + static_cast<float>(value);
}

void GameWorldLayer::setupPets() {
  // The opponent's pet first: the board rules find the two in that order.
  struct Side {
    int petId;
    int side;
    float scale;
    engine::Point place;
  };
  const Side sides[] = {
      {modle<PetModle>().getPetAIID(), Pet::kSideOpponent, kOppPetScale, oppPetPlace_},
      {modle<UserModle>().currentPetId, Pet::kSideOwn, kOwnPetScale, ownPetPlace_},
  };
  for (const Side& each : sides) {
    auto pet = engine::Ref<Pet>::adopt(new Pet());
    // A pet that cannot be initialised is left out, so getSelfPet() may later give nothing.
    // playPet() and showGameEndPopup() both allow for that.
    if (!pet->init(static_cast<unsigned>(each.petId))) continue;
    pet->side = each.side;
    pet->setupComponents();
    pet->setScale(each.scale);
    pet->setPosition(each.place);
    addChild(pet.get());
    if (each.side == Pet::kSideOwn) {
      setSelfPet(pet.get());
    } else {
      setOppPet(pet.get());
    }
    playPet(pet.get(), kPetStay);
  }
}

// Fills the board from row 0, the bottom, upwards: soil in the lowest rows and fruit above. With 2
// soil rows out of 5, rows 0 and 1 are soil and rows 2 to 4 fruit. The cap at kRows also bounds
// the soil, since the loop ends there.
void GameWorldLayer::setupTiles() {
  const int soilRows = KZConfig::gameConfig.GameStartSoilRowCount;
  const int fruitRows = std::min(KZConfig::gameConfig.GameStartRowCount, kRows);
  auto* factory = getTileFactory();
  auto* board = getGameWorldContent();
  for (int row = 0; row < fruitRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      GameEntity* tile = nullptr;
      if (row < soilRows) {
        // The draws come from seeded sequences, so their order is part of the result: row by row,
        // column by column, first whether the soil holds a fruit and then, if so, which one.
        // Drawing in another order would give another board from the same seeds.
        const bool withFruit = factory->isInitWrapHaveInner();
        const int innerDraw = withFruit ? factory->readInitFruitID() : 0;
        tile = makeSoil(withFruit, innerDraw);
        if (!tile) continue;
        if (withFruit) {
          engine::log("soil tile %d   %d   %d  %d", row, column, static_cast<int>(tile->entityId),
                      innerDraw / TileFactoryComponent::kValueBase);
        } else {
          engine::log("soil tile %d   %d    %d", row, column, static_cast<int>(tile->entityId));
        }
      } else {
        tile = makeFruit(factory->readInitFruitID());
        // A tile that could not be made leaves its cell empty, but its draw is spent, so the later
        // cells still get the fruit they would have had.
        if (!tile) continue;
        engine::log("fruit tile %d   %d   %d ", row, column, static_cast<int>(tile->entityId));
      }
      // The tile starts at the place of the current fruit and flies to its cell. The board counts
      // the cell as taken before the flight begins, so code that reads the board sees the final
      // layout at once.
      tile->setPosition(currentPlace_);
      board->addTileAt(tile, column, row);
      bus()->dispatchMessageWithType(kMsgMoveToGameWorld, this, tile,
                                     CCPointValue::create({float(column), float(row)}));
    }
  }
}

int GameWorldLayer::drawNextFruit() { return getTileFactory()->readFruitID(); }

// Takes the id out of a packed draw with the same division as makeFruit(), so the two must change
// together.
int GameWorldLayer::fruitIdOfDraw(int draw) const { return draw / TileFactoryComponent::kValueBase; }

// While ignition is on, a new next tile is sent the burning time, and the battle model counts it.
void GameWorldLayer::onNextTileAdded(GameEntity* tile) {
  auto& battle = modle<BattleModle>();
  if (battle.ignitionOn) {
    bus()->dispatchMessageWithType(kMsgFireIgnition, this, tile,
                                   engine::Float::create(battle.ignitionDuration));
    battle.addLgntionNum();
  }
}

void GameWorldLayer::onCurrentTileDropped(GameEntity* tile, int, int) {
  // The tap came between frames: the fall takes its first step (which elapses nothing) now instead of in
  // the next frame, so that the next frame drawn already shows the fruit on its way.
  if (engine::Action* fall = tile->getActionByTag(MoveComponent::kMoveActionTag)) fall->step(0);
  // Soil that rises during a curse gets the same look in upSoil(), so both ways a tile can join
  // the board are covered.
  if (isCurse()) postCrushLook(kMsgAddEffect, this, tile);
}

// Places an item for each filled slot and files it in items_ under its item id, because the model
// answers a touched cell with an id and that id is then looked up here.
void GameWorldLayer::setupItems() {
  items_ = engine::Dictionary::create();
  auto& battle = modle<BattleModle>();
  battle.syncUserItemSlot();
  auto* factory = GameObjectFactory::sharedGameObjectFactory();
  for (size_t slot = 0; slot < battle.battleItemSlots.size(); ++slot) {
    const ItemSlotData slotData = battle.getItemSlotData(static_cast<int>(slot));
    if (slotData.itemId == 0 || slotData.useCount == 0) continue;
    GameEntity* item = factory->createItem(slotData.itemId);
    if (!item) continue;
    const int column = BattleModle::getSlotColumn(static_cast<int>(slot));
    auto* row = modle<EntityModle>().getItemData(slotData.itemId);
    const int useCount = row ? row->getInt("UseCount") : slotData.useCount;
    item->setPosition(getItemSlotPosition(static_cast<int>(slot)));
    item->itemSlot = static_cast<int>(slot);
    // The uses left for this battle are the smaller of the table's count and the slot's: a table
    // value of 3 with 2 in the slot gives 2. Without a table row the slot's count stands alone.
    item->itemUses = std::min(useCount, slotData.useCount);
    item->column = column;
    item->row = 0;
    // The item is given the tile at the bottom of its column, which is null if that cell is empty.
    // upSoil() later moves this hold to the new bottom tile.
    factory->setupItemComponents(item, getGameWorldContent()->tileAt(column, 0), getGameWorldContent());
    items_->setObject(item, slotData.itemId);
    addChild(item, kItemZ);
  }
}

// An id of 0 means that no item covers the cell. The item must also still be in items_: once its
// last use is over it is gone from there, and a tap on its cell falls through to a skill or a
// drop.
bool GameWorldLayer::canTriggerItemUse(int column, int row) const {
  const int itemId = modle<BattleModle>().getItemId(column, row);
  return itemId != 0 && items_->objectForKey(itemId) != nullptr;
}

// Returns true when the tap has been spent on an item, so that onTouchEnded() drops no fruit for
// it.
bool GameWorldLayer::triggerItemUse(int column, int row) {
  if (!canTriggerItemUse(column, row)) return false;
  const int itemId = modle<BattleModle>().getItemId(column, row);
  auto* item = static_cast<GameEntity*>(items_->objectForKey(itemId));
  // The completion is posted by the item's component to the item: the item is the receiver.
  bus()->registerReceiver(item, kMsgUseItemComplete, nullptr, &GameWorldLayer::onUseItemComplete, this);
  // The completion hook and this pointer are both set before the special is started, because the
  // completion may arrive while the message is still being handled. Setting the pointer afterwards
  // would leave it naming an item that has already finished.
  itemInUse_ = item;
  bus()->dispatchMessageWithType(kMsgRunSpecial, this, item);
  // Sent in robot battles too: the test is on networked alone, not on reportsToServer().
  if (modle<BattleModle>().networked) BattleRequest::getInstance()->sendUseItem(itemId, column, row);
  return true;
}

// Finishes one use. An item with 3 uses goes to 2, then 1, becoming ready again both times, and
// the third completion removes it. The local reference keeps the item alive after it leaves the
// dictionary and its parent, since it still has to receive the last message.
void GameWorldLayer::onUseItemComplete(CCMessage* message) {
  engine::Ref<GameEntity> item(static_cast<GameEntity*>(message->getReceiver()));
  if (!item) return;
  itemInUse_ = nullptr;
  bus()->removeReceiver(item.get(), kMsgUseItemComplete, &GameWorldLayer::onUseItemComplete);
  if (item->itemUses > 1) {
    --item->itemUses;
    // Clears the running mark so that the item can be triggered again.
    item->specialRunning = false;
    return;
  }
  items_->setObject(nullptr, static_cast<intptr_t>(item->entityId));
  // The stock in the model goes down once for a finished item, not once per use, so an item with
  // uses left over is not charged here.
  modle<BattleModle>().decreaseItemUseCount(item->itemSlot);
  item->removeFromParent();
  bus()->dispatchMessageWithType(kMsgWrapReleaseInner, this, item.get());
}

bool GameWorldLayer::isInFever() const { return fever_ && fever_->getState() == FeverComponent::kInFever; }

// Keeps the layer's slot table and the battle model in step: the tile knows its slot, the table
// finds the tile and the model holds its id. A slot outside the range changes none of them.
void GameWorldLayer::addSkillTileAt(GameEntity* tile, int slot) {
  if (slot < 0 || slot >= kSkillSlotCount) return;
  tile->skillSlot = slot;
  setSkillTile(slot, tile);
  modle<BattleModle>().SetSkillSlot(slot, static_cast<int>(tile->entityId));
}

void GameWorldLayer::setSkillTile(int slot, GameEntity* tile) {
  if (slot >= 0 && slot < kSkillSlotCount) skillTiles_[static_cast<size_t>(slot)] = tile;
}

GameEntity* GameWorldLayer::getSkillTile(int slot) const {
  return slot >= 0 && slot < kSkillSlotCount ? skillTiles_[static_cast<size_t>(slot)] : nullptr;
}

// Sends the cooldown message to the skills in the other slots and leaves out the given one. Empty
// slots are skipped; a slot of -1 would leave out none.
void GameWorldLayer::showSkillCD(int slot) {
  for (int other = 0; other < kSkillSlotCount; ++other) {
    GameEntity* tile = skillTiles_[static_cast<size_t>(other)];
    if (other != slot && tile) bus()->dispatchMessageWithType(kMsgShowSkillCD, this, tile);
  }
}

engine::Node* GameWorldLayer::getTheSkillSlot(int slot) const {
  auto* screen = dynamic_cast<BattleMain*>(getScreen());
  return screen ? screen->getTheSkillSlot(slot) : nullptr;
}

void GameWorldLayer::changeSkillSprite(int slot, int skillId) {
  if (auto* screen = dynamic_cast<BattleMain*>(getScreen())) screen->changeSkillSprite(slot, skillId);
}

// Gives the slot under a point, or -1. The lookup is a callback set from outside, and while it is
// unset no point counts as a skill. A slot without a skill in the model also gives -1, so the tap
// can still drop a fruit.
int GameWorldLayer::isSkill(const engine::Point& location) const {
  const int slot = skillSlotAt_ ? skillSlotAt_(location) : -1;
  return slot >= 0 && modle<BattleModle>().isHaveSkill(slot) ? slot : -1;
}

// Gives the column a drop really goes to, or -1 if it cannot land. Without a shift a full column
// refuses the drop; with one, a full column passes it on to the next.
int GameWorldLayer::dropColumnFor(int touched) const {
  auto* board = getGameWorldContent();
  const int shift = modle<BattleModle>().columnShift;
  if (shift == 0) return board->getTopEmptyRowOfColumn(touched) >= 0 ? touched : -1;
  // Any shift is folded into the board; the columns are tried from there rightward, each once.
  const int start = foldColumn(touched + shift);
  // With seven columns, a touch on 5 and a shift of 3 fold 8 to 1; if 1 is full, 2 is tried, and
  // so on round past 6 to 0. A touch on 1 with a shift of -3 gives -2, which folds to 5.
  for (int step = 0; step < kColumns; ++step) {
    const int column = (start + step) % kColumns;
    if (board->getTopEmptyRowOfColumn(column) >= 0) return column;
  }
  return -1;
}

// Converts a screen point to a column and row, packed in a Point. Points off the board are pulled
// to the nearest edge cell, so the result can be used as an index but does not prove that the
// touch was on the board. For a 75 wide cell, 160 right of the origin is column 2, and 10 left of
// it is floored to -1 and clamped to 0.
engine::Point GameWorldLayer::getTouchCell(const engine::Point& location) const {
  const engine::Point origin = getWorldOrigin();
  const int column =
      std::clamp(static_cast<int>(std::floor((location.x - origin.x) / kCell)), 0, kColumns - 1);
  const int row = std::clamp(static_cast<int>(std::floor((location.y - origin.y) / kCell)), 0, kRows - 1);
  return {static_cast<float>(column), static_cast<float>(row)};
}

// Previews what a release would do, trying the cases in the same order as onTouchEnded(), and
// changes nothing on the board. It returns true even above the touch area, so that the end of the
// touch is still delivered.
bool GameWorldLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
  const engine::Point location = touch->getLocation();
  const engine::Point cell = getTouchCell(location);
  const int column = static_cast<int>(cell.x);
  if (location.y > kTouchTop) return true;
  if (chooseTarget_) {
    if (selectLine_) {
      selectLine_->setPosition({(column + 0.5f) * kCell, kSelectLineY});
      selectLine_->setVisible(true);
    }
  } else if (canTriggerItemUse(column, static_cast<int>(cell.y))) {
    modle<SoundModle>().playMusic(kSoundItemTouch);
  } else if (isSkill(location) >= 0) {
  } else if (getGameWorldContent()->getTopEmptyRowOfColumn(column) >= 0 && selectLine_) {
    selectLine_->setPosition({(column + 0.5f) * kCell, kSelectLineY});
    selectLine_->setVisible(true);
  }
  return true;
}

void GameWorldLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
  const engine::Point location = touch->getLocation();
  if (location.y > kTouchTop) return;
  const engine::Point cell = getTouchCell(location);
  const int column = static_cast<int>(cell.x);
  const int row = static_cast<int>(cell.y);
  // Target mode takes the release before anything else, so choosing a target cannot also use an
  // item or drop a fruit. It lasts for one release and is then switched off.
  if (chooseTarget_) {
    bus()->dispatchMessageWithType(kMsgChooseTarget, this, nullptr, CCPointValue::create(cell));
    chooseTarget_ = false;
    if (selectLine_) selectLine_->setVisible(false);
    return;
  }
  if (triggerItemUse(column, row)) return;
  if (const int slot = isSkill(location); slot >= 0) {
    bus()->dispatchMessageWithType(kMsgSkillTileTouch, this, getSkillTile(slot));
    return;
  }
  // The fruit can be dropped only while it is in its entering state. This keeps a second quick tap
  // from dropping the same fruit twice.
  if (!currentTile_ || currentTile_->state != kEntityStateEntering) return;
  const int dropColumn = dropColumnFor(column);
  if (dropColumn < 0) return;
  const int landing = getGameWorldContent()->getTopEmptyRowOfColumn(dropColumn);
  if (landing < 0) return;
  if (selectLine_) selectLine_->setVisible(false);
  engine::log("ccTouchEnded[%d]:%d,%d  %d", currentTile_->id(), dropColumn, row, landing);
  // The arrival is hooked up and the drop reported before the fall begins, while currentTile_
  // still names the falling fruit. downCurrentTileTo() must come last, as the current place may
  // pass to another tile there.
  bus()->registerReceiver(this, kMsgMoveToGameWorldComplete, currentTile_.get(),
                          &GameWorldLayer::onAddedTileMoveComplete, this);
  getBattleLink().sendAddEntity(static_cast<int>(currentTile_->entityId), dropColumn, landing, kCategoryFruit,
                                0, kAddKindDropped, currentTile_->drawKinds);
  downCurrentTileTo(dropColumn, landing);
}

// Runs once per dropped fruit, so its registration is removed first. One fruit can only change
// matches near its landing cell, so the area around it is checked rather than the whole board.
void GameWorldLayer::onAddedTileMoveComplete(CCMessage* message) {
  auto* tile = static_cast<GameEntity*>(message->getSender());
  bus()->removeReceiver(this, kMsgMoveToGameWorldComplete, tile);
  engine::log("onAddedTileMoveComplete[%d]:%d,%d", tile->id(), tile->column, tile->row);
  getGameWorldContent()->checkActiveStatusAroundCell(tile->column, tile->row);
}

// The next release below the touch limit is then sent out as the chosen target.
void GameWorldLayer::onInChooseModle(CCMessage*) { chooseTarget_ = true; }

// Tells whether the soil must wait, and if so arranges for upSoil() to be tried again. Special
// effects hold it back, and so do groups that have stopped but not yet disappeared. One blocker is
// waited for at a time; the retry comes through here again, so an effect followed by a vanishing
// group costs two waits. While a wait is pending, further calls add no second registration.
bool GameWorldLayer::needWaitForUpSoil() {
  if (waitingForSoil_) return true;
  // The last special effect to end posts bus 35 from the bus object, to nobody in particular.
  if (effects_ && effects_->getSpecialEffectCount() > 0) {
    bus()->registerReceiver(this, kMsgGlobalEffectEmpty, bus()->getBusObject(),
                            &GameWorldLayer::onWaitedForUpSoil, this);
    waitingForSoil_ = true;
    return true;
  }
  for (engine::Object* object : *getGameWorldContent()->getActiveGroups()) {
    auto* group = static_cast<ActiveGroupComponent*>(object);
    if (group->getActiveState() != ActiveGroupComponent::kActiveStopped) continue;
    bus()->registerReceiver(this, kMsgActiveGroupDisappearComplete, group, &GameWorldLayer::onWaitedForUpSoil,
                            this);
    waitingForSoil_ = true;
    return true;
  }
  return false;
}

void GameWorldLayer::onWaitedForUpSoil(CCMessage*) {
  // Either event may have brought us here, so both registrations are dropped.
  bus()->removeReceiver(this, kMsgActiveGroupDisappearComplete, &GameWorldLayer::onWaitedForUpSoil);
  bus()->removeReceiver(this, kMsgGlobalEffectEmpty, &GameWorldLayer::onWaitedForUpSoil);
  // The flag must be cleared before the retry, or needWaitForUpSoil() would answer true at once
  // and the soil would stay down.
  waitingForSoil_ = false;
  upSoil();
}

// Raises the board by one row and puts new soil under it. Items let go of their tiles first and
// take hold of the new bottom tiles at the end. Moves are counted in pendingSoilMoves_, so that
// onUpSoilComplete() can check matches when the last one has finished.
void GameWorldLayer::upSoil() {
  if (needWaitForUpSoil()) return;
  engine::log("upSoil:");
  auto* board = getGameWorldContent();
  board->stopAndRemoveAllActiveGroups();
  board->downHangingTiles();
  // A snapshot: an item may leave the dictionary while it hears the release.
  engine::Ref<engine::Array> items = engine::Array::create();
  for (const auto& entry : items_->entries()) items->addObject(entry.value);
  for (engine::Object* item : *items) {
    bus()->dispatchMessageWithType(kMsgWrapReleaseInner, this, item, engine::Bool::create(false));
  }
  auto* report = engine::Array::create();
  for (int column = 0; column < kColumns; ++column) {
    const int empty = board->getBottomEmptyRowOfColumn(column);
    if (empty < 0) {
      // A full column gets no soil, but still adds an empty entry, so that the position in the
      // report remains the column number.
      report->addObject(engine::Dictionary::create());
      continue;
    }
    // Works downwards from the lowest empty cell, so that a tile always moves into a cell that is
    // already free. With row 3 empty, the tile in 2 goes to 3, 1 to 2 and 0 to 1, and row 0 is
    // left for the soil. Tiles above the gap stay where they are.
    for (int row = empty; row >= 1; --row) {
      GameEntity* tile = board->tileAt(column, row - 1);
      if (!tile) continue;
      if (!tile->moving) {
        // The count goes up only if the registration was accepted. A refused one brings no extra
        // completion call, and counting it would keep the total from reaching zero.
        if (bus()->registerReceiver(this, kMsgMoveToCellComplete, tile, &GameWorldLayer::onUpSoilComplete,
                                    this)) {
          ++pendingSoilMoves_;
        } else {
          engine::log("m_nNeedMoveCountWhenUpSoil:%d", pendingSoilMoves_);
        }
      }
      board->moveTileTo(tile, column, row);
    }
    auto* factory = getTileFactory();
    const bool withFruit = factory->isWrapHaveInner();
    // Whether there is a fruit is drawn first, and the fruit itself only when needed, so plain
    // soil uses up no inner draw.
    GameEntity* soil = makeSoil(withFruit, withFruit ? factory->readInnerFruitID() : 0);
    auto* entry = engine::Dictionary::create();
    if (soil) {
      // On the board the soil is in row 0 at once; on screen it starts one cell below and slides
      // up. It is registered and counted before the move is sent, so a completion that came at
      // once would still be matched.
      board->addTileAt(soil, column, 0);
      soil->setPosition({column * kCell, -kCell});
      bus()->registerReceiver(this, kMsgMoveToCellComplete, soil, &GameWorldLayer::onUpSoilComplete, this);
      ++pendingSoilMoves_;
      bus()->dispatchMessageWithType(kMsgMoveToCell, this, soil,
                                     CCPointValue::create({static_cast<float>(column), 0}));
      if (isCurse()) postCrushLook(kMsgAddEffect, this, soil);
      // The inner fruit is read back from the wrap rather than from the draw, so the report gives
      // what the soil really holds. An innerId of 0 stands for plain soil.
      auto* inner = dynamic_cast<InnerTileHolder*>(soil->getComponent(kWrapComponent));
      GameEntity* innerTile = inner ? inner->getInnerTile() : nullptr;
      entry->setObject(engine::Integer::create(static_cast<int>(soil->entityId)), "soilId");
      entry->setObject(engine::Integer::create(column), "column");
      entry->setObject(engine::Integer::create(0), "row");
      entry->setObject(engine::Integer::create(innerTile ? static_cast<int>(innerTile->entityId) : 0),
                       "innerId");
      entry->setObject(engine::Integer::create(kCategoryFruit), "category");
      entry->setObject(engine::Integer::create(0), "functionalId");
    }
    report->addObject(entry);
  }
  for (engine::Object* object : *items) {
    auto* item = static_cast<GameEntity*>(object);
    GameEntity* held = board->tileAt(item->column, 0);
    bus()->dispatchMessageWithType(kMsgWrapRetainInner, this, item, held);
    // A tile now held by an item is no longer waited for. The registration and the count must go
    // together: dropping just the first would leave the total above zero, and lowering just the
    // second would end the wait too early. A tile that was not registered leaves the count alone.
    if (held && bus()->isRegisterReceiver(this, kMsgMoveToCellComplete, held,
                                          &GameWorldLayer::onUpSoilComplete, this)) {
      bus()->removeReceiver(this, kMsgMoveToCellComplete, held);
      --pendingSoilMoves_;
    }
  }
  if (reportsToServer()) BattleRequest::getInstance()->sendUpSoil(report);
  engine::log("needCount:%d", pendingSoilMoves_);
}

// Counts the arrivals down. With 10 shifted tiles and 7 new soils, the first 16 change nothing
// more and the 17th has the whole board checked, since a rise can create matches anywhere.
// Checking earlier would judge tiles that are still sliding.
void GameWorldLayer::onUpSoilComplete(CCMessage* message) {
  auto* tile = static_cast<GameEntity*>(message->getSender());
  bus()->removeReceiver(this, kMsgMoveToCellComplete, tile);
  engine::log("remove onUpSoilComplete[%d],[%d]", tile->column, tile->row);
  if (--pendingSoilMoves_ <= 0) {
    pendingSoilMoves_ = 0;
    getGameWorldContent()->checkActiveStatus();
  }
  engine::log("GameWorldLayer::onUpSoilComplete:%d,%d", tile->column, tile->row);
}

// soilStep is a percentage of the whole period per unit of delta. With a period of 25, a step of 4
// and a delta of -0.5, the countdown moves by -0.5, so a full bar goes from 100 to 98. The
// percentage goes to the progress callback if one is set.
void GameWorldLayer::updateSoilUpTime(float delta) {
  auto& battle = modle<BattleModle>();
  soilCountdown_ += delta * battle.soilStep * soilDuration_ / 100;
  if (soilCountdownOver()) {
    // The countdown starts again and the step grows even if upSoil() has only arranged to wait, so
    // a delay on the board does not hold up the timing of the next row.
    upSoil();
    changeSoilUpDuration();
    soilCountdown_ = soilDuration_;
  }
  if (progress_) progress_(soilCountdown_ * 100 / soilDuration_);
}

// The limit is tested before the step is raised, so the last raise may pass it: with a limit of 10
// and a raise of 3, a step of 9 becomes 12 and then stays there.
void GameWorldLayer::changeSoilUpDuration() {
  auto& battle = modle<BattleModle>();
  if (battle.soilStep <= battle.soilTimeDecreaseLimit) battle.soilStep += battle.soilTimeDecrease;
}

// Counts down to the start. At zero it stops itself, starts the soil timer, checks the starting
// tiles for matches and opens the board to touches. The test for the new state keeps a board that
// has already ended from being started.
void GameWorldLayer::gameStartTimeCutDown(float dt) {
  startCountdown_ -= dt;
  if (startCountdown_ <= 0 && state_ == kGameWorldStateNew) {
    unschedule(&GameWorldLayer::gameStartTimeCutDown);
    schedule(&GameWorldLayer::soilUpTimeUpdate, KZConfig::gameConfig.GameWorldProgressTimer);
    getGameWorldContent()->checkActiveStatus();
    doGameStart();
  }
  if (startCountdown_ <= kReadyGoAt && !readyShown_) {
    // The countdown stays below this mark on later ticks, so the flag is what limits the ready
    // signal to one showing. A single long frame that passes both marks starts the game and shows
    // the signal in the same call.
    readyShown_ = true;
    auto* payload = engine::Dictionary::create();
    payload->setObject(engine::Integer::create(kGlobalEffectReadyGo), "type");
    payload->setObject(CCPointValue::create({0, 0}), "position");
    bus()->dispatchMessageWithType(kMsgPlayGlobalEffect, this, bus()->getBusObject(), payload);
  }
}

// Touches are switched on here and not in setup(), so no fruit can be dropped during the
// countdown.
void GameWorldLayer::doGameStart() {
  state_ = kGameWorldStateRunning;
  setTouchEnabled(true);
}

// Adds one fruit kind per call and sets its own next call, so it works as a chain of single
// timers. For an initial time of 30, parameters 5 and 2 and an initial count of 4, the wait is 30
// + 5 * (4 - 2) = 40. The chain ends when the maximum is passed or the wait is not positive.
void GameWorldLayer::gamefruitNumchange(float) {
  unschedule(&GameWorldLayer::gamefruitNumchange);
  auto& group = modle<FruitGrounpModle>();
  const float interval = static_cast<float>(
      group.getInitTime() + group.getParam1() * (group.getInitFruitCount() - group.getParam2()));
  if (++fruitKinds_ > fruitKindsMax_) return;
  if (interval > 0) schedule(&GameWorldLayer::gamefruitNumchange, interval);
  // A battle whose levels allow no kind (a level of the server's below the table's) keeps the one kind that
  // setup hands it.
  if (fruitKinds_ >= 1) getTileFactory()->setFruitIds(modle<UserModle>().getUseableFruitIds(fruitKinds_));
}

// Ends the game on a lost board, or else sets how often the warning plays. With limits of 20 and
// 10, 25 empty cells give no warning, 15 the first interval and 10 the second, because a count
// equal to a limit falls into the stricter band.
void GameWorldLayer::timeUpdate(float) {
  if (isGameEnd()) {
    engine::log("GameEnd");
    doGameEnd();
    return;
  }
  const auto& config = KZConfig::gameConfig;
  const int empty = getGameWorldContent()->getEmptyTile();
  float wanted = 0;
  if (empty > config.WarnTileNumOne) {
    wanted = 0;
  } else if (empty > config.WarnTileNumTwo) {
    wanted = config.WarnMusicDurationOne;
  } else {
    wanted = config.WarnMusicDurationTwo;
  }
  // The timer is renewed only when the band changes. Restarting it on each tick would set it back
  // before it could run out, and the warning would not play.
  if (wanted == warnInterval_) return;
  unschedule(&GameWorldLayer::warnToDie);
  warnInterval_ = wanted;
  if (wanted > 0) schedule(&GameWorldLayer::warnToDie, wanted);
}

// The sound plays even when there is no screen or layout to show the picture.
void GameWorldLayer::warnToDie(float) {
  modle<SoundModle>().playMusic(kSoundWarning);
  engine::Node* screen = battleNode();
  if (!screen || !getParent()) return;
  engine::Node* warning = AnimationHelper::createSfxNodeFromCCBI(
      kWarningLayout, nullptr, AnimationHelper::kDefaultTimeline, this, &GameWorldLayer::onWarningEnded);
  if (!warning) return;
  // The warning hangs on the battle screen, not on the board, so the point is taken from the
  // board's container to world space and from there into the screen's.
  warning->setPosition(screen->convertToNodeSpace(getParent()->convertToWorldSpace(kBoardMiddle)));
  screen->addChild(warning);
  warnings_.emplace_back(warning);
}

// Called when a warning's timeline ends, and in a loop by cleanupGameWorld() to clear those still
// playing. It must therefore shorten the list on each call, or that loop would not end.
void GameWorldLayer::onWarningEnded() {
  // Every warning plays the same timeline, so the oldest ends first.
  if (warnings_.empty()) return;
  warnings_.front()->removeFromParentAndCleanup(true);
  warnings_.pop_front();
}

// Shows the combo in the middle of the screen, raises it and lets it remove itself. Positions are
// in screen terms, so the layer's origin is subtracted. On a screen 960 high it rises from 480 to
// 640. The count is part of the picture's name, and without such a picture the word appears alone.
void GameWorldLayer::ShowCombo(int count) {
  const engine::Size screen = engine::Director::getInstance()->getWinSize();
  const engine::Point origin = getWorldOrigin();
  auto* combo = engine::Node::create();
  combo->setScale(kComboScale);
  combo->setPosition(engine::Point(screen.width / 2, screen.height / 2) - origin);
  if (auto* word = engine::Sprite::create(kComboPicture)) {
    word->setPosition(kComboWordAt);
    combo->addChild(word);
  }
  if (auto* number =
          engine::Sprite::create(engine::String::createWithFormat(kComboNumber, count)->getCString())) {
    number->setPosition(kComboNumberAt);
    number->setScale(kComboNumberScale);
    combo->addChild(number);
  }
  addChild(combo);
  combo->runAction(engine::Sequence::create(
      {engine::MoveTo::create(kComboRiseTime,
                              engine::Point(screen.width / 2, screen.height * 2 / 3) - origin),
       engine::RemoveSelf::create()}));
}

void GameWorldLayer::setEffectComponent(GlobalEffectComponent* component) { effects_ = component; }

void GameWorldLayer::sendGameEndMessage() { bus()->dispatchMessageWithType(kMsgGameEnd, this, nullptr); }

// Silences the board but removes nothing except the warnings. Callers send the game-end message
// first, while receivers and the delayed-message queue are still working. It can run twice:
// onNetworkBreak() leaves the state as it is, so onExit() goes through it again.
void GameWorldLayer::cleanupGameWorld() {
  unschedule(&GameWorldLayer::timeUpdate);
  unschedule(&GameWorldLayer::soilUpTimeUpdate);
  unschedule(&GameWorldLayer::warnToDie);
  // A board stopped during the countdown must not start afterwards.
  unschedule(&GameWorldLayer::gameStartTimeCutDown);
  unschedule(&GameWorldLayer::gamefruitNumchange);
  while (!warnings_.empty()) onWarningEnded();
  setTouchEnabled(false);
  auto* sound = engine::AudioEngine::getInstance();
  // This cuts off every sound effect, so the win or lose sound has to be played after this method,
  // as doGameEnd() and doGameStop() do.
  sound->stopAllEffects();
  sound->stopBackgroundMusic(false);
  cleanupMessages();
  auto* delayed = DelayMessageManager::sharedDelayMessageManager();
  delayed->stop();
  delayed->cleanup();
}

// Handles this board filling up, which counts as a loss. Only the local mode cleans up and shows
// the dialog right here. The others at most report the end, and the board is closed by
// doGameStop() when the battle-end message arrives.
void GameWorldLayer::doGameEnd() {
  // In those modes timeUpdate() keeps ticking and finds the board lost again each time. This test
  // lets the end be reported once.
  if (state_ == kGameWorldStateEnded || state_ == kGameWorldStateStopped) return;
  state_ = kGameWorldStateEnded;
  auto& battle = modle<BattleModle>();
  winner_ = false;
  switch (battle.gameMode) {
    case kGameModePve:
      LocalBattleRequest::getInstance()->sendGameEnd();
      BattleRequest::getInstance()->sendPveBattleEnd(false);
      break;
    case kGameModePvp:
    case kGameModePvpBattle:
      // A player battle without a network has nobody to tell, so nothing is sent.
      if (!battle.networked) break;
      if (battle.robotBattle) {
        LocalBattleRequest::getInstance()->sendGameEnd();
        BattleRequest::getInstance()->sendPvpRobotEnd(false);
      } else {
        BattleRequest::getInstance()->sendGameEnd();
      }
      break;
    case kGameModeLocal:
      sendGameEndMessage();
      cleanupGameWorld();
      LocalBattleRequest::getInstance()->sendGameEnd();
      GameOver(false, nullptr);
      break;
    default:
      if (battle.networked) BattleRequest::getInstance()->sendGameEnd();
      break;
  }
}

// Closes the board on the announced result, whichever side ended the battle. A missing payload, or
// an entry of the wrong type, counts as a loss without rewards.
void GameWorldLayer::doGameStop(CCMessage* message) {
  state_ = kGameWorldStateStopped;
  auto* payload = dynamic_cast<engine::Dictionary*>(message->getData());
  auto* won = payload ? dynamic_cast<engine::Bool*>(payload->objectForKey("IsWinner")) : nullptr;
  winner_ = won && won->getValue();
  auto* rewards = payload ? dynamic_cast<engine::Array*>(payload->objectForKey("Rewards")) : nullptr;
  // The payload goes with the message; the dialog keeps what it shows.
  engine::Ref<engine::Array> kept(rewards);
  sendGameEndMessage();
  cleanupGameWorld();
  modle<BattleModle>().updateUserItemSlot();
  GameOver(winner_, kept.get());
}

// Shuts the board down without a result: no dialog appears and the state is not changed.
void GameWorldLayer::onNetworkBreak(CCMessage*) {
  sendGameEndMessage();
  cleanupGameWorld();
  modle<BattleModle>().updateUserItemSlot();
}

void GameWorldLayer::GameOver(bool win, engine::Array* rewards) {
  modle<SoundModle>().playMusic(win ? kSoundWin : kSoundLose);
  showGameEndPopup(win, rewards);
}

void GameWorldLayer::showGameEndPopup(bool win, engine::Array* rewards) {
  engine::log("GameWorldLayer::showGameEndPopup");
  // Reverses the hiding done in onEnter(), and does so even if there turns out to be no container
  // for the dialog.
  InterfaceAndroid::getInstance()->setAdVisible(true);
  auto* screen = dynamic_cast<BattleMain*>(getScreen());
  engine::Node* container = screen ? screen->getChildByTag(BattleMain::kPopupContainerTag) : nullptr;
  if (!container) return;
  const engine::Size size = engine::Director::getInstance()->getWinSize();
  if (auto* cover = engine::Sprite::create(kBlackCover)) {
    const engine::Size picture = cover->getContentSize();
    // Stretches the picture over the whole window; the test avoids dividing by a zero size.
    if (picture.width > 0 && picture.height > 0) {
      cover->setScaleX(size.width / picture.width);
      cover->setScaleY(size.height / picture.height);
    }
    cover->setPosition(container->convertToNodeSpace({size.width / 2, size.height / 2}));
    container->addChild(cover, kEndCoverZ);
  }
  screen->setskillSprite();
  GameEndDialogLayer* dialog =
      EndDialogTable::create(modle<BattleModle>().gameMode, win, modle<UserModle>().raceLevel, rewards, this);
  if (!dialog) return;
  container->addChild(dialog, kEndDialogZ, kEndDialogTag);
  // An unlock splash may already stand over the battle.
  PopupDim::settle(dialog);
  endDialog_ = dialog;
  // The player's pet leaves the board for the dialog, cheering or drooping.
  engine::Ref<Pet> pet(getSelfPet());
  // The local reference keeps the pet alive between leaving the board and joining the container,
  // when no parent holds it.
  if (!pet) return;
  // A node's place in the container's space.
  auto placeOf = [container](engine::Node* node) {
    engine::Node* parent = node->getParent();
    return parent ? container->convertToNodeSpace(parent->convertToWorldSpace(node->getPosition()))
                  : node->getPosition();
  };
  // Must be read before the pet is taken off the board, because the conversion goes through its
  // parent. Set again after the removal, it makes the pet appear in the same spot on screen under
  // its new parent.
  const engine::Point from = placeOf(pet.get());
  pet->removeFromParentAndCleanup(false);
  pet->setPosition(from);
  container->addChild(pet.get(), kEndPetZ);
  playPet(pet.get(), win ? kPetVictory : kPetLose);
  // Without a place in the dialog, the pet stays where it stood on the board.
  if (engine::Node* place = dialog->getPetContainer()) {
    pet->runAction(engine::MoveTo::create(kEndPetMoveTime, placeOf(place)));
  }
}

namespace {

constexpr int kSoundButton = 11;
// The opponent's skills that the developer shortcuts throw at this board, in button order.
constexpr int kDeveloperSkills[] = {86, 116, 106, 96};

// Where the player goes from a finished battle, by game mode.
struct BattleExit {
  int gameMode;
  const char* scene;
  int modeAfter;  // 0 keeps the mode
};
// A mode that is not listed, such as the local one, gets no scene change from ensureGameOver().
constexpr BattleExit kBattleExits[] = {
    {kGameModePvpBattle, "MatchPlayerScene", kGameModePvp},
    {kGameModeLadderBattle, "LadderResultShowScene", 0},
    {kGameModePve, "PveScene", 0},
};

// Names neither sender nor receiver, so the skill is announced to whoever listens for this message
// type.
void postOpponentSkill(int skillId) {
  auto* payload = engine::Dictionary::create();
  payload->setObject(engine::Integer::create(skillId), "skillId");
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgOppBattleSkillAttack, nullptr, nullptr,
                                                              payload);
}

}  // namespace

// Leaves the finished battle for the scene that belongs to its mode. The object is taken off the
// bus first, so no message reaches it during the change. A null object is allowed.
void GameWorldLayer::ensureGameOver(engine::Object* object) {
  engine::Ref<engine::Object> keep(object);  // the scene change may take the object with it
  if (object) bus()->removeReceiver(object);
  modle<SoundModle>().playMusic(kSoundButton);
  auto& battle = modle<BattleModle>();
  for (const BattleExit& exit : kBattleExits) {
    if (exit.gameMode != battle.gameMode) continue;
    SceneTable::shared().showScene(exit.scene);
    // The mode is changed after the scene has been requested, so a battle that came from matching
    // returns there with kGameModePvp set in place of its battle mode.
    if (exit.modeAfter) battle.gameMode = exit.modeAfter;
    break;
  }
  engine::log("GameWorldLayer:ensureGameOver:%d", object ? static_cast<int>(object->retainCount()) : 0);
}

// Queues three fireworks with their own delay and place. They wait in the shared delayed-message
// manager, which cleanupGameWorld() stops and empties, so fireworks queued before that call would
// be lost.
void GameWorldLayer::gamewinoverAnimationInfo() {
  const auto& config = KZConfig::gameConfig;
  const struct {
    float delay, x, y;
  } fireworks[] = {
      {config.FireExplodeFirstTime, config.FireExplodeFirstPosX, config.FireExplodeFirstPosY},
      {config.FireExplodeSecondTime, config.FireExplodeSecondPosX, config.FireExplodeSecondPosY},
      {config.FireExplodeThirdTime, config.FireExplodeThirdPosX, config.FireExplodeThirdPosY},
  };
  for (const auto& firework : fireworks) {
    auto* payload = engine::Dictionary::create();
    payload->setObject(engine::Integer::create(kGlobalEffectFireExplode), "type");
    payload->setObject(CCPointValue::create({firework.x, firework.y}), "position");
    CCMessage* message = CCMessage::create();
    message->initWithType(kMsgPlayGlobalEffect, this, bus()->getBusObject(), payload);
    DelayMessageManager::sharedDelayMessageManager()->dispatchMessage(message, firework.delay);
  }
}

// Charges one use for the items still in items_. An item that was used up has been charged and
// taken out by onUseItemComplete(), so it is not charged again.
void GameWorldLayer::decreaseItemUseTimes() {
  auto& battle = modle<BattleModle>();
  for (const auto& entry : items_->entries()) {
    if (auto* item = dynamic_cast<GameEntity*>(entry.value)) battle.decreaseItemUseCount(item->itemSlot);
  }
}

void GameWorldLayer::skillOneCallback(engine::Object*) { postOpponentSkill(kDeveloperSkills[0]); }
void GameWorldLayer::skillTwoCallback(engine::Object*) { postOpponentSkill(kDeveloperSkills[1]); }
void GameWorldLayer::skillThreeCallback(engine::Object*) { postOpponentSkill(kDeveloperSkills[2]); }
void GameWorldLayer::skillFourCallback(engine::Object*) { postOpponentSkill(kDeveloperSkills[3]); }

// Ends the battle in the player's favour: the opponent is announced as not the winner, and the
// server is told true, where doGameEnd() sends false for a lost board.
void GameWorldLayer::addCallback(engine::Object*) {
  auto* payload = engine::Dictionary::create();
  payload->setObject(engine::Bool::create(false), "IsWinner");
  bus()->dispatchMessageWithType(kMsgAIBattleEnd, this, nullptr, payload);
  BattleRequest::getInstance()->sendPveBattleEnd(true);
}

}  // namespace kz
