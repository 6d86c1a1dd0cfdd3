#include "act2/water.h"

#include "core/patterns/scene.h"
#include "core/shared.h"
#include "engine/engine.h"
#include "engine/particles/particles.h"

namespace act2 {

eng::ParticleType splashType() {
  eng::ParticleType t;
  t.picture = "Graficos/foam.png";
  t.width = 78;
  t.height = 64;
  t.referenceY = 16;
  t.speed = 50;
  t.speedVariation = 10;
  t.speedChange = -1.5;
  t.directionVariation = 10;
  t.startAlpha = 0;
  t.fadeInSpeed = 2.5;
  t.fadeOutSpeed = -1.75;
  t.fadeOutDelay = 350;
  t.scale = 0.005;
  t.scaleVariation = 1.5;
  t.scaleInSpeed = 4;
  t.scaleOutSpeed = 0;
  t.scaleOutDelay = 250;
  t.turnWithMotion = false;
  t.weight = 0;
  t.shape = eng::emissionShape(1);
  t.emissionRadius = 30;
  t.removeOffScreen = false;
  t.lifetime = 1000;
  return t;
}

eng::ParticleType dropsType() {
  eng::ParticleType t;
  t.picture = "Graficos/drops.png";
  t.width = 40;
  t.height = 32;
  t.speed = 250;
  t.speedVariation = 50;
  t.speedChange = -1.5;
  t.directionVariation = 30;
  t.startAlpha = 0;
  t.fadeInSpeed = 1.5;
  t.fadeOutSpeed = -1.75;
  t.fadeOutDelay = 500;
  t.scale = 0.01;
  t.scaleVariation = 1.5;
  t.scaleInSpeed = 3;
  t.scaleOutSpeed = 0;
  t.scaleOutDelay = 500;
  t.turnWithMotion = false;
  t.weight = 0.4;
  t.shape = eng::emissionShape(1);
  t.emissionRadius = 30;
  t.removeOffScreen = false;
  t.lifetime = 1000;
  return t;
}

namespace {

constexpr double kUp = 0;
constexpr double kJetScale = 0.25;
constexpr double kEmittingMs = 99999;
constexpr double kFirstAfterMs = 1;

}  // namespace

eng::Emitter* makeFountainJet(patterns::Scene& scene, const char* name, double x, double y) {
  scene.usesParticles();
  eng::Particles& particles = game::Particles();
  particles.defineType("Drops", dropsType());
  particles.defineType("Splash", splashType());
  eng::Emitter* jet = particles.createEmitter(scene, name, x, y, kUp, false, true);
  jet->setScale(kJetScale);
  particles.attach(*jet, "Drops", {.rate = 5, .duration = kEmittingMs, .delay = kFirstAfterMs});
  particles.attach(*jet, "Splash", {.rate = 3, .duration = kEmittingMs, .delay = kFirstAfterMs});
  particles.setAutoUpdate(true);
  return jet;
}

void startJet(eng::Emitter* jet) { jet->start(); }

void startWaterLoop(patterns::Scene& scene, eng::Sound water) {
  scene.ownsChannel(kWaterChannel);
  if (eng::engine().audio().isPlaying(kWaterChannel)) return;
  scene.playOn(kWaterChannel, water, eng::kLoopForever);
}

}  // namespace act2
