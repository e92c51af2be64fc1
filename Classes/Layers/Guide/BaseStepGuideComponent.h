#pragma once
// Lesson 1: two guided drops into the lit column, then the battle runs while the lesson watches the soil
// countdown (a tip before the soil rises, another once it has risen) and how full the boards are (a word on
// winning or losing). The second of those two endings counts the lesson as done.
//
// Owned by the tutorial board layer.

#include "Classes/Layers/Guide/GuideComponent.h"

namespace kz {

class BaseStepGuideComponent : public GuideComponent {
 public:
  static constexpr float kRisenTipSeconds = 2.0f;
  static constexpr float kEndingTipSeconds = 1.5f;
  // A board with this many empty cells or fewer is nearly full.
  static constexpr int kNearlyFull = 14;

  BaseStepGuideComponent();
  ~BaseStepGuideComponent() override;
  bool registerMessages() override;
  void doStep() override { doStep1(); }

  void doStep1();
  void doStep2();
  void doStep3();
  void doStep4();
  void doStep5();
  void doWinOrFailStep(bool won);
  void onFirstTileMoveToGameWorldComplete(CCMessage* message);
  void onSecondTileMoveToGameWorldComplete(CCMessage* message);
  void onUpdate(float dt);
  void onCheckUpsoil(float dt);
  void onWinOrFailUpdate(float dt);

  bool isClosing() const { return closing_; }

 private:
  // One of the two endings has shown its tip.
  bool closing_ = false;
};

}  // namespace kz
