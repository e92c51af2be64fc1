/*
 * Supplies the script of one lesson, whose second step opens a tip hole, to the shared step chain.
 */
#include "Classes/Layers/Guide/SevenFruitGuideComponent.h"

namespace kz {

namespace {
// Static, since the base class keeps only a reference to it.
const SpecialTileGuideComponent::Script kScript{"SevenFruitGuideComponent",
                                                {{{3, 2}, {4, 3}, {4, 4}}},
                                                SpecialTileGuideComponent::SecondCover::kTipHole,
                                                false};
}  // namespace

SevenFruitGuideComponent::SevenFruitGuideComponent() : SpecialTileGuideComponent(kScript) {}

}  // namespace kz
