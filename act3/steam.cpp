#include "act3/steam.h"

#include "core/patterns/scene.h"
#include "core/shared.h"
#include "engine/engine.h"
#include "engine/particles/particles.h"

namespace act3 {

namespace {

// The flame scenes use the same names: every particle scene clears all
// effects before it makes its own, so they never meet.
constexpr const char* kEmitterName = "Ellama";
constexpr const char* kTypeName = "llama";

eng::ParticleType steamType() {
  eng::ParticleType t;
  t.picture = "Graficos/e66vaporp.png";
  t.width = 78;
  t.height = 117;
  t.speed = 30;
  t.speedVariation = 20;
  t.directionVariation = 0;
  t.rotationVariation = 0;
  t.rotationChange = 0;
  t.followEmitterRotation = true;
  t.startAlpha = 0;
  t.fadeInSpeed = 0.7;
  t.fadeOutSpeed = -0.2;
  t.fadeOutDelay = 800;
  t.scale = 0.75;
  t.scaleVariation = 0.75;
  t.shape = eng::emissionShape(1);
  t.emissionRadius = 1;
  t.removeOffScreen = false;
  t.lifetime = 10000;
  return t;
}

}  // namespace

eng::Emitter* startSteam(patterns::Scene& scene) {
  scene.usesParticles();
  eng::Particles& particles = game::Particles();
  particles.defineType(kTypeName, steamType());
  // Pointing right (0 is up), not drawn, looping.
  eng::Emitter* jet = particles.createEmitter(scene, kEmitterName, 410, 150, 90, false, true);
  particles.attach(*jet, kTypeName, {.rate = 6, .duration = 99999, .delay = 0});
  jet->setScale(1);
  particles.setAutoUpdate(true);
  jet->start();
  return jet;
}

void stopSteam(eng::Emitter* jet) {
  if (jet) jet->stop();
}

}  // namespace act3
