#include "Tests/Classes/Board/BoardTest.h"

#include <string>

#include "Classes/Components/BoardHooks.h"
#include "Classes/Components/GameWorld/AIGameWorldContentComponent.h"
#include "Classes/Components/GameWorld/ActiveGroupComponent.h"
#include "Classes/Components/GameWorld/NetGameWorldContentComponent.h"
#include "Classes/Config/KZConfig.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Tests/Classes/Board/StandIns.h"

namespace kz::test {

namespace {

std::string cellText(engine::Object* object) {
  if (auto* point = dynamic_cast<CCPointValue*>(object)) {
    return "(" + std::to_string(static_cast<int>(point->getValue().x)) + "," +
           std::to_string(static_cast<int>(point->getValue().y)) + ")";
  }
  if (auto* cell = dynamic_cast<CCIntPointValue*>(object)) {
    return "(" + std::to_string(cell->getValue().x) + "," + std::to_string(cell->getValue().y) + ")";
  }
  if (auto* unwrap = dynamic_cast<engine::Dictionary*>(object)) {
    std::string text = "{";
    for (const auto& entry : unwrap->entries()) {
      auto* number = dynamic_cast<engine::Integer*>(entry.value);
      text += (text.size() > 1 ? " " : "") + std::get<std::string>(entry.key) + "=" +
              (number ? std::to_string(number->getValue()) : "?");
    }
    return text + "}";
  }
  return "?";
}

std::string listText(engine::Array* list) {
  std::string text;
  for (engine::Object* object : *list) text += " " + cellText(object);
  return text;
}

std::string numbers(std::initializer_list<int> values) {
  std::string text;
  for (int value : values) text += (text.empty() ? "" : ",") + std::to_string(value);
  return text;
}

}  // namespace

bool TestWorld::init() {
  if (!GameWorld::init()) return false;
  for (auto& node : slotNodes) node = engine::Node::create();
  return true;
}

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
  BoardHooks& hooks = BoardHooks::shared();
  hooks.server.sendAddEntity = [this](int id, int column, int row, int category, int functional, int kindOf,
                                      int value) {
    reports.push_back("server.sendAddEntity " +
                      numbers({id, column, row, category, functional, kindOf, value}));
  };
  hooks.server.sendRemoveEntities = [this](engine::Array* cells, int kindOf) {
    reports.push_back("server.sendRemoveEntities " + std::to_string(kindOf) + ":" + listText(cells));
  };
  hooks.server.sendUpdateEntitiesPosition = [this](engine::Array* moves) {
    reports.push_back("server.sendUpdateEntitiesPosition" + listText(moves));
  };
  hooks.server.sendUnPackEntities = [this](engine::Array* unwraps) {
    reports.push_back("server.sendUnPackEntities" + listText(unwraps));
  };
  hooks.server.sendcreateSKill = [this](int fruit, int skill) {
    reports.push_back("server.sendcreateSKill " + numbers({fruit, skill}));
  };
  hooks.server.sendBattleAttack = [this](int id, int count, bool critical) {
    reports.push_back("server.sendBattleAttack " + numbers({id, count, critical}));
  };
  hooks.local.sendAddEntity = [this](int id, int column, int row, int category, int functional) {
    reports.push_back("local.sendAddEntity " + numbers({id, column, row, category, functional}));
  };
  hooks.local.sendRemoveEntities = [this](engine::Array* cells) {
    reports.push_back("local.sendRemoveEntities" + listText(cells));
  };
  hooks.local.sendUpdateEntitiesPosition = [this](engine::Array* moves) {
    reports.push_back("local.sendUpdateEntitiesPosition" + listText(moves));
  };
  hooks.local.sendUnPackEntities = [this](engine::Array* unwraps) {
    reports.push_back("local.sendUnPackEntities" + listText(unwraps));
  };
  hooks.local.sendAIBattleAttack = [this](int id, int count, bool critical) {
    reports.push_back("local.sendAIBattleAttack " + numbers({id, count, critical}));
  };
  hooks.local.sendBattleAttack = [this](int id, int count, bool critical) {
    reports.push_back("local.sendBattleAttack " + numbers({id, count, critical}));
  };
}

void BoardTest::TearDown() {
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
    const std::string functional = std::to_string(kFusedFunctional[count - 4]);
    fuses.push_back(row({{"FruitCount", std::to_string(count)},
                         {"SpecialShape", "0"},
                         {"Functional", functional},
                         {"Effect", functional},
                         {"Become", std::to_string(fuseBecome)}}));
  }
  files.writeTable(DataTable::kFuse, array(fuses));
  writeTables();
  makeModles();
  modle<BattleModle>().networked = false;

  world = engine::createAutoreleased<TestWorld>();
  scene()->addChild(world);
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
  board->setOwner(world);
  board->setWorldLayer(world);
  board->registerMessages();
  world->setGameWorldContent(board);
}

void BoardTest::settle() {
  // A shake, the slowest disappear and a frame for the falls, twice over for what a fall starts.
  constexpr float kClear = 0.8f + StandInTileEffect::kDisappearTime + 0.1f;
  for (int round = 0; round < 4 && !board->getActiveGroups()->empty(); ++round) wait(kClear);
}

void BoardTest::goOnline() {
  modle<BattleModle>().networked = true;
  modle<BattleModle>().robotBattle = false;
}

void BoardTest::attackDivisor(float divisor) {
  KZConfig::gameConfig.FruitAttackParam1 = divisor;
  KZConfig::gameConfig.FruitAttackParam2 = divisor;
}

}  // namespace kz::test
