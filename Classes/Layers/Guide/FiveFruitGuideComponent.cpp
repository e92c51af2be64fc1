/*
 * Hands a fixed script to SpecialTileGuideComponent and adds no step of its own, so the course of
 * the lesson is set by that class.
 */
#include "Classes/Layers/Guide/FiveFruitGuideComponent.h"

namespace kz {

namespace {
const SpecialTileGuideComponent::Script kScript{"FiveFruitGuideComponent",
                                                {{{3, 3}, {4, 3}, {4, 4}}},
                                                SpecialTileGuideComponent::SecondCover::kTipHole,
                                                false};
}  // namespace

FiveFruitGuideComponent::FiveFruitGuideComponent() : SpecialTileGuideComponent(kScript) {}

}  // namespace kz
