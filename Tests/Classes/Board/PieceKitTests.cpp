// The standard piece kit has a maker for every component the factory attaches: a piece without one would not
// play, and the factory only finds out when it logs the missing maker.

#include <gtest/gtest.h>

#include "Classes/Entities/PieceKit.h"

namespace kz {
namespace {

TEST(PieceKit, TheStandardKitHasEveryMaker) {
  const PieceKit kit = standardPieceKit();
  EXPECT_TRUE(kit.tileEffect && kit.aiTileEffect && kit.transferEffect && kit.wrap && kit.skillEffect &&
              kit.singleFunctional && kit.aiSingleFunctional && kit.multiFunctional &&
              kit.skillMultiFunctional && kit.aiSkillMultiFunctional && kit.itemMultiFunctional &&
              kit.aiItemMultiFunctional);
}

}  // namespace
}  // namespace kz
