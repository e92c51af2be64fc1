/*
 * Sets up and takes down a board in a running scene, and writes the computer's board's relayed
 * messages down as text. makeBoard fills the tables, makes the models from them, then the layer,
 * then the board, so nothing on the fixture's board exists before it is called. For the computer's
 * board a RelayLines object listens to the message manager and appends to the fixture's own
 * reports list. TearDown undoes this from the listeners inwards, and copes with a test that made
 * no board.
 */
#include "Tests/Classes/Board/BoardTest.h"

#include <string>

#include "Classes/Components/GameWorld/AIGameWorldContentComponent.h"
#include "Classes/Components/GameWorld/ActiveGroupComponent.h"
#include "Classes/Components/GameWorld/LocalBattleRequest.h"
#include "Classes/Components/GameWorld/NetGameWorldContentComponent.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Board/StandIns.h"

namespace kz::test {

namespace {

std::string listText(engine::Array* list) { return RecordingBattleLink::listText(list); }

// A null dictionary, a missing key and a value that is not an Integer all read as 0, so a 0 in a
// report line can also mean that the field was absent.
int intOf(engine::Dictionary* data, const char* key) {
  auto* number = data ? dynamic_cast<engine::Integer*>(data->objectForKey(key)) : nullptr;
  return number ? number->getValue() : 0;
}

// The comma depends on the text gathered so far: {1, 4, 0} gives "1,4,0", and an empty list gives
// an empty string.
std::string numbers(std::initializer_list<int> values) {
  std::string text;
  for (int value : values) text += (text.empty() ? "" : ",") + std::to_string(value);
  return text;
}

// What the computer's board hands the relay, read back from what the relay posts, as lines.
class RelayLines : public engine::Object {
 public:
  // Registers a bare this pointer for six message types, so stop() has to run before the object
  // goes.
  explicit RelayLines(std::vector<std::string>& reports) : reports_(reports) {
    for (unsigned type : {kMsgOppAddEntity, kMsgOppRemoveEntities, kMsgOppUpdateEntities,
                          kMsgOppUnPackEntitiesLocal, kMsgAIBattleAttack, kMsgAIOppBattleAttack}) {
      CCMessageManager::defaultManager()->registerReceiver(this, type, nullptr, &RelayLines::onMessage, this);
    }
  }
  void stop() { CCMessageManager::defaultManager()->removeReceiver(this); }

 private:
  // The payload is a dictionary for some types and an array for others. Both casts are tried up
  // front and the one that does not fit is null. Only the unpack and attack cases check that the
  // relay is the sender; the other three are written down whoever posts them.
  void onMessage(CCMessage* message) {
    engine::Object* relay = LocalBattleRequest::getInstance();
    auto* data = dynamic_cast<engine::Dictionary*>(message->getData());
    auto* list = dynamic_cast<engine::Array*>(message->getData());
    switch (message->getType()) {
      case kMsgOppAddEntity:
        reports_.push_back("local.sendAddEntity " +
                           numbers({intOf(data, "entityId"), intOf(data, "column"), intOf(data, "row"),
                                    intOf(data, "category"), intOf(data, "functionalId")}));
        break;
      case kMsgOppRemoveEntities:
        reports_.push_back("local.sendRemoveEntities" + listText(list));
        break;
      case kMsgOppUpdateEntities: {
        std::string text;
        for (size_t i = 0; list && i < list->count(); ++i) {
          // Each entry must be a dictionary, as the cast is unchecked. Origin and target go
          // through listText as a pair, so a move reads as its old cell followed by its new one.
          auto* move = static_cast<engine::Dictionary*>(list->objectAtIndex(i));
          auto* pair = engine::Array::create();
          pair->addObject(move->objectForKey("from"));
          pair->addObject(move->objectForKey("to"));
          text += listText(pair);
        }
        reports_.push_back("local.sendUpdateEntitiesPosition" + text);
        break;
      }
      case kMsgOppUnPackEntitiesLocal:
        if (message->getSender() != relay) return;
        reports_.push_back(
            "local.sendUnPackEntities" +
            listText(data ? dynamic_cast<engine::Array*>(data->objectForKey("inners")) : nullptr));
        break;
      default: {
        // The attacks: the computer's (114) and one that a barrier on its board sends on (117).
        if (message->getSender() != relay) return;
        const char* name = message->getType() == kMsgAIBattleAttack ? "local.sendAIBattleAttack "
                                                                    : "local.sendBattleAttack ";
        // The last number is 1 only when a Bool is present and true. Entity 1 with a count of 4
        // and no critical flag ends in "1,4,0".
        auto* critical = data ? dynamic_cast<engine::Bool*>(data->objectForKey("critical")) : nullptr;
        reports_.push_back(name + numbers({intOf(data, "entityId"), intOf(data, "count"),
                                           critical && critical->getValue() ? 1 : 0}));
      }
    }
  }

  // Refers to the fixture's list, which must outlive this object.
  std::vector<std::string>& reports_;
};

}  // namespace

// The slot nodes are not added to the layer; the references in slotNodes keep them alive.
bool TestWorld::init() {
  if (!GameWorld::init()) return false;
  for (auto& node : slotNodes) node = engine::Node::create();
  return true;
}

// at() throws for a slot outside 0 to 3, negative ones included, since the cast turns them into
// huge indexes.
void TestWorld::addSkillTileAt(GameEntity* tile, int slot) {
  tile->skillSlot = slot;
  slotTiles.at(static_cast<size_t>(slot)) = tile;
}

engine::Node* TestWorld::getTheSkillSlot(int slot) const {
  return slotNodes.at(static_cast<size_t>(slot)).get();
}

void TestWorld::changeSkillSprite(int slot, int skillId) {
  slotSkills.at(static_cast<size_t>(slot)) = skillId;
}

void BoardTest::SetUp() {
  ModleTest::SetUp();
  installStandIns();
}

void BoardTest::TearDown() {
  if (auto* lines = dynamic_cast<RelayLines*>(relayLines.get())) lines->stop();
  relayLines.reset();
  if (board) {
    board->stopAndRemoveAllActiveGroups();
    board->cleanup();
  }
  if (world) world->removeFromParent();
  board.reset();
  world.reset();
  StandInFunctional::runs().clear();
  ModleTest::TearDown();
}

void BoardTest::makeBoard(BoardKind boardKind) {
  kind = boardKind;
  std::vector<std::string> fuses;
  for (int count = 4; count <= 7; ++count) {
    // Subtracting 4 turns the fruit count into an index: 4 fruits give functional 1, 6 give 4 and
    // 7 give 5.
    const std::string functional = std::to_string(kFusedFunctional[count - 4]);
    fuses.push_back(row({{"FruitCount", std::to_string(count)},
                         {"SpecialShape", "0"},
                         {"Functional", functional},
                         {"Effect", functional},
                         {"Become", std::to_string(fuseBecome)}}));
  }
  files.writeTable(DataTable::kFuse, array(fuses));
  // The subclass's rows must be in place before makeModles, and come after the fuse table.
  writeTables();
  makeModles();
  // A board starts offline, so goOnline has to be called after makeBoard to have any effect.
  modle<BattleModle>().networked = false;

  world = engine::createAutoreleased<TestWorld>();
  world->setBattleLink(&link);
  scene()->addChild(world);
  // Made before the board, so that the listener is already in place for the first thing the
  // computer's board posts.
  if (kind == BoardKind::kComputer) relayLines = engine::Ref<engine::Object>::adopt(new RelayLines(reports));
  switch (kind) {
    case BoardKind::kPlayer:
      board = engine::Ref<GameWorldContentComponent>::adopt(new NetGameWorldContentComponent());
      break;
    case BoardKind::kComputer:
      board = engine::Ref<GameWorldContentComponent>::adopt(new AIGameWorldContentComponent());
      break;
    case BoardKind::kMirror:
      board = engine::Ref<GameWorldContentComponent>::adopt(new GameWorldContentComponent());
      break;
  }
  board->init();
  // Owner and layer are set before registerMessages, so a message cannot find the board without
  // them.
  board->setOwner(world);
  board->setWorldLayer(world);
  board->registerMessages();
  world->setGameWorldContent(board);
}

void BoardTest::settle() {
  // A shake, the slowest disappear and a frame for the falls, twice over for what a fall starts.
  constexpr float kClear = 0.8f + StandInTileEffect::kDisappearTime + 0.1f;
  // Stops as soon as no group is active, and after four rounds at most, so a chain that never ends
  // cannot hang a test. With no active group at the start it runs no frame at all; a test that
  // only waits for a fall must step by itself.
  for (int round = 0; round < 4 && !board->getActiveGroups()->empty(); ++round) wait(kClear);
}

void BoardTest::goOnline() {
  modle<BattleModle>().networked = true;
  modle<BattleModle>().robotBattle = false;
}

// Sets both parameters alike in the static game configuration.
void BoardTest::attackDivisor(float divisor) {
  KZConfig::gameConfig.FruitAttackParam1 = divisor;
  KZConfig::gameConfig.FruitAttackParam2 = divisor;
}

}  // namespace kz::test
