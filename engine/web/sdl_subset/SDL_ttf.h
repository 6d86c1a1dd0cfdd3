#pragma once

// TrueType text for the browser build, over stb_truetype, with the calls the
// font registry and the renderer use. Measures and lays out glyphs as the
// desktop's text does: whole-pixel advances without kerning, the
// line box from the face's rounded ascent and descent.

#include "SDL.h"

struct TTF_Font;

int TTF_Init();
void TTF_Quit();
// The face at `ptsize` pixels per em, or null when the file cannot be read.
TTF_Font* TTF_OpenFont(const char* file, int ptsize);
void TTF_CloseFont(TTF_Font* font);
int TTF_SizeUTF8(TTF_Font* font, const char* text, int* w, int* h);
int TTF_FontLineSkip(const TTF_Font* font);
int TTF_FontHeight(const TTF_Font* font);
int TTF_FontAscent(const TTF_Font* font);
// A line in `fg` with its coverage as alpha, on an ARGB8888 surface as tall
// as the font; null for an empty line.
SDL_Surface* TTF_RenderUTF8_Blended(TTF_Font* font, const char* text, SDL_Color fg);
