// The whole-game reset: the new game's line on disk with the language chosen
// again, every item out of the tray, the tray closed, and the suit's field kept.

#include <gtest/gtest.h>

#include <string>

#include "core/explode.h"
#include "core/fields.h"
#include "core/game_state.h"
#include "core/inventory/items.h"
#include "core/language.h"
#include "core/reset.h"
#include "tests/unit/game_fixture.h"

using namespace game_testing;

namespace {

std::string newGameLine(const std::string& language, const char* trajeei = "0") {
  game::GameState s;
  s.setText("idioma", language);
  s.setValue("trajeei", game::Value::text(trajeei));
  return s.saveLine();
}

// A game well under way: the overlay shown with the tray open, the chip
// selected, several items held, the options moved.
void playSome(GameApp& g) {
  g.enterScene();
  for (const char* f : {"cajaabierta", "llaveltomada", "E03INTCASETAV", "pista1a", "puzzler", "llavemansionei",
                        "chipei", "palaei", "lupaei", "trajeei"})
    game::state().set(f, 1);
  game::setText("pista", "Audio/mansion.mp3");
  game::set("vmusica", 0.3);
  g.engine().audio().setVolume(20, 0.3);
  g.inv().abrirmanual();
  g.app().wait(250);
  g.app().tap(167.5, 289);  // the chip, slot 2
  g.app().wait(600);
  ASSERT_TRUE(g.inv().chipes());
}

}  // namespace

TEST(Reset, GivesANewGameWithTheDevicesLanguageAndKeepsTheSuit) {
  GameApp g({"es", "Linux"});
  g.launch();
  playSome(g);
  game::setText("idioma", "en");
  g.inv().idiomaI();

  game::reiniciarestado();

  EXPECT_EQ(g.readSave(), newGameLine("es", "1"));
  EXPECT_TRUE(g.consoleHas("es"));
  EXPECT_EQ(game::text("escena"), "EINTRO");
  EXPECT_TRUE(game::flag("trajeei"));
  // Labels follow the language chosen again, which the reset set before relabelling.
  EXPECT_EQ(g.inv().view("chip").label->text(), "Micro-Chip");
  EXPECT_EQ(g.inv().view("llavecajita").label->text(), "Llave Pequena");
  // Every item is out: not held, not selected, icons hidden; the tray is closed
  // and free for a new selection.
  for (const auto& item : game::items()) {
    EXPECT_FALSE(game::flag(game::heldField(item.stem))) << item.stem;
    EXPECT_FALSE(g.inv().selected(item.stem)) << item.stem;
    EXPECT_FALSE(g.inv().view(item.stem).normal->visible) << item.stem;
    EXPECT_FALSE(g.inv().view(item.stem).highlighted->visible) << item.stem;
  }
  EXPECT_FALSE(g.inv().isOpen());
  EXPECT_TRUE(g.inv().freeToSelect());
  EXPECT_FALSE(g.inv().view("chip").label->visible);
  // What the reset leaves: the music and its volume, the screen, the overlay shown.
  EXPECT_EQ(g.engine().audio().playingFile(20), "Audio/intro.mp3");
  EXPECT_DOUBLE_EQ(g.engine().audio().volume(20), 0.3);
  EXPECT_EQ(g.engine().scenes().currentName(), kTestScene);
  EXPECT_TRUE(g.inv().isShown());
  g.app().wait(300);
  EXPECT_DOUBLE_EQ(g.inv().tray()->y, 353);
}

TEST(Reset, OnAndroidTheLanguageIsEnglishAndNoCodeIsPrinted) {
  GameApp g({"es", "Android"});
  g.launch();
  game::setText("idioma", "es");
  g.engine().log("before reset");
  game::reiniciarestado();
  EXPECT_EQ(game::text("idioma"), "en");
  EXPECT_EQ(g.readSave(), newGameLine("en"));
  const auto& console = g.engine().consoleLines();
  auto from = std::find(console.begin(), console.end(), "before reset");
  EXPECT_NE(std::find(from, console.end(), game::kAndroidLanguageNotice), console.end());
  EXPECT_EQ(std::find(from, console.end(), "en"), console.end());
}

TEST(Reset, ALoadedGameResetsToNumbersNotTexts) {
  GameApp g({"en", "Linux"});
  game::GameState s;
  s.setText("idioma", "es");
  s.set("cajaabierta", 1);
  s.set("vmusica", 0.25);
  g.writeSave(s.saveLine());
  g.launch();
  ASSERT_TRUE(game::state().value("vmusica").isText());
  game::reiniciarestado();
  EXPECT_FALSE(game::state().value("vmusica").isText());
  EXPECT_FALSE(game::state().value("cajaabierta").isText());
  EXPECT_EQ(g.readSave(), newGameLine("en"));
}
