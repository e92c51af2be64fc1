/*
 * Hands the missile base one constant look, which pairs a flight clip with an impact clip and a
 * sound. Flight time and both scales are given as addresses of GameConfig entries, so the table
 * holds no copy of those numbers; the clips' own scales, 1.5 and 1, are fixed here.
 */
#include "Classes/Components/Effects/FrostboltEffect.h"

namespace kz {

namespace {

constexpr int kSoundFrostbolt = 33;

constexpr MissileEffect::Look kIceArrow{"pkz_effect_101.ccbi",
                                        "mainAnimate",
                                        1.5f,
                                        &GameConfig::FrostboltFlyTime,
                                        &GameConfig::FrostboltStartScale,
                                        &GameConfig::FrostboltEndScale,
                                        "pkz_effect_102.ccbi",
                                        "mainAnimate",
                                        1.0f,
                                        kSoundFrostbolt};

}  // namespace

FrostboltEffect* FrostboltEffect::create() { return engine::createAutoreleased<FrostboltEffect>(); }

FrostboltEffect::FrostboltEffect() : MissileEffect(kIceArrow) {}

}  // namespace kz
