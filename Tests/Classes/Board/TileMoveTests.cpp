// Tile moves: the drop into the board with its two throws and the fall slow-down, moves of the board's own
// length 0 and of a given distance, the waiting place, what each state reports on each board, the end of a
// move cut short by cleanup, and an item's cover.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/GameWorld/GameWorldContentComponent.h"
#include "Classes/Entities/GameEntity.h"
#include "Classes/Entities/GameObjectFactory.h"
#include "Classes/Modles/BattleModle.h"
#include "Classes/Utils/CCValue.h"
#include "Engine/Core/Dictionary.h"
#include "Engine/Core/Values.h"
#include "Libs/Message/MessageTypes.h"
#include "Tests/Classes/Board/BoardTest.h"
#include "Tests/Classes/Board/StandIns.h"
#include "Tests/Support/Classes/BusRecorder.h"

namespace kz {
namespace {

using engine::Point;
using engine::Ref;
using test::BoardKind;

CCMessageManager* bus() { return CCMessageManager::defaultManager(); }

// Moves are started through the board or by a message to the tile, and end with a message sent by
// that tile. The tests wait for that message frame by frame and then look at the tile's state,
// position and scale.
class TileMoves : public test::BoardTest {
 protected:
  // A new fruit of the board's kind on the layer, not in a cell.
  GameEntity* newTile(const Point& at) {
    // The fixture's kind picks the set of components, so makeBoard comes before this. The tile is
    // in no cell until a move puts it there.
    GameEntity* tile = GameObjectFactory::sharedGameObjectFactory()->createFruit(1);
    if (kind == BoardKind::kPlayer)
      GameObjectFactory::sharedGameObjectFactory()->setupFruitComponents(tile, board);
    if (kind == BoardKind::kComputer) {
      GameObjectFactory::sharedGameObjectFactory()->setupAIFruitComponents(tile, board);
    }
    tile->setPosition(at);
    world->addChild(tile);
    return tile;
  }
  // Frames until a message of the type is heard from the tile; the seconds they took.
  float secondsUntil(unsigned type, GameEntity* tile, float limit = 3) {
    // Listens only from here on, so a message sent before the call is missed. A step is run only
    // while nothing has been heard, which makes the result 0 if the message never needed a frame.
    auto heard = test::BusRecorder::listen({type});
    int frames = 0;
    while (heard->messages.empty() && frames < limit * kFramesPerSecond) {
      step();
      ++frames;
    }
    heard->stop();
    // Running into the limit shows up here as zero messages. The function still returns the time
    // it waited, so the caller's own check of the seconds is likely to fail as well.
    EXPECT_EQ(heard->messages.size(), 1u);
    if (!heard->messages.empty()) {
      EXPECT_EQ(heard->messages[0]->getSender(), tile);
    }
    return static_cast<float>(frames) * kFrame;
  }
  // The cell travels as a point of whole numbers, column in x and row in y, not as a position in
  // pixels.
  static void postCell(unsigned type, GameEntity* tile, int column, int row) {
    bus()->dispatchMessageWithType(
        type, nullptr, tile,
        CCPointValue::create(Point(static_cast<float>(column), static_cast<float>(row))));
  }
};

TEST_F(TileMoves, ADroppedTileIsThrownToItsColumnThenFallsAndBounces) {
  struct Case {
    const char* name;
    float startX;
    int slowDown;
    float seconds;
  };
  // The time is that of the throw, then nine falls of 0.05 seconds, then 0.1 for the end: 0.675
  // seconds from straight above and 0.8 with the longer throw. A slow-down of 2 doubles the
  // falling part alone, giving 0.125 + 0.9 + 0.1 = 1.125. Column 2 lies at x = 150, so a start at
  // 400 is off to the side.
  const std::vector<Case> cases = {
      {"above its column: straight up", 150, 1, 0.125f + 9 * 0.05f + 0.1f},
      {"elsewhere: the parabola", 400, 1, 0.25f + 9 * 0.05f + 0.1f},
      {"slowed down", 150, 2, 0.125f + 9 * 0.1f + 0.1f},
  };
  makeBoard();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the move starts, so that the move runs its whole length with this value.
    modle<BattleModle>().fallSlowDown = c.slowDown;
    GameEntity* tile = newTile(Point(c.startX, 800));
    board->moveTileToGameWorld(tile, 2, 0);
    EXPECT_EQ(tile->state, kEntityStateEntering);
    EXPECT_TRUE(tile->moving);
    // The time is counted in whole frames, so it can miss the exact sum by about a frame.
    EXPECT_NEAR(secondsUntil(kMsgMoveToGameWorldComplete, tile), c.seconds, 1.5f * kFrame);
    EXPECT_EQ(tile->state, kEntityStateSettled);
    EXPECT_FALSE(tile->moving);
    EXPECT_EQ(tile->getPosition(), Point(150, 0));
    EXPECT_EQ(tile->getScale(), 1.0f);
    auto* effect = static_cast<test::StandInTileEffect*>(tile->getComponent("TileEffectComponent"));
    // The effect is added only when the fall is slowed. At the normal speed of 1 the list has to
    // stay empty.
    EXPECT_EQ(effect->added, c.slowDown == 1 ? std::vector<int>{} : std::vector<int>{15});
    // Frees the cell, as the next case drops its tile into the same one.
    board->removeTileAt(2, 0, true);
  }
}

TEST_F(TileMoves, TheBoardsOwnMovesLastNothingAndEndOnTheNextFrame) {
  makeBoard();
  draw(". . 1 . . . .");
  GameEntity* piece = board->tileAt(2, 0);
  auto heard = test::BusRecorder::listen({kMsgMoveToCellComplete});
  // The target is the cell the piece is in already. Even so, the end is not reported within the
  // call but with the next frame, so code that moves a tile can finish its own work first.
  board->moveTileTo(piece, 2, 0);
  EXPECT_TRUE(heard->messages.empty());
  step();
  heard->stop();
  ASSERT_EQ(heard->messages.size(), 1u);
  EXPECT_EQ(heard->messages[0]->getSender(), piece);
}

TEST_F(TileMoves, AMoveWithADistanceTakesItsTime) {
  makeBoard();
  draw(". . 1 . . . .\n. . . . . . .\n. . . . . . .\n. . . . . . .");
  // The text has four rows, so its top line is row 3 and the piece has three cells to go.
  GameEntity* piece = board->tileAt(2, 3);
  auto* data = engine::Dictionary::create();
  data->setObject(CCPointValue::create(Point(2, 0)), "Position");
  // The distance is given with the message and sets the time: 3 * 0.05 = 0.15 seconds.
  data->setObject(engine::Integer::create(3), "Distance");
  bus()->dispatchMessageWithType(kMsgMoveToCellWithDistance, nullptr, piece, data);
  EXPECT_NEAR(secondsUntil(kMsgMoveToCellComplete, piece), 3 * 0.05f, 1.5f * kFrame);
  EXPECT_EQ(piece->getPosition(), Point(150, 0));
}

TEST_F(TileMoves, TheNextTileGoesToItsWaitingPlace) {
  makeBoard();
  GameEntity* tile = newTile(Point(600, 900));
  // Here the point is a position on the layer, not a cell, and the tile ends exactly on it.
  bus()->dispatchMessageWithType(kMsgMoveToPrepare, nullptr, tile, CCPointValue::create(Point(500, 800)));
  EXPECT_NEAR(secondsUntil(kMsgMoveToPrepareComplete, tile), 0.1f, 1.5f * kFrame);
  EXPECT_EQ(tile->state, kEntityStateEntering);
  EXPECT_EQ(tile->getPosition(), Point(500, 800));
  // A waiting tile is shown smaller and still counts as entering. Full scale and the settled state
  // come with the drop into the board.
  EXPECT_FLOAT_EQ(tile->getScale(), 0.75f);
}

TEST_F(TileMoves, WhatAMoveReportsDependsOnTheStateAndTheBoard) {
  struct Case {
    BoardKind kind;
    const char* cell;
    bool reports;
  };
  // One of the six reports nothing: the shaking or otherwise marked "1?" on the computer's board.
  // The same cell on the player's board does report.
  for (const Case& c : std::vector<Case>{{BoardKind::kPlayer, "1", true},
                                         {BoardKind::kPlayer, "1!", true},
                                         {BoardKind::kPlayer, "1?", true},
                                         {BoardKind::kComputer, "1", true},
                                         {BoardKind::kComputer, "1!", true},
                                         {BoardKind::kComputer, "1?", false}}) {
    SCOPED_TRACE(std::string(c.cell) +
                 (c.kind == BoardKind::kPlayer ? " on the player's board" : " on the computer's"));
    // The board is made once, by the first case. The later ones change the fixture's kind and draw
    // the tile anew.
    if (!board) makeBoard(c.kind);
    kind = c.kind;
    board->removeTileAt(0, 0, true);
    draw(std::string(c.cell) + " . . . . . .");
    GameEntity* piece = board->tileAt(0, 0);
    auto heard = test::BusRecorder::listen({kMsgMoveToCellComplete});
    postCell(kMsgMoveToCell, piece, 0, 0);
    if (c.kind == BoardKind::kComputer) {
      EXPECT_EQ(heard->messages.size(), c.reports ? 1u : 0u);  // within the call
    }
    // The player's tiles report with this frame. For the computer's, the count must not change any
    // more, so a second report would be noticed.
    step();
    heard->stop();
    EXPECT_EQ(heard->messages.size(), c.reports ? 1u : 0u);
  }
}

TEST_F(TileMoves, ATileTakenOffTheSceneMidMoveReportsItsEndAtOnce) {
  makeBoard();
  GameEntity* tile = newTile(Point(150, 800));
  board->moveTileToGameWorld(tile, 2, 0);
  // Five frames leave the tile in mid-move, as the shortest drop above takes 0.675 seconds.
  step(5);
  // Listening starts after those frames and no further frame is run, so the message heard can only
  // come from the removal.
  auto heard = test::BusRecorder::listen({kMsgMoveToGameWorldComplete});
  board->removeTileAt(2, 0, true);
  heard->stop();
  ASSERT_EQ(heard->messages.size(), 1u);
  // The state is that of a finished move though the tile never landed, so nothing is left waiting
  // for its end.
  EXPECT_EQ(tile->state, kEntityStateSettled);
}

TEST_F(TileMoves, AnItemCoversItsTileUntilItLetsItGo) {
  makeBoard();
  draw(R"(
    1 . . . . . .
    1 . . . . . .
    I5(1) 2 . . . . .)");
  // tileAt gives the covered fruit and not the item on top of it, which is why the item is looked
  // for among the layer's children further down.
  GameEntity* covered = board->tileAt(0, 0);
  EXPECT_FALSE(covered->isVisible());
  EXPECT_EQ(board->tileTypeAt(Point(0, 0)), 0);  // out of play

  GameEntity* item = nullptr;
  for (engine::Node* child : world->getChildren()) {
    auto* piece = dynamic_cast<GameEntity*>(child);
    if (piece && piece->category == kCategoryItem) item = piece;
  }
  ASSERT_NE(item, nullptr);
  // With false as its data the release shows the fruit but starts no search, although three ones
  // now stand in column 0.
  bus()->dispatchMessageWithType(kMsgWrapReleaseInner, nullptr, item, engine::Bool::create(false));
  EXPECT_TRUE(covered->isVisible());
  EXPECT_EQ(covered->state, kEntityStateSettled);
  EXPECT_TRUE(board->getActiveGroups()->empty());  // shown again without a search

  // The first release left the fruit settled. It is set back to new so that the second release has
  // something to settle.
  covered->state = kEntityStateNew;
  // Without data the release does search: the three ones in column 0 are found and start to shake.
  bus()->dispatchMessageWithType(kMsgWrapReleaseInner, nullptr, item);
  EXPECT_BOARD(board, R"(
    1~ . . . . . .
    1~ . . . . . .
    I5(1~) 2 . . . . .)");
}

}  // namespace
}  // namespace kz
