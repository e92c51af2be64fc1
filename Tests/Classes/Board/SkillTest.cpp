/*
 * Prepares the data, board and functionals that the skill tests run on, and writes down what the
 * skills report. The tables give each functional a skill row under its own id, so make can use one
 * number for both. A test calls makeBoard first, since make hands the current board to the
 * functional, and then exec. Reports from the delegate and from both link ends go into the one
 * list `told`, which keeps their order across sources.
 */
#include "Tests/Classes/Board/SkillTest.h"

#include "Classes/Components/Functionals/FunctionalData.h"
#include "Classes/Components/Functionals/FunctionalFactory.h"
#include "Classes/Components/Functionals/FunctionalId.h"
#include "Engine/Core/Array.h"
#include "Engine/Core/Values.h"

namespace kz::test {

namespace {

// Skills that wrap nothing get the chain wrap as well, simply because every row has a WrapId.
std::string wrapIdOf(int functionalId) {
  switch (functionalId) {
    case kFunctionalFrostbolt:
      return std::to_string(SkillTest::kFrostWrap);
    case kFunctionalVine:
      return std::to_string(SkillTest::kVineWrap);
    default:
      return std::to_string(SkillTest::kChainWrap);
  }
}

}  // namespace

void SkillTest::SetUp() {
  BoardTest::SetUp();
  ownerComponent = engine::Ref<engine::Object>::adopt(new engine::Object());
  // Both ends hold a pointer to the fixture's list, so clearing `told` in a test clears it for
  // them too.
  serverEnd.told = &told;
  relayEnd.told = &told;
}

void SkillTest::makeBoard(BoardKind boardKind) {
  BoardTest::makeBoard(boardKind);
  constexpr int kAttackFruit = 9;
  factory = engine::Ref<TileFactoryComponent>::adopt(new TileFactoryComponent());
  factory->init(1, 2, 3, 4, 5);
  factory->setOwner(world);
  // With a single id to draw from, the drawn fruit is certain, and reports can be compared as
  // fixed text such as "9,4,0".
  factory->setFruitIds({kAttackFruit});
  world->setTileFactory(factory);
}

void SkillTest::TearDown() {
  // A test that never made a board has no factory.
  if (factory) factory->cleanup();
  BoardTest::TearDown();
}

void SkillTest::writeTables() {
  Entries skills;
  // Walks the ids from frostbolt to exhaustion, so a functional numbered outside this range gets
  // no row. The Time of 3 has to agree with kTime, which the tests wait by.
  for (int id = kFunctionalFrostbolt; id <= kFunctionalExhaustion; ++id) {
    const std::string skill = std::to_string(id);
    skills.emplace_back(skill, row({{"Id", skill},
                                    {"Functional1", skill},
                                    {"Param1", "2"},
                                    {"WrapId", wrapIdOf(id)},
                                    {"Time", "3"},
                                    // The barrier stands on both boards.
                                    {"Target", id == kFunctionalBarriers ? "3" : "1"}}));
  }
  files.writeTable(DataTable::kSkill, dict(skills));
  Entries wraps;
  for (int id : {kFrostWrap, kChainWrap, kVineWrap}) {
    const std::string wrap = std::to_string(id);
    wraps.emplace_back(wrap, row({{"Id", wrap}, {"HP", "1"}, {"Effect", "0"}, {"RandCreate", "0"}}));
  }
  files.writeTable(DataTable::kWrap, dict(wraps));
}

// Board, side, parameters, skill id and receivers are all set before the functional is returned,
// so it is ready for exec.
engine::Ref<FunctionalSkill> SkillTest::make(int functionalId, float p1, float p2) {
  engine::Ref<FunctionalSkill> functional(
      FunctionalFactory::sharedFunctionalFactory()->createSkillFunctional(functionalId));
  functional->setBoard(board);
  functional->setComputerBoard(kind == BoardKind::kComputer);
  functional->setParams(p1, p2, 0);
  functional->setSkillId(functionalId);
  functional->setSkillDelegate(this);
  functional->setOwnerComponent(ownerComponent);
  return functional;
}

// Skills that need no cell are given -1, -1.
void SkillTest::exec(FunctionalSkill* functional, int column, int row, bool self) {
  engine::Ref<engine::Dictionary> data = functional_data::cellData(column, row, 1);
  data->setObject(engine::Bool::create(self), "self");
  functional->execWithData(data);
}

void SkillTest::notifyRemoveResult(int wrapId, engine::Array* innerData) {
  told.push_back("pack " + std::to_string(wrapId) + ": " + std::to_string(innerData->count()));
}

void SkillTest::notifyRemvoeEffect(engine::Array* innerData) {
  told.push_back("unpack: " + std::to_string(innerData->count()));
}

}  // namespace kz::test
