#pragma once
// The player's skill tiles in their slots: the cool-down clock, the animation when a tile appears, and the
// use of a touched tile (its board-wide skill effect, then the skill fired and the tile gone).
//
// Ownership: filed on its skill tile, which owns it; the tile and the board are not retained. The running
// animation and the clock are children of the tile; the animation comes from the effect pool of the board's
// layer and goes back to it when it ends.

#include <string>

#include "Classes/Components/Component.h"
#include "Engine/Core/Selector.h"

namespace engine {
class Node;
class ProgressTimer;
}  // namespace engine

namespace kz {

class EffectPool;
class GameEntity;
class GameWorldContentComponent;

class SkillEffectComponent : public Component {
 public:
  static constexpr const char* kName = "SkillEffectComponent";
  static constexpr const char* kUseLayout = "pkz_effect_141.ccbi";
  static constexpr const char* kCreateLayout = "pkz_effect_151.ccbi";

  SkillEffectComponent();
  ~SkillEffectComponent() override;

  bool init() override;
  bool registerMessages() override;

  GameWorldContentComponent* getBoard() const { return board_; }
  void setBoard(GameWorldContentComponent* board) { board_ = board; }

  void showSkillCD();
  void AfterShowCD();
  // A cool-down clock over the picture at the tile's centre, with the cooled-down shade under it: it runs
  // full in the given seconds and then calls the target. Null when the picture is missing.
  static engine::ProgressTimer* createCooldownClock(engine::Node* tile, const std::string& picture,
                                                    float seconds, engine::Object* target,
                                                    engine::CallSelector done);
  // Takes a clock made so off its tile (the shade stays) and forgets it; nothing when there is none.
  static void removeCooldownClock(engine::ProgressTimer*& clock);
  void RemoveSkillAnimation();
  void RemoveSkillAnimatonCallBack();
  void RemoveAnimation();
  void runSkillTiledisapper();
  void runCreateSkillAnimation();
  void CreateSkillAnimationCallBack();

  engine::Node* getRunningAnimation() const { return animation_; }

 private:
  GameEntity* tile() const;
  int skillId() const;
  // The pool of the board's layer that the animations come from and go back to; null without a board.
  EffectPool* effectPool() const;
  void playAnimation(const char* file, void (SkillEffectComponent::*completion)());
  void onShowSkillCD(CCMessage* message);
  void onTouch(CCMessage* message);
  void onShowCreateSkillEffect(CCMessage* message);
  // Bus 110: the battle is over; a use still under way no longer fires its skill.
  void onGameOver(CCMessage* message);

  GameWorldContentComponent* board_ = nullptr;
  // Children of the tile, which holds them.
  engine::Node* animation_ = nullptr;
  bool gameOver_ = false;
  engine::ProgressTimer* clock_ = nullptr;
};

}  // namespace kz
