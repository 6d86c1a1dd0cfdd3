/*
 * Defines the font name and sounds that the screens share, and plays two of those sounds through
 * the running engine, which must exist before any function here is called.
 */
#include "core/shared.h"

#include "engine/engine.h"

namespace game {

std::string fuente;
eng::Sound SBoton;
eng::Sound sitem;
eng::Sound MusicaFondo;

eng::Particles& Particles() { return eng::engine().particles(); }

void playClick() { eng::engine().audio().play(SBoton); }
void playItemChime() { eng::engine().audio().play(sitem); }

}  // namespace game
