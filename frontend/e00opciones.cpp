// The options: the music and effects sliders (live), the two language flags
// and the whole-game reset behind a yes/no confirmation.

#include <string>

#include "core/reset.h"
#include "core/shared.h"
#include "engine/engine.h"
#include "engine/widgets/slider.h"
#include "frontend/frontend.h"

namespace frontend {

namespace {

// The screen's parts that the confirmation switches.
struct Options {
  eng::Slider* effects = nullptr;
  eng::Slider* music = nullptr;
  eng::Rect* veil = nullptr;
  eng::Image* confirmation = nullptr;
  eng::Rect* spanish = nullptr;
  eng::Rect* english = nullptr;
  eng::Rect* yes = nullptr;
  eng::Rect* no = nullptr;

  void confirming(bool on) {
    veil->visible = on;
    confirmation->visible = on;
    if (on) {
      effects->hide();
      music->hide();
    } else {
      effects->show();
      music->show();
    }
    spanish->touchable = english->touchable = !on;
    yes->touchable = no->touchable = on;
  }
};

eng::Image* flag(patterns::Scene& s, const char* name, const char* file, double left) {
  return s.picture(name, file, {left, 202.5, 37, 28}, patterns::Look::Hidden);
}

// A flag of the other language switches to it and rebuilds the screen in it;
// the flag of the language in use does nothing.
void switchTo(patterns::Scene* s, const char* code) {
  if (game::text("idioma") == code || !s->live()) return;
  game::setText("idioma", code);
  game::inventario().idiomaI();
  s->go(s->sceneName(), eng::Transition::Fade, patterns::Tray::AsItWas);
}

}  // namespace

void E00OPCIONES(patterns::Scene& s) {
  auto& audio = eng::engine().audio();
  Options* ui = &s.keep(Options{});

  s.picture("background", patterns::pictureInLanguage("Graficos/e00opcionese.jpg", "Graficos/e00opcionesi.jpg"),
            {0, 0, 480, 320});

  // The sliders start at the volumes held now, and building them applies
  // those volumes to the sound as well: the thumbs then always tell what is
  // heard. It matters only after a reset, whose defaults (0.6 and 0.9) the
  // audio takes the next time this screen is built.
  double music = game::num("vmusica");
  double effects = game::num("vsonido");
  game::setMusicVolume(music);
  audio.setMasterVolume(effects);
  ui->effects = s.add<eng::Slider>(218, 83, 160, effects * 100, [](int position) {
    game::set("vsonido", position / 100.0);
    eng::engine().audio().setMasterVolume(position / 100.0);
  });
  ui->effects->name = "effects-slider";
  ui->music = s.add<eng::Slider>(218, 145, 160, music * 100, [](int position) {
    game::set("vmusica", position / 100.0);
    game::setMusicVolume(position / 100.0);
  });
  ui->music->name = "music-slider";

  auto* spanishFlag = flag(s, "spanish-flag", "Graficos/e00obanderaes.png", 261);
  auto* englishFlag = flag(s, "english-flag", "Graficos/e00obanderaen.png", 339.5);
  ui->veil = s.addRect(480, 320, eng::Color{0, 0, 0, 1});
  ui->veil->name = "veil";
  ui->veil->alpha = 0.7;
  ui->veil->visible = false;
  ui->confirmation = s.picture("confirmation",
                               patterns::pictureInLanguage("Graficos/e00opopupe.png", "Graficos/e00opopupi.png"),
                               {115, 80, 253, 172}, patterns::Look::Hidden);
  ui->spanish = s.hotspot("spanish", {252, 194, 53, 43});
  ui->english = s.hotspot("english", {330, 194, 53, 43});
  ui->yes = s.hotspot("yes", {119, 194, 115, 45});
  ui->no = s.hotspot("no", {244, 194, 115, 45});
  ui->confirmation->toFront();
  ui->confirming(false);

  std::string language = game::text("idioma");
  spanishFlag->visible = language == "es";
  englishFlag->visible = language == "en";

  patterns::Scene* self = &s;
  ui->spanish->onTap([self] { switchTo(self, "es"); });
  ui->english->onTap([self] { switchTo(self, "en"); });
  // "No" lies over the flags; they were dead when its touch began, so they
  // take no part in it though it makes them live again.
  ui->no->onTap([ui] { ui->confirming(false); });
  // The screen stays as it is after the reset: not rebuilt, its pictures in
  // the language it was built with, its sliders where they are.
  ui->yes->onTap([ui] {
    game::playItemChime();
    ui->confirming(false);
    game::reiniciarestado();
  });

  s.hotspot("reset", {116, 256, 258, 45}, [ui] { ui->confirming(true); });
  // Live also while the confirmation is up; leaving then resets nothing.
  s.hotspot("back", {416, 0, 64, 61}, [self] {
    if (!self->live()) return;
    game::playClick();
    self->go("E00MENU", eng::Transition::Fade, patterns::Tray::AsItWas);
  });
}

}  // namespace frontend
