// The gardener's diary in the storehouse, close up: four entries down the
// left page and two at the top of the right page, each opening its day's
// page; the back arrow returns into the storehouse.

#include "act2/act2.h"

namespace act2 {

using namespace patterns;

const Diary kStorehouseDiary{
    .backgroundEs = "Graficos/E55DIARIOBBGe.jpg",
    .backgroundEn = "Graficos/E55DIARIOBBGi.jpg",
    .entries = {{{{82, 69, 152, 53}, "epnoviembre3"},
                 {{82, 125, 152, 53}, "epnoviembre6"},
                 {{82, 178, 152, 53}, "epnoviembre8"},
                 {{83, 231, 152, 53}, "epnoviembre13"},
                 {{272, 14, 156, 53}, "epnoviembre16"},
                 {{272, 69, 156, 53}, "epnoviembre17"}}},
    .parent = "E55INTBODEGA",
};

void E55DIARIOB(Scene& s) { diaryPage(s, kStorehouseDiary); }

}  // namespace act2
