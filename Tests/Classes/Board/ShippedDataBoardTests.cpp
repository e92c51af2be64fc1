// The board rules on the data tables the game ships: every fuse count fuses into the special tile its row
// names on both boards and that tile fires its own functional with its own effect; every skill builds all its
// functionals, with an effect that runs them; every item builds its functionals, with the effect and the
// target they need.

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/Functionals/FunctionalBase.h"
#include "Classes/Components/Functionals/FunctionalId.h"
#include "Classes/Components/Functionals/SingleFunctionalComponent.h"
#include "Classes/Components/Functionals/SkillMultiFunctionalComponent.h"
#include "Classes/Components/Functionals/TargetMultiFunctionalComponent.h"
#include "Classes/Components/GameWorld/ActiveGroupComponent.h"
#include "Classes/Config/DataFactory.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/GameObjectFactory.h"
#include "Classes/Utils/DictionaryData.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/CCMessageManager.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Board/BoardTest.h"
#include "Tests/Classes/Board/StandIns.h"
#include "Tests/Support/Classes/BusRecorder.h"

namespace kz {
namespace {

using engine::Ref;
using test::BoardKind;

// The functional a group of each size fuses into, and the look the tile plays when it fires.
const std::map<int, int> kShippedFuses = {
    {4, kFunctionalExplode}, {5, kFunctionalFire}, {6, kFunctionalCross}, {7, kFunctionalCross3}};
// The skill effect that runs each skill functional; the attack decrease runs only under a timed effect.
const std::map<int, std::set<int>> kSkillEffects = {
    {kFunctionalFrostbolt, {7}},  {kFunctionalPyroblast, {6}},         {kFunctionalLgnition, {18}},
    {kFunctionalBeelzebub, {17}}, {kFunctionalAttackDecrease, {8, 9}}, {kFunctionalRebirth, {14}},
    {kFunctionalTimeBomb, {19}},  {kFunctionalBarriers, {20}},         {kFunctionalVine, {21}},
    {kFunctionalMagnet, {16}},    {kFunctionalExhaustion, {15}}};
// An item functional's effect, and whether it needs a target.
struct ItemNeeds {
  int effect;
  bool target;
};
const std::map<int, ItemNeeds> kItemNeeds = {{kFunctionalDetonate, {0, false}},
                                             {kFunctionalChangeNextFruit, {0, false}},
                                             {kFunctionalRemoveRow, {30, false}},
                                             {kFunctionalRemoveColumn, {31, true}}};

std::string shipped(const char* table) {
  std::ifstream file(std::filesystem::path(POMUPIKU_SHIPPED_DATAS) / (std::string(table) + ".plist"));
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class ShippedData : public test::BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    test::useRealFunctionals();
  }
  // The shipped rows over the fixture's own; fruits, wraps and the rest keep the fixture's, whose pictures
  // the test package does not hold.
  void writeTables() override {
    for (DataTable table : shippedTables) {
      const std::string name = getDataTableName(table);
      files.writePackaged("Document/Datas/" + name + ".plist", shipped(name.c_str()));
    }
  }
  // The skill rows would make skill tiles of clears, whose pictures the package does not hold either.
  std::vector<DataTable> shippedTables = {DataTable::kFuse, DataTable::kSkill, DataTable::kItem};
  // The ids of a table keyed by id, in file order.
  std::vector<int> idsOf(DataTable table) {
    std::vector<int> ids;
    DictionaryData* rows = DataFactory::sharedDataFactory()->getDictData(table);
    for (int i = 0; DictionaryData* row = rows ? rows->getDictionaryDataByKeyIndex(i) : nullptr; ++i)
      ids.push_back(row->getInt("Id"));
    return ids;
  }
  void fusesFireTheirOwnFunctional(BoardKind boardKind);
  CCMessageManager* bus() { return CCMessageManager::defaultManager(); }
};

void ShippedData::fusesFireTheirOwnFunctional(BoardKind boardKind) {
  shippedTables = {DataTable::kFuse};
  makeBoard(boardKind);
  for (const auto& [count, functional] : kShippedFuses) {
    SCOPED_TRACE(count);
    for (int column = 0; column < 7; ++column) {
      for (int row = 0; row < 8; ++row) board->removeTileAt(column, row, true);
    }
    std::string line;
    for (int column = 0; column < 7; ++column) line += column < count ? "1 " : ". ";
    draw(line);
    board->checkActiveStatus();
    settle();
    GameEntity* fused = board->tileAt(count - 1, 0);
    ASSERT_NE(fused, nullptr);
    EXPECT_EQ(fused->functionalId, functional);
    const char* name =
        boardKind == BoardKind::kPlayer ? "SingleFunctionalComponent" : "AISingleFunctionalComponent";
    auto* component = dynamic_cast<SingleFunctionalComponent*>(fused->getComponent(name));
    ASSERT_NE(component, nullptr);
    ASSERT_NE(component->getFunctional(), nullptr);
    EXPECT_EQ(component->getFunctional()->getFunctionalId(), functional);
    if (boardKind == BoardKind::kPlayer) {
      // The look that ends the functional is the functional's own.
      auto effects = test::BusRecorder::listen({kMsgPlaySpecialEffect}, bus()->getBusObject());
      bus()->dispatchMessageWithType(kMsgRunSpecial, nullptr, fused);
      ASSERT_EQ(effects->messages.size(), 1u);
      DictionaryUtil effect(static_cast<engine::Dictionary*>(effects->messages[0]->getData()));
      EXPECT_EQ(effect.getInt("effectId"), functional);
      effects->stop();
    }
  }
}

TEST_F(ShippedData, EveryFuseCountFiresItsOwnFunctionalOnThePlayersBoard) {
  fusesFireTheirOwnFunctional(BoardKind::kPlayer);
}

TEST_F(ShippedData, EveryFuseCountFiresItsOwnFunctionalOnTheComputersBoard) {
  fusesFireTheirOwnFunctional(BoardKind::kComputer);
}

TEST_F(ShippedData, EverySkillBuildsAllItsFunctionalsUnderAnEffectThatRunsThem) {
  makeBoard();
  const std::vector<int> skills = idsOf(DataTable::kSkill);
  ASSERT_FALSE(skills.empty());
  DataFactory* data = DataFactory::sharedDataFactory();
  for (int skillId : skills) {
    SCOPED_TRACE(skillId);
    std::vector<int> named;
    for (const char* column : {"Functional1", "Functional2", "Functional3"}) {
      if (const int id = data->getRowInt(DataTable::kSkill, skillId, column)) named.push_back(id);
    }
    Ref<SkillMultiFunctionalComponent> skill = engine::createAutoreleased<SkillMultiFunctionalComponent>();
    GameObjectFactory::sharedGameObjectFactory()->createSkillFunctionals(skillId, skill, skill, false);
    ASSERT_EQ(skill->getFunctionals()->count(), named.size());
    bool runs = false;
    for (engine::Object* object : *skill->getFunctionals()) {
      const int id = static_cast<FunctionalBase*>(object)->getFunctionalId();
      ASSERT_TRUE(kSkillEffects.count(id)) << id;
      runs = runs || kSkillEffects.at(id).count(skill->getEffectId());
    }
    EXPECT_TRUE(runs) << "effect " << skill->getEffectId();
  }
}

TEST_F(ShippedData, EveryItemBuildsItsFunctionalsWithTheEffectAndTargetTheyNeed) {
  makeBoard();
  const std::vector<int> items = idsOf(DataTable::kItem);
  ASSERT_FALSE(items.empty());
  for (int itemId : items) {
    SCOPED_TRACE(itemId);
    Ref<GameEntity> item(GameObjectFactory::sharedGameObjectFactory()->createItem(itemId));
    test::pieceKit().itemMultiFunctional(item, board);
    auto* component =
        dynamic_cast<TargetMultiFunctionalComponent*>(item->getComponent("MultiFunctionalComponent"));
    ASSERT_NE(component, nullptr);
    ASSERT_GE(component->getFunctionals()->count(), 1u);
    for (engine::Object* object : *component->getFunctionals()) {
      const int id = static_cast<FunctionalBase*>(object)->getFunctionalId();
      ASSERT_TRUE(kItemNeeds.count(id)) << id;
      EXPECT_EQ(component->getEffectId(), kItemNeeds.at(id).effect);
      if (kItemNeeds.at(id).target) {
        EXPECT_TRUE(component->getNeedTarget());
      }
    }
    item->cleanupComponents();
  }
}

}  // namespace
}  // namespace kz
