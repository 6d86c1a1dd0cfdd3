// The front gate: three remarks about the house and its lions, the way to
// the right-hand lion and the gateway to the guard's cabin. No back arrow:
// nothing leads back toward the title card.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

void E01PORTONES(Scene& s) {
  s.background();

  // Each remark is shown and hidden as a whole, up at once, with no guard.
  auto remark = [&s](const char* name, std::vector<BannerLine> lines, double hold) -> Banner& {
    return s.banner({.name = name,
                     .kind = BannerKind::Remark,
                     .lines = std::move(lines),
                     .holdMs = hold,
                     .fadeInMs = 0,
                     .clearsOthers = false,
                     .form = BannerForm::Whole});
  };
  Banner& house = remark("house",
                         {{"La Mansion Brisquel... Aqui es, dicen que es",
                           "The Brisquel Manor... Here it is , it's said"},
                          {"un lugar tan sorprendente como misterioso",
                           "that it's a place as beautiful as mysterious"}},
                         4500);
  Banner& lions = remark("lions",
                         {{"Dos leones de piedra custodian la entrada", "Two stone lions guard the manor entrance"}},
                         3000);
  Banner& visitors = remark("visitors",
                            {{"Parece que no les agrada mucho recibir visitas",
                              "Looks like visitors are not welcome in this place"}},
                            3000);

  // Showing one clears only the first other that is not fully transparent,
  // in the order house, lions, visitors; a second one still up (written back
  // by its running fade-out) stays.
  auto show = [&house, &lions, &visitors](Banner& shown) {
    for (Banner* other : {&house, &lions, &visitors})
      if (other != &shown && !other->bandDown()) {
        other->clear();
        break;
      }
    shown.show();
  };
  s.hotspot("house", {111, 0, 258, 76}, [show, &house] { show(house); });
  s.hotspot("lion-left", {0, 76, 97, 91}, [show, &lions] { show(lions); });
  s.hotspot("visitors-left", {0, 168, 93, 88}, [show, &visitors] { show(visitors); });
  s.hotspot("visitors-right", {395, 160, 85, 59}, [show, &visitors] { show(visitors); });
  s.exit("lion-right", {384, 76, 97, 84}, "E00LEON");
  s.exit("gateway", {97, 76, 287, 244}, "E02CASETA");
}

}  // namespace act1
