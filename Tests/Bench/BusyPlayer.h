#pragma once
// The player of a busy battle: it drops every waiting fruit at once into the column where it joins the most
// fruits of its kind, holding the finger down for a quick press, as a keen player does; the computer plays
// the other board. Between frames it notes whether each drop showed on the very next frame. Owned by the
// benchmark part that runs the battle, for one offline game.

#include "Classes/Entities/GameEntity.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Object.h"
#include "Tests/Support/Journey/OfflineGame.h"

namespace kz::bench {

class BusyPlayer {
 public:
  explicit BusyPlayer(test::OfflineGame& game) : game_(game) {}

  // Touches for the coming frame: a new press when the fruit waits, the release when it has been held.
  void beforeFrame();
  // After the frame ran: whether the fruit released before it has left its waiting place.
  void afterFrame();

  // From now on the player drops where the fruit joins the fewest of its kind, so that its own board fills
  // and the battle ends even when the other board never does.
  void giveUp() { givingUp_ = true; }
  // The battle's end dialog is open.
  bool over() const;
  // A release was given before the frame that just ran.
  bool justReleased() const { return checking_; }
  // Where the fruit that is being dropped was waiting, in world space.
  engine::Point releasedFrom() const { return waitingAt_; }

  int drops() const { return drops_; }
  // Releases after which the fruit never left its place (a full column, the battle's end).
  int refused() const { return refused_; }
  // Drops whose fruit had moved by the frame after the release, and the largest number of frames any took.
  int dropsShownNextFrame() const { return shownNextFrame_; }
  int slowestDropFrames() const { return slowestFrames_; }

 private:
  enum class Touch { kNone, kHeld };

  test::OfflineGame& game_;
  Touch touch_ = Touch::kNone;
  int touchId_ = 0;
  int presses_ = 0;
  int heldFrames_ = 0;
  engine::Point tapAt_;
  // The fruit being dropped and where it waited, until it is seen moving.
  engine::Ref<GameEntity> dropping_;
  engine::Point waitingAt_;
  int framesSinceRelease_ = 0;
  bool checking_ = false;
  bool givingUp_ = false;
  int drops_ = 0;
  int refused_ = 0;
  int shownNextFrame_ = 0;
  int slowestFrames_ = 0;
};

}  // namespace kz::bench
