// The fireplace wall of the drawing room: a fire burning, a magnifying
// glass on the hearth, the plate of the five portraits above the mantel and
// the bookshelf. Once the portraits hang in order the shelf stands open on
// the secret passage, and the first view of it says so once.

#include "act1/act1.h"

namespace act1 {

using namespace patterns;

void E14CHIMENEA(Scene& s) {
  s.background();
  startFlames(s);
  auto* glass = s.picture("magnifier", "Graficos/e14lupa.png", {150.5, 168, 49, 49}, hiddenWhen("lupatomada"));
  bool solved = game::flag("libreroa");
  eng::Image* openShelf = nullptr;
  eng::Image* closedShelf = nullptr;
  eng::Image* unsolvedPlate = nullptr;
  if (solved) {
    openShelf = s.picture("open-shelf", "Graficos/e14labierto.png", {260, 9, 220, 270});
    s.picture("solved-plate", "Graficos/e14resueltas.png", {56, 17.5, 132, 37});
  } else {
    closedShelf = s.picture("closed-shelf", "Graficos/e14lcerrado.png", {275.5, 14.5, 149, 233});
    unsolvedPlate = s.picture("unsolved-plate", "Graficos/e14sinresolver.png", {56, 17, 132, 37});
  }
  auto* fireplace = s.hotspot("fireplace", {76, 87, 112, 66});
  s.backArrow("E10SALA");

  // The banners lie above everything. Each of the first three clears every
  // other one, the passage message included.
  Banner& find = s.banner(
      {.name = "magnifier-find", .lines = {{"Esto podria ser util", "This could be useful"}}, .clearsOthers = true});
  Banner& shelf = s.banner(
      {.name = "shelf-remark",
       .kind = BannerKind::Remark,
       .lines = {{"Hay algo raro con este librero, todos sus libros", "There is something odd about this bookshelf,"},
                 {"tratan temas relacionados con el paso del tiempo", "all these books have topics related to time"}},
       .holdMs = 4500,
       .guard = Guard::Band,
       .clearsOthers = true});
  Banner& fire = s.banner({.name = "fireplace-remark",
                           .lines = {{"La chimenea aun esta ardiendo", "The fireplace is still burning"}},
                           .guard = Guard::FirstLine,
                           .clearsOthers = true});
  Banner& passage = s.banner(
      {.name = "passage-message",
       .lines = {{"Hay un pasadiso secreto detras del librero...", "There is a secret passage behind the bookshelf..."},
                 {"Cuantos secretos mas escondera esta mansion?", ""}},
       .size = 19,
       .holdMs = 5500,
       .bandAlpha = 0.6,
       .clearsOthers = false,
       .form = BannerForm::Whole});

  s.pickUp({.item = "lupa", .taken = "lupatomada", .picture = glass, .banner = &find});
  Scene::onTap(fireplace, [&fire] { fire.show(); });
  if (solved) {
    Scene::onTap(openShelf, [&s] { s.leave("E16LIBRERO"); });
    // Shown while the scene is built, so it fades in during the transition.
    if (firstShowing("mensajelm")) passage.show();
  } else {
    Scene::onTap(closedShelf, [&shelf] { shelf.show(); });
    Scene::onTap(unsolvedPlate, [&s] { s.leave("E15RETRATERAS"); });
  }
}

}  // namespace act1
