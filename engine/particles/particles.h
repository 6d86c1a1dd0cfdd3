#pragma once

// The particle-effects package: fog, flames, water and steam. It keeps the
// named particle types, knows every live emitter (emitters are display
// objects owned by their screens' groups and unregister themselves when
// freed), steps them every frame while its automatic update runs, and clears
// every effect at once when a scene leaves.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/particles/emitter.h"
#include "engine/particles/particle_type.h"
#include "engine/particles/random.h"

namespace eng {

class Engine;

class Particles {
 public:
  Particles();
  explicit Particles(Engine& engine);
  ~Particles();
  Particles(const Particles&) = delete;
  Particles& operator=(const Particles&) = delete;

  // ---- Types ----
  // Stores (or replaces) a named type; its name is set to `name`.
  const ParticleType& defineType(const std::string& name, ParticleType type);
  // The named type, or null.
  const ParticleType* type(const std::string& name) const;

  // ---- Emitters ----
  // Makes an emitter and adds it to `group` above what is there now.
  Emitter* createEmitter(Group& group, const std::string& name, double x, double y, double direction, bool drawn,
                         bool loop);
  // Attaches the named type; false (and logged) when no such type exists.
  bool attach(Emitter& emitter, const std::string& typeName, Emission emission);
  // The emitter made last with that name that still exists, or null.
  Emitter* emitter(const std::string& name) const;
  const std::vector<Emitter*>& emitters() const { return emitters_; }
  size_t liveParticles() const;

  // ---- Running ----
  // While on, every frame moves every emitter on (the scenes switch it on
  // when they build an effect). Switching it on never makes up for the time
  // it was off.
  void setAutoUpdate(bool on) { autoUpdate_ = on; }
  bool autoUpdate() const { return autoUpdate_; }
  // Called by the engine every frame with its clock in ms.
  void step(double now);
  // Moves every emitter on by `ms`, whatever the automatic update.
  void update(double ms);
  // Every emitter stops and loses its particles. The emitter objects stay in
  // their groups (they go with their screens).
  void clearAll();

  // ---- Randomness ----
  void setSeed(std::uint64_t seed) { random_.seed(seed); }
  Random& random() { return random_; }

 private:
  friend class Emitter;
  void add(Emitter* e) { emitters_.push_back(e); }
  void remove(Emitter* e);
  void log(const std::string& line) const;

  Engine* engine_ = nullptr;
  std::map<std::string, ParticleType> types_;
  std::vector<Emitter*> emitters_;  // in creation order, which is update order
  Random random_;
  bool autoUpdate_ = false;
  double lastStep_ = 0;
};

}  // namespace eng
