// The pieces' own effect components on the player's board, with the real components in place of the board
// tests' stand-ins: a fruit's and a wrap's break turned into board-wide effect requests, a wrap giving up its
// fruit to the board, a skill tile used (or refused) when touched, and an older sprite tile's look by kind.

#include <string>

#include <gtest/gtest.h>

#include "Classes/Components/Effects/EffectComponent.h"
#include "Classes/Components/Effects/SkillEffectComponent.h"
#include "Classes/Components/Effects/WrapComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/GameObjectFactory.h"
#include "Classes/Modles/SkillModle.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Engine/Render/Sprite.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Board/BoardTest.h"
#include "Tests/Classes/Board/StandIns.h"
#include "Tests/Support/Classes/BusRecorder.h"

namespace kz {
namespace {

// Sends bus messages to single pieces and checks what they ask for in return and what changes on
// the board. The fixture writes small tables and puts three real makers into the test kit before
// it builds the board, so the pieces drawn afterwards carry the real components. Recorders collect
// the effect requests, and intIn reads numbers out of their payloads. Where a drawing can't give
// the piece that is needed, the test builds it by hand and has to set the owner, board or slot
// itself.
CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

// Gives -1 when the message has no dictionary, the key is absent or the value is not an Integer.
// That keeps a missing kind apart from the kind 0 that wrap 102 must send.
int intIn(CCMessage* message, const char* key) {
  auto* data = dynamic_cast<engine::Dictionary*>(message->getData());
  auto* value = data ? dynamic_cast<engine::Integer*>(data->objectForKey(key)) : nullptr;
  return value ? value->getValue() : -1;
}

class TileComponents : public test::BoardTest {
 protected:
  // The order matters: the makers are replaced after the base set-up and before makeBoard, so that
  // the board is made with the real ones in place. Makers not named here stay as the test kit has
  // them.
  void SetUp() override {
    const PieceKit real = standardPieceKit();
    BoardTest::SetUp();
    PieceKit& makers = test::pieceKit();
    makers.transferEffect = real.transferEffect;
    makers.wrap = real.wrap;
    makers.skillEffect = real.skillEffect;
    makeBoard();
  }

  void writeTables() override {
    test::Entries fruits, wraps;
    for (const char* id : {"1", "2", "3"}) {
      fruits.emplace_back(id,
                          test::row({{"Id", id}, {"ExplodeEffect", std::string("burst_") + id + ".ccbi"}}));
    }
    for (const char* id : {"101", "102", "103", "105"}) {
      wraps.emplace_back(id, test::row({{"Id", id}, {"HP", "1"}}));
    }
    files.writeTable(DataTable::kFruit, test::dict(fruits));
    files.writeTable(DataTable::kWrap, test::dict(wraps));
    // The cool-down of 5 s is far longer than the 0.35 s that pass between the two touches in the
    // skill test, so the second touch falls well inside it.
    files.writeTable(DataTable::kSkill, test::dict({{"11", test::row({{"Id", "11"}, {"ICD", "5"}})}}));
    // Both animations last 0.3 s, so the skill test's wait of 0.35 s runs past their end.
    files.writePackaged("ccb/Effects/pkz_effect_141.ccbi",
                        R"(<layout><timeline name="mainAnimate" length="0.3"/><Node/></layout>)");
    files.writePackaged("ccb/Effects/pkz_fire_effect.ccbi",
                        R"(<layout><timeline name="Default Timeline" length="0.3"/><Node/></layout>)");
  }
};

TEST_F(TileComponents, AnExplodedFruitAsksForItsOwnBurstAtItsCellCentre) {
  draw(". . 2 . . . .");
  auto asked = test::BusRecorder::listen({kMsgPlayGlobalEffect});
  GameEntity* fruit = board->tileAt(2, 0);
  ASSERT_NE(fruit, nullptr);
  bus()->dispatchMessageWithType(kMsgFruitExplode, nullptr, fruit);
  ASSERT_EQ(asked->count(kMsgPlayGlobalEffect), 1);
  CCMessage* message = asked->messages[0].get();
  EXPECT_EQ(intIn(message, "type"), 12);
  auto* data = dynamic_cast<engine::Dictionary*>(message->getData());
  // Column 2, row 0 in cells of 75 points: 2 × 75 + 37.5 = 187.5 across and 37.5 up.
  EXPECT_EQ(dynamic_cast<CCPointValue*>(data->objectForKey("position"))->getValue(),
            engine::Point(187.5f, 37.5f));
  // The name comes from the "ExplodeEffect" column of the row for fruit 2, so a burst taken from
  // another fruit's row would show here.
  EXPECT_EQ(dynamic_cast<engine::String*>(data->objectForKey("effectFile"))->getValue(), "burst_2.ccbi");
  asked->stop();
}

TEST_F(TileComponents, ABreakingWrapAsksForTheLookOfItsKind) {
  struct Break {
    const char* drawing;
    int kind;
  };
  // The kind does not simply follow the id: 102, 103 and 105 give the id less 102 (0, 1 and 3),
  // but 101 gives 4.
  const Break breaks[] = {{"W102(1) . . . . . .", 0},
                          {"W103(1) . . . . . .", 1},
                          {"W105(1) . . . . . .", 3},
                          {"W101(1) . . . . . .", 4}};
  for (const Break& wrapBreak : breaks) {
    SCOPED_TRACE(wrapBreak.drawing);
    draw(wrapBreak.drawing);
    auto asked = test::BusRecorder::listen({kMsgPlayGlobalEffect}, bus()->getBusObject());
    GameEntity* wrap = board->tileAt(0, 0);
    ASSERT_NE(wrap, nullptr);
    bus()->dispatchMessageWithType(kMsgWrapDisappear, nullptr, wrap);
    ASSERT_EQ(asked->count(kMsgPlayGlobalEffect), 1);
    EXPECT_EQ(intIn(asked->messages[0].get(), "type"), 22);
    // The key has to be spelt exactly as the component writes it; any other spelling reads as -1.
    EXPECT_EQ(intIn(asked->messages[0].get(), "warpFruitdisapper"), wrapBreak.kind);
    EXPECT_EQ(intIn(asked->messages[0].get(), "column"), 0);
    EXPECT_EQ(asked->messages[0]->getSender(), wrap);
    // The next round makes a new recorder, so its count of one starts from nothing.
    asked->stop();
  }
}

TEST_F(TileComponents, AWrapGivesItsFruitToTheBoardAndAnEmptyOneChangesNothing) {
  draw(". W101(2) W101 . . . .");
  // The board puts a fruit in this cell in place of the wrap. The reference keeps the wrap alive,
  // so the comparison below is between two living objects and not with a reused address.
  engine::Ref<GameEntity> held(board->tileAt(1, 0));
  bus()->dispatchMessageWithType(kMsgWrapReleaseInner, nullptr, held.get());
  GameEntity* fruit = board->tileAt(1, 0);
  ASSERT_NE(fruit, nullptr);
  EXPECT_NE(fruit, held.get());
  // The 2 in brackets in the drawing is the id of the fruit the wrap holds.
  EXPECT_EQ(fruit->entityId, 2u);
  EXPECT_EQ(fruit->category, kCategoryFruit);
  EXPECT_EQ(fruit->state, kEntityStateSettled);

  // A wrap that holds nothing has no wrap component on the board; one made for it gives nothing.
  GameEntity* empty = board->tileAt(2, 0);
  auto wrap = engine::Ref<WrapComponent>::adopt(new WrapComponent());
  wrap->init();
  wrap->setOwner(empty);
  wrap->setBoard(board.get());
  // A refusal has to show in both ways: the result is false, and the same entity still stands in
  // the cell.
  EXPECT_FALSE(wrap->releaseInner());
  EXPECT_EQ(board->tileAt(2, 0), empty);
}

TEST_F(TileComponents, ATouchedSkillTileIsUsedOnceAndATouchDuringItsCoolDownDoesNothing) {
  // Puts a tile of skill 11 into slot 0: it is listed with the world, which keeps the slot's skill
  // id, and hung under the slot's node. The test calls this twice, and on the second call the slot
  // may already have a parent, hence the check before addChild.
  auto slotted = [this]() {
    GameObjectFactory* factory = GameObjectFactory::sharedGameObjectFactory();
    engine::Ref<GameEntity> tile(factory->createSkill(11));
    factory->setupSkillComponents(tile.get(), board.get());
    tile->skillSlot = 0;
    world->addSkillTileAt(tile.get(), 0);
    engine::Node* slot = world->getTheSkillSlot(0);
    if (!slot->getParent()) world->addChild(slot);  // in the running scene, so that its animations play
    slot->addChild(tile.get());
    return tile;
  };
  engine::Ref<GameEntity> tile = slotted();
  auto asked = test::BusRecorder::listen({kMsgPlayGlobalEffect}, bus()->getBusObject());
  // Listens for the first tile alone; the second tile is judged by the request count and by its
  // parent.
  auto fired = test::BusRecorder::listen({kMsgTriggerSkill}, tile.get());
  bus()->dispatchMessageWithType(kMsgSkillTileTouch, nullptr, tile.get());
  ASSERT_EQ(asked->count(kMsgPlayGlobalEffect), 1);
  EXPECT_EQ(intIn(asked->messages[0].get(), "type"), 23);
  EXPECT_EQ(intIn(asked->messages[0].get(), "skillTileID"), 11);
  EXPECT_EQ(fired->count(kMsgTriggerSkill), 0);  // not before its animation ends
  wait(0.35f);
  EXPECT_EQ(fired->count(kMsgTriggerSkill), 1);
  EXPECT_EQ(tile->getParent(), nullptr);
  // Back to 0, so the slot is free again and the second tile can be put into it.
  EXPECT_EQ(world->slotSkills[0], 0);

  // The skill now cools down: another tile of it stays where it is.
  engine::Ref<GameEntity> cooling = slotted();
  bus()->dispatchMessageWithType(kMsgSkillTileTouch, nullptr, cooling.get());
  wait(0.35f);
  // The recorder has run since the first touch, so a count still at 1 means that the second touch
  // asked for nothing.
  EXPECT_EQ(asked->count(kMsgPlayGlobalEffect), 1);
  EXPECT_NE(cooling->getParent(), nullptr);
  cooling->removeFromParent();
  asked->stop();
  fired->stop();
}

TEST_F(TileComponents, AnOlderTileShowsTheLookOfTheKindItsOwnTileAsksFor) {
  auto tile = engine::Ref<engine::Sprite>(engine::Sprite::create());
  world->addChild(tile.get());
  auto effect = engine::Ref<EffectComponent>::adopt(new EffectComponent());
  effect->init();
  effect->setOwner(tile.get());
  // The component is made without the factory, so the test connects it to the bus itself and
  // disconnects it with cleanupMessages at the end.
  effect->registerMessages();
  // The message is addressed to the component, and the sender says who asks; changing the sender
  // is how the test poses as a stranger.
  auto change = [&](engine::Object* sender, int kind) {
    bus()->dispatchMessageWithType(kMsgChangeEffect, sender, effect.get(), engine::Integer::create(kind));
  };
  // The two requests to be ignored come first, while the tile has no children, so that a look
  // added by either would be seen.
  change(tile.get(), 3);   // no look of its own
  change(world.get(), 2);  // not from its tile
  EXPECT_TRUE(tile->getChildren().empty());
  change(tile.get(), 2);
  ASSERT_EQ(tile->getChildren().size(), 1u);
  engine::Node* flames = tile->getChildren()[0];
  EXPECT_EQ(flames->getZOrder(), 201);
  EXPECT_FLOAT_EQ(flames->getScale(), 0.8f);
  EXPECT_EQ(flames->getPosition(), engine::Point(36, 39));
  // The tag is set on the tile itself, not on the flames hung under it.
  EXPECT_EQ(tile->getTag(), 54321);
  effect->cleanupMessages();
  tile->removeFromParent();
}

}  // namespace
}  // namespace kz
