// The battle exchange on both boards, as boards drawn in text: an attack's fruits drop into random columns
// (into the lowest empty cell, holes included), the player's barrier swallows attacks on the player's board
// only, every attack brings the soil sooner, and skills run on the own board.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/GameWorld/AIWorldBattleComponent.h"
#include "Classes/Components/GameWorld/TileFactoryComponent.h"
#include "Classes/Components/GameWorld/WorldBattleComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/Pet.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Modles/UserModle.h"
#include "Classes/Systems/DelayMessageManager.h"
#include "Classes/Systems/RandomSystem.h"
#include "Classes/Utils/CCValue.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Board/BoardTest.h"
#include "Tests/Support/Classes/BusRecorder.h"

namespace kz {
namespace {

constexpr int kAttackFruit = 9;
constexpr int kDropStream = 7;

// Every column but the last full, without three alike anywhere; the last holds two fruits.
const char* const kOneFreeColumn = R"(
1 2 1 2 1 2 .
2 1 2 1 2 1 .
1 2 1 2 1 2 .
2 1 2 1 2 1 .
1 2 1 2 1 2 .
2 1 2 1 2 1 .
1 2 1 2 1 2 4
2 1 2 1 2 1 3)";

// A battle component of the side whose skills are made and ended by the test.
template <typename Side>
class StandInSkills : public Side {
 public:
  // Both functions must be set through `skillsOf` before a skill message is sent, because calling
  // an empty std::function throws. `player` tells the maker which side's component is asking.
  std::function<Component*(int skillId, bool player)> make;
  std::function<void(Component* skill)> end;

 protected:
  engine::Ref<Component> makeSkill(int skillId) override {
    return engine::Ref<Component>(make(skillId, this->isPlayerSide()));
  }
  void endSkill(Component* skill) override { end(skill); }
};

class Exchange : public test::BoardTest {
 protected:
  // The battle component is cleaned up and released before the factory and before BoardTest tears
  // down the rest. After a test that called `battle->cleanup()` itself this is the second call, so
  // cleanup has to stand being repeated.
  void TearDown() override {
    if (battle) battle->cleanup();
    battle.reset();
    if (factory) factory->cleanup();
    BoardTest::TearDown();
  }

  // A board of the kind with its exchange component and a tile factory whose attacks are all fruit 9.
  // With `standInSkills` the battle component's skills are the test's (see `Skills`).
  void makeExchange(test::BoardKind boardKind, bool standInSkills = false) {
    makeBoard(boardKind);
    factory = engine::Ref<TileFactoryComponent>::adopt(new TileFactoryComponent());
    factory->init(1, 2, 3, 4, 5);
    factory->setOwner(world);
    factory->setFruitIds({kAttackFruit});
    world->setTileFactory(factory);
    if (boardKind == test::BoardKind::kPlayer) {
      battle = standInSkills ? made<StandInSkills<WorldBattleComponent>>() : WorldBattleComponent::create();
    } else {
      auto* computer =
          standInSkills ? made<StandInSkills<AIWorldBattleComponent>>() : AIWorldBattleComponent::create();
      computer->setGameWorldContent(board);
      battle = computer;
    }
    battle->setOwner(world);
    battle->registerMessages();
  }

  // The fixture holds the component through its base type, which has no `make` or `end`, so this
  // captures the concrete pointer in `skillsOf` while the type is still known. The captured
  // pointer is raw and stays valid only as long as `battle` keeps the component alive.
  template <typename T>
  T* made() {
    auto* component = engine::createAutoreleased<T>();
    skillsOf = [component](auto make, auto end) {
      component->make = std::move(make);
      component->end = std::move(end);
    };
    return component;
  }

  // The opponent's attack as the boards receive it.
  void attack(int count, int entityId = 3) {
    auto* data = engine::Dictionary::create();
    data->setObject(engine::Integer::create(entityId), "entityId");
    data->setObject(engine::Integer::create(count), "count");
    const unsigned type = kind == test::BoardKind::kPlayer ? kMsgAIBattleAttack : kMsgAIOppBattleAttack;
    CCMessageManager::defaultManager()->dispatchMessageWithType(type, nullptr, world, data);
  }

  // Flattens a result list so that it can be compared in one go: fruit 9 in column 6, row 2
  // becomes " 9@6,2", with a leading space before each entry, and an empty list becomes "".
  static std::string cells(engine::Array* results) {
    std::string text;
    for (engine::Object* each : *results) {
      DictionaryUtil result(dynamic_cast<engine::Dictionary*>(each));
      text += " " + std::to_string(result.getInt("entityId")) + "@" +
              std::to_string(result.getInt("column")) + "," + std::to_string(result.getInt("row"));
    }
    return text;
  }

  engine::Ref<BaseWorldBattleComponent> battle;
  engine::Ref<TileFactoryComponent> factory;
  // Gives the stand-in skills' makers to the battle component made with them.
  std::function<void(std::function<Component*(int, bool)>, std::function<void(Component*)>)> skillsOf;
};

// Six of the seven columns are full, so whichever numbers are drawn, both fruits must land in
// column 6. It already holds rows 0 and 1, which leaves rows 2 and 3 for them.
TEST_F(Exchange, TheComputersAttackFruitsLandAtOnceAndReachTheMirror) {
  makeExchange(test::BoardKind::kComputer);
  draw(kOneFreeColumn);
  auto mirror = test::BusRecorder::listen({kMsgOppAddEntities});
  attack(2);
  EXPECT_BOARD(board, R"(
1 2 1 2 1 2 .
2 1 2 1 2 1 .
1 2 1 2 1 2 .
2 1 2 1 2 1 .
1 2 1 2 1 2 9
2 1 2 1 2 1 9
1 2 1 2 1 2 4
2 1 2 1 2 1 3)");
  ASSERT_EQ(mirror->messages.size(), 1u);
  EXPECT_EQ(cells(dynamic_cast<engine::Array*>(mirror->messages[0]->getData())), " 9@6,2 9@6,3");
  // The soil moves once per attack, not once per fruit: two fruits landed and there is one entry.
  ASSERT_EQ(world->soil.size(), 1u);
  EXPECT_FLOAT_EQ(world->soil[0], -4.5f);
  mirror->stop();
}

// Two rules work together: whether a column can take a fruit depends on its top cell, while the
// fruit then goes to the lowest empty cell. Column 6 starts with holes in rows 0, 3 and 5 under a
// taken top cell in row 7.
TEST_F(Exchange, AttackFruitsFillTheLowestEmptyCellHolesIncluded) {
  makeExchange(test::BoardKind::kComputer);
  draw(R"(
1 2 1 2 1 2 3
2 1 2 1 2 1 4
1 2 1 2 1 2 .
2 1 2 1 2 1 3
1 2 1 2 1 2 .
2 1 2 1 2 1 4
1 2 1 2 1 2 3
2 1 2 1 2 1 .)");
  // The top cells are all taken: nothing drops and an empty list goes to the mirror.
  auto mirror = test::BusRecorder::listen({kMsgOppAddEntities});
  attack(3);
  ASSERT_EQ(mirror->messages.size(), 1u);
  EXPECT_EQ(cells(dynamic_cast<engine::Array*>(mirror->messages[0]->getData())), "");
  mirror->stop();

  // Freeing row 7 opens column 6 again. The two fruits take rows 0 and 3, while the hole in row 5
  // and the freed top cell stay empty.
  board->removeTileAt(6, 7, true);
  attack(2);
  EXPECT_BOARD(board, R"(
1 2 1 2 1 2 .
2 1 2 1 2 1 4
1 2 1 2 1 2 .
2 1 2 1 2 1 3
1 2 1 2 1 2 9
2 1 2 1 2 1 4
1 2 1 2 1 2 3
2 1 2 1 2 1 9)");
}

// A second generator with the same seed replays the draws the component will make. The board is
// empty, so all seven columns can take a fruit and a drawn index is the column itself. An extra or
// missing draw would put the two sequences out of step.
TEST_F(Exchange, ColumnsComeFromStreamSevenOneDrawPerFruit) {
  makeExchange(test::BoardKind::kComputer);
  RandomSystem::sharedRandomSystem()->randoms[kDropStream]->initSeed(77);
  RandomMT expected;
  expected.initSeed(77);
  std::vector<int> heights(7, 0);
  for (int fruit = 0; fruit < 3; ++fruit) ++heights[expected.generateIndex(7)];
  attack(3);
  for (int column = 0; column < 7; ++column) {
    int height = 0;
    while (board->tileAt(column, height)) ++height;
    EXPECT_EQ(height, heights[column]) << column;
  }
}

// An attack of count 0 or of fruit id 0 sends nothing to the mirror, unlike an attack on a board
// with no open column, which still sends an empty list.
TEST_F(Exchange, NothingDropsForAnAttackOfNoneOrOfNoFruit) {
  makeExchange(test::BoardKind::kComputer);
  auto mirror = test::BusRecorder::listen({kMsgOppAddEntities});
  attack(0);
  attack(2, 0);
  EXPECT_TRUE(mirror->messages.empty());
  EXPECT_EQ(world->soil.size(), 2u);  // the soil still comes sooner
  EXPECT_BOARD(board, "");
  mirror->stop();
}

TEST_F(Exchange, ThePlayersBarrierSwallowsAttacksOnThePlayersBoardOnly) {
  makeExchange(test::BoardKind::kComputer);
  modle<BattleModle>().StartBarriers(1);
  attack(1);
  auto* pieces = engine::Array::create();
  board->getEntities(kCategoryFruit, pieces);
  EXPECT_EQ(pieces->count(), 1u);  // the computer's board is not behind it
  EXPECT_TRUE(modle<BattleModle>().ownBarrierOn);
}

// The barrier takes the attack as a whole: both fruits are lost, the soil is not moved either, and
// a single attack is enough to end it.
TEST_F(Exchange, OnThePlayersBoardTheBarrierTakesTheAttackAndFalls) {
  makeExchange(test::BoardKind::kPlayer);
  auto fallen = test::BusRecorder::listen({107});
  modle<BattleModle>().StartBarriers(1);
  attack(2);
  EXPECT_BOARD(board, "");
  EXPECT_TRUE(world->soil.empty());
  EXPECT_FALSE(modle<BattleModle>().ownBarrierOn);
  fallen->stop();
}

// `9?` in the drawing is a fruit that is placed but still appearing. It already holds its cell:
// the second attack lands above it in row 3, not in row 2.
TEST_F(Exchange, ThePlayersAttackFruitsAppearFirstAndReportOnlineOnly) {
  makeExchange(test::BoardKind::kPlayer);
  draw(kOneFreeColumn);
  attack(1);
  EXPECT_BOARD(board, R"(
1 2 1 2 1 2 .
2 1 2 1 2 1 .
1 2 1 2 1 2 .
2 1 2 1 2 1 .
1 2 1 2 1 2 .
2 1 2 1 2 1 9?
1 2 1 2 1 2 4
2 1 2 1 2 1 3)");
  ASSERT_EQ(world->soil.size(), 1u);
  EXPECT_NEAR(world->soil[0], -0.18f, 1e-6);
  EXPECT_TRUE(reports.empty());  // offline

  goOnline();
  attack(1);
  EXPECT_EQ(reports, (std::vector<std::string>{"server.sendBattleAttackResult 1 0 2: 9@6,3"}));
}

TEST_F(Exchange, APlayersAttackFruitJoinsGroupsOnlyOnceItHasAppeared) {
  makeExchange(test::BoardKind::kPlayer);
  factory->setFruitIds({3});
  draw(kOneFreeColumn);
  // The two fruits that kOneFreeColumn has in column 6 make way for a pair of threes. The second
  // drawing adds to the board, and its dots leave the other six columns full, so column 6 stays
  // the one place to land.
  board->removeTileAt(6, 1, true);
  board->removeTileAt(6, 0, true);
  draw(R"(
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . .
. . . . . . 3
. . . . . . 3)");
  attack(1);
  GameEntity* fruit = board->tileAt(6, 2);
  ASSERT_NE(fruit, nullptr);
  // Three threes now lie in rows 0 to 2, yet there is no active group: the newest does not count
  // while it is appearing, and two alike are not enough.
  EXPECT_TRUE(board->getActiveGroups()->empty());
  // Its appear animation ends: settled, it reports bus 12 and joins the two below.
  fruit->state = kEntityStateSettled;
  CCMessageManager::defaultManager()->dispatchMessageWithType(kMsgTileAppeared, nullptr, fruit);
  EXPECT_EQ(board->getActiveGroups()->count(), 1u);
}

TEST_F(Exchange, ThePlayersTalentLowersTheIncomingCount) {
  makeExchange(test::BoardKind::kPlayer);
  modle<UserModle>().talentId = 3;
  modle<UserModle>().talentList = {3, 2, 1, 0, 0, 0};
  attack(1);  // 1 - 1: nothing
  EXPECT_BOARD(board, "");
  // One is taken off again, 2 - 1 = 1. A lone fruit on an empty board lies in row 0, so scanning
  // the bottom row finds it in whichever column was drawn.
  attack(2, 5);
  int dropped = 0;
  for (int column = 0; column < 7; ++column) dropped += board->tileAt(column, 0) ? 1 : 0;
  EXPECT_EQ(dropped, 1);
}

// The pets play each exchange: the attacker attacks, the other is hit, and both rest 0.4 s later.
TEST_F(Exchange, ThePetsPlayEachExchangeAndRestAfterIt) {
  makeExchange(test::BoardKind::kPlayer);
  // The pets' return to rest is delayed, so the shared delay manager has to run before the attack.
  // It is a singleton that outlives this test, hence the cleanup at the end.
  DelayMessageManager::sharedDelayMessageManager()->start();
  engine::Ref<Pet> own = engine::Ref<Pet>::adopt(new Pet()), opp = engine::Ref<Pet>::adopt(new Pet());
  own->init(1);
  opp->init(2);
  world->setSelfPet(own.get());
  world->setOppPet(opp.get());
  auto ownPlays = test::BusRecorder::listen({kMsgPetAnimation}, own.get());
  auto oppPlays = test::BusRecorder::listen({kMsgPetAnimation}, opp.get());
  // The recorders keep everything since they began listening, so each expectation below repeats
  // the earlier plays and adds the newest. Here 1 is the attack, 2 the hit and 0 the rest.
  auto names = [](const test::BusRecorder& plays) {
    std::vector<int> played;
    for (const auto& message : plays.messages)
      played.push_back(DictionaryUtil(dynamic_cast<engine::Dictionary*>(message->getData())).getInt("name"));
    return played;
  };

  attack(1);
  EXPECT_EQ(names(*oppPlays), (std::vector<int>{1}));
  EXPECT_EQ(names(*ownPlays), (std::vector<int>{2}));
  runFor(0.45f);
  EXPECT_EQ(names(*oppPlays), (std::vector<int>{1, 0}));
  EXPECT_EQ(names(*ownPlays), (std::vector<int>{2, 0}));

  // The cast is valid because makeExchange built the player's kind of component. This time the
  // player's own pet attacks, so 1 and 2 change sides.
  static_cast<WorldBattleComponent*>(battle.get())->playAttackExtraAnimation(3, {}, {}, 0, 0);
  EXPECT_EQ(names(*ownPlays), (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(names(*oppPlays), (std::vector<int>{1, 0, 2}));
  ownPlays->stop();
  oppPlays->stop();
  DelayMessageManager::sharedDelayMessageManager()->cleanup();
}

// A skill's component as the exchange sees it: it counts its clean-ups.
class StandInSkill : public Component {
 public:
  void cleanup() override {
    ++cleanups;
    Component::cleanup();
  }
  int cleanups = 0;
};

class Skills : public Exchange {
 protected:
  void writeTables() override {
    // One row per case: 11 runs without a target, 12 needs a fruit and can be neutralized, 13
    // names 12 as the skill it cancels, and 14 is ignored by the computer's board.
    files.writeTable(
        DataTable::kSkill,
        test::dict(
            {{"11", test::row({{"Id", "11"}, {"ExecuteType", "2"}, {"Effect", "14"}})},
             {"12",
              test::row({{"Id", "12"}, {"ExecuteType", "1"}, {"Effect", "7"}, {"Neutralizeable", "1"}})},
             {"13", test::row({{"Id", "13"}, {"ExecuteType", "2"}, {"Neutralize", "12"}})},
             {"14", test::row({{"Id", "14"}, {"ExecuteType", "2"}, {"AIIgnore", "1"}})}}));
  }
  void makeSkills(test::BoardKind boardKind) {
    makeExchange(boardKind, true);
    skillsOf(
        [this](int skillId, bool player) -> Component* {
          auto* skill = engine::createAutoreleased<StandInSkill>();
          skill->init();
          skill->setOwner(battle);
          made.emplace_back(skill);
          madeFor.push_back(skillId * (player ? 1 : -1));
          return skill;
        },
        [this](Component* skill) { ended.push_back(skill); });
    recorder =
        test::BusRecorder::listen({kMsgPlayGlobalEffect}, CCMessageManager::defaultManager()->getBusObject());
  }
  void TearDown() override {
    if (recorder) recorder->stop();
    Exchange::TearDown();
  }
  void use(unsigned type, engine::Object* receiver, int skillId) {
    auto* data = engine::Dictionary::create();
    data->setObject(engine::Integer::create(skillId), "skillId");
    CCMessageManager::defaultManager()->dispatchMessageWithType(type, nullptr, receiver, data);
  }

  // Inside Skills this name hides the `made` template of Exchange. makeExchange still finds the
  // template, because names in it are looked up in Exchange's scope.
  std::vector<engine::Ref<StandInSkill>> made;
  std::vector<int> madeFor;  // skill id, negative on the computer's board
  std::vector<Component*> ended;
  engine::Ref<test::BusRecorder> recorder;
};

TEST_F(Skills, ThePlayersSkillPlaysItsBoardWideEffectAtItsTarget) {
  makeSkills(test::BoardKind::kPlayer);
  use(kMsgSelfSkillUse, battle, 11);  // no target
  ASSERT_EQ(recorder->messages.size(), 1u);
  DictionaryUtil effect(dynamic_cast<engine::Dictionary*>(recorder->messages[0]->getData()));
  EXPECT_EQ(effect.getInt("type"), 14);
  EXPECT_EQ(dynamic_cast<CCPointValue*>(effect.objectFor("position"))->getValue(),
            engine::Point(-37.5f, -37.5f));
  EXPECT_EQ(effect.getInt("column"), -1);
  EXPECT_TRUE(effect.getBool("self"));
  EXPECT_EQ(effect.objectFor("functionalComponent"), made.at(0).get());

  // Neither use makes a component, so the count stays at the one made for skill 11. Skill 12 works
  // below as soon as a fruit is on the board.
  use(kMsgOppBattleSkillAttack, world, 12);  // needs a fruit: there is none
  use(kMsgOppBattleSkillAttack, world, 99);  // no row of ours
  EXPECT_EQ(made.size(), 1u);
  draw(". . . 5 . . .");
  use(kMsgOppBattleSkillAttack, world, 12);
  ASSERT_EQ(recorder->messages.size(), 2u);
  DictionaryUtil aimed(dynamic_cast<engine::Dictionary*>(recorder->messages[1]->getData()));
  // Column and row in one number: the drawn 5 lies in column 3, row 0, so 3 * 10 + 0 = 30.
  EXPECT_EQ(aimed.getInt("column") * 10 + aimed.getInt("row"), 30);
  EXPECT_FALSE(aimed.getBool("self"));
}

// One use of skill 13 reaches both copies of skill 12, and the second use finds nothing left to
// cancel, so each copy is told once. The recorders start only after the skills exist because each
// listens on one component.
TEST_F(Skills, ANeutralizingSkillCancelsTheEffectsOfItsTargetOnce) {
  makeSkills(test::BoardKind::kPlayer);
  draw(". . . 5 . . .");
  use(kMsgOppBattleSkillAttack, world, 12);
  use(kMsgOppBattleSkillAttack, world, 12);
  ASSERT_EQ(made.size(), 2u);
  auto removed = test::BusRecorder::listen({kMsgRemoveSkillEffect}, made[0]);
  auto removedToo = test::BusRecorder::listen({kMsgRemoveSkillEffect}, made[1]);
  auto* bus = CCMessageManager::defaultManager();
  bus->dispatchMessageWithType(kMsgUseSkill, nullptr, world, engine::Integer::create(13));
  bus->dispatchMessageWithType(kMsgUseSkill, nullptr, world, engine::Integer::create(13));
  EXPECT_EQ(removed->messages.size(), 1u);
  EXPECT_EQ(removedToo->messages.size(), 1u);
  removed->stop();
  removedToo->stop();
}

// Starts and finishes are counted per skill. made[0] has two starts and one finish, so 2 - 1 = 1
// is still running; made[1] has 1 - 1 = 0, so the clean-up does not end it again.
TEST_F(Skills, LastingEffectsStillRunningEndWithTheBattle) {
  makeSkills(test::BoardKind::kPlayer);
  use(kMsgSelfSkillUse, battle, 11);
  use(kMsgSelfSkillUse, battle, 11);
  auto* bus = CCMessageManager::defaultManager();
  bus->dispatchMessageWithType(kMsgSkillEffectStart, nullptr, made[0]);
  bus->dispatchMessageWithType(kMsgSkillEffectStart, nullptr, made[1]);
  bus->dispatchMessageWithType(kMsgSkillEffectFinish, nullptr, made[1]);
  // A skill with two timed functionals runs until both have finished.
  bus->dispatchMessageWithType(kMsgSkillEffectStart, nullptr, made[0]);
  bus->dispatchMessageWithType(kMsgSkillEffectFinish, nullptr, made[0]);
  // The address is saved before the test gives up its own references. Without the clear, a battle
  // component that failed to hold its running skills would go unnoticed.
  StandInSkill* first = made[0].get();
  made.clear();  // the battle alone holds the skills now
  battle->cleanup();
  EXPECT_EQ(ended, (std::vector<Component*>{first}));
}

// On the computer's board a skill sends no global effect, and its component is cleaned up before
// the dispatch returns. The -11 is skill 11 made for the computer's side.
TEST_F(Skills, TheComputersBoardRunsAPlayersSkillAtOnceUnlessItIgnoresIt) {
  makeSkills(test::BoardKind::kComputer);
  use(kMsgAIOppBattleSkillAttack, world, 14);
  EXPECT_TRUE(made.empty());
  use(kMsgAIOppBattleSkillAttack, world, 11);
  ASSERT_EQ(madeFor, (std::vector<int>{-11}));
  EXPECT_TRUE(recorder->messages.empty());
  EXPECT_EQ(made[0]->cleanups, 1);
}

}  // namespace
}  // namespace kz
