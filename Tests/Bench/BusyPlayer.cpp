/*
 * Plays one side of a battle through touches, as a small state machine driven by a pair of calls
 * around each game frame. beforeFrame presses over a chosen column, holds, then releases;
 * afterFrame watches the released fruit until it moves or is given up as refused. Until that is
 * settled no new press is made, so at most one drop is in flight.
 */
#include "Tests/Bench/BusyPlayer.h"

#include <algorithm>

#include "Classes/Entities/GameEntity.h"
#include "Classes/Layers/Battle/GameWorldLayer.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Director.h"

namespace kz::bench {
namespace {

// A quick press, as the driver's taps hold it.
constexpr int kPressFrames = 2;
// Clear of the driver's own touch ids.
constexpr int kFirstTouchId = 1'000'000;
// A fruit still in place after this many frames was not dropped at all.
constexpr int kGiveUpFrames = 30;

engine::Point worldPlace(engine::Node* node) {
  return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition())
                           : node->getPosition();
}

// The open column with the most joined fruits, or with the fewest when `fewest`.
int chooseColumn(const std::array<int, test::OfflineGame::kColumns>& scores, bool fewest) {
  // Stays -1 when no column is open, that is, when every score is negative.
  int chosen = -1;
  for (int column = 0; column < int(scores.size()); ++column) {
    if (scores[column] < 0) continue;
    // The comparisons are strict, so the leftmost column wins a tie: 2, -1, 3, 3 gives column 2,
    // or column 0 for the fewest.
    if (chosen < 0 || (fewest ? scores[column] < scores[chosen] : scores[column] > scores[chosen]))
      chosen = column;
  }
  return chosen;
}

}  // namespace

bool BusyPlayer::over() const { return game_.endDialog() != nullptr; }

void BusyPlayer::beforeFrame() {
  engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
  checking_ = false;
  if (touch_ == Touch::kHeld) {
    if (++heldFrames_ < kPressFrames) return;
    GameWorldLayer* board = game_.playerBoard();
    GameEntity* fruit = board ? board->getCurrentTile() : nullptr;
    // Remembered before the release goes out, because afterwards the board's current fruit may be
    // another one.
    dropping_ = fruit;
    if (fruit) waitingAt_ = worldPlace(fruit);
    touches->touchEnded(touchId_, tapAt_);
    touch_ = Touch::kNone;
    framesSinceRelease_ = 0;
    checking_ = fruit != nullptr;
    return;
  }
  if (dropping_ || !game_.fruitReady()) return;
  const int column = chooseColumn(game_.columnScores(), givingUp_);
  if (column < 0) return;
  const engine::Point origin = game_.playerBoard()->getWorldOrigin();
  // The half cell aims at the column's middle: column 2 is tapped 2.5 cells right of the origin.
  tapAt_ = {origin.x + (float(column) + 0.5f) * test::OfflineGame::kCell,
            origin.y + test::OfflineGame::kTapRow * test::OfflineGame::kCell};
  touchId_ = kFirstTouchId + presses_++;
  touches->touchBegan(touchId_, tapAt_);
  touch_ = Touch::kHeld;
  heldFrames_ = 0;
}

void BusyPlayer::afterFrame() {
  if (!dropping_) return;
  ++framesSinceRelease_;
  const bool moved = dropping_->state != kEntityStateEntering || worldPlace(dropping_.get()) != waitingAt_;
  if (!moved && framesSinceRelease_ < kGiveUpFrames) return;
  if (moved) {
    ++drops_;
    // A count of 1 is the very frame the release was handed to.
    if (framesSinceRelease_ == 1) ++shownNextFrame_;
    slowestFrames_ = std::max(slowestFrames_, framesSinceRelease_);
  } else {
    ++refused_;
  }
  dropping_.reset();
}

}  // namespace kz::bench
