#pragma once

// Pieces of landscape and rooms that the full-screen pictures share: skies,
// the moon, the manor's silhouette, trees and hedges, fog, walls, floors,
// wood, a vignette and a small plate with a place's name.

#include <cstdint>
#include <string>

#include "assetgen/canvas.h"

namespace assetgen {

struct Palette {
  Col sky, sky2, horizon, ground, stone, wall, wall2, wood, floor, light, fog, accent, gold;
};

// A palette from a manifest palette entry (missing colours keep defaults).
struct Entry;
Palette paletteFrom(const Entry* palette);

void nightSky(Painter& p, double w, double h, const Palette& pal, std::uint32_t seed, double horizon);
void moon(Painter& p, double cx, double cy, double r);
// The manor seen from outside: towers, roofs, lit windows.
void manorSilhouette(Painter& p, double x, double y, double w, double h, const Palette& pal, bool lit,
                     std::uint32_t seed);
// A line of trees whose crowns reach up from `y`; its base, at y + height,
// fades into what lies below when `fadeBase` is set (a hill drawn before it),
// so that no straight edge runs across the picture.
void treeLine(Painter& p, double w, double y, double height, Col col, std::uint32_t seed, bool fadeBase = false);
void tree(Painter& p, double x, double y, double h, Col col, std::uint32_t seed);
void hedge(Painter& p, double x, double y, double w, double h, Col col, std::uint32_t seed);
void fogBands(Painter& p, double w, double h, Col col, std::uint32_t seed, double y0, double y1, float strength);
// An interior wall with wainscot and a floor below `floorY`.
void room(Painter& p, double w, double h, const Palette& pal, std::uint32_t seed, double floorY);
void woodSurface(Painter& p, double x, double y, double w, double h, Col col, std::uint32_t seed);
void vignette(Painter& p, double w, double h, float strength);
// A small engraved plate with a place's name in both languages.

}  // namespace assetgen
