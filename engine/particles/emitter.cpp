#include "engine/particles/emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/particles.h"

namespace eng {

namespace {

// No single emitter ever needs more; a bound above it is cut here.
constexpr size_t kMaxPool = 20000;
constexpr double kFrameSeconds = 1.0 / 60.0;

double radians(double degrees) { return degrees * M_PI / 180.0; }

}  // namespace

Emitter::Emitter(Particles& particles, std::string emitterName, double px, double py, double dir, bool isDrawn,
                 bool loops)
    : Node(Kind::Emitter), direction(dir), drawn(isDrawn), loop(loops), particles_(&particles) {
  name = std::move(emitterName);
  x = px;
  y = py;
  touchable = false;
  particles_->add(this);
}

Emitter::~Emitter() {
  if (particles_) particles_->remove(this);
}

void Emitter::attach(const ParticleType& type, Emission emission) {
  attachments_.push_back({type, emission, 0});
  if (emitting_) reserveFor(loop);
}

double Emitter::period() const {
  double p = 0;
  for (const auto& a : attachments_) p = std::max(p, a.emission.delay + a.emission.duration);
  return p;
}

// Reserves room for the most particles that can be alive at once, so that a
// running emitter never allocates. Every live particle was born within the
// last lifetime; in that window each type has at most one period's births,
// and at most floor(lifetime / interval) + 1 within each period it overlaps.
void Emitter::reserveFor(bool looping) {
  double p = period();
  double bound = 0;
  for (const auto& a : attachments_) {
    const Emission& e = a.emission;
    double life = a.type.lifetime;
    if (e.rate <= 0 || e.duration <= 0 || !(life > 0)) continue;
    double interval = 1000.0 / e.rate;
    double perPeriod = std::ceil(e.duration / interval);
    double perLife = std::isfinite(life) ? std::floor(life / interval) + 1 : perPeriod;
    double periods = looping ? (std::isfinite(life) ? std::ceil(life / p) + 1 : kMaxPool) : 1;
    bound += std::min(perPeriod, perLife) * periods + 1;  // +1 for rounding of ages
  }
  size_t want = static_cast<size_t>(std::min(bound, static_cast<double>(kMaxPool)));
  if (want > pool_.capacity()) pool_.reserve(want);
  reservedLooping_ = reservedLooping_ || looping;
}

void Emitter::start() {
  if (emitting_) return;
  if (period() <= 0) return;
  reservedLooping_ = false;
  reserveFor(loop);
  clock_ = 0;
  for (auto& a : attachments_) a.emitted = 0;
  emitting_ = true;
}

void Emitter::stop() { emitting_ = false; }

void Emitter::clear() {
  emitting_ = false;
  pool_.clear();  // keeps the reserved room
}

void Emitter::update(double ms) {
  if (!(ms > 0)) return;
  Affine world = worldTransform();
  // Age the live particles and close the gaps of the finished ones, keeping
  // the birth order (which is the drawing order).
  size_t kept = 0;
  for (size_t i = 0; i < pool_.size(); ++i) {
    Particle& p = pool_[i];
    if (advance(p, attachments_[p.attachment].type, ms, world)) pool_[kept++] = p;
  }
  pool_.resize(kept);  // shrinking never reallocates
  if (emitting_) emit(ms, world);
}

void Emitter::emit(double ms, const Affine& world) {
  double end = clock_ + ms;
  double p = period();
  while (true) {
    double until = std::min(end, p);
    for (std::uint32_t i = 0; i < attachments_.size(); ++i) {
      Attachment& a = attachments_[i];
      const Emission& e = a.emission;
      if (e.rate <= 0 || e.duration <= 0) continue;
      double interval = 1000.0 / e.rate;
      while (true) {
        double born = e.delay + static_cast<double>(a.emitted) * interval;
        if (born >= e.delay + e.duration || born >= until) break;
        ++a.emitted;
        // Born part-way through this frame: it has already lived the rest of it.
        spawn(i, end - born, world);
      }
    }
    if (end < p) {
      clock_ = end;
      return;
    }
    if (!loop || p <= 0) {
      emitting_ = false;
      clock_ = p;
      return;
    }
    // The period is over: a looping emitter starts the next one at once.
    if (!reservedLooping_) reserveFor(true);
    end -= p;
    for (auto& a : attachments_) a.emitted = 0;
  }
}

void Emitter::spawn(std::uint32_t index, double age, const Affine& world) {
  const ParticleType& t = attachments_[index].type;
  Random& rnd = particles_ ? particles_->random() : fallbackRandom_;
  // Always draw the same count of numbers, so one setting's change leaves the
  // others' sequences alone.
  double u1 = rnd.uniform(), u2 = rnd.uniform(), uDir = rnd.uniform(), uSpeed = rnd.uniform(), uRot = rnd.uniform(),
         uScale = rnd.uniform();

  Particle p{};
  p.attachment = index;
  double r = 0;
  if (t.shape == EmissionShape::Disc) r = t.emissionRadius * std::sqrt(u1);
  else if (t.shape == EmissionShape::Ring) r = t.emissionRadius;
  double around = u2 * 2 * M_PI;
  p.x = r * std::sin(around);
  p.y = -r * std::cos(around);

  double heading = radians(direction + (uDir - 0.5) * t.directionVariation);
  double speed = t.speed + uSpeed * t.speedVariation;
  p.vx = speed * std::sin(heading);
  p.vy = -speed * std::cos(heading);

  p.spin = (uRot - 0.5) * t.rotationVariation;
  if (t.followEmitterRotation && !t.turnWithMotion) p.spin += direction;
  p.alpha = std::clamp(t.startAlpha, 0.0, 1.0);
  p.scale = std::max(0.0, t.scale + uScale * t.scaleVariation);
  p.age = 0;

  if (!advance(p, t, age, world)) return;
  if (pool_.size() == pool_.capacity()) {
    ++dropped_;  // never grow while running
    return;
  }
  pool_.push_back(p);
}

bool Emitter::advance(Particle& p, const ParticleType& t, double ms, const Affine& world) const {
  double s = ms / 1000.0;

  if (t.speedChange != 0) {
    double speed = std::hypot(p.vx, p.vy);
    if (speed > 0) {
      double changed = std::max(0.0, speed + t.speedChange * (s / kFrameSeconds));
      p.vx *= changed / speed;
      p.vy *= changed / speed;
    }
  }
  p.vy += t.weight * kGravity * s;
  p.x += p.vx * s;
  p.y += p.vy * s;
  p.spin += t.rotationChange * s;

  // The part of this step before each delay runs at the "in" speed, the rest
  // at the "out" speed, so the change does not depend on the frame length.
  double beforeFade = std::clamp(t.fadeOutDelay - p.age, 0.0, ms) / 1000.0;
  p.alpha = std::clamp(p.alpha + t.fadeInSpeed * beforeFade, 0.0, 1.0);
  p.alpha = std::clamp(p.alpha + t.fadeOutSpeed * (s - beforeFade), 0.0, 1.0);
  double beforeScale = std::clamp(t.scaleOutDelay - p.age, 0.0, ms) / 1000.0;
  p.scale = std::max(0.0, p.scale + t.scaleInSpeed * beforeScale);
  p.scale = std::max(0.0, p.scale + t.scaleOutSpeed * (s - beforeScale));

  p.age += ms;
  if (p.age >= t.lifetime) return false;
  // Fading out with nothing left to see: it can never show again.
  if (p.age >= t.fadeOutDelay && t.fadeOutSpeed < 0 && p.alpha <= 0) return false;

  if (t.removeOffScreen) {
    Vec2 c = world.apply({p.x, p.y});
    double worldScale = std::max(std::hypot(world.a, world.b), std::hypot(world.c, world.d));
    double refY = t.pictureReferenceY();
    double reach = std::hypot(t.width / 2, std::max(refY, t.height - refY)) * p.scale * worldScale;
    if (c.x + reach < 0 || c.x - reach > kCanvasWidth || c.y + reach < 0 || c.y - reach > kCanvasHeight) return false;
  }
  return true;
}

void Emitter::forEachPicture(const std::function<void(const std::string&)>& visit) const {
  for (const auto& a : attachments_) visit(a.type.picture);
}

void Emitter::forEachParticle(const std::function<void(const ParticleSprite&)>& visit) const {
  for (const Particle& p : pool_) {
    const ParticleType& t = attachments_[p.attachment].type;
    double rotation = p.spin;
    if (t.turnWithMotion && (p.vx != 0 || p.vy != 0)) rotation += std::atan2(p.vx, -p.vy) * 180.0 / M_PI;
    visit(ParticleSprite{t.picture, t.width, t.height, p.x, p.y, rotation, p.scale, p.alpha, t.additive,
                         t.pictureReferenceY()});
  }
}

}  // namespace eng
