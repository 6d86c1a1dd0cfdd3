#pragma once

// Picture files for the browser build, over stb_image: PNG, JPEG, GIF and
// BMP are read into ARGB8888 surfaces, and a surface is written as a PNG.

#include "SDL.h"

SDL_Surface* IMG_Load(const char* file);
int IMG_SavePNG(SDL_Surface* surface, const char* file);
const char* IMG_GetError();
