/*
 * Supplies the fireball's look to the common missile flight, which does the rest. The files,
 * scales and tuning members below are all that sets this skill apart.
 */
#include "Classes/Components/Effects/PyroblastEffect.h"

namespace kz {

namespace {

// Has static storage because MissileEffect keeps a reference to it. The closing 0 is the landing
// sound, and arrive plays none for 0.
constexpr MissileEffect::Look kFireball{"pkz_fire_ball_skill_effect.ccbi",
                                        "Default Timeline",
                                        1.0f,
                                        &GameConfig::PyroblastFlyTime,
                                        &GameConfig::PyroblastStartScale,
                                        &GameConfig::PyroblastEndScale,
                                        "pkz_fire_fall_skill_effect.ccbi",
                                        "Default Timeline",
                                        1.25f,
                                        0};

}  // namespace

PyroblastEffect* PyroblastEffect::create() { return engine::createAutoreleased<PyroblastEffect>(); }

PyroblastEffect::PyroblastEffect() : MissileEffect(kFireball) {}

}  // namespace kz
