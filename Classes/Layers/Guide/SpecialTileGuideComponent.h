#pragma once
// The shape that lessons 2 to 5 share: the first drop completes a group that fuses into a special tile, two
// guided drops fire it, and the lesson is done as the last of them lands (lesson 2 goes on from there). The
// lessons differ in the hand's three cells and in what the second step does with the cover.
//
// Owned by the tutorial board layer.

#include <array>

#include "Classes/Layers/Guide/GuideComponent.h"

namespace kz {

class SpecialTileGuideComponent : public GuideComponent {
 public:
  struct Cell {
    int column;
    int row;
  };
  // What the second step does with the cover: opens tip 1's hole in place of the counting one, or lets the
  // counting cover pass every touch in its hole.
  enum class SecondCover { kTipHole, kStopCounting };
  struct Script {
    const char* name;
    std::array<Cell, 3> hands;
    SecondCover secondCover;
    // The second step shows and waits for nothing when the current lesson has no row.
    bool secondStepNeedsCurrentRow;
  };

  explicit SpecialTileGuideComponent(const Script& script);
  ~SpecialTileGuideComponent() override;
  bool registerMessages() override;
  void doStep() override { doStep1(); }

  void doStep1();
  void doStep2();
  void doStep3();
  void doStep4();
  virtual void doStep5();
  void onCreateSpecialTile(CCMessage* message);
  void onOneTileMoveToGameWorldComplete(CCMessage* message);
  void onSecondTileMoveToGameWorldComplete(CCMessage* message);
  // Lesson 1's soil watch, leading here to steps 4 and 5; no step of these lessons schedules it.
  void onUpdate(float dt);
  void onCheckUpsoil(float dt);

 private:
  const Script& script_;
};

}  // namespace kz
