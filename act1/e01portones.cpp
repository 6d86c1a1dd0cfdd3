// The front gate: three remarks about the house and its lions, the way to
// the right-hand lion and the gateway to the guard's cabin. No back arrow:
// nothing leads back toward the title card.

#include <vector>

#include "act1/act1.h"
#include "core/patterns/patterns.h"

namespace act1 {

using namespace patterns;

std::shared_ptr<eng::Group> E01PORTONES() {
  auto scene = Scene::enter("E01PORTONES");
  Scene* s = scene.get();
  s->background();

  // Each remark is shown and hidden as a whole, up at once; a new one
  // clears the one that is up.
  auto remark = [s](const char* name, std::vector<BannerLine> lines, double hold) -> Banner& {
    return s->banner({.name = name, .kind = BannerKind::Remark, .lines = std::move(lines), .holdMs = hold,
                      .fadeInMs = 0, .clearsOthers = true, .form = BannerForm::Whole});
  };
  Banner& house = remark("house",
                         {{"La Mansion Brisquel... Aqui es, dicen que es", "The Brisquel Manor... Here it is , it's said"},
                          {"un lugar tan sorprendente como misterioso", "that it's a place as beautiful as mysterious"}},
                         4500);
  Banner& lions = remark("lions", {{"Dos leones de piedra custodian la entrada", "Two stone lions guard the manor entrance"}},
                         3000);
  Banner& visitors = remark(
      "visitors", {{"Parece que no les agrada mucho recibir visitas", "Looks like visitors are not welcome in this place"}},
      3000);

  s->hotspot("house", {111, 0, 258, 76}, [&house] { house.show(); });
  s->hotspot("lion-left", {0, 76, 97, 91}, [&lions] { lions.show(); });
  s->hotspot("visitors-left", {0, 168, 93, 88}, [&visitors] { visitors.show(); });
  s->hotspot("visitors-right", {395, 160, 85, 59}, [&visitors] { visitors.show(); });
  s->hotspot("lion-right", {384, 76, 97, 84}, [s] { s->leave("E00LEON"); });
  s->hotspot("gateway", {97, 76, 287, 244}, [s] { s->leave("E02CASETA"); });
  return scene;
}

}  // namespace act1
