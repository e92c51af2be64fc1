// Matched groups: clears and fusions by size and shape, the fused tile's fall and its joining, skill tiles
// and their roll, the attack and its floor, what each board reports, a fruit that leaves its group, and one
// that the search finds beside a group.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/GameWorld/ActiveGroupComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/GameObjectFactory.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Systems/RandomSystem.h"
#include "Classes/Utils/CCValue.h"
#include "Classes/Utils/RandomMT.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Board/BoardTest.h"
#include "Tests/Classes/Board/StandIns.h"
#include "Tests/Support/Classes/BusRecorder.h"

namespace kz {
namespace {

using engine::Ref;
using test::BoardKind;

// Draws boards as text, starts matching groups with checkActiveStatus(), lets time pass with
// wait() or settle(), and compares the board, the bus messages and the recorded reports. In a
// drawing the last line is row 0, a number is the fruit's id, "+n" its functional and "~" marks a
// fruit that is shaking. draw() adds to what already stands on the board, which several tests use
// to change it in the middle of a shake. Whatever a clear reads, such as the attack divisor, the
// talents or the seed of the skill stream, has to be set before that clear runs.
constexpr int kSkillStream = 3;
constexpr uint32_t kSkillSeed = 77;
// With this divisor an attack of n fruits is n itself (up to the cap of 7).
constexpr float kWholeAttack = 1000;

class MatchedGroups : public test::BoardTest {
 protected:
  void writeTables() override {
    // The only skill row, with Probability 100, so the tests can expect skill 21 by its id.
    files.writeTable(
        DataTable::kSkill,
        test::dict({{"21", test::row({{"Id", "21"}, {"Trigger", "1"}, {"Probability", "100"}})}}));
  }
  // Starts the search once by hand; settle() then lets the shake, the clear and the fall run out
  // before the caller compares anything.
  void clear(const std::string& before) {
    draw(before);
    board->checkActiveStatus();
    settle();
  }
  int groups() const { return static_cast<int>(board->getActiveGroups()->count()); }
};

struct ClearCase {
  const char* name;
  const char* before;
  const char* after;
};

TEST_F(MatchedGroups, GroupsClearOrFuseIntoTheirHighestRightmostCell) {
  // The size picks the functional of the fused tile: four fruits give 1, five give 2, six give 4
  // and seven give 5. Three only clear. The L counts its four fruits like a straight line of four.
  const std::vector<ClearCase> cases = {
      {"three shrink away", "1 1 1 . . . .", ". . . . . . ."},
      {"four fuse", "1 1 1 1 . . .", ". . . 1+1 . . ."},
      // Fused at (2,1), the highest of the group, then fallen into the cleared cell below.
      {"an L", ". . 1 . . . .\n1 1 1 . . . .", ". . 1+1 . . . ."},
      {"five", "1 1 1 1 1 . .", ". . . . 1+2 . ."},
      {"six", "1 1 1 1 1 1 .", ". . . . . 1+4 ."},
      {"seven", "1 1 1 1 1 1 1", ". . . . . . 1+5"},
      // No row for nine: the largest count's.
      {"nine", "1 1 1 . . . .\n1 1 1 . . . .\n1 1 1 . . . .", ". . 1+5 . . . ."},
      // What stood on the group falls with the fused tile.
      {"with a load", "2 . . . . . .\n3 . . 4 . . .\n1 1 1 1 . . .", "2 . . 4 . . .\n3 . . 1+1 . . ."},
  };
  makeBoard();
  for (const ClearCase& clearCase : cases) {
    SCOPED_TRACE(clearCase.name);
    // One board serves all cases, so all 7 by 8 cells are emptied first; a fused tile left from
    // the case before would otherwise stand in the next drawing.
    for (int column = 0; column < 7; ++column) {
      for (int row = 0; row < 8; ++row) board->removeTileAt(column, row, true);
    }
    clear(clearCase.before);
    EXPECT_BOARD(board, clearCase.after);
  }
}

TEST_F(MatchedGroups, AFusedTileJoinsAShakingGroupOfItsKindAtOnce) {
  // Makes the four 1s fuse into a 2, so the new tile is of the kind that is shaking beside it.
  fuseBecome = 2;
  makeBoard();
  draw("1 1 1 1 . . .");
  board->checkActiveStatus();
  // The 1s get a head start of half a second. At 0.9 s they have fused, while the 2s have been
  // shaking for only 0.4 s and can still take in a new member.
  wait(0.5f);
  draw(". . . . 2 2 2");
  board->checkActiveStatus();
  ASSERT_EQ(groups(), 2);
  wait(0.4f);  // the first group has fused into a 2, which joined the 2s
  ASSERT_EQ(groups(), 1);
  EXPECT_BOARD(board, ". . . 2+1~ 2~ 2~ 2~");
  // The joined group now has four members, so it fuses at its rightmost cell, column 6. Three 2s
  // alone would have cleared away and left nothing.
  settle();
  EXPECT_BOARD(board, ". . . . . . 2+1");
}

// The whole-board search finds the path from its lowest cell; when that is a loose fruit beside a shaking
// group (lifted there by the soil), the path is the group's, not a second group over the same fruits.
TEST_F(MatchedGroups, ALooseFruitFoundBesideAShakingGroupJoinsIt) {
  makeBoard();
  // The 1s stand in row 1 with (0,0) empty under the first of them; the 2 and the 3 hold up the
  // other two without matching anything.
  draw("1 1 1 . . . .\n. 2 3 . . . .");
  board->checkActiveStatus();
  ASSERT_EQ(groups(), 1);
  // Puts a loose 1 into (0,0), which is now the lowest cell of the path the search finds.
  draw("1 . . . . . .");
  board->checkActiveStatus();
  ASSERT_EQ(groups(), 1);
  auto* group = static_cast<ActiveGroupComponent*>(board->getActiveGroups()->objectAtIndex(0));
  EXPECT_TRUE(group->containsPoint({0, 0}));
  EXPECT_BOARD(board, "1~ 1~ 1~ . . . .\n1~ 2 3 . . . .");
}

TEST_F(MatchedGroups, ASpecialInAGroupFiresWhenTheShakeEnds) {
  makeBoard();
  draw("1 1+2 1 . . . .");
  board->checkActiveStatus();
  // At 0.7 s the group is still shaking and nothing may have run; by 0.9 s the shake has ended and
  // the special has run exactly once.
  wait(0.7f);
  EXPECT_TRUE(test::StandInFunctional::runs().empty());
  wait(0.2f);
  ASSERT_EQ(test::StandInFunctional::runs().size(), 1u);
  EXPECT_EQ(test::StandInFunctional::runs()[0]->functionalId, 2);
}

TEST_F(MatchedGroups, AClearMayMakeASkillTileForAFreeSlot) {
  makeBoard();
  goOnline();
  RandomSystem::sharedRandomSystem()->randoms[kSkillStream]->initSeed(kSkillSeed);
  clear("1 1 1 . . . .");
  GameEntity* tile = world->slotTiles[0];
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->category, kCategorySkill);
  EXPECT_EQ(tile->entityId, 21u);
  EXPECT_EQ(tile->state, kEntityStateSettled);
  EXPECT_EQ(tile->getParent(), world->slotNodes[0].get());
  // Half a cell off the slot node's origin on both axes: cells are 75 wide, and 75 / 2 = 37.5.
  EXPECT_EQ(tile->getPosition(), engine::Point(-37.5f, -37.5f));
  EXPECT_EQ(world->slotSkills[0], 21);
  auto* effect = static_cast<test::StandInSkillEffect*>(tile->getComponent("SkillEffectComponent"));
  ASSERT_NE(effect, nullptr);
  // The order counts: the tile's effect hears of its creation before it hears of the cooldown.
  EXPECT_EQ(effect->heard, (std::vector<unsigned>{kMsgShowCreateSkillEffect, kMsgShowSkillCD}));
  EXPECT_NE(std::find(reports.begin(), reports.end(), "server.sendcreateSKill 1,21"), reports.end());
}

TEST_F(MatchedGroups, TheSkillRollIsDrawnEvenWithEverySlotTaken) {
  makeBoard();
  // Any skill id marks a slot as taken; 99 has no row in the table.
  for (int slot = 0; slot < 4; ++slot) modle<BattleModle>().SetSkillSlot(slot, 99);
  RandomSystem::sharedRandomSystem()->randoms[kSkillStream]->initSeed(kSkillSeed);
  clear("1 1 1 . . . .");
  EXPECT_EQ(world->slotTiles[0], nullptr);
  // A second generator with the same seed steps over one value. The next values of both agree only
  // if the clear drew exactly one, so a roll skipped because the slots are full would show here.
  RandomMT twin;
  twin.initSeed(kSkillSeed);
  twin.generateUInt();  // the one roll of the clear
  EXPECT_EQ(RandomSystem::sharedRandomSystem()->randoms[kSkillStream]->generateUInt(), twin.generateUInt());
}

// The group helpers that clearing does not use: the holes a group leaves, its shape, a skill tile by kind.
TEST_F(MatchedGroups, AGroupNamesItsHolesItsShapeAndMakesASkillTileByKind) {
  struct ShapeCase {
    const char* before;
    // Three fruits leave three holes. Four also leave three, since the cell of the fused tile is
    // filled again.
    size_t holes;
    bool oneLine;
  };
  for (const ShapeCase& c : {ShapeCase{"1 1 1 . . . .", 3, true}, ShapeCase{"1 1 1 1 . . .", 3, true},
                             ShapeCase{". . 1 . . . .\n1 1 1 . . . .", 3, false},
                             ShapeCase{"1 . . . . . .\n1 . . . . . .\n1 . . . . . .", 3, true}}) {
    SCOPED_TRACE(c.before);
    makeBoard();
    draw(c.before);
    board->checkActiveStatus();
    ASSERT_EQ(groups(), 1);
    auto* group = static_cast<ActiveGroupComponent*>(board->getActiveGroups()->objectAtIndex(0));
    Ref<engine::Array> holes = engine::Array::create();
    group->getHoleTiles(holes);
    EXPECT_EQ(holes->count(), c.holes);
    // Only a group that reaches the threshold has a cell for the fused tile; that cell must not be
    // listed among the holes.
    if (group->getTiles()->count() >= ActiveGroupComponent::kSpecialThreshold) {
      EXPECT_FALSE(
          holes->containsObject(group->getTiles()->objectAtIndex(group->getIndexForCreateSpecial())));
    }
    EXPECT_EQ(ActiveGroupComponent::isOneLine(group->getTiles()), c.oneLine);
    // Lets this group run to its end before the next pass makes a new board.
    settle();
  }

  makeBoard();
  draw("1 1 1 . . . .");
  board->checkActiveStatus();
  auto* group = static_cast<ActiveGroupComponent*>(board->getActiveGroups()->objectAtIndex(0));
  RandomSystem::sharedRandomSystem()->randoms[kSkillStream]->initSeed(kSkillSeed);
  group->createSkillTile(1, true, 2, 0);
  ASSERT_NE(world->slotTiles[0], nullptr);
  EXPECT_EQ(world->slotTiles[0]->entityId, 21u);
  EXPECT_EQ(world->slotTiles[1], nullptr);
  // Slot 0 already holds the tile just made, so filling slots 1 to 3 leaves none free.
  for (int slot = 1; slot < 4; ++slot) modle<BattleModle>().SetSkillSlot(slot, 99);
  // Seeded again to repeat the roll that has just made a tile, so only the taken slots can explain
  // why none appears.
  RandomSystem::sharedRandomSystem()->randoms[kSkillStream]->initSeed(kSkillSeed);
  group->createSkillTile(1);  // every slot taken: no tile
  EXPECT_EQ(world->slotTiles[1], nullptr);
}

struct AttackCase {
  const char* name;
  float divisor;
  int flatTalent;
  int count;
  // Expected number of positions: the attack, but no more than the fruits cleared. An attack of 6
  // from three fruits still gives 3.
  size_t positions;
};

TEST_F(MatchedGroups, TheAttackIsPostedAndSentFlooredAtZeroWithAPositionPerFruitAtMost) {
  const std::vector<AttackCase> cases = {
      {"whole", kWholeAttack, 0, 3, 3},
      {"zero still goes out", 1, 0, 0, 0},
      {"negative goes out as zero", 0.5f, 0, 0, 0},
      {"more than the fruits", kWholeAttack, 3, 6, 3},
  };
  for (const AttackCase& attack : cases) {
    SCOPED_TRACE(attack.name);
    // The board is made on the first pass and kept. Each case clears its three fruits completely,
    // so the next one starts on an empty board.
    if (!board) makeBoard();
    attackDivisor(attack.divisor);
    UserModle& user = modle<UserModle>();
    // The flat talent takes effect with talentId 6: three fruits plus 3 make the attack of 6 in
    // the last case. The other cases use talentId 1 and a flat value of 0.
    user.talentId = attack.flatTalent ? 6 : 1;
    user.talentList = {0, 2, attack.flatTalent, 0, 0, 0};
    reports.clear();
    auto heard = test::BusRecorder::listen({kMsgActiveGroupDisappearComplete, kMsgBattleAttack});
    clear("1 1 1 . . . .");
    heard->stop();
    // Exactly two messages, in this order: the group reports that it has gone, and then the attack
    // is posted, even when it is 0.
    ASSERT_EQ(heard->messages.size(), 2u);
    EXPECT_EQ(heard->messages[0]->getType(), kMsgActiveGroupDisappearComplete);
    auto* data = static_cast<engine::Dictionary*>(heard->messages[1]->getData());
    EXPECT_EQ(static_cast<engine::Integer*>(data->objectForKey("entityId"))->getValue(), 1);
    EXPECT_EQ(static_cast<engine::Integer*>(data->objectForKey("count"))->getValue(), attack.count);
    auto* positions = static_cast<engine::Array*>(data->objectForKey("attackResultPosition"));
    ASSERT_EQ(positions->count(), attack.positions);
    if (attack.positions > 0) {
      // The first position is the centre of cell (0,0), half of 75 on each axis.
      EXPECT_EQ(static_cast<CCPointValue*>(positions->objectAtIndex(0))->getValue(),
                engine::Point(37.5f, 37.5f));
    }
    EXPECT_EQ(reports.back(), "local.sendBattleAttack 1," + std::to_string(attack.count) + ",0");
  }
}

TEST_F(MatchedGroups, OnlineThePlayersBoardReportsEveryChangeToTheServer) {
  makeBoard();
  goOnline();
  attackDivisor(kWholeAttack);
  clear("2 . . . . . .\n1 1 1 1 . . .");
  // The whole list is compared, so an extra report or a changed order fails. The group's cells go
  // first, then the fused tile at (3,0), the skill tile, the fall of the 2 from (0,1) to (0,0),
  // and the attack last.
  EXPECT_EQ(reports, (std::vector<std::string>{
                         "server.sendRemoveEntities 1: (0,0) (1,0) (2,0) (3,0)",
                         "server.sendAddEntity 1,3,0,1,1,5,0",
                         "server.sendcreateSKill 1,21",
                         "server.sendUpdateEntitiesPosition (0,1) (0,0)",
                         "server.sendBattleAttack 1,4,0",
                     }));
}

TEST_F(MatchedGroups, UnderTheCurseAFusedTileGetsTheCurseLook) {
  makeBoard();
  world->setCurse(true);
  clear("1 1 1 1 . . .");
  auto* effect =
      static_cast<test::StandInTileEffect*>(board->tileAt(3, 0)->getComponent("TileEffectComponent"));
  // Comparing the whole list also rules out a second look, or the same one added twice.
  EXPECT_EQ(effect->added, std::vector<int>{38});
}

TEST_F(MatchedGroups, TheComputersBoardClearsAtOnceAndTellsOnlyTheRelay) {
  makeBoard(BoardKind::kComputer);
  attackDivisor(kWholeAttack);
  auto heard = test::BusRecorder::listen({kMsgActiveGroupDisappearComplete, kMsgBattleAttack});
  draw("2 . . . . . .\n1 1+2 1 1 . . .");
  board->checkActiveStatus();
  wait(0.8f);
  heard->stop();
  // The two messages that the player's board posts for a clear must not appear for the computer's,
  // or listeners would take them for the player's.
  EXPECT_TRUE(heard->messages.empty());
  EXPECT_BOARD(board, "2 . . 1+1 . . .");
  EXPECT_EQ(reports, (std::vector<std::string>{
                         "local.sendRemoveEntities (0,0) (1,0) (2,0) (3,0)",
                         "local.sendAddEntity 1,3,0,1,1",
                         "local.sendUpdateEntitiesPosition (0,1) (0,0)",
                         "local.sendAIBattleAttack 1,4,0",
                     }));
  // The special of the group fires after the group has gone and the board has fallen.
  ASSERT_EQ(test::StandInFunctional::runs().size(), 1u);
  // The run still names column 1, where the special stood, although its tile has left the board by
  // then.
  EXPECT_EQ(test::StandInFunctional::runs()[0]->column, 1);
  EXPECT_EQ(board->tileAt(1, 0), nullptr);
}

TEST_F(MatchedGroups, AFruitTakenOffTheBoardWhileItShakesCountsAsGoneAndItsCellIsLeftAlone) {
  makeBoard();
  draw("1 1 1 . . . .");
  board->checkActiveStatus();
  wait(0.4f);
  // Takes the middle fruit out while its group shakes and puts a 5 into the empty cell. The group
  // still holds the old fruit but must not clear the cell by its position, or the 5 would vanish.
  board->removeTileAt(1, 0, true);
  draw(". 5 . . . . .");
  auto heard = test::BusRecorder::listen({kMsgActiveGroupDisappearComplete});
  settle();
  heard->stop();
  // The group ends once, as if all its fruits had cleared, and leaves the list of active groups.
  EXPECT_EQ(heard->messages.size(), 1u);
  EXPECT_EQ(groups(), 0);
  EXPECT_BOARD(board, ". 5 . . . . .");
}

}  // namespace
}  // namespace kz
