#pragma once
// The barrier skill's picture: a barrier stands before the player's own pet (mode 1) or over the opponent's
// mirror board (mode 2). Each attack it takes cracks it further; at its last hit it shatters, and when the
// skill ends with the barrier still up it flies across to the other side. The skill's functional runs at
// once. On the own side both the opponent's attacks from the server and those of the computer or robot
// count as hits.
//
// Ownership: held by its bus registrations and its animations' completions.

#include "Classes/Components/Effects/GlobalEffectBase.h"

namespace kz {

class BarriersEffect : public GlobalEffectBase {
 public:
  enum Mode : int { kModeNone = 0, kModeOwn = 1, kModeRival = 2 };

  static BarriersEffect* create();

  void start(const engine::Point& position, CCMessage* message) override;
  void registerMessages() override;

  Mode getMode() const { return mode_; }
  int getHits() const { return hits_; }
  int getDurability() const { return durability_; }
  engine::Node* getBarrier() const { return barrier_.get(); }
  engine::Node* getOverlay() const { return overlay_.get(); }
  const engine::Point& getOwnSpot() const { return ownSpot_; }
  const engine::Point& getRivalSpot() const { return rivalSpot_; }

  void onOwnHit(CCMessage* message);
  void onOwnMerge(CCMessage* message);
  void onRivalHit(CCMessage* message);
  void onRivalMerge(CCMessage* message);

 private:
  void appeared();
  void hit();
  void merge();
  void flownAcross();
  void gone();
  void removeSideMessages();
  engine::Node* replaceBarrier(const char* file, const char* timeline, const engine::Point& at,
                               engine::CallSelector done);

  Mode mode_ = kModeNone;
  int durability_ = 0;
  int hits_ = 0;
  engine::Point ownSpot_;
  engine::Point rivalSpot_;
  engine::Ref<engine::Node> barrier_;
  engine::Ref<engine::Node> overlay_;
};

}  // namespace kz
