#pragma once
// The start signal of a battle: "ready" fades out over the board, then "go" in its place. It tells nobody
// when it ends.
//
// Ownership: held by its sprites' actions; it retains both sprites until it is destroyed.

#include "Classes/Components/Effects/GlobalEffectBase.h"

namespace engine {
class Sprite;
}

namespace kz {

class ReadyGoEffect : public GlobalEffectBase {
 public:
  static constexpr const char* kReadyPicture = "Picture/PNG/UI/ready.png";
  static constexpr const char* kGoPicture = "Picture/PNG/UI/go.png";

  static ReadyGoEffect* create();
  void start(const engine::Point& position, CCMessage* message) override;

  engine::Sprite* getReady() const { return ready_.get(); }
  engine::Sprite* getGo() const { return go_.get(); }

 private:
  void showGo();

  engine::Ref<engine::Sprite> ready_;
  engine::Ref<engine::Sprite> go_;
  engine::Point place_;
};

}  // namespace kz
