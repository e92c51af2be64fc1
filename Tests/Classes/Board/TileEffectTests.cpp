// The player's and the computer's tile effects: a cleared fruit's report reaching the board listeners, an
// attack fruit's appear report, and the ignition and time-bomb looks ending when their time is up. And the
// skill tile's cool-down clock.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/Effects/AITileEffectComponent.h"
#include "Classes/Components/Effects/EffectPool.h"
#include "Classes/Components/Effects/SkillEffectComponent.h"
#include "Classes/Components/Effects/TileEffectComponent.h"
#include "Classes/Entities/GameObjectFactory.h"
#include "Classes/Entities/PieceKit.h"
#include "Classes/Modles/ModleFactory.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Systems/DelayMessageManager.h"
#include "Classes/Utils/CCValue.h"
#include "Classes/Utils/DictionaryUtil.h"
#include "Engine/Core/Values.h"
#include "Engine/Files/FileUtils.h"
#include "Engine/Layout/AnimationManager.h"
#include "Engine/Render/Backend/ImageFile.h"
#include "Engine/Render/ProgressTimer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Board/BoardTest.h"
#include "Tests/Support/Classes/BusRecorder.h"

namespace kz {
namespace {

// Posts effect messages to a fruit standing in the world and follows its look, state and reports
// as time passes. The first fixture attaches a real tile effect component to the piece and starts
// the shared delay manager, which holds the pending ends of timed looks; tear-down undoes both.
// Further tests take in the computer's component, which reports with no wait, and the pool that
// special looks return to. The second fixture writes tables in which one id is both a skill and a
// fruit, and checks the cool-down clock on both kinds of tile and what a skill tile does once the
// battle is over.
constexpr int kIgnition = 18;
constexpr int kTimeBomb = 40;
constexpr int kSlowFall = 15;

// Writes a plain white, opaque picture of 75 by 75 points under the resource root, making the
// folders it needs. A failed write marks the test as failed, but the ASSERT leaves just this
// function, so the caller goes on.
void writePicture(const std::string& relative) {
  const std::filesystem::path path =
      std::filesystem::path(engine::FileUtils::shared().getResourceRoot()) / relative;
  std::filesystem::create_directories(path.parent_path());
  // Four bytes to a pixel: 75 × 75 × 4 = 22500, all 255.
  ASSERT_TRUE(engine::savePng(engine::Image{std::vector<uint8_t>(75 * 75 * 4, 255), 75, 75}, path.string()));
}

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

class TileEffect : public test::BoardTest {
 protected:
  void writeTables() override {
    writePicture("Picture/PNG/Entities/901.png");
    writePicture("Picture/PNG/Eyes/4.png");
    files.writePackaged("ccb/Effects/pkz_effect_getfire_new.ccbi",
                        R"(<layout><timeline name="Default Timeline" length="0.5"/><Node/></layout>)");
    files.writePackaged("ccb/Effects/PKZ_Effect_17_3.ccbi",
                        R"(<layout><timeline name="Default Timeline" length="0.5"/><Node/></layout>)");
    // The timeline names itself as the next one, so this look turns without end, one full turn a
    // second. The scale and opacity differ from a node's defaults, which gives the pool test
    // something to compare.
    files.writePackaged("ccb/Effects/pkz_eddy_effect.ccbi", R"(<layout>
  <timeline name="Default Timeline" length="1" next="Default Timeline"/>
  <Node><Sprite scale="0.8" opacity="170">
    <animate timeline="Default Timeline" property="rotation">
      <key time="0" value="0"/><key time="1" value="-360"/>
    </animate>
  </Sprite></Node>
</layout>)");
  }

  // The delay manager is started before any look is posted, since the timed looks count on it to
  // end them. The piece gets its cell by hand and is not placed on the board; the component is
  // attached last.
  void SetUp() override {
    BoardTest::SetUp();
    makeBoard();
    DelayMessageManager::sharedDelayMessageManager()->start();
    piece = GameObjectFactory::sharedGameObjectFactory()->createFruit(1);
    piece->column = 2;
    piece->row = 3;
    world->addChild(piece);
    effect = GameObjectFactory::attach<TileEffectComponent>(piece);
  }

  // The component goes first, while the piece is still in the world and the delay manager still
  // holds its messages. One test has already cleaned the components up by then, so
  // cleanupComponents must bear a second call.
  void TearDown() override {
    piece->cleanupComponents();
    piece->removeFromParent();
    DelayMessageManager::sharedDelayMessageManager()->cleanup();
    BoardTest::TearDown();
  }

  // Sends as the world to the piece. Messages that need another sender or receiver, such as the
  // landings, are dispatched directly.
  void post(unsigned type, engine::Object* data = nullptr) {
    bus()->dispatchMessageWithType(type, world.get(), piece, data);
  }

  engine::Ref<GameEntity> piece;
  // Not owned here: it is good until the piece's components are cleaned up.
  TileEffectComponent* effect = nullptr;
};

TEST_F(TileEffect, AClearedFruitShrinksThenReportsToTheBoardAndExplodes) {
  auto reports = test::BusRecorder::listen({kMsgTileDisappeared});
  auto explodes = test::BusRecorder::listen({kMsgFruitExplode}, piece);
  // Starts the shaking first, so that the disappear message has something to stop.
  post(kMsgTileActive);
  EXPECT_TRUE(piece->shaking);
  post(kMsgTileDisappear);
  EXPECT_FALSE(piece->shaking);
  EXPECT_EQ(piece->state, kEntityStateHit);
  wait(0.2f);
  EXPECT_EQ(reports->count(kMsgTileDisappeared), 0);  // still shrinking: 0.2 s then 0.1 s
  // Brings the total to 0.35 s, past the 0.3 s that the two shrinking steps take together.
  wait(0.15f);
  ASSERT_EQ(reports->count(kMsgTileDisappeared), 1);
  EXPECT_EQ(reports->messages[0]->getSender(), piece.get());
  EXPECT_EQ(explodes->count(kMsgFruitExplode), 1);
  EXPECT_FALSE(piece->isVisible());
  reports->stop();
  explodes->stop();
}

TEST_F(TileEffect, AFusedFruitClosesOnItsCellAndAnAttackFruitAppears) {
  auto reports = test::BusRecorder::listen({kMsgTileDisappeared});
  // The point is a cell, column 5 and row 1, not a position in points.
  post(kMsgTileDisappearTo, CCPointValue::create({5, 1}));
  wait(0.05f);
  EXPECT_EQ(reports->count(kMsgTileDisappeared), 1);
  // The piece ends at the cell's corner, (375, 75), with no half cell added.
  EXPECT_EQ(piece->getPosition(), engine::Point(5 * 75, 1 * 75));
  reports->stop();

  auto appeared = test::BusRecorder::listen({kMsgTileAppeared}, piece);
  // The same piece is used again after its disappearance, so its state is set back by hand; the
  // change to settled then belongs to the appear message.
  piece->state = kEntityStateNew;
  post(kMsgTileAppear);
  EXPECT_FLOAT_EQ(piece->getScale(), 0);
  wait(0.5f);
  EXPECT_EQ(appeared->count(kMsgTileAppeared), 0);
  // The report has to fall between 0.5 s and 0.65 s after the message.
  wait(0.15f);
  EXPECT_EQ(appeared->count(kMsgTileAppeared), 1);
  EXPECT_EQ(piece->state, kEntityStateSettled);
  EXPECT_FLOAT_EQ(piece->getScale(), 1);
  appeared->stop();
}

TEST_F(TileEffect, TheComputersTilesReportAtOnce) {
  engine::Ref<GameEntity> fruit = GameObjectFactory::sharedGameObjectFactory()->createFruit(1);
  GameObjectFactory::attach<AITileEffectComponent>(fruit);
  auto reports = test::BusRecorder::listen({kMsgTileDisappeared});
  // One fruit serves both messages. The active message sets it shaking again in each round, and
  // with no wait anywhere the count of 2 shows that both reports were sent during the dispatch
  // itself.
  for (unsigned type : {kMsgTileDisappear, kMsgTileDisappearTo}) {
    bus()->dispatchMessageWithType(kMsgTileActive, world.get(), fruit);
    EXPECT_TRUE(fruit->shaking);
    bus()->dispatchMessageWithType(type, world.get(), fruit, CCPointValue::create({1, 1}));
    EXPECT_FALSE(fruit->shaking);
    EXPECT_EQ(fruit->state, kEntityStateHit);
  }
  EXPECT_EQ(reports->count(kMsgTileDisappeared), 2);
  reports->stop();
  // This fruit never joins the world and the fixture knows nothing of it, so its component is
  // taken down here.
  fruit->cleanupComponents();
}

TEST_F(TileEffect, TheIgnitionLookEndsItsTimeAfterTheFruitLands) {
  // The number sent is how long the look lasts in seconds, counted from the landing.
  post(kMsgFireIgnition, engine::Float::create(1.0f));
  EXPECT_TRUE(effect->hasEffect(kIgnition));
  wait(1.5f);
  EXPECT_TRUE(effect->hasEffect(kIgnition));  // the countdown waits for the landing
  // Goes to the component and not to the piece, with the piece as the sender. From here 0.9 s is
  // still inside the one second, and 0.9 + 0.2 = 1.1 s is past it.
  bus()->dispatchMessageWithType(kMsgMoveToGameWorldComplete, piece, effect);
  wait(0.9f);
  EXPECT_TRUE(effect->hasEffect(kIgnition));
  wait(0.2f);
  EXPECT_FALSE(effect->hasEffect(kIgnition));
  EXPECT_EQ(piece->getChildrenCount(), 0u);
}

TEST_F(TileEffect, TheTimeBombLookEndsAndATornDownTileCancelsIt) {
  // Unlike the ignition, this countdown starts with the message: 0.5 s have run out after a wait
  // of 0.6 s with no landing.
  post(kMsgTimeBombBlack, engine::Float::create(0.5f));
  EXPECT_TRUE(effect->hasEffect(kTimeBomb));
  EXPECT_EQ(piece->getChildrenCount(), 2u);
  wait(0.6f);
  EXPECT_FALSE(effect->hasEffect(kTimeBomb));
  EXPECT_EQ(piece->getChildrenCount(), 0u);

  post(kMsgTimeBombBlack, engine::Float::create(0.5f));
  // The end of the second look is still pending here. Cleaning up has to withdraw it, or the
  // manager would later send it for a component that is gone.
  piece->cleanupComponents();
  EXPECT_EQ(DelayMessageManager::sharedDelayMessageManager()->getPendingCount(), 0u);
}

TEST_F(TileEffect, AnEffectShowsOnceAndRemovingAnAbsentOneDoesNothing) {
  post(kMsgAddEffect, engine::Integer::create(kTimeBomb));
  post(kMsgAddEffect, engine::Integer::create(kTimeBomb));
  // This look is made of two nodes, so a second copy would make four.
  EXPECT_EQ(piece->getChildrenCount(), 2u);
  // The time bomb is showing and the ignition is not, so a removal that ignored the id would be
  // seen in the child count.
  post(kMsgRemoveEffect, engine::Integer::create(kIgnition));
  EXPECT_EQ(piece->getChildrenCount(), 2u);
  post(kMsgClearEffect);
  EXPECT_EQ(piece->getChildrenCount(), 0u);
  post(kMsgAnswerFunctionalEffect, engine::Integer::create(2));
  EXPECT_EQ(piece->getChildrenCount(), 2u);  // burnt: the black picture and its eye
}

// Any piece that lands takes the slow-fall mark off every piece that holds one, as often as it is given.
TEST_F(TileEffect, ALandingTakesTheSlowFallMarkOffEveryPiece) {
  engine::Ref<GameEntity> other = GameObjectFactory::sharedGameObjectFactory()->createFruit(1);
  world->addChild(other);
  TileEffectComponent* otherEffect = GameObjectFactory::attach<TileEffectComponent>(other);
  // The lander has no effect component and is not in the world: the message alone must clear the
  // marks.
  engine::Ref<GameEntity> lander = GameObjectFactory::sharedGameObjectFactory()->createFruit(1);
  // The second round shows that a piece still listens for landings after its mark has been taken
  // off once.
  for (int round = 0; round < 2; ++round) {
    post(kMsgAddEffect, engine::Integer::create(kSlowFall));
    bus()->dispatchMessageWithType(kMsgAddEffect, world.get(), other, engine::Integer::create(kSlowFall));
    ASSERT_TRUE(effect->hasEffect(kSlowFall));
    ASSERT_TRUE(otherEffect->hasEffect(kSlowFall));
    // Names no receiver, and its sender is neither of the marked pieces.
    bus()->dispatchMessageWithType(kMsgMoveToCellComplete, lander, nullptr);
    EXPECT_FALSE(effect->hasEffect(kSlowFall)) << "round " << round;
    EXPECT_FALSE(otherEffect->hasEffect(kSlowFall)) << "round " << round;
    EXPECT_EQ(piece->getChildrenCount(), 0u);
  }
  // The fixture's tear-down looks after its own piece, so the second one is taken down here.
  other->cleanupComponents();
  other->removeFromParent();
}

// A special fruit's look comes from its board layer's pool and goes back to it with the fruit, or when it is
// taken off: the next special fruit of that look shows the same nodes again, standing as a fresh look does.
TEST_F(TileEffect, ASpecialFruitsLookGoesBackToItsBoardsPoolWithTheFruit) {
  constexpr int kWhirl = 5;
  constexpr const char* kWhirlFile = "pkz_eddy_effect.ccbi";
  const PieceKit kit = standardPieceKit();
  // The effect id is set before the maker runs, so that the maker finds it on the fruit. The
  // column merely sets the fruits apart in the world.
  auto special = [&](int column) {
    engine::Ref<GameEntity> fruit = GameObjectFactory::sharedGameObjectFactory()->createFruit(1);
    fruit->effectId = kWhirl;
    kit.tileEffect(fruit.get(), board.get());
    fruit->setPosition({column * 75.0f, 0});
    world->addChild(fruit);
    return fruit;
  };
  // Tells the look from the fruit's other children by the animation manager kept as its user
  // object; gives null when there is none.
  auto lookOf = [](GameEntity* fruit) {
    for (engine::Node* child : fruit->getChildren()) {
      if (dynamic_cast<engine::AnimationManager*>(child->getUserObject())) return child;
    }
    // The cast gives both returns the same type, which the lambda needs to deduce its own.
    return static_cast<engine::Node*>(nullptr);
  };
  // Writes down whatever a used look could bring along: its place, scale and depth, and the turn
  // and opacity of its first child. The place is relative to the fruit, so looks on fruits in
  // different columns can be compared. The look must have a child.
  auto stance = [](const engine::Node* look) {
    return std::to_string(look->getPositionX()) + "," + std::to_string(look->getPositionY()) + " s" +
           std::to_string(look->getScaleX()) + " z" + std::to_string(look->getZOrder()) + " r" +
           std::to_string(look->getChildren().front()->getRotation()) + " o" +
           std::to_string(look->getChildren().front()->getOpacity());
  };
  EffectPool* pool = world->getEffectPool();
  engine::Ref<GameEntity> first = special(0);
  // Keeps the node itself, so that the test can later tell whether the same one is handed out
  // again.
  engine::Ref<engine::Node> look(lookOf(first.get()));
  ASSERT_NE(look.get(), nullptr);
  // Leaves the whirl part way through its turn; if it were not reset on its way through the pool,
  // the comparison of stances would show it.
  wait(0.5f);
  first->removeFromParentAndCleanup(true);
  // The test's own reference has to go too, or the fruit would live on past the step below.
  first.reset();
  step();  // the fruit is freed at the end of its frame
  EXPECT_EQ(look->getParent(), nullptr);
  EXPECT_EQ(pool->keptCount(kWhirlFile), 1u);

  // The order matters: the second fruit takes the one kept look and empties the pool, so the third
  // has to get a newly made one to compare with.
  engine::Ref<GameEntity> second = special(1);
  ASSERT_EQ(lookOf(second.get()), look.get());
  engine::Ref<GameEntity> fresh = special(2);
  ASSERT_NE(lookOf(fresh.get()), look.get());
  EXPECT_EQ(stance(look.get()), stance(lookOf(fresh.get())));
  // Equal stances at the start are not enough: the reused look must also play from the beginning
  // and keep pace with the new one.
  wait(0.3f);
  EXPECT_EQ(stance(look.get()), stance(lookOf(fresh.get())));

  // Taken off by the game, it goes back too.
  bus()->dispatchMessageWithType(kMsgRemoveEffect, world.get(), second, engine::Integer::create(kWhirl));
  EXPECT_EQ(look->getParent(), nullptr);
  EXPECT_EQ(pool->keptCount(kWhirlFile), 1u);
  // The fixture does not know these two fruits, so they are cleaned up and removed here.
  for (GameEntity* fruit : {second.get(), fresh.get()}) {
    fruit->cleanupComponents();
    fruit->removeFromParent();
  }
}

// The clock turns over the skill's own picture (its "Res"), not over a text of the string table.
class SkillTileClock : public test::BoardTest {
 protected:
  // Has a row in both the skill and the fruit table, so one id can make either kind of tile.
  static constexpr int kSkill = 21;
  void writeTables() override {
    writePicture("Picture/PNG/Entities/skill_2.png");
    writePicture("Picture/PNG/UI/fruits_mask.png");
    files.writeTable(DataTable::kSkill, test::dict({{"21", test::row({{"Id", "21"},
                                                                      {"Trigger", "2"},
                                                                      {"ICD", "5"},
                                                                      {"Res", "skill_2.png"},
                                                                      {"Frame", "skill_2.png"},
                                                                      {"TowerRes", "SkillUnlock2"}})}}));
    files.writeTable(
        DataTable::kFruit,
        test::dict({{"21", test::row({{"Id", "21"}, {"Res", "skill_2.png"}, {"ExplodeEffect", "boom"}})}}));
  }
  // Gives the last progress timer among the tile's children, or null if it has none.
  static engine::ProgressTimer* clockOf(engine::Node* tile) {
    engine::ProgressTimer* clock = nullptr;
    for (engine::Node* child : tile->getChildren()) {
      if (auto* timer = dynamic_cast<engine::ProgressTimer*>(child)) clock = timer;
    }
    return clock;
  }
};

TEST_F(SkillTileClock, TheCoolDownClockShowsTheSkillsPicture) {
  makeBoard();
  engine::Ref<GameEntity> tile = GameObjectFactory::sharedGameObjectFactory()->createSkill(kSkill);
  ASSERT_NE(tile, nullptr);
  world->addChild(tile);
  GameObjectFactory::attach<SkillEffectComponent>(tile.get());
  // Needed for more than its answer: asking is what starts the cool-down. Without this line there
  // would be no running cool-down for the clock to show.
  ASSERT_TRUE(ModleFactory::shardModleFactory()->modle<SkillModle>()->isSkillInICD(kSkill));
  bus()->dispatchMessageWithType(kMsgShowSkillCD, world.get(), tile.get());
  engine::ProgressTimer* clock = nullptr;
  for (engine::Node* child : tile->getChildren()) {
    if (auto* timer = dynamic_cast<engine::ProgressTimer*>(child)) clock = timer;
  }
  ASSERT_NE(clock, nullptr);
  ASSERT_NE(clock->getSprite()->getTexture(), nullptr);
  // Looks for the end part within the path, since the full path may start with the resource root.
  EXPECT_NE(clock->getSprite()->getTexture()->getPath().find("Picture/PNG/Entities/skill_2.png"),
            std::string::npos);
  tile->cleanupComponents();
  tile->removeFromParent();
}

// A fruit's tile effect runs the same clock over the fruit's picture, and can explode as a board-wide effect.
TEST_F(SkillTileClock, AFruitsClockRunsOnceAndGoesWhenFullAndItsExplosionIsBoardWide) {
  makeBoard();
  engine::Ref<GameEntity> fruit = GameObjectFactory::sharedGameObjectFactory()->createFruit(kSkill);
  ASSERT_NE(fruit, nullptr);
  fruit->column = 2;
  fruit->row = 3;
  world->addChild(fruit);
  auto* effect = GameObjectFactory::attach<TileEffectComponent>(fruit.get());
  // The fruit may have children of its own, so the clock's nodes are counted from here.
  const size_t before = fruit->getChildrenCount();
  effect->showSkillCD();
  EXPECT_EQ(clockOf(fruit.get()), nullptr);  // no cool-down running
  // The call above found no cool-down and nothing else comes between, so this question starts it.
  ASSERT_TRUE(ModleFactory::shardModleFactory()->modle<SkillModle>()->isSkillInICD(kSkill));
  effect->showSkillCD();
  // Repeated on purpose: with a clock already showing, a second one must not be added.
  effect->showSkillCD();
  ASSERT_NE(clockOf(fruit.get()), nullptr);
  EXPECT_EQ(fruit->getChildrenCount(), before + 2);  // one clock and its shade
  EXPECT_NE(clockOf(fruit.get())->getSprite()->getTexture()->getPath().find("Entities/skill_2.png"),
            std::string::npos);
  // Just past the 5 s of "ICD" in the skill table.
  runFor(5.1f);
  EXPECT_EQ(clockOf(fruit.get()), nullptr);
  // Of the two nodes that were added, one is still there after the clock has gone.
  EXPECT_EQ(fruit->getChildrenCount(), before + 1);

  auto effects = test::BusRecorder::listen({kMsgPlayGlobalEffect});
  effect->explode();
  ASSERT_EQ(effects->count(kMsgPlayGlobalEffect), 1);
  DictionaryUtil data(dynamic_cast<engine::Dictionary*>(effects->messages.front()->getData()));
  EXPECT_EQ(data.getInt("type"), 12);
  // The corner of column 2, row 3: 2 × 75 = 150 and 3 × 75 = 225, with no half cell added.
  EXPECT_EQ(dynamic_cast<CCPointValue*>(data.objectFor("position"))->getValue(), engine::Point(150, 225));
  EXPECT_EQ(data.getStdString("effectFile"), "boom");
  effects->stop();
  fruit->cleanupComponents();
  fruit->removeFromParent();
}

// A tile touched just before the end finishes its use after it: the slot empties, but the skill does not
// fire, for its effects would outlive the board they draw on.
TEST_F(SkillTileClock, AUseThatEndsAfterTheBattleFiresNoSkill) {
  makeBoard();
  // The battle case runs first, because nothing here takes the end of the game back once it has
  // been announced.
  for (const bool over : {false, true}) {
    SCOPED_TRACE(over ? "after the end" : "during the battle");
    engine::Ref<GameEntity> tile = GameObjectFactory::sharedGameObjectFactory()->createSkill(kSkill);
    ASSERT_NE(tile, nullptr);
    world->addChild(tile);
    auto* component = GameObjectFactory::attach<SkillEffectComponent>(tile.get());
    ASSERT_NE(component, nullptr);
    auto fired = test::BusRecorder::listen({kMsgTriggerSkill}, tile.get());
    // Sent after the component is attached, so that it is there to hear the end.
    if (over) bus()->dispatchMessageWithType(kMsgGameEnd, world.get(), nullptr);
    // Calls the end of the animation directly, which puts it on the chosen side of the battle's
    // end with no waiting.
    component->RemoveSkillAnimatonCallBack();
    EXPECT_EQ(fired->count(kMsgTriggerSkill), over ? 0 : 1);
    // Holds in both cases: the end of the battle stops the skill, not the removal of the tile.
    EXPECT_EQ(tile->getParent(), nullptr);
    fired->stop();
    tile->cleanupComponents();
  }
}

}  // namespace
}  // namespace kz
