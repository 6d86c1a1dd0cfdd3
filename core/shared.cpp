#include "core/shared.h"

namespace game {

std::string fuente;
eng::Sound SBoton;
eng::Sound sitem;
eng::Sound MusicaFondo;

void playClick() { eng::engine().audio().play(SBoton); }
void playItemChime() { eng::engine().audio().play(sitem); }

}  // namespace game
