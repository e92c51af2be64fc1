// Tile generation: every read from its own seeded stream, the tile values, lists of one id that draw nothing,
// and the scripted factories.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/Components/GameWorld/LoopTileFactoryComponent.h"
#include "Classes/Components/GameWorld/QueueTileFactoryComponent.h"
#include "Classes/Components/GameWorld/TileFactoryComponent.h"
#include "Classes/Utils/RandomMT.h"
#include "Engine/Core/Values.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace kz {
namespace {

using engine::Ref;

// The values index both kSeeds and Twins::streams, and made() passes the seeds to init in this
// same order, so a new stream has to go in before kStreamCount and into all of these places.
enum Stream { kMain, kWrap, kInner, kInit, kAttack, kStreamCount };
// Five different seeds, so that a read taking its number from the wrong stream shows up as a
// mismatch against the twin.
constexpr uint32_t kSeeds[kStreamCount] = {11, 12, 13, 14, 15};
// Twins::id draws with a fixed count of 4, which has to stay the size of this list.
const std::vector<int> kIds = {1, 2, 4, 5};
// Half of the 32-bit range, 2 to the power of 31. It is a double, so the comparison with a drawn
// number is made in floating point.
constexpr double kHalf = 2147483648.0;

// Works for the scripted factories as well, since they take the same seeds and fruit ids before
// their own list is set.
template <typename Factory = TileFactoryComponent>
Ref<Factory> made() {
  auto factory = Ref<Factory>::adopt(new Factory());
  factory->init(kSeeds[kMain], kSeeds[kWrap], kSeeds[kInner], kSeeds[kInit], kSeeds[kAttack]);
  factory->setFruitIds(kIds);
  return factory;
}

engine::Array* boxed(std::initializer_list<int> ids) {
  engine::Array* list = engine::Array::create();
  for (int id : ids) list->addObject(engine::Integer::create(id));
  return list;
}

// The streams as a second device would have them.
struct Twins {
  Twins() {
    for (int i = 0; i < kStreamCount; ++i) streams[i].initSeed(kSeeds[i]);
  }
  // Each call advances the stream, so the twin stays level with the factory only while both have
  // made the same number of draws.
  int id(Stream stream) { return kIds[static_cast<size_t>(streams[stream].generateIndex(4))]; }
  // An id of 5 is expected as 5 * 10 + 4 = 54. One draw is used, the same as for a bare id.
  int value(Stream stream) { return id(stream) * 10 + 4; }
  // Strictly above: a draw of exactly 2147483648 counts as false.
  bool over(Stream stream) { return static_cast<double>(streams[stream].generateUInt()) > kHalf; }
  RandomMT streams[kStreamCount];
};

class TileFactory : public engine::test::EngineTest {};

TEST_F(TileFactory, EveryReadDrawsFromItsOwnStream) {
  Ref<TileFactoryComponent> factory = made();
  Twins twins;
  struct Read {
    const char* name;
    std::function<int()> read;
    std::function<int()> expected;
  };
  // Apart from kWrap, each stream serves two of these reads, with reads of other streams in
  // between. A read that drew one number too many, or from a neighbour's stream, would put a later
  // read of that stream out of step with its twin.
  const std::vector<Read> reads = {
      {"readTileId", [&] { return factory->readTileId(); }, [&] { return twins.id(kMain); }},
      {"readInitTileId", [&] { return factory->readInitTileId(); }, [&] { return twins.id(kInit); }},
      {"isWrapHaveInner", [&] { return int(factory->isWrapHaveInner()); },
       [&] { return int(twins.over(kWrap)); }},
      {"readInnerFruitID", [&] { return factory->readInnerFruitID(); }, [&] { return twins.value(kInner); }},
      {"getAttackEntityId", [&] { return factory->getAttackEntityId(); }, [&] { return twins.id(kAttack); }},
      {"readFruitID", [&] { return factory->readFruitID(); }, [&] { return twins.value(kMain); }},
      {"isInitWrapHaveInner", [&] { return int(factory->isInitWrapHaveInner()); },
       [&] { return int(twins.over(kInit)); }},
      {"readInitFruitID", [&] { return factory->readInitFruitID(); }, [&] { return twins.value(kInit); }},
      {"readInnerTileId", [&] { return factory->readInnerTileId(); }, [&] { return twins.id(kInner); }},
      {"getAttackFruitID", [&] { return factory->getAttackFruitID(); }, [&] { return twins.value(kAttack); }},
  };
  // Neither side is seeded again between rounds, so the later rounds compare numbers further along
  // each stream.
  for (int round = 0; round < 5; ++round) {
    for (const Read& read : reads) {
      SCOPED_TRACE(std::string(read.name) + " in round " + std::to_string(round));
      const int got = read.read();
      EXPECT_EQ(got, read.expected());
    }
  }
}

TEST_F(TileFactory, AListOfOneIdDrawsNothing) {
  Ref<TileFactoryComponent> factory = made();
  // With a single id there is nothing to choose, so the four reads below must leave their streams
  // where they were.
  factory->setFruitIds({3});
  EXPECT_EQ(factory->readTileId(), 3);
  // The value of a single id ends in 1, so 3 gives 3 * 10 + 1, where the list of four ids gives an
  // ending of 4.
  EXPECT_EQ(factory->readFruitID(), 31);
  EXPECT_EQ(factory->readInitFruitID(), 31);
  EXPECT_EQ(factory->getAttackEntityId(), 3);
  factory->setFruitIds(kIds);
  // Twins start at the first number of every stream. The factory can agree with them only if the
  // reads of the single id used up none.
  Twins twins;
  EXPECT_EQ(factory->readTileId(), twins.id(kMain));
  EXPECT_EQ(factory->readInitTileId(), twins.id(kInit));
  EXPECT_EQ(factory->getAttackEntityId(), twins.id(kAttack));
}

TEST_F(TileFactory, TheLoopHandsOutItsListThenDrawsAtRandom) {
  struct Case {
    int limit;
    std::vector<int> scripted;  // then random
  };
  // The limit counts passes through the whole list, not single reads: 2 with the list {2, 3} gives
  // four scripted reads, and 0 goes straight to the random ones.
  for (const Case& c : std::vector<Case>{{1, {2, 3}}, {2, {2, 3, 2, 3}}, {0, {}}}) {
    SCOPED_TRACE("limit " + std::to_string(c.limit));
    Ref<LoopTileFactoryComponent> factory = made<LoopTileFactoryComponent>();
    factory->setLoopIds(boxed({2, 3}));
    factory->setLoopLimit(c.limit);
    // Fresh twins again: the first random read has to be the first number of the main stream, so
    // the scripted reads may not have drawn from it.
    Twins twins;
    for (int id : c.scripted) EXPECT_EQ(factory->readTileId(), id);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(factory->readTileId(), twins.id(kMain));
  }

  // Without a call to setLoopLimit the list goes round without end.
  Ref<LoopTileFactoryComponent> forever = made<LoopTileFactoryComponent>();
  forever->setLoopIds(boxed({2, 3}));
  std::vector<int> reads;
  for (int i = 0; i < 5; ++i) reads.push_back(forever->readTileId());
  EXPECT_EQ(reads, (std::vector<int>{2, 3, 2, 3, 2}));
  // The five reads stopped on 2, so the next id is 3. readFruitID moves through the same list, and
  // a scripted id gives a value ending in 0.
  EXPECT_EQ(forever->readFruitID(), 30);
}

TEST_F(TileFactory, TheQueueRepeatsForEver) {
  Ref<QueueTileFactoryComponent> factory = made<QueueTileFactoryComponent>();
  factory->setQueueIds(boxed({4, 5}));
  std::vector<int> reads;
  for (int i = 0; i < 5; ++i) reads.push_back(factory->readTileId());
  EXPECT_EQ(reads, (std::vector<int>{4, 5, 4, 5, 4}));
  // Five reads of a list of two end on 4, so the value read next is built from 5: 5 * 10 + 0.
  EXPECT_EQ(factory->readFruitID(), 50);
}

}  // namespace
}  // namespace kz
