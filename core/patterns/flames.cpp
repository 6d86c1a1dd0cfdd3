/*
 * Sets up a fire from one particle type and one emitter: startFire() registers what flameTongue()
 * returns under the name "llama", then attaches that name to the emitter it has just made.
 */
#include "core/patterns/flames.h"

#include "core/patterns/scene.h"
#include "core/shared.h"
#include "engine/particles/particles.h"

namespace patterns {

// Only the rise speed and its variation differ between fires here; place and size are set on the
// emitter.
eng::ParticleType flameTongue(double speed, double speedVariation) {
  eng::ParticleType flame;
  flame.picture = "Graficos/efllamag.png";
  flame.width = 64;
  flame.height = 75;
  flame.directionVariation = 0;
  flame.speed = speed;
  flame.speedVariation = speedVariation;
  flame.rotationVariation = 10;
  flame.rotationChange = 5;
  flame.followEmitterRotation = true;
  flame.startAlpha = 0;
  flame.fadeInSpeed = 0.5;
  flame.fadeOutSpeed = -0.2;
  flame.fadeOutDelay = 800;
  flame.scale = 0.75;
  flame.scaleVariation = 0.5;
  flame.shape = eng::emissionShape(1);
  flame.emissionRadius = 1;
  flame.removeOffScreen = false;
  flame.lifetime = 10000;
  flame.additive = true;
  return flame;
}

void startFire(Scene& scene, const FireSpec& fire) {
  // Comes first because it clears the running effects; called later, it would take the new emitter
  // with them.
  scene.usesParticles();
  eng::Particles& particles = game::Particles();
  particles.defineType("llama", flameTongue(fire.speed, fire.speedVariation));
  eng::Emitter* emitter = particles.createEmitter(scene, "Ellama", fire.x, fire.y, 0, false, true);
  particles.attach(*emitter, "llama", {.rate = 1, .duration = 99999, .delay = 0});
  emitter->start();
  emitter->setScale(fire.scale);
  particles.setAutoUpdate(true);
}

}  // namespace patterns
