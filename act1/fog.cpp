/*
 * Describes one wisp type and starts any number of emitters that share it. The scene is marked for
 * particle use first, then the type is defined under the name that each emitter's attachment
 * refers to, and the automatic update is switched on last.
 */
#include "act1/fog.h"

#include "core/patterns/scene.h"
#include "core/shared.h"
#include "engine/engine.h"
#include "engine/particles/particles.h"

namespace act1 {

eng::ParticleType fogType() {
  eng::ParticleType fog;
  fog.picture = "Graficos/smoke_whispery_bright.png";
  fog.width = fog.height = 64;
  fog.directionVariation = 15;
  fog.speed = 9;
  fog.speedVariation = 4;
  fog.rotationVariation = 360;
  fog.rotationChange = 30;
  fog.followEmitterRotation = true;  // each wisp starts turned along the emitter's direction
  fog.startAlpha = 0;
  fog.fadeInSpeed = 0.7;
  fog.fadeOutSpeed = -0.2;
  // The 100000 ms lifetime outlasts this delay by 40000 ms, which leaves the fade-out time to run.
  fog.fadeOutDelay = 60000;
  fog.scale = 0.75;
  fog.scaleVariation = 0.75;
  fog.shape = eng::emissionShape(1);
  fog.emissionRadius = 30;
  fog.removeOffScreen = false;
  fog.lifetime = 100000;
  return fog;
}

namespace {

constexpr double kDirection = 90;     // toward the right
constexpr double kEmittingMs = 1000;  // a handful of wisps, then none

}  // namespace

void startFog(patterns::Scene& scene, std::initializer_list<FogEmitter> emitters) {
  scene.usesParticles();
  eng::Particles& particles = game::Particles();
  particles.defineType("Fog", fogType());
  for (const FogEmitter& e : emitters) {
    eng::Emitter* emitter = particles.createEmitter(scene, e.name, e.x, e.y, kDirection, false, false);
    // The duration stops emission after one second, so a rate of 5 yields about five wisps.
    particles.attach(*emitter, "Fog", {.rate = e.rate, .duration = kEmittingMs, .delay = 0});
    emitter->start();
  }
  particles.setAutoUpdate(true);
  eng::engine().log("efecto activado ahora");
}

}  // namespace act1
