// The final choice's white-out and the endings' restart: one press is the
// only press (nothing else acts until the ending shows, so the endings never
// mix and the music changes once), a restart whose save line cannot be
// written still resets the game and reaches the menu, and the next game's
// act-1 card lets the ending's theme play on. The roads are played by
// tests/scripts/finalact_ending_*.txt.

#include <filesystem>
#include <string>

#include "core/game_state.h"
#include "tests/unit/act1_fixture.h"
#include "tests/unit/new_game_line.h"

using namespace patterns_testing;

namespace {

struct Endings : Act1Scenes {
  void SetUp() override {
    Act1Scenes::SetUp();
    sounds({"Audio/apagada.wav", "Audio/maquina.wav"});
  }
  int loadedCopies(const std::string& file) {
    int n = 0;
    for (const auto& f : g.audio().loaded()) n += f == file;
    return n;
  }
};

TEST_F(Endings, FirstPressIsTheOnlyOneUntilTheEndingShows) {
  game::changeMusic(game::kMusicFinalAct);
  enter("E80BOTONES");
  ASSERT_EQ(shown(), "E80BOTONES");
  eng::Node* picture = find(patterns::kBackgroundNode);
  ASSERT_NE(picture, nullptr);
  g.audio().clearCalls();

  double pressed = touch(300, 160);  // the right button
  EXPECT_EQ(plays("Audio/apagada.wav"), 1);
  EXPECT_EQ(plays("Audio/maquina.wav"), 1);
  // Every later touch is held: the left button, the right one again, the
  // back arrow, the overlay's tray toggle, notebook and menu buttons.
  for (auto [x, y] : {std::pair{170.0, 160.0}, {300, 160}, {59, 229}, {40, 285}, {40, 25}, {446, 291}}) {
    g.app().tap(x, y);
    wait(20);
  }
  EXPECT_EQ(plays("Audio/apagada.wav"), 1);
  EXPECT_EQ(plays("Audio/maquina.wav"), 1);
  EXPECT_EQ(shown(), "E80BOTONES");
  EXPECT_FALSE(g.inv().isOpen());

  at(pressed, 1500);
  EXPECT_NEAR(picture->xScale, 0.9, 0.01);
  EXPECT_NEAR(picture->yScale, 0.9, 0.01);
  at(pressed, 5500);
  EXPECT_NEAR(picture->xScale, 2, 0.01);
  EXPECT_LT(alpha("white-veil"), 1);
  EXPECT_EQ(shown(), "E80BOTONES");
  at(pressed, 6550);
  EXPECT_EQ(shown(), "E81EPILOGOA1");
  wait(1000);
  // One change of music, and the overlay's buttons act again on later screens.
  EXPECT_EQ(plays("Audio/musica.mp3"), 1);
  EXPECT_EQ(g.engine().audio().playingFile(21), "Audio/musica.mp3");
  EXPECT_FALSE(g.engine().audio().isPlaying(25));
  EXPECT_TRUE(g.engine().topLayer().children().empty());
}

TEST_F(Endings, LeftButtonLeadsToEndingBWhateverTheState) {
  game::set("vapora", 1);
  game::set("cardei", 1);
  enter("E80BOTONES");
  double pressed = touch(170, 160);
  at(pressed, 6550);
  EXPECT_EQ(shown(), "E81EPILOGOB1");
  EXPECT_EQ(game::text("escena"), "E81EPILOGOB1");
}

TEST_F(Endings, EveryPageShowsItsLanguagesPictureAndItsButtonClicksOnToTheNextPage) {
  struct Case {
    const char* page;
    const char* language;
    const char* picture;
    const char* next;
  } cases[] = {
      {"E81EPILOGOA1", "es", "Graficos/E81EPILOGOA1e.jpg", "E81EPILOGOA2"},
      {"E81EPILOGOA2", "en", "Graficos/E81EPILOGOA2i.jpg", "E81EPILOGOA3"},
      {"E81EPILOGOB1", "fr", "Graficos/E81EPILOGOB1i.jpg", "E81EPILOGOB2"},
      {"E81EPILOGOB2", "es", "Graficos/E81EPILOGOB2e.jpg", "E81EPILOGOB3"},
  };
  for (const Case& c : cases) {
    game::setText("idioma", c.language);
    enter(c.page);
    auto* page = dynamic_cast<eng::Image*>(find("page"));
    ASSERT_NE(page, nullptr) << c.page;
    EXPECT_EQ(page->file, c.picture);
    EXPECT_FALSE(g.inv().isShown()) << c.page;
    g.audio().clearCalls();
    tap("continue");
    EXPECT_EQ(plays("Audio/SBoton.wav"), 1) << c.page;
    wait(600);
    EXPECT_EQ(shown(), c.next);
  }
}

TEST_F(Endings, RestartThatCannotWriteStillResetsReachesTheMenuAndTheNextSuspendWrites) {
  game::set("cajaabierta", 1);
  hold("llaveo");
  enter("E81EPILOGOA3");
  ASSERT_EQ(shown(), "E81EPILOGOA3");
  // A folder where the save file should be: the write fails.
  std::filesystem::create_directory(g.savePath());
  size_t linesBefore = g.engine().consoleLines().size();
  tap("restart");
  EXPECT_EQ(plays("Audio/item.wav"), 1);
  wait(1200);
  EXPECT_EQ(shown(), "E00MENU");
  EXPECT_EQ(game::text("escena"), "EINTRO");
  EXPECT_EQ(game::num("cajaabierta"), 0);
  EXPECT_EQ(game::num("llaveoei"), 0);
  int failures = 0;
  const auto& lines = g.engine().consoleLines();
  for (size_t i = linesBefore; i < lines.size(); ++i) failures += lines[i].rfind("The game could not be saved", 0) == 0;
  EXPECT_EQ(failures, 1);
  // The way is clear again: the next suspend writes the reset game.
  std::filesystem::remove(g.savePath());
  g.app().suspend();
  EXPECT_EQ(g.readSave(), newGameLine("en"));
}

TEST_F(Endings, NextGamesActOneCardLetsTheEndingsThemePlayOnAsOneCopy) {
  enter("E81EPILOGOB1");
  ASSERT_EQ(g.engine().audio().playingFile(21), "Audio/musica.mp3");
  enter("E81EPILOGOB3");
  tap("restart");
  wait(1500);
  ASSERT_EQ(shown(), "E00MENU");
  g.audio().clearCalls();
  // The menu's new game, the opening, then the act-1 card.
  tap(300, 125);
  ASSERT_EQ(shown(), "EINTRO");
  wait(2200);
  tap(240, 290);
  tap(240, 290);
  ASSERT_EQ(shown(), "E01PORTONESI");
  wait(500);
  EXPECT_EQ(plays("Audio/musica.mp3"), 0);
  EXPECT_EQ(g.engine().audio().playingFile(21), "Audio/musica.mp3");
  EXPECT_EQ(loadedCopies("Audio/musica.mp3"), 1);
  EXPECT_TRUE(g.audio().faults().empty());
}

}  // namespace
