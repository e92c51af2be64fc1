#pragma once
// The common part of the row and column sweeps: two beams run from one point in 0.6 s; when the one that
// ends the sweep arrives, both go and the functional component hears that its special effect is over
// (bus 37 {"relationId": 1}). The sweep does not run the functional.
//
// Ownership: held by its beams' actions; it retains its two beams until the end.

#include "Classes/Components/Effects/GlobalEffectBase.h"

namespace engine {
class Node;
}

namespace kz {

class LineSweepEffect : public GlobalEffectBase {
 public:
  static constexpr const char* kLayout = "pkz_effect_161.ccbi";
  static constexpr float kSweepTime = 0.6f;

  engine::Node* getFirst() const { return first_.get(); }
  engine::Node* getSecond() const { return second_.get(); }

  // Removes both beams and tells the functional component.
  virtual void AfterAnimation();

 protected:
  // Makes both beams at the point on the board layer and sends each to its end; `firstEnds` says which
  // one's arrival ends the sweep. A beam that cannot be read is left out; with neither the sweep ends at
  // once.
  void sweep(const engine::Point& from, const engine::Point& firstTo, const engine::Point& secondTo,
             bool firstEnds);

 private:
  engine::Node* makeBeam(const engine::Point& from);
  void runBeam(engine::Node* beam, const engine::Point& to, bool ends);

  engine::Ref<engine::Node> first_;
  engine::Ref<engine::Node> second_;
};

}  // namespace kz
