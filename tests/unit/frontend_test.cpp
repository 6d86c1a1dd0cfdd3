// The front end through the whole game on the headless backend: continue
// after a relaunch, the options' reset, the menu's links, the title's pulse,
// the act cards with their checkpoint, and the document pages over a scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/explode.h"
#include "core/fields.h"
#include "core/game_state.h"
#include "core/inventory/items.h"
#include "core/music.h"
#include "core/reset.h"
#include "core/shared.h"
#include "documents/document_page.h"
#include "documents/document_table.h"
#include "engine/widgets/slider.h"
#include "frontend/links.h"
#include "tests/unit/game_fixture.h"

using namespace game_testing;

namespace {

// The first object of that name on the stage, or null.
eng::Node* findNode(eng::Engine& engine, const std::string& name) {
  eng::Node* found = nullptr;
  eng::forEachNode(engine.root(), [&](const eng::Node& n) {
    if (!found && n.name == name) found = const_cast<eng::Node*>(&n);
  });
  return found;
}

// Whether a picture of that file is on the stage, shown and not transparent.
bool pictureShown(eng::Engine& engine, const std::string& file) {
  bool shown = false;
  eng::forEachNode(engine.root(), [&](const eng::Node& n) {
    if (n.kind() == eng::Node::Kind::Image && static_cast<const eng::Image&>(n).file == file && n.shown() &&
        n.effectiveAlpha() > 0)
      shown = true;
  });
  return shown;
}

int plays(GameApp& g, const std::string& file) {
  const auto& calls = g.audio().calls();
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
    return c.rfind("play ", 0) == 0 && c.find(" " + file + " ") != std::string::npos;
  }));
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// From the title to the menu, with its entry animation over.
void toMenu(GameApp& g) {
  g.app().wait(500);
  g.app().tap(240, 160);
  g.app().wait(1300);
  ASSERT_EQ(g.engine().scenes().currentName(), "E00MENU");
}

void show(GameApp& g, const std::string& screen, double ms = 700) {
  g.engine().scenes().change(screen, eng::Transition::None);
  g.app().wait(ms);
}

}  // namespace

TEST(Menu, ContinueAfterARelaunchReturnsToTheSavedSceneWithTheOverlay) {
  GameApp g;
  g.launch();
  g.enterScene();
  game::set("cajaabierta", 1);
  g.app().suspend();
  g.app().relaunch();
  toMenu(g);
  EXPECT_TRUE(pictureShown(g.engine(), "Graficos/e00mcontinuari.png"));
  EXPECT_FALSE(pictureShown(g.engine(), "Graficos/e00mnuevai.png"));
  EXPECT_FALSE(g.inv().isShown());
  g.audio().clearCalls();
  g.app().tap(400, 125);
  g.app().wait(500);
  EXPECT_EQ(g.engine().scenes().currentName(), kTestScene);
  EXPECT_TRUE(g.inv().isShown());
  EXPECT_TRUE(game::flag("cajaabierta"));
  // The music goes on as it was: nothing is stopped or started.
  EXPECT_EQ(g.engine().audio().playingFile(20), "Audio/intro.mp3");
  EXPECT_EQ(plays(g, "Audio/intro.mp3"), 0);
}

// A save whose scene is gone offers a new game; that game must not carry
// the old progress, while the player's language and volumes stay.
TEST(Menu, ANewGameAfterADamagedSaveStartsFromNothing) {
  GameApp g({"en", "Linux"});
  game::GameState saved;
  saved.setText("escena", "E99GONE");
  saved.setText("idioma", "es");
  saved.setText("pista", "Audio/mansion.mp3");
  for (const char* f : {"llaveltomada", "llavecajitaei", "cajaabierta", "E03INTCASETAV", "puzzler", "trajeei"})
    saved.set(f, 1);
  saved.set(game::savedField(game::kLastPhotoField).name, 1);
  saved.set("vmusica", 0.3);
  saved.set("vsonido", 0.4);
  g.writeSave(saved.saveLine());
  g.launch();
  toMenu(g);
  ASSERT_TRUE(pictureShown(g.engine(), "Graficos/e00mnuevae.png"));
  g.app().tap(300, 125);
  g.app().wait(500);
  EXPECT_EQ(g.engine().scenes().currentName(), "EINTRO");
  auto fields = game::savedFields();
  for (const auto& f : fields)
    if (f.kind == game::FieldKind::Flag) {
      EXPECT_FALSE(game::state().flag(f.name)) << f.name;
    }
  for (const auto& item : game::items()) EXPECT_FALSE(g.inv().view(item.stem).normal->visible) << item.stem;
  EXPECT_EQ(game::text("idioma"), "es");
  EXPECT_EQ(game::text("pista"), "Audio/mansion.mp3");
  EXPECT_DOUBLE_EQ(game::num("vmusica"), 0.3);
  EXPECT_DOUBLE_EQ(game::num("vsonido"), 0.4);
}

TEST(Menu, EntryAnimationBringsEveryObjectToItsRestingPlace) {
  GameApp g;
  g.launch();
  toMenu(g);
  struct Rest {
    const char* name;
    double x, y;
  };
  const Rest rests[] =
      {{"logo", 108, 0},           {"top-button", 150, 109}, {"middle-button", 150, 155.5}, {"bottom-button", 150, 203},
       {"continue", 321.5, 114.5}, {"new-game", 266, 114.5}, {"options", 343.5, 160},       {"help", 381.5, 207}};
  for (const Rest& r : rests) {
    eng::Node* n = findNode(g.engine(), r.name);
    ASSERT_NE(n, nullptr) << r.name;
    EXPECT_DOUBLE_EQ(n->x, r.x) << r.name;
    EXPECT_DOUBLE_EQ(n->y, r.y) << r.name;
  }
  // A press: the label fades out and grows from its top-left corner while the change runs.
  eng::Node* options = findNode(g.engine(), "options");
  g.app().tap(400, 171);
  g.app().wait(320);
  EXPECT_EQ(g.engine().scenes().currentName(), "E00OPCIONES");
  EXPECT_DOUBLE_EQ(options->alpha, 0);
  EXPECT_DOUBLE_EQ(options->xScale, 1.5);
  EXPECT_DOUBLE_EQ(options->worldTransform().apply({0, 0}).x, 343.5);
}

TEST(Menu, OutsideLinksOpenTheSettingsAddressesOnlyWhenTheyAreWebAddresses) {
  GameApp g;
  std::ofstream(g.saveDir() + "/links.txt") << "# the maker\n"
                                               "web = https://maker.example.org/\n"
                                               "social = javascript:alert(1)\n"
                                               "mystery = https://elsewhere.example.org/\n";
  g.launch();
  toMenu(g);
  g.audio().clearCalls();
  g.app().tap(100, 312);  // web strip
  g.app().tap(363, 276);  // microblog
  EXPECT_EQ(plays(g, "Audio/SBoton.wav"), 0);
  g.app().tap(411, 276);  // social: the click first
  EXPECT_EQ(plays(g, "Audio/SBoton.wav"), 1);
  frontend::Links defaults;
  EXPECT_EQ(g.app().openedLinks(),
            (std::vector<std::string>{"https://maker.example.org/", defaults.microblog, defaults.social}));
  EXPECT_TRUE(g.consoleHas(
      "links.txt: 2 lines skipped, the first: not an http or https address: social = javascript:alert(1)"));
  g.app().wait(100);
  EXPECT_EQ(g.engine().scenes().currentName(), "E00MENU");
}

TEST(Title, CaptionSwingsBetweenFullAndNothingOverItsFaintCopy) {
  GameApp g;
  g.launch();
  eng::Node* caption = findNode(g.engine(), "caption");
  ASSERT_NE(caption, nullptr);
  EXPECT_DOUBLE_EQ(findNode(g.engine(), "caption-faint")->alpha, 0.3);
  // The moments at which it reaches either end, over three cycles.
  std::vector<double> zeros, ones;
  double last = caption->alpha;
  while (g.engine().now() < 8000) {
    g.app().frame();
    double a = caption->alpha;
    if (a == 0 && last != 0) zeros.push_back(g.engine().now());
    if (a == 1 && last != 1) ones.push_back(g.engine().now());
    last = a;
  }
  ASSERT_GE(zeros.size(), 3u);
  ASSERT_GE(ones.size(), 3u);
  // 1500 ms down, 1000 ms up, plus the frame on which each end is noticed.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(ones[i] - zeros[i], 1000 + eng::kFrameMs, eng::kFrameMs + 0.01) << i;
    if (i > 0) {
      EXPECT_NEAR(zeros[i] - ones[i - 1], 1500 + eng::kFrameMs, eng::kFrameMs + 0.01) << i;
    }
  }
  EXPECT_DOUBLE_EQ(findNode(g.engine(), "caption-faint")->alpha, 0.3);
}

TEST(Options, ResetAsksFirstResetsOnceAndTheMenuThenOffersANewGame) {
  GameApp g;
  g.launch();
  g.enterScene();
  game::set("cajaabierta", 1);
  show(g, "E00OPCIONES");
  auto* music = static_cast<eng::Slider*>(findNode(g.engine(), "music-slider"));
  ASSERT_NE(music, nullptr);
  g.app().drag(314, 160, 250, 160);  // music to 20
  ASSERT_DOUBLE_EQ(g.engine().audio().volume(22), 0.2);
  g.audio().clearCalls();

  g.app().tap(245, 278);  // reset
  EXPECT_TRUE(pictureShown(g.engine(), "Graficos/e00opopupi.png"));
  EXPECT_FALSE(music->shown());
  // "No" lies over the Spanish flag: answering there closes the
  // confirmation and leaves the language alone.
  g.app().tap(278, 215);
  g.app().wait(100);
  EXPECT_EQ(game::text("idioma"), "en");
  EXPECT_EQ(g.engine().scenes().currentName(), "E00OPCIONES");
  EXPECT_FALSE(pictureShown(g.engine(), "Graficos/e00opopupi.png"));
  EXPECT_TRUE(music->shown());
  EXPECT_TRUE(game::flag("cajaabierta"));
  g.app().tap(176, 216);  // yes is dead again
  EXPECT_TRUE(game::flag("cajaabierta"));

  g.app().tap(245, 278);
  g.app().tap(176, 216);  // yes
  EXPECT_EQ(plays(g, "Audio/item.wav"), 1);
  EXPECT_FALSE(game::flag("cajaabierta"));
  EXPECT_EQ(game::text("escena"), "EINTRO");
  EXPECT_EQ(g.readSave(), game::state().saveLine());
  EXPECT_FALSE(pictureShown(g.engine(), "Graficos/e00opopupi.png"));
  EXPECT_TRUE(music->shown());
  // The screen is not rebuilt: the slider and the sound stay where they were.
  EXPECT_EQ(music->position(), 20);
  EXPECT_DOUBLE_EQ(g.engine().audio().volume(22), 0.2);
  EXPECT_DOUBLE_EQ(game::num("vmusica"), 0.6);

  g.app().tap(448, 30);  // back
  g.app().wait(1300);
  EXPECT_EQ(g.engine().scenes().currentName(), "E00MENU");
  EXPECT_TRUE(pictureShown(g.engine(), "Graficos/e00mnuevai.png"));
  EXPECT_FALSE(pictureShown(g.engine(), "Graficos/e00mcontinuari.png"));
  EXPECT_EQ(plays(g, "Audio/item.wav"), 1);

  // The next build of the options puts the sliders at the reset volumes and
  // the sound with them.
  show(g, "E00OPCIONES");
  music = static_cast<eng::Slider*>(findNode(g.engine(), "music-slider"));
  EXPECT_EQ(music->position(), 60);
  EXPECT_DOUBLE_EQ(g.engine().audio().volume(22), 0.6);
  EXPECT_DOUBLE_EQ(g.engine().audio().masterVolume(), 0.9);
}

TEST(Options, SlidersStartAtLoadedVolumesHeldAsText) {
  GameApp g;
  game::GameState s;
  s.setValue("vmusica", game::Value::text("0.29"));
  s.setValue("vsonido", game::Value::text("0.9"));
  g.writeSave(s.saveLine());
  g.launch();
  show(g, "E00OPCIONES");
  EXPECT_EQ(static_cast<eng::Slider*>(findNode(g.engine(), "music-slider"))->position(), 29);
  EXPECT_EQ(static_cast<eng::Slider*>(findNode(g.engine(), "effects-slider"))->position(), 90);
}

TEST(Documents, EveryPageShowsItsPictureAtItsScaleInTheLanguageOfTheMoment) {
  GameApp g;
  g.launch();
  g.enterScene();
  auto pages = documents::documentPages();
  ASSERT_EQ(pages.size(), 35u);
  for (const char* language : {"en", "es"}) {
    game::setText("idioma", language);
    for (const auto& page : pages) {
      g.engine().scenes().openPopup(std::string(page.screen));
      std::string expected = "Graficos/" + std::string(page.base) + (std::string(language) == "es" ? "e.jpg" : "i.jpg");
      auto* picture = static_cast<eng::Image*>(findNode(g.engine(), "document"));
      ASSERT_NE(picture, nullptr) << page.screen;
      EXPECT_EQ(picture->file, expected);
      EXPECT_DOUBLE_EQ(picture->xScale, page.scale);
      // Shrunk about the canvas's centre.
      EXPECT_DOUBLE_EQ(picture->worldTransform().apply({0, 0}).x, 240 - 240 * page.scale);
      g.engine().scenes().closePopup();
      g.app().frame();
    }
  }
  EXPECT_EQ(documents::documentPage("EP01LUNES")->scale, 0.85);
  EXPECT_EQ(documents::documentPage("EP08CARTA")->base, "ep08carta1");
  EXPECT_EQ(documents::documentPage("EP08AVANCE1")->sound, "Audio/pcbip.wav");
}

TEST(Documents, APageOverASceneClosesByItsButtonAndLeavesTheSceneAsItWas) {
  GameApp g;
  g.launch();
  g.enterScene();
  g.inv().abrirmanual();
  g.app().wait(300);
  eng::Group* scene = g.engine().scenes().currentGroup();
  std::string line = game::state().saveLine();

  documents::openDocument(game::SBoton, "EP07MAYORDOMO");
  ASSERT_TRUE(g.engine().scenes().popupOpen());
  g.app().tap(240, 160);  // the document is no control, and the scene beneath gets nothing
  g.app().tap(10, 160);   // nor does the band of the scene around it
  EXPECT_TRUE(g.engine().scenes().popupOpen());
  EXPECT_EQ(sceneTouches(), 0);
  EXPECT_TRUE(g.inv().isOpen());
  g.audio().clearCalls();
  g.app().tap(446, 39);  // close
  EXPECT_EQ(plays(g, "Audio/SBoton.wav"), 1);
  g.app().frame();
  EXPECT_FALSE(g.engine().scenes().popupOpen());
  EXPECT_EQ(findNode(g.engine(), "document"), nullptr);
  EXPECT_EQ(sceneTouches(), 0);
  EXPECT_EQ(g.engine().scenes().currentGroup(), scene);
  EXPECT_EQ(g.engine().scenes().currentName(), kTestScene);
  EXPECT_TRUE(g.inv().isOpen());
  EXPECT_EQ(game::state().saveLine(), line);
}

namespace {

// The act cards' next scenes, as later acts will register them.
void registerNextScene(GameApp& g, const char* name) {
  game::addScreen(g.engine(), name, game::Records::Itself, [name] {
    game::setText("escena", name);
    game::inventario().mostrari();
    return eng::Group::create();
  });
}

}  // namespace

TEST(ActCards, LaterCardWritesTheCheckpointChangesTheMusicAndFadesOverTheNextScene) {
  GameApp g;
  g.launch();
  registerNextScene(g, "E38JARDINES");
  g.enterScene();
  game::set("cajaabierta", 1);
  game::set("puzzler", 1);
  game::set("E03INTCASETAV", 1);  // field 152: not in the checkpoint
  show(g, "E38JARDINESI", 100);

  auto& audio = g.engine().audio();
  EXPECT_EQ(audio.playingFile(23), "Audio/jardines.mp3");
  EXPECT_EQ(g.audio().loops(23), eng::kLoopForever);
  EXPECT_FALSE(audio.isPlaying(20));
  EXPECT_FALSE(g.inv().isShown());

  std::string checkpoint = readFile(g.saveDir() + "/datos.txt");
  std::string line = game::state().saveLine();
  auto fields = game::explode(", ", checkpoint);
  ASSERT_TRUE(fields);
  ASSERT_EQ(fields->size(), 151u);
  EXPECT_EQ(line.rfind(checkpoint + ", ", 0), 0u);
  EXPECT_EQ((*fields)[0], kTestScene);
  EXPECT_EQ((*fields)[2], "Audio/jardines.mp3");
  EXPECT_EQ(fields->back(), "1");  // puzzler, with no line end after it

  // The card lies above every screen and the overlay, in a layer of its own.
  ASSERT_EQ(g.engine().topLayer().children().size(), 1u);
  g.app().wait(2850);
  EXPECT_FALSE(g.inv().isShown());
  g.app().wait(100);
  EXPECT_EQ(g.engine().scenes().currentName(), "E38JARDINES");
  EXPECT_TRUE(g.inv().isShown());
  ASSERT_EQ(g.engine().topLayer().children().size(), 1u);  // fading over the scene
  EXPECT_LT(g.engine().topLayer().children()[0]->alpha, 1);
  g.app().wait(1000);
  EXPECT_TRUE(g.engine().topLayer().children().empty());
  EXPECT_EQ(game::text("escena"), "E38JARDINES");
}

TEST(ActCards, FinalActCardOnEveryRideKeepsItsTrackPlayingAndRewritesTheCheckpoint) {
  GameApp g;
  g.launch();
  registerNextScene(g, "E75LAB1");
  g.enterScene();
  show(g, "E75LAB1I", 4200);
  EXPECT_EQ(g.engine().audio().playingFile(25), "Audio/laboratorio.mp3");
  game::set("cajaabierta", 1);
  g.audio().clearCalls();
  show(g, "E75LAB1I", 100);
  // The second ride finds the track on its channel: it plays on.
  EXPECT_EQ(plays(g, "Audio/laboratorio.mp3"), 0);
  EXPECT_TRUE(g.engine().audio().isPlaying(25));
  auto fields = game::explode(", ", readFile(g.saveDir() + "/datos.txt"));
  ASSERT_TRUE(fields);
  EXPECT_EQ((*fields)[game::savePosition("cajaabierta") - 1], "1");
}

TEST(ActCards, NewGameAfterAnEndingKeepsTheEndingsTrackOnAtTheResetMusicVolume) {
  GameApp g;
  g.launch();
  game::set("vmusica", 0.2);
  game::changeMusic(game::kMusicEnding);
  ASSERT_DOUBLE_EQ(g.engine().audio().volume(21), 0.2);
  // The ending's restart: the reset brings the music volume back to 0.6.
  game::reiniciarestado();
  g.audio().clearCalls();
  show(g, "E01PORTONESI", 100);
  EXPECT_EQ(plays(g, "Audio/musica.mp3"), 0);
  EXPECT_EQ(g.engine().audio().playingFile(21), "Audio/musica.mp3");
  EXPECT_DOUBLE_EQ(g.engine().audio().volume(21), 0.6);
}

TEST(ActCards, AnUnwritableCheckpointIsNoStopAndACardLeftEarlyTakesItsLayerAlong) {
  GameApp g;
  g.launch();
  // A folder where the checkpoint should go: it cannot be written.
  std::filesystem::create_directory(g.saveDir() + "/datos.txt");
  show(g, "E75LAB1I", 3200);
  EXPECT_EQ(g.engine().audio().playingFile(25), "Audio/laboratorio.mp3");
  EXPECT_EQ(g.engine().scenes().currentName(), "E75LAB1");
  g.app().wait(1000);
  ASSERT_TRUE(g.engine().topLayer().children().empty());
  // Should the card's screen go before its move, its layer goes with it.
  show(g, "E75LAB1I", 100);
  ASSERT_EQ(g.engine().topLayer().children().size(), 1u);
  show(g, "E00MENU", 100);
  EXPECT_TRUE(g.engine().topLayer().children().empty());
}

TEST(Links, SettingsTextKeepsTheDefaultsForAnythingButWebAddresses) {
  frontend::Links defaults;
  struct Case {
    const char* text;
    std::string web;
  } cases[] = {
      {"", defaults.web},
      {"web=http://a.example.org/x", "http://a.example.org/x"},
      {"  web =  https://b.example.org/  \r\n", "https://b.example.org/"},
      {"# web = https://c.example.org/", defaults.web},
      {"web = ftp://d.example.org/", defaults.web},
      {"web = https://", defaults.web},
      {"web https://e.example.org/", defaults.web},
      {"web = https://f.example.org/\nweb = file:///etc/passwd", "https://f.example.org/"},
  };
  for (const Case& c : cases) EXPECT_EQ(frontend::parseLinks(c.text).web, c.web) << c.text;
}

// Of the skipped lines only the first is told, quoted escaped and cut short,
// with their count: a file can neither drive the terminal nor flood the console.
TEST(Links, SkippedLinesAreCountedAndOnlyTheFirstIsQuotedEscapedAndShort) {
  static std::vector<std::string> logged;
  auto log = [](const std::string& line) { logged.push_back(line); };
  logged.clear();
  std::string text = "\x1b]0;owned\x07\x1b[2J" + std::string(500, 'x') + "\nweb = ftp://a.example.org/\n";
  frontend::parseLinks(text, log);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(std::count_if(logged[0].begin(), logged[0].end(),
                          [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
            0)
      << logged[0];
  EXPECT_LT(logged[0].size(), 200u);
  EXPECT_EQ(logged[0].rfind("links.txt: 2 lines skipped, the first: not a setting: \\x1b]0;owned\\x07\\x1b[2Jxxx", 0),
            0u)
      << logged[0];
  logged.clear();
  frontend::parseLinks("web = ftp://a.example.org/\n# fine\nweb = https://b.example.org/\n", log);
  EXPECT_EQ(logged, std::vector<std::string>{"links.txt: not an http or https address: web = ftp://a.example.org/"});
  logged.clear();
  frontend::parseLinks("# nothing skipped\n\nweb = https://b.example.org/\n", log);
  EXPECT_TRUE(logged.empty());
}

// A links.txt that is a link to another file reads that file as settings:
// the console hears one line about it, never the file's lines one by one.
TEST(Links, ALinksFileThatIsALinkToAnotherFileDoesNotShowItsLines) {
  GameApp g;
  const std::string elsewhere = makeTempDir();
  std::string secrets;
  for (int i = 0; i < 200; ++i) secrets += "user" + std::to_string(i) + ":secret-" + std::to_string(i) + ":/home\n";
  std::ofstream(elsewhere + "/accounts", std::ios::binary) << secrets;
  std::filesystem::create_symlink(elsewhere + "/accounts", g.saveDir() + "/links.txt");
  g.launch();
  const auto& console = g.engine().consoleLines();
  long told = std::count_if(console.begin(), console.end(),
                            [](const std::string& l) { return l.find("secret-") != std::string::npos; });
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(g.consoleHas("links.txt: 200 lines skipped, the first: not a setting: user0:secret-0:/home"));
  EXPECT_EQ(frontend::links().web, frontend::Links{}.web);
  std::filesystem::remove_all(elsewhere);
}
