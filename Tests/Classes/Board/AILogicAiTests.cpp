// The computer opponent at play: drops at its interval while started, fires its skill tiles once enough are
// on the board and their cooldowns allow, and uses items when their trigger conditions hold.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/AI/AILogic.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Utils/CCValue.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Board/TextAIBoard.h"
#include "Tests/Classes/Modles/ModleTest.h"
#include "Tests/Support/Classes/BusRecorder.h"

namespace kz {
namespace {

using test::row;
using test::TextAIBoard;

// A board tile of the computer's layer: only its id matters here.
class Tile : public engine::Object {
 public:
  explicit Tile(int id) : id(id) {}
  static engine::Ref<Tile> make(int id) { return engine::Ref<Tile>::adopt(new Tile(id)); }
  int id;
};

// Plays the computer's board layer by writing down what the logic asks for without carrying it
// out. A drop leaves the board as it was, so the next one meets the same cells until a test
// assigns another board.
class World : public AIGameWorld {
 public:
  // The search is given this pointer once, in SetUp. Tests assign new contents to board, which
  // keeps its address, so the search reads the new cells without another init.
  const AIBoard* getAIBoard() const override { return &board; }
  int getCurrentTileFruitId() const override { return current; }
  void downCurrentTileTo(int column, int row) override { drops.emplace_back(column, row); }
  engine::Array* getAISkillTiles() override { return skills; }
  engine::Dictionary* getAIItems() override { return items; }
  void triggerItemUse(engine::Object* item, engine::Dictionary* data) override {
    auto* target = dynamic_cast<CCPointValue*>(data->objectForKey("target"));
    used.emplace_back(getTileEntityId(item), target ? IntPoint(target->getValue()) : IntPoint(-9, -9));
  }
  // The cast is unchecked, so skills and items may hold Tile objects only.
  int getTileEntityId(engine::Object* tile) const override { return static_cast<Tile*>(tile)->id; }

  TextAIBoard board{{}};
  int current = 1;
  std::vector<IntPoint> drops;
  std::vector<std::pair<int, IntPoint>> used;  // item id, target (-9, -9 for none)
  engine::Ref<engine::Array> skills{engine::Array::create()};
  engine::Ref<engine::Dictionary> items{engine::Dictionary::create()};
};

class Opponent : public test::ModleTest {
 protected:
  void SetUp() override {
    ModleTest::SetUp();
    files.writeTable(DataTable::kSkill, test::dict({{"11", row({{"Id", "11"}, {"ICD", "5"}})},
                                                    {"12", row({{"Id", "12"}, {"ICD", "5"}})}}));
    // Item 21 asks for 40 cells, 22 for a full column, 23 for a full bottom row and two specials;
    // a second condition of 0 asks for nothing more. Condition 9 of item 24 holds on none of the
    // boards below, so that item stays unused.
    files.writeTable(DataTable::kItem, test::dict({
                                           {"21", item("1", "40", "0", "0")},
                                           {"22", item("2", "0", "0", "0")},
                                           {"23", item("3", "0", "4", "2")},
                                           {"24", item("9", "0", "0", "0")},
                                       }));
    makeModles();
    search = AISearch::create();
    // The bounds are inclusive: columns 0 to 6 and rows 0 to 7, a board of 7 by 8 cells.
    search->init(world.getAIBoard(), 0, 0, 6, 7);
    logic = AILogic::create();
    logic->setSearch(search);
    logic->setGameWorld(&world);
    scene()->addChild(logic);
  }
  void TearDown() override {
    // The logic was given a plain pointer to world, so it is stopped and taken out of the scene
    // before the fixture's members go.
    logic->stop();
    logic->removeFromParent();
    ModleTest::TearDown();
  }
  static std::string item(const char* c1, const char* p1, const char* c2, const char* p2) {
    return row({{"AITriggerCondition1", c1},
                {"AITriggerConditionParam1", p1},
                {"AITriggerCondition2", c2},
                {"AITriggerConditionParam2", p2}});
  }
  BattleModle& battle() { return modle<BattleModle>(); }
  void putItems(std::initializer_list<int> ids) {
    for (int id : ids) world.items->setObject(Tile::make(id), id);
  }

  World world;
  engine::Ref<AISearch> search;
  engine::Ref<AILogic> logic;
};

TEST_F(Opponent, DropsEveryIntervalWhileStartedOnly) {
  logic->setInterval(0.5f);
  logic->start();
  // Drops fall due at 0.5, 1.0 and 1.5 seconds, and the extra 0.05 leaves room for frame rounding.
  // The 2 seconds after stop would otherwise bring four more.
  runFor(1.55f);
  EXPECT_EQ(world.drops.size(), 3u);
  EXPECT_EQ(world.drops.front(), IntPoint(0, 0));
  logic->stop();
  runFor(2.0f);
  EXPECT_EQ(world.drops.size(), 3u);

  world.board = TextAIBoard(std::vector<std::string>(8, "1212121"));
  // The logic is stopped at this point, so the update is called by hand.
  logic->putEntityUpdate(0);  // a full board drops nothing
  EXPECT_EQ(world.drops.size(), 3u);
}

TEST_F(Opponent, SkillsFireOnceEnoughTilesWaitAndTheirCooldownsAllow) {
  auto first = Tile::make(11), second = Tile::make(12);
  auto toFirst = test::BusRecorder::listen({kMsgTriggerSkill}, first);
  auto toSecond = test::BusRecorder::listen({kMsgTriggerSkill}, second);
  logic->setSkillThreshold(2);
  world.skills->addObject(first);
  // The model's count is set by hand to match the array, as World does not touch it; firing later
  // lowers both from 2 to 1.
  battle().aiSkillCount = 1;
  logic->useSkill();
  EXPECT_EQ(world.skills->count(), 1u);  // one tile, threshold 2: nothing fires

  world.skills->addObject(second);
  battle().aiSkillCount = 2;
  // Two tiles now meet the threshold, but with 12 cooling down only 11 may fire. Its single
  // message also shows that the earlier call sent nothing, since the recorder has listened from
  // the start.
  battle().updateAISkillCD(12);  // cooling down
  logic->useSkill();
  ASSERT_EQ(toFirst->messages.size(), 1u);
  EXPECT_EQ(toFirst->messages[0]->getSender(), logic.get());
  EXPECT_TRUE(toSecond->messages.empty());
  EXPECT_EQ(battle().aiSkillCount, 1);
  EXPECT_FALSE(battle().canUseAISkill(11));
  ASSERT_EQ(world.skills->count(), 1u);
  EXPECT_EQ(world.skills->objectAtIndex(0), second.get());

  toFirst->stop();
  toSecond->stop();
}

TEST_F(Opponent, ItemsAreUsedWhenEveryConditionHolds) {
  struct Case {
    const char* name;
    std::vector<std::string> board;
    std::vector<std::pair<int, IntPoint>> used;
  };
  const IntPoint none(-9, -9);
  // Five rows of seven stay under item 21's limit of 40; the sixth row added below makes 42 and
  // passes it.
  const std::vector<std::string> forty(5, "1212121");  // 35 cells
  std::vector<std::string> fortyTwo = forty;
  fortyTwo.insert(fortyTwo.begin(), "1212121");
  std::vector<std::string> fullColumn(8, "....1..");
  const Case cases[] = {
      {"empty board", {}, {}},
      {"35 cells with a full bottom row but no specials", forty, {}},
      {"42 cells", fortyTwo, {{21, none}}},
      {"a full column is the target", fullColumn, {{22, IntPoint(4, 0)}}},
      {"two specials on a full bottom row", {"a......", "b111111"}, {{23, none}}},
  };
  putItems({21, 22, 23, 24});
  for (const Case& each : cases) {
    // World only appends to this list, so it is emptied for each board. The whole list is
    // compared, so an item used beyond the expected one fails the case too.
    world.used.clear();
    world.board = TextAIBoard(each.board);
    logic->useItem();
    EXPECT_EQ(world.used, each.used) << each.name;
  }
}

}  // namespace
}  // namespace kz
