/*
 * Keeps named particle settings and a list of raw emitter pointers, and moves the listed emitters
 * on by elapsed milliseconds. Groups own the emitters, so an emitter has to leave the list through
 * remove() before its memory goes. step() turns the engine's clock into a time difference and
 * hands it to update(), which passes it on in list order.
 */
#include "engine/particles/particles.h"

#include <algorithm>
#include <cstdio>

#include "engine/engine.h"

namespace eng {

Particles::Particles() = default;

Particles::Particles(Engine& engine) : engine_(&engine), lastStep_(engine.now()) {}

Particles::~Particles() {
  // Emitters still held somewhere must not call back into a freed package.
  for (Emitter* e : emitters_) e->particles_ = nullptr;
}

const ParticleType& Particles::defineType(const std::string& name, ParticleType type) {
  type.name = name;
  // Redefining a name overwrites the stored object in place, so a pointer got earlier from type()
  // stays valid and sees the new settings.
  return types_[name] = std::move(type);
}

const ParticleType* Particles::type(const std::string& name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : &it->second;
}

Emitter* Particles::createEmitter(Group& group, const std::string& name, double x, double y, double direction,
                                  bool drawn, bool loop) {
  return group.add<Emitter>(*this, name, x, y, direction, drawn, loop);
}

bool Particles::attach(Emitter& emitter, const std::string& typeName, Emission emission) {
  const ParticleType* t = type(typeName);
  if (!t) {
    log("particles: no particle type \"" + typeName + "\" for emitter \"" + emitter.name + "\"");
    return false;
  }
  emitter.attach(*t, emission);
  return true;
}

Emitter* Particles::emitter(const std::string& name) const {
  for (auto it = emitters_.rbegin(); it != emitters_.rend(); ++it)
    if ((*it)->name == name) return *it;
  return nullptr;
}

size_t Particles::liveParticles() const {
  size_t n = 0;
  for (const Emitter* e : emitters_) n += e->liveCount();
  return n;
}

void Particles::step(double now) {
  double ms = now - lastStep_;
  // Moves on even while automatic update is off, so after steps at 1000 and 1016 the next
  // difference counts from 1016, not from the switch-off.
  lastStep_ = now;
  if (autoUpdate_ && ms > 0) update(ms);
}

void Particles::update(double ms) {
  // Updating never makes or frees objects, so the list stays as it is.
  for (Emitter* e : emitters_) e->update(ms);
}

void Particles::clearAll() {
  for (Emitter* e : emitters_) e->clear();
}

void Particles::remove(Emitter* e) {
  // Keeps the order of the remaining emitters, which emitter() relies on to find the newest.
  emitters_.erase(std::remove(emitters_.begin(), emitters_.end(), e), emitters_.end());
}

void Particles::log(const std::string& line) const {
  if (engine_) engine_->log(line);
  else std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace eng
