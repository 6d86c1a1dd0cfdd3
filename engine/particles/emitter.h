#pragma once

// An emitter: a display object that sends out particles of the types attached
// to it. It lives in a screen's group like any other object, so it draws at
// its place in the stacking order and goes when its screen goes.
//
// Particles live in the emitter's own frame: the emitter's place, scale and
// any rotation of the object (and of its groups) carry them and their
// pictures. The emission direction is a setting of its own (`direction`), so
// a jet pointing right still falls straight down under its weight.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/particles/particle_type.h"
#include "engine/particles/random.h"

namespace eng {

class Particles;

// One live particle as the renderer draws it.
struct ParticleSprite {
  const std::string& file;  // picture file, used exactly as written
  double width, height;     // logical size of the picture, before scaling
  double x, y;              // position in the emitter's frame
  double rotation;          // degrees clockwise
  double scale;
  double alpha;  // the particle's own; the emitter's effective alpha multiplies in
  bool additive;
  double referenceY;  // the picture point (width/2, referenceY) sits on (x, y)

  // Maps the picture's rectangle [0,width) x [0,height) into the emitter's
  // frame; the emitter's worldTransform() times this places it on the canvas.
  Affine transform() const {
    return Affine::translate(x, y) * Affine::rotate(rotation) * Affine::scale(scale, scale) *
           Affine::translate(-width / 2, -referenceY);
  }
};

class Emitter : public Node {
 public:
  // Registers with `particles`, which steps it every frame; the emitter
  // unregisters itself when it is freed (with its screen's group).
  Emitter(Particles& particles, std::string name, double x, double y, double direction, bool drawn, bool loop);
  ~Emitter() override;

  double direction = 0;  // degrees: 0 up, 90 right
  bool drawn = false;    // whether the emitter marks its own place (a debugging aid)
  bool loop = false;     // whether emission starts again when its period ends

  // Adds a type; the settings are copied, so later changes to `type` do not
  // reach it. May be called while the emitter runs.
  void attach(const ParticleType& type, Emission emission);
  size_t typeCount() const { return attachments_.size(); }

  // Starts an emission period (nothing if it is emitting already). The period
  // lasts until the last attached type's delay plus duration has passed.
  void start();
  // Stops emitting; live particles finish their lives.
  void stop();
  bool emitting() const { return emitting_; }
  // Stops emitting and removes every live particle at once.
  void clear();

  void setScale(double s) { xScale = yScale = s; }

  // Moves everything on by `ms`: live particles age, move and fade, due
  // particles are born. The package calls this every frame while its
  // automatic update runs.
  void update(double ms);

  // Every live particle, oldest first (so the newest draws on top).
  void forEachParticle(const std::function<void(const ParticleSprite&)>& visit) const;
  // The picture file of every attached type, so that a renderer can read
  // them before the first particle is born.
  void forEachPicture(const std::function<void(const std::string&)>& visit) const;
  size_t liveCount() const { return pool_.size(); }
  // The pool's room, reserved up front when the emitter starts or takes a
  // type; a running emitter never grows it.
  size_t capacity() const { return pool_.capacity(); }
  // Births skipped because the pool was full (a bound that was too small).
  size_t dropped() const { return dropped_; }

 private:
  friend class Particles;

  struct Attachment {
    ParticleType type;
    Emission emission;
    std::uint64_t emitted = 0;  // births in the current period
  };
  struct Particle {
    std::uint32_t attachment;
    double x, y, vx, vy;
    double spin;  // rotation of the picture apart from its motion
    double alpha, scale;
    double age;
  };

  void spawn(std::uint32_t index, double age, const Affine& world);
  // Returns false when the particle is done.
  bool advance(Particle& p, const ParticleType& t, double ms, const Affine& world) const;
  void emit(double ms, const Affine& world);
  double period() const;
  void reserveFor(bool looping);

  Particles* particles_;
  std::vector<Attachment> attachments_;
  std::vector<Particle> pool_;
  bool emitting_ = false;
  bool reservedLooping_ = false;  // the pool has room for overlapping periods
  double clock_ = 0;              // ms into the current period
  size_t dropped_ = 0;
  Random fallbackRandom_;  // only once the package itself is gone
};

}  // namespace eng
