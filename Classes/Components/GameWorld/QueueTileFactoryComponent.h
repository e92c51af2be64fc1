#pragma once
// A tile factory that replays a list of fruit ids for ever. Its fruit value is the id x 10. Offered for
// scripted boards; owned by the layer that makes it.

#include "Classes/Components/GameWorld/TileFactoryComponent.h"
#include "Engine/Core/Array.h"

namespace kz {

class QueueTileFactoryComponent : public TileFactoryComponent {
 public:
  int readTileId() override;
  int readFruitID() override;

  // Boxed integers, retained; never empty while ids are handed out.
  void setQueueIds(engine::Array* ids) { queueIds_ = ids; }
  engine::Array* getQueueIds() const { return queueIds_.get(); }

 private:
  engine::Ref<engine::Array> queueIds_;
  int cursor_ = 0;
};

}  // namespace kz
