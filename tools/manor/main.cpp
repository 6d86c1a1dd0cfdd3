// The game for players: the start-up in an SDL window.

#include "app/startup.h"
#include "engine/sdl/window_app.h"

int main(int argc, char** argv) { return eng::runWindowed(manorStart, argc, argv); }
