/*
 * One helper fills in the settings that both particle kinds share, and each kind adds its own
 * speed, fading and growth. `makeFountainJet` defines the two kinds and attaches both to a new
 * emitter, which gives nothing until `startJet` is called. The sound is separate from the jets and
 * is held to one loop by its channel.
 */
#include "act2/water.h"

#include "core/patterns/scene.h"
#include "core/shared.h"
#include "engine/engine.h"
#include "engine/particles/particles.h"

namespace act2 {

namespace {

// What the splash and the drops share: both start unseen and fade and grow
// in, slow down, fade out after their delay and last a second, born
// anywhere within 30 points of the jet.
eng::ParticleType waterKind(const char* picture, double width, double height) {
  eng::ParticleType t;
  t.picture = picture;
  t.width = width;
  t.height = height;
  t.speedChange = -1.5;
  t.startAlpha = 0;
  t.fadeOutSpeed = -1.75;
  t.scaleVariation = 1.5;
  t.scaleOutSpeed = 0;
  t.turnWithMotion = false;
  t.shape = eng::emissionShape(1);
  t.emissionRadius = 30;
  t.removeOffScreen = false;
  t.lifetime = 1000;
  return t;
}

}  // namespace

eng::ParticleType splashType() {
  eng::ParticleType t = waterKind("Graficos/foam.png", 78, 64);
  t.referenceY = 16;
  t.speed = 50;
  t.speedVariation = 10;
  t.directionVariation = 10;
  t.fadeInSpeed = 2.5;
  t.fadeOutDelay = 350;
  t.scale = 0.005;
  t.scaleInSpeed = 4;
  t.scaleOutDelay = 250;
  t.weight = 0;
  return t;
}

// Drops are half the foam's size and leave five times as fast, 250 against 50, with a wider spread
// of direction.
eng::ParticleType dropsType() {
  eng::ParticleType t = waterKind("Graficos/drops.png", 40, 32);
  t.speed = 250;
  t.speedVariation = 50;
  t.directionVariation = 30;
  t.fadeInSpeed = 1.5;
  t.fadeOutDelay = 500;
  t.scale = 0.01;
  t.scaleInSpeed = 3;
  t.scaleOutDelay = 500;
  t.weight = 0.4;
  return t;
}

namespace {

constexpr double kUp = 0;
constexpr double kJetScale = 0.25;
// Just under 100 seconds, in milliseconds.
constexpr double kEmittingMs = 99999;
constexpr double kFirstAfterMs = 1;

}  // namespace

eng::Emitter* makeFountainJet(patterns::Scene& scene, const char* name, double x, double y) {
  scene.usesParticles();
  eng::Particles& particles = game::Particles();
  // The names given here are the ones `attach` looks for below, so both must change together.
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
  // Claimed before the check, so a scene that finds the water already playing still owns the
  // channel.
  scene.ownsChannel(kWaterChannel);
  // Keeps a further lion from restarting the loop; whatever plays on this channel counts, not just
  // the water.
  if (eng::engine().audio().isPlaying(kWaterChannel)) return;
  scene.playOn(kWaterChannel, water, eng::kLoopForever);
}

}  // namespace act2
