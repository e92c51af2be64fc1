#pragma once
// The tutorial board's tile factory: hands out a scripted list of fruit ids, `loopLimit` times in full
// (for ever with -1), then draws at random like any board. Its fruit value is the id x 10 (no kinds digit).
// Owned by the tutorial board layer.

#include "Classes/Components/GameWorld/TileFactoryComponent.h"
#include "Engine/Core/Array.h"

namespace kz {

class LoopTileFactoryComponent : public TileFactoryComponent {
 public:
  static constexpr int kLoopForever = -1;

  int readTileId() override;
  int readFruitID() override;

  // Boxed integers, retained; non-empty while scripted ids are handed out.
  void setLoopIds(engine::Array* ids) { loopIds_ = ids; }
  engine::Array* getLoopIds() const { return loopIds_.get(); }
  void setLoopLimit(int limit) { loopLimit_ = limit; }
  int getLoopLimit() const { return loopLimit_; }

 private:
  // The id at `cursor`, which then moves on.
  int next();
  // The list starts over: its first id, the cursor after it.
  int restart();

  engine::Ref<engine::Array> loopIds_;
  int cursor_ = 0;
  int loopLimit_ = kLoopForever;
  int loopsDone_ = 0;
};

}  // namespace kz
