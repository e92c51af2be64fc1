#pragma once
// Decides the fruits of one board: the next tile, the starting board, whether a new soil wrap holds a fruit
// and which, and the fruits an attack drops. Each decision draws from its own seeded stream, so that with the
// same seeds and the same reads in the same order a board's fruits come out the same on any device. A pick
// from a list of one id draws nothing.
//
// Values: the reads ending in TileId or EntityId give a fruit id; those ending in FruitID give
// fruit id x 10 + the number of ids in play, whose last digit the new tile keeps as `drawKinds`.
//
// Ownership: a board-wide component made and owned by its board layer, which assigns the ids in play.

#include <vector>

#include "Classes/Components/Component.h"
#include "Classes/Utils/RandomMT.h"

namespace kz {

class TileFactoryComponent : public Component {
 public:
  // A soil wrap holds a fruit when a draw over 2^32 exceeds this.
  static constexpr double kWrapInnerThreshold = 0.5;
  static constexpr int kValueBase = 10;

  TileFactoryComponent();

  // The base's, then the five streams seeded in this order.
  bool init(uint32_t mainSeed, uint32_t wrapSeed, uint32_t innerSeed, uint32_t initSeed, uint32_t attackSeed);

  // The next tiles (main stream).
  virtual int readTileId();
  virtual int readFruitID();
  int randomTileId();
  int randomFruitId();
  // The starting board.
  int readInitTileId();
  int readInitFruitID();
  bool isInitWrapHaveInner();
  // A new soil wrap and its fruit.
  bool isWrapHaveInner();
  int readInnerTileId();
  int readInnerFruitID();
  // The fruits of an attack.
  int getAttackEntityId();
  int getAttackFruitID();

  const std::vector<int>& getFruitIds() const { return fruitIds_; }
  // Never empty while tiles are drawn.
  void setFruitIds(std::vector<int> ids) { fruitIds_ = std::move(ids); }

  RandomMT* getMainRandom() const { return mainRandom_.get(); }

 protected:
  // The id at a pick of the stream from the ids in play (no draw for one id).
  int pick(RandomMT* stream) const;
  // A pick as a tile value.
  int pickValue(RandomMT* stream) const;

 private:
  bool isOver(RandomMT* stream) const;

  std::vector<int> fruitIds_;
  engine::Ref<RandomMT> mainRandom_;
  engine::Ref<RandomMT> wrapRandom_;
  engine::Ref<RandomMT> innerRandom_;
  engine::Ref<RandomMT> initRandom_;
  engine::Ref<RandomMT> attackRandom_;
};

}  // namespace kz
