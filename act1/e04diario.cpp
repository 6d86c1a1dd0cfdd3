// The guard's diary, close up: six dated entries that open the days'
// pages, and on the first visit the game's first clue photo.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

const Diary kGuardDiary{
    .backgroundEs = "Graficos/E04DiarioBG.jpg",
    .backgroundEn = "Graficos/E04DiarioBGi.jpg",
    .entries = {{{{92, 96, 152, 53}, "EP01LUNES"},
                 {{92, 150, 152, 53}, "EP02MARTES"},
                 {{92, 205, 152, 53}, "EP03MIERCOLES"},
                 {{268, 16, 152, 53}, "EP04JUEVES"},
                 {{268, 70, 152, 53}, "EP05VIERNES"},
                 {{268, 125, 152, 53}, "EP06SABADO"}}},
    .parent = "E03INTCASETA",
    .clueField = "pista1a",
    .balloon = &kDiaryBalloon,
};

void E04DIARIO(Scene& s) { diaryPage(s, kGuardDiary); }

}  // namespace act1
