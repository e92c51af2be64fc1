/*
 * Keeps a small mirror of the opponent's board. It builds the starting board from the opponent's
 * seed, then replays the reports that arrive on the message bus as adds, removals, moves, wraps
 * and soil rises. Packing, unpacking and soil come either as protocol bodies or as local arrays
 * and dictionaries, and both forms end in the same helpers. Those helpers check cells and table
 * ids before they touch the board, and empty an occupied target cell before filling it. A timer
 * separately compares the empty cells with a configured threshold and starts or stops the warning.
 */
#include "Classes/Layers/Battle/SmallGameWorldLayer.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/Components/BoardModles.h"
#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Components/GameWorld/TileFactoryComponent.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Entities/EntityCategory.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/GameObjectFactory.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Network/BoardWords.h"
#include "Classes/Systems/RandomSystem.h"
#include "Classes/Utils/AnimationHelper.h"
#include "Classes/Utils/CCScopePtr.h"
#include "Classes/Utils/CCValue.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Libs/Protocol/Message/SCMsgDoAffectElementsNotEx.h"
#include "Libs/Protocol/Message/SCMsgEnemySoilRiseNotEx.h"
#include "Libs/Protocol/Message/SCMsgUndoAffectElementsNotEx.h"

namespace kz {

namespace {

namespace proto = Oro::DiraduvER::Protocol;
using Board = GameWorldContentComponent;
// The side of a cell in the layer's own units, before its scale: column 2, row 3 has its corner at
// (150, 225) and its centre at (187.5, 262.5).
constexpr float kCell = 75.0f;
constexpr float kContentWidth = 131.0f;
constexpr float kContentHeight = 150.0f;
// The opponent's seed: the opponent's own board builds its starting board from the same stored seed.
constexpr size_t kOpponentSeed = 1;
constexpr const char* kWarningLayout = "smallWarning.ccbi";

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }
GameObjectFactory* factory() { return GameObjectFactory::sharedGameObjectFactory(); }

engine::Point cornerOf(int column, int row) { return {column * kCell, row * kCell}; }

// Ids come straight from reports, so they are looked up in the tables before a piece is made from
// them.
bool hasFruitRow(int id) { return id > 0 && board::entities()->getFruitData(id) != nullptr; }
bool hasWrapRow(int id) { return id > 0 && board::entities()->getWrapData(id) != nullptr; }

engine::Array* arrayOf(engine::Object* payload) { return dynamic_cast<engine::Array*>(payload); }

// The inner-piece dictionaries of a local wrap or unwrap report, each with the outer "wrapId" copied in.
template <typename Each>
void forEachInner(engine::Object* payload, Each&& each) {
  auto* report = dynamic_cast<engine::Dictionary*>(payload);
  if (!report) return;
  DictionaryUtil outer(report);
  engine::Array* inners = outer.getArray("inners");
  if (!inners) return;
  const int wrapId = outer.getInt("wrapId");
  for (engine::Object* object : *inners) {
    auto* inner = dynamic_cast<engine::Dictionary*>(object);
    // An entry of another type ends the walk; the entries before it have already been applied.
    if (!inner) break;
    // Written into the report's own dictionary, so anyone else who holds it sees the key too. It
    // has to be there before `each` reads the inner piece.
    inner->setObject(engine::Integer::create(wrapId), "wrapId");
    each(DictionaryUtil(inner));
  }
}

}  // namespace

SmallGameWorldLayer* SmallGameWorldLayer::create() {
  return engine::createAutoreleased<SmallGameWorldLayer>();
}

SmallGameWorldLayer::~SmallGameWorldLayer() {
  // The registrations name this object as receiver and target, so they are dropped here even if
  // `cleanupMessages` was not called.
  bus()->removeReceiver(this);
  engine::log("SmallGameWorldLayer destroy");
}

bool SmallGameWorldLayer::init() {
  if (!engine::Layer::init()) return false;
  warning_ = false;
  warningNode_.reset();
  warningSound_ = 0;
  engine::log("SmallGameWorldLayer init");
  setContentSize({kContentWidth, kContentHeight});
  registerMessages();
  // The opponent's board starts with the smaller of the starting and the battle's number of kinds, and the
  // mirror must build the same starting board.
  const int kinds = std::min(board::battle()->initFruitCount, board::battle()->battleFruitCount);
  // With 4 starting kinds and 6 battle kinds, min(4, 6) = 4 fruit ids are fetched. This must come
  // before `setupComponents`, which passes the ids to the tile factory.
  if (kinds > 0) fruitIds_ = board::modle<UserModle>()->getUseableFruitIds(kinds);
  setupComponents();
  // Needs both components from the call before: the factory supplies the ids and the content
  // component takes the pieces.
  setGameTiles();
  setScale(kScale);
  schedule(&SmallGameWorldLayer::WarnTimeUpdate, kWarnCheckInterval);
  return true;
}

bool SmallGameWorldLayer::registerMessages() {
  struct Entry {
    unsigned type;
    void (SmallGameWorldLayer::*handler)(CCMessage*);
  };
  // Of the messages that come in two forms, the one whose type ends in Local carries an array or
  // dictionary and the other a protocol body. A handler registered for the wrong form finds no
  // payload it can read and does nothing.
  static constexpr Entry kHandlers[] = {
      {kMsgBattleEnd, &SmallGameWorldLayer::cleanwarn},
      {kMsgOppAddEntity, &SmallGameWorldLayer::onOppAddEntity},
      {kMsgOppAddEntities, &SmallGameWorldLayer::onOppAddEntities},
      {kMsgOppRemoveEntities, &SmallGameWorldLayer::onOppRemoveEntities},
      {kMsgOppUpdateEntities, &SmallGameWorldLayer::onOppUpdateEntities},
      {kMsgOppPackEntities, &SmallGameWorldLayer::onOppPackEntities},
      {kMsgOppPackEntitiesLocal, &SmallGameWorldLayer::onOppPackEntities2},
      {kMsgOppUnPackEntities, &SmallGameWorldLayer::onOppUnPackEntities},
      {kMsgOppUnPackEntitiesLocal, &SmallGameWorldLayer::onOppUnPackEntities2},
      {kMsgOppCreateSpecialEntity, &SmallGameWorldLayer::onOppCreareSpecialEntities},
      {kMsgOppUpSoil, &SmallGameWorldLayer::onOppUpSoil},
      {kMsgOppUpSoilLocal, &SmallGameWorldLayer::onOppUpSoil2},
  };
  for (const Entry& entry : kHandlers)
    bus()->registerReceiver(this, entry.type, nullptr, MessageSelector(entry.handler), this);
  return true;
}

void SmallGameWorldLayer::cleanupMessages() { bus()->removeReceiver(this); }

void SmallGameWorldLayer::setupComponents() {
  auto board = engine::Ref<Board>::adopt(new Board());
  board->init();
  board->setOwner(this);
  board->setWorldLayer(this);
  board->registerMessages();
  setGameWorldContent(board.get());

  auto tiles = engine::Ref<TileFactoryComponent>::adopt(new TileFactoryComponent());
  tiles->init(0, 0, 0, RandomSystem::sharedRandomSystem()->seeds[kOpponentSeed], 0);
  tiles->setOwner(this);
  tiles->registerMessages();
  tiles->setFruitIds(fruitIds_);
  setTileFactory(tiles.get());
}

void SmallGameWorldLayer::setGameTiles() {
  const int soilRows = KZConfig::gameConfig.GameStartSoilRowCount;
  const int fruitRows = KZConfig::gameConfig.GameStartRowCount;
  TileFactoryComponent* tiles = getTileFactory();
  EntityModle* entities = board::entities();
  // Rows under the soil count become soil and the rest fruits: with 2 soil rows out of 4, rows 0
  // and 1 are soil, rows 2 and 3 fruits. The minimum keeps a larger configured count on the board.
  for (int row = 0; row < std::min(fruitRows, Board::kRows); ++row) {
    for (int column = 0; column < Board::kColumns; ++column) {
      GameEntity* piece = nullptr;
      engine::Point at;
      if (row < soilRows) {
        GameEntity* inner = nullptr;
        // The factory is asked cell by cell, left to right and from the bottom row up, and for
        // soil the inner test comes before the fruit id. As it works from the opponent's seed,
        // another order of these calls could give a board that differs from the opponent's.
        if (tiles->isInitWrapHaveInner()) {
          inner = factory()->createFruit(tiles->readInitTileId());
          factory()->setupSimpleFruitComponents(inner, getGameWorldContent());
        }
        piece = factory()->createWrap(inner ? entities->getSoilWithFruitWrapId() : entities->getSoilWrapId());
        factory()->setupSimpleWrapComponents(piece, inner, getGameWorldContent());
        // Soil starts one row below the centre of its cell: for column 0, row 0 that is (37.5,
        // -37.5) instead of (37.5, 37.5).
        at = {(column + 0.5f) * kCell, (row - 0.5f) * kCell};
      } else {
        piece = makeFruit(tiles->readInitTileId(), 0);
      }
      // An id without a fruit row gives no piece, and its cell stays empty.
      if (!piece) continue;
      piece->setPosition(at);
      place(piece, column, row);
      auto* cell = CCPointValue::create(engine::Point(static_cast<float>(column), static_cast<float>(row)));
      // Sent after `place`, so a receiver already finds the piece in its cell on the board.
      bus()->dispatchMessageWithType(kMsgMoveToGameWorld, this, piece, cell);
    }
  }
}

// Returns null for an id that is not positive or has no fruit row, so callers test the result
// unless they have checked the id themselves.
GameEntity* SmallGameWorldLayer::makeFruit(int fruitId, int functionalId) {
  if (!hasFruitRow(fruitId)) return nullptr;
  GameEntity* fruit = factory()->createFruit(fruitId, functionalId);
  factory()->setupSimpleFruitComponents(fruit, getGameWorldContent());
  return fruit;
}

// Expects a cell on the board and a piece that is not null; both are checked by the callers. A
// piece already in the cell is taken off first.
void SmallGameWorldLayer::place(GameEntity* piece, int column, int row) {
  Board* board = getGameWorldContent();
  if (board->tileAt(column, row)) board->removeTileAt(column, row, true);
  board->addTileAt(piece, column, row);
}

// Adding

void SmallGameWorldLayer::addEntity(engine::Object* entry) {
  auto* dictionary = dynamic_cast<engine::Dictionary*>(entry);
  if (!dictionary) return;
  DictionaryUtil data(dictionary);
  int category = 0;
  // Only fruits are added this way; an entry with another category, or none that can be read, is
  // logged and dropped.
  if (!data.safeGetInt("category", category) || category != kCategoryFruit) {
    engine::log("no support addEntityWithData");
    return;
  }
  const int column = data.getInt("column");
  const int row = data.getInt("row");
  const int id = data.getInt("entityId");
  const int functionalId = data.getInt("functionalId");
  if (!Board::isOnBoard(column, row)) return;
  GameEntity* fruit = makeFruit(id, functionalId);
  if (!fruit) return;
  fruit->setPosition(cornerOf(column, row));
  place(fruit, column, row);
  engine::log("addTileWithData:%d,%d,%d,%d", column, row, id, functionalId);
}

void SmallGameWorldLayer::addFruitWithData(engine::Dictionary* data) {
  if (!data) return;
  const DictionaryUtil fields(data);
  // The fields are text here. `atoi` gives 0 for text that does not start with a number, which is
  // a valid column or row but an entity id that `makeFruit` refuses.
  auto number = [&fields](const char* key) { return std::atoi(fields.getStdString(key).c_str()); };
  const int column = number("column");
  const int row = number("row");
  if (!Board::isOnBoard(column, row)) return;
  GameEntity* fruit = makeFruit(number("entityId"), number("functionalId"));
  if (!fruit) return;
  fruit->setPosition({(column + 0.5f) * kCell, (row + 0.5f) * kCell});
  place(fruit, column, row);
}

void SmallGameWorldLayer::onOppAddEntity(CCMessage* message) { addEntity(message->getData()); }

void SmallGameWorldLayer::onOppAddEntities(CCMessage* message) {
  engine::Array* entries = arrayOf(message->getData());
  if (!entries) return;
  for (engine::Object* entry : *entries) {
    // A null entry ends the list, while an entry of the wrong type or category is skipped by
    // `addEntity` and the next one still runs.
    if (!entry) break;
    addEntity(entry);
  }
}

// Removing and moving

void SmallGameWorldLayer::onOppRemoveEntities(CCMessage* message) {
  engine::Array* cells = arrayOf(message->getData());
  if (!cells) return;
  Board* board = getGameWorldContent();
  for (engine::Object* object : *cells) {
    auto* point = dynamic_cast<CCPointValue*>(object);
    // An entry that is no point is skipped, and the cells after it are still removed.
    if (!point) continue;
    const int column = static_cast<int>(point->getValue().x);
    const int row = static_cast<int>(point->getValue().y);
    // The bounds are tested before the cell is read; an empty cell is only logged.
    if (Board::isOnBoard(column, row) && board->tileAt(column, row)) {
      board->removeTileAt(column, row, true);
      engine::log("remove:%d,%d", column, row);
    } else {
      engine::log("remove:%d,%d  fail", column, row);
    }
  }
}

void SmallGameWorldLayer::onOppUpdateEntities(CCMessage* message) {
  engine::Array* moves = arrayOf(message->getData());
  if (!moves) return;
  // Moves run in the order of the report, each on the board the earlier ones left. For a falling
  // column the lower piece must come first: (0,2) to (0,1), then (0,3) to (0,2). The other way
  // round, the second piece would land on the first and remove it.
  for (engine::Object* object : *moves) {
    auto* move = dynamic_cast<engine::Dictionary*>(object);
    if (!move) break;
    auto* from = dynamic_cast<CCIntPointValue*>(move->objectForKey("from"));
    auto* to = dynamic_cast<CCIntPointValue*>(move->objectForKey("to"));
    // A move without both points ends the report, and the moves already made stay.
    if (!from || !to) break;
    const IntPoint a = from->getValue();
    const IntPoint b = to->getValue();
    engine::log("kOppUpdateEntities:%d,%d,%d,%d", a.x, a.y, b.x, b.y);
    moveTile(a.x, a.y, b.x, b.y);
  }
}

void SmallGameWorldLayer::moveTile(int fromColumn, int fromRow, int toColumn, int toRow) {
  if (!Board::isOnBoard(fromColumn, fromRow) || !Board::isOnBoard(toColumn, toRow)) {
    engine::log("small world move fail");
    return;
  }
  Board* board = getGameWorldContent();
  GameEntity* piece = board->tileAt(fromColumn, fromRow);
  if (!piece) {
    engine::log("small world move fail");
    return;
  }
  // Has to come before the target is cleared: a piece moved onto its own cell would be found there
  // as the occupant and removed.
  if (fromColumn == toColumn && fromRow == toRow) return;
  if (board->tileAt(toColumn, toRow)) board->removeTileAt(toColumn, toRow, true);
  board->moveTileTo(piece, toColumn, toRow);
}

// Wrapping and unwrapping

void SmallGameWorldLayer::wrapEntity(int wrapId, int innerId, int column, int row, int /*category*/,
                                     int functionalId) {
  if (!Board::isOnBoard(column, row) || !hasWrapRow(wrapId)) return;
  GameEntity* inner = nullptr;
  if (innerId != 0) {
    inner = makeFruit(innerId, functionalId);
    if (!inner) return;
  }
  Board* board = getGameWorldContent();
  if (board->tileAt(column, row)) board->removeTileAt(column, row, true);
  GameEntity* wrap = factory()->createWrap(wrapId);
  factory()->setupSimpleWrapComponents(wrap, inner, board);
  wrap->setPosition(cornerOf(column, row));
  engine::log("wrapEntity:%d,%d:%d,%d", column, row, wrapId, innerId);
  board->addTileAt(wrap, column, row);
}

// Replaces whatever is in the cell with the inner fruit. With `innerId` 0 the cell is just
// emptied, and with an unknown id the method returns before clearing, so the wrap stays.
void SmallGameWorldLayer::unwrapEntity(int /*wrapId*/, int innerId, int column, int row, int /*category*/,
                                       int functionalId) {
  if (!Board::isOnBoard(column, row)) return;
  GameEntity* fruit = innerId != 0 ? makeFruit(innerId, functionalId) : nullptr;
  if (innerId != 0 && !fruit) return;
  Board* board = getGameWorldContent();
  if (board->tileAt(column, row)) board->removeTileAt(column, row, true);
  if (!fruit) return;
  fruit->setPosition(cornerOf(column, row));
  board->addTileAt(fruit, column, row);
  engine::log("unwrapEntity:%d,%d:%d,%d", column, row, innerId, functionalId);
}

// The protocol body inside a bus payload, or null if the payload is not a holder of that message
// type. The body stays with its holder, so the handlers read it at once and keep no pointer to it.
template <typename Message>
static const Message* bodyOf(engine::Object* payload) {
  auto* holder = dynamic_cast<CCScopePtr<Message>*>(payload);
  return holder ? holder->get() : nullptr;
}

void SmallGameWorldLayer::onOppPackEntities(CCMessage* message) {
  const auto* report = bodyOf<proto::SCMsgDoAffectElementsNot>(message->getData());
  if (!report) return;
  for (const proto::Element& element : report->elements()) {
    int category = 0, id = 0, column = 0, row = 0;
    // One packed word yields the category, id, column and row. The wrap id is common to the whole
    // report, and the element's effect serves as the functional id.
    BoardWords::packElement(element.elem(), &category, &id, &column, &row);
    wrapEntity(report->wrapelemid(), id, column, row, category, element.effect());
  }
}

void SmallGameWorldLayer::onOppUnPackEntities(CCMessage* message) {
  const auto* report = bodyOf<proto::SCMsgUndoAffectElementsNot>(message->getData());
  if (!report) return;
  for (const proto::Element& element : report->elements()) {
    int category = 0, id = 0, column = 0, row = 0;
    BoardWords::packElement(element.elem(), &category, &id, &column, &row);
    // The wrap id is passed as 0 because `unwrapEntity` does not use it.
    unwrapEntity(0, id, column, row, category, element.effect());
  }
}

void SmallGameWorldLayer::applyInners(engine::Object* payload, bool wrap) {
  forEachInner(payload, [&](const DictionaryUtil& inner) {
    // Unwrap reports of the boards spell the key "funcationalId"; either spelling is read.
    int functionalId = 0;
    if (!inner.safeGetInt("functionalId", functionalId)) inner.safeGetInt("funcationalId", functionalId);
    // The order must match the first five parameters of both `wrapEntity` and `unwrapEntity`, as
    // the values are passed on by index.
    const int args[] = {inner.getInt("wrapId"), inner.getInt("innerId"), inner.getInt("column"),
                        inner.getInt("row"), inner.getInt("category")};
    if (wrap) {
      wrapEntity(args[0], args[1], args[2], args[3], args[4], functionalId);
    } else {
      unwrapEntity(args[0], args[1], args[2], args[3], args[4], functionalId);
    }
  });
}

void SmallGameWorldLayer::onOppPackEntities2(CCMessage* message) { applyInners(message->getData(), true); }

void SmallGameWorldLayer::onOppUnPackEntities2(CCMessage* message) { applyInners(message->getData(), false); }

void SmallGameWorldLayer::onOppCreareSpecialEntities(CCMessage*) {}

// Soil

void SmallGameWorldLayer::onOppUpSoil(CCMessage* message) {
  engine::log("SmallGameWorldLayer:upSoil");
  const auto* report = bodyOf<proto::SCMsgEnemySoilRiseNot>(message->getData());
  if (!report) return;
  std::vector<SoilEntry> entries;
  for (const proto::SoilInfo& info : report->soils()) {
    // The position in the list is the column: the third entry rises in column 2. Entries beyond
    // the board's width are ignored, and the column and row decoded from the word are not used.
    if (entries.size() == Board::kColumns) break;
    SoilEntry entry;
    int column = 0, row = 0;
    BoardWords::packSoil(info.soil(), &entry.soilId, &column, &row);
    if (info.has_insideelem()) {
      int category = 0;
      BoardWords::packInsideElem(info.insideelem(), &category, &entry.innerId, &entry.functionalId);
    }
    entries.push_back(entry);
  }
  upSoil(entries, SoilLift::kUnderFirstHole);
}

void SmallGameWorldLayer::onOppUpSoil2(CCMessage* message) {
  engine::log("SmallGameWorldLayer:upSoil");
  engine::Array* report = arrayOf(message->getData());
  if (!report) return;
  std::vector<SoilEntry> entries;
  for (engine::Object* object : *report) {
    if (entries.size() == Board::kColumns) break;
    SoilEntry entry;
    // An entry that is no dictionary is still pushed with its default values, so that the entries
    // after it keep their columns.
    if (auto* dictionary = dynamic_cast<engine::Dictionary*>(object)) {
      DictionaryUtil data(dictionary);
      entry = {data.getInt("soilId"), data.getInt("innerId"), data.getInt("functionalId")};
    }
    entries.push_back(entry);
  }
  upSoil(entries, SoilLift::kWholeColumn);
  engine::log("needCount:%d", 0);
}

// Works in two passes: first the rising columns are lifted to free row 0, then the new soil is put
// there. Take pieces in rows 0, 1, 2 and 4 with the first hole at row 3. Under the first hole,
// rows 2, 1 and 0 move to 3, 2 and 1 and row 4 stays; with the whole column, the piece in row 4
// goes up as well if there is a row above it.
void SmallGameWorldLayer::upSoil(const std::vector<SoilEntry>& entries, SoilLift lift) {
  Board* board = getGameWorldContent();
  // A column without an entry, or whose soil or inner fruit has no table row, does not rise.
  auto rises = [&](size_t column) {
    if (column >= entries.size()) return false;
    const SoilEntry& entry = entries[column];
    return hasWrapRow(entry.soilId) && (entry.innerId == 0 || hasFruitRow(entry.innerId));
  };
  for (int column = 0; column < Board::kColumns; ++column) {
    if (!rises(static_cast<size_t>(column))) continue;
    // The player's board lifts only the pieces under its first hole, as the server's report stands for; the
    // computer's board lifts its whole column.
    int top = Board::kRows - 1;
    if (lift == SoilLift::kUnderFirstHole) {
      const int hole = board->getBottomEmptyRowOfColumn(column);
      // A negative result means a full column, and `top` stays at the last row. If row 0 is itself
      // the hole, `top` is 0 and nothing has to move.
      if (hole >= 0) top = hole;
    }
    // The top piece of a full column would be pushed off the board: it goes first.
    if (board->tileAt(column, top)) board->removeTileAt(column, top, true);
    // Runs from the top down so that each piece moves into a cell that has just been emptied; from
    // the bottom up it would meet the piece above it.
    for (int row = top - 1; row >= 0; --row) {
      if (GameEntity* piece = board->tileAt(column, row)) board->moveTileTo(piece, column, row + 1);
    }
  }
  for (int column = 0; column < Board::kColumns; ++column) {
    // The same test as in the first pass, so soil is added exactly to the columns whose row 0 was
    // freed.
    if (!rises(static_cast<size_t>(column))) continue;
    const SoilEntry& entry = entries[static_cast<size_t>(column)];
    // `rises` has already found the fruit's table row, so a null inner here means plain soil.
    GameEntity* inner = entry.innerId != 0 ? makeFruit(entry.innerId, entry.functionalId) : nullptr;
    GameEntity* wrap = factory()->createWrap(entry.soilId);
    factory()->setupSimpleWrapComponents(wrap, inner, board);
    board->addTileAt(wrap, column, 0);
    // The board already counts the wrap in row 0, while its picture starts one cell lower: for
    // column 2 at (187.5, -37.5). The message then asks for a move of distance 1 to the cell.
    wrap->setPosition({(column + 0.5f) * kCell, -kCell / 2});
    auto* move = engine::Dictionary::create();
    move->setObject(CCPointValue::create(engine::Point(static_cast<float>(column), 0)), "Position");
    move->setObject(engine::Integer::create(1), "Distance");
    bus()->dispatchMessageWithType(kMsgMoveToCellWithDistance, this, wrap, move);
  }
}

// Warning

void SmallGameWorldLayer::WarnTimeUpdate(float) {
  const int empty = getGameWorldContent()->getEmptyTile();
  const int threshold = KZConfig::gameConfig.WarnTileNumOne;
  // `warning_` lets the warning start once per crossing instead of at every check. With a
  // threshold of 10, 9 empty cells start it, further checks at 9 do nothing, and 10 empty cells
  // stop it.
  if (empty < threshold && !warning_) {
    warningSound_ = board::modle<SoundModle>()->playMusic(kSoundWarning);
    warningNode_ =
        AnimationHelper::createSfxNodeFromCCBI(kWarningLayout, this, AnimationHelper::kDefaultTimeline);
    // The picture is a child of the layer's parent, so this layer's scale does not shrink it, and
    // `stopWarning` has to remove it explicitly.
    if (warningNode_ && getParent()) getParent()->addChild(warningNode_.get(), kWarningZ);
    // Set even if no picture could be made, since otherwise each check would start the sound
    // again.
    warning_ = true;
  } else if (empty >= threshold && warning_) {
    stopWarning();
  }
}

// May be called with no warning on: the picture and the sound are each tested first, a sound id of
// 0 meaning that none is playing. Clearing the flag lets a later check warn again.
void SmallGameWorldLayer::stopWarning() {
  if (warningNode_) warningNode_->removeFromParentAndCleanup(true);
  warningNode_.reset();
  if (warningSound_ != 0) board::modle<SoundModle>()->stopMusic(warningSound_);
  warningSound_ = 0;
  warning_ = false;
}

void SmallGameWorldLayer::cleanwarn(CCMessage*) {
  stopWarning();
  // Without this the next check would start the warning again, because the board may still be
  // nearly full when the battle ends.
  unschedule(&SmallGameWorldLayer::WarnTimeUpdate);
}

}  // namespace kz
