/*
 * Holds the fixed list of document pages, each with its screen name, picture base, scale and
 * sound. registerDocuments() walks the list to make one pop-up per row, so a new row is enough to
 * register a new page. The picture base can't be derived from the screen name: "EP08CARTA" uses
 * "ep08carta1", which becomes "Graficos/ep08carta1e.jpg" or "Graficos/ep08carta1i.jpg". A scale of
 * 0.9 shrinks the 480 by 320 picture to 432 by 288.
 */
#include "documents/document_table.h"

namespace documents {

namespace {

constexpr std::string_view kPaper = "Audio/papel.wav";
// The old computer's own beep.
constexpr std::string_view kComputer = "Audio/pcbip.wav";

// Act 1 from EP01LUNES to EP13MAYORDOMO2, Act 2 from EP14PROCEDIMIENTO to
// epnoviembre17, Act 3 from epingeniero to epoperario, then the final act.
constexpr DocumentPage kPages[] = {
    {"EP01LUNES", "ep01lunes", 0.85, kPaper},
    {"EP02MARTES", "ep02martes", 0.9, kPaper},
    {"EP03MIERCOLES", "ep03miercoles", 0.9, kPaper},
    {"EP04JUEVES", "ep04jueves", 0.9, kPaper},
    {"EP05VIERNES", "ep05viernes", 0.9, kPaper},
    {"EP06SABADO", "ep06sabado", 0.9, kPaper},
    {"EP07MAYORDOMO", "ep07mayordomo", 0.9, kPaper},
    {"EP08AVANCE1", "ep08avance1", 0.9, kComputer},
    {"EP08CARTA", "ep08carta1", 0.9, kPaper},
    {"EP09SIRVIENTA1", "ep09sirvienta1", 0.9, kPaper},
    {"EP10SIRVIENTA2", "ep10sirvienta2", 0.9, kPaper},
    {"EP11COCINERA1", "ep11cocinera1", 0.9, kPaper},
    {"EP12DSTRANGE1", "ep12dstrange1", 0.9, kPaper},
    {"EP13MAYORDOMO2", "ep13mayordomo2", 0.9, kPaper},
    {"EP14PROCEDIMIENTO", "ep14procedimiento", 0.9, kPaper},
    {"epcocinera2", "epcocinera2", 0.9, kPaper},
    {"epnoviembre3", "epnoviembre3", 0.9, kPaper},
    {"epnoviembre6", "epnoviembre6", 0.9, kPaper},
    {"epnoviembre8", "epnoviembre8", 0.9, kPaper},
    {"epnoviembre13", "epnoviembre13", 0.9, kPaper},
    {"epnoviembre16", "epnoviembre16", 0.9, kPaper},
    {"epnoviembre17", "epnoviembre17", 0.9, kPaper},
    {"epingeniero", "epingeniero", 0.9, kPaper},
    {"epdia1", "epdia1", 0.9, kPaper},
    {"epdia2", "epdia2", 0.9, kPaper},
    {"epdia3", "epdia3", 0.9, kPaper},
    {"epdia4", "epdia4", 0.9, kPaper},
    {"epdia5", "epdia5", 0.9, kPaper},
    {"epdia6", "epdia6", 0.9, kPaper},
    {"epoperario", "epoperario", 0.9, kPaper},
    {"EPCONFESION1", "epconfesion1", 0.9, kPaper},
    {"EPCONFESION2", "epconfesion2", 0.9, kPaper},
    {"EPCONFESION3", "epconfesion3", 0.9, kPaper},
    {"EPCONFESION4", "epconfesion4", 0.9, kPaper},
    {"EPCONFESION5", "epconfesion5", 0.9, kPaper},
};

}  // namespace

// The page builders made by registerDocuments() keep references to these rows, so the table must
// stay in static storage and not become a temporary list.
std::span<const DocumentPage> documentPages() { return kPages; }

// The name must match in case as well, and the table mixes both styles: "EP01LUNES" but "epdia1".
// The result is null for an unknown screen.
const DocumentPage* documentPage(std::string_view screen) {
  for (const DocumentPage& page : kPages)
    if (page.screen == screen) return &page;
  return nullptr;
}

}  // namespace documents
