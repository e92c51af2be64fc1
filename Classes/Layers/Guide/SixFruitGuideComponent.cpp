/*
 * Supplies the script of one lesson, whose second step loosens the counting cover, to the shared
 * step chain.
 */
#include "Classes/Layers/Guide/SixFruitGuideComponent.h"

namespace kz {

namespace {
// Static, since the base class keeps only a reference to it.
const SpecialTileGuideComponent::Script kScript{"SixFruitGuideComponent",
                                                {{{3, 2}, {3, 1}, {3, 2}}},
                                                SpecialTileGuideComponent::SecondCover::kStopCounting,
                                                false};
}  // namespace

SixFruitGuideComponent::SixFruitGuideComponent() : SpecialTileGuideComponent(kScript) {}

}  // namespace kz
