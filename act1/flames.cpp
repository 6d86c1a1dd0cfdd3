/*
 * Feeds one fireplace spec to both the shared flame type and the shared fire starter, so a speed
 * changed there reaches both.
 */
#include "act1/flames.h"

#include "core/patterns/flames.h"
#include "engine/particles/particles.h"

namespace act1 {

namespace {

constexpr patterns::FireSpec kFireplace{.x = 130, .y = 133, .scale = 0.6, .speed = 3, .speedVariation = 5};

}  // namespace

eng::ParticleType flameType() { return patterns::flameTongue(kFireplace.speed, kFireplace.speedVariation); }

void startFlames(patterns::Scene& scene) { patterns::startFire(scene, kFireplace); }

}  // namespace act1
