// Start-up, the application events and the save file on disk, through the
// whole game on the headless backend.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <sys/stat.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/game_state.h"
#include "core/language.h"
#include "core/save_file.h"
#include "tests/unit/game_fixture.h"
#include "tests/unit/new_game_line.h"

using namespace game_testing;

namespace {

// A saved line with some progress: the game was in the test scene, in Spanish,
// with the house track, the box open, the big key held and the volumes moved.
std::string progressLine(const std::string& scene = kTestScene, const std::string& musicVolume = "0.25") {
  game::GameState s;
  s.setText("escena", scene);
  s.setText("idioma", "es");
  s.setText("pista", "Audio/mansion.mp3");
  s.set("cajaabierta", 1);
  s.set("llavemansionei", 1);
  s.setValue("vmusica", game::Value::text(musicVolume));
  s.set("vsonido", 0.5);
  return s.saveLine();
}

// `n` more pieces after a line's last: ", 1" each.
std::string extraPieces(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += ", 1";
  return s;
}

int indexOf(const std::vector<std::string>& lines, const std::string& prefix) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
  return -1;
}

}  // namespace

TEST(Startup, FirstLaunchIsANewGameOnTheTitleWithTheIntroTrack) {
  GameApp g;
  g.launch();
  g.app().wait(500);
  EXPECT_FALSE(g.consoleHas(game::kLoadingLine));
  EXPECT_EQ(g.engine().scenes().currentName(), "E00TITULO");
  EXPECT_EQ(game::text("escena"), "EINTRO");
  auto& audio = g.engine().audio();
  EXPECT_EQ(audio.playingFile(20), "Audio/intro.mp3");
  EXPECT_EQ(g.audio().loops(20), eng::kLoopForever);
  EXPECT_DOUBLE_EQ(audio.volume(20), 0.6);
  EXPECT_DOUBLE_EQ(audio.masterVolume(), 0.9);
  EXPECT_FALSE(g.inv().isShown());
  EXPECT_FALSE(g.inv().isOpen());
  EXPECT_TRUE(g.audio().faults().empty());
}

TEST(Startup, StacksHolderBandsAndOverlayInOrder) {
  GameApp g;
  g.launch();
  const auto& layers = g.engine().content().children();
  ASSERT_EQ(layers.size(), 4u);
  auto* holder = static_cast<eng::Group*>(layers[0].get());
  ASSERT_EQ(holder->children().size(), 1u);
  EXPECT_EQ(holder->children()[0], g.engine().scenes().view());
  EXPECT_EQ(layers[1]->x, -60);  // left band, 60 wide
  EXPECT_EQ(layers[2]->x, 480);  // right band
  EXPECT_EQ(layers[3].get(), &g.inv());
}

TEST(Startup, ResumedGameStartsItsTrackAtItsVolumesWithoutABurst) {
  GameApp g;
  g.writeSave(progressLine(kTestScene, "0"));
  g.launch();
  g.app().wait(500);
  EXPECT_TRUE(g.consoleHas(game::kLoadingLine));
  EXPECT_EQ(g.engine().audio().playingFile(20), "Audio/mansion.mp3");
  EXPECT_DOUBLE_EQ(g.engine().audio().volume(20), 0);
  EXPECT_DOUBLE_EQ(g.engine().audio().masterVolume(), 0.5);
  // The volumes are set before the track starts, so it starts silent.
  const auto& calls = g.audio().calls();
  int play = indexOf(calls, "play 20 ");
  ASSERT_GE(play, 0);
  EXPECT_EQ(calls[play], "play 20 Audio/mansion.mp3 loops=-1 vol=0");
  EXPECT_TRUE(g.audio().channel(20).stream);  // streamed, not decoded whole before the first frame
  // The title shows; the saved scene waits for the menu's continue.
  EXPECT_EQ(g.engine().scenes().currentName(), "E00TITULO");
  EXPECT_EQ(game::text("escena"), kTestScene);
  EXPECT_TRUE(game::flag("cajaabierta"));
}

TEST(Startup, SuspendAndExitSaveAndResumeChangesNothing) {
  GameApp g;
  g.launch();
  g.app().suspend();
  EXPECT_EQ(g.readSave(), newGameLine("en"));
  game::set("cajaabierta", 1);
  g.app().suspend();  // the second write replaces the first
  std::string second = g.readSave();
  EXPECT_NE(second, newGameLine("en"));
  std::filesystem::remove(g.savePath());
  g.audio().clearCalls();
  g.app().resume();
  g.app().wait(100);
  EXPECT_FALSE(std::filesystem::exists(g.savePath()));
  EXPECT_EQ(indexOf(g.audio().calls(), "play 20"), -1);  // the music is not restarted
  g.app().exit();
  EXPECT_EQ(g.readSave(), second);
}

TEST(Startup, SuspendRelaunchRoundTripKeepsTheLineExactly) {
  GameApp g;
  std::string line = progressLine();
  g.writeSave(line);
  g.launch();
  g.app().suspend();
  EXPECT_EQ(g.readSave(), line);
  g.launch();  // as after a kill
  EXPECT_EQ(game::text("idioma"), "es");
  EXPECT_TRUE(game::flag("llavemansionei"));
  g.app().suspend();
  EXPECT_EQ(g.readSave(), line);
}

TEST(Startup, LanguageOfANewGameComesFromTheDevice) {
  struct Case {
    const char* platform;
    const char* device;
    const char* idioma;
    bool notice;
  } cases[] = {
      {"Linux", "es", "es", false},  {"Linux", "en", "en", false},  {"Linux", "fr", "en", false},
      {"Linux", "", "en", false},    {"Linux", "ES", "en", false},  {"Windows", "es", "es", false},
      {"Android", "es", "en", true}, {"Android", "en", "en", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.platform) + "/" + c.device);
    GameApp g({c.device, c.platform});
    g.launch();
    EXPECT_EQ(game::text("idioma"), c.idioma);
    EXPECT_EQ(g.consoleHas(game::kAndroidLanguageNotice), c.notice);
  }
}

TEST(Startup, ALoadedLineDoesNotChooseTheLanguageAgain) {
  GameApp g({"en", "Linux"});
  g.writeSave(progressLine());
  g.launch();
  EXPECT_EQ(game::text("idioma"), "es");
}

TEST(Startup, DamagedOrHostileSaveFilesStillGiveAPlayableGame) {
  struct Case {
    const char* what;
    std::string content;
    bool loaded;    // "Cargando Estado..." shown
    bool mendLine;  // one line about the fields that were replaced
    const char* escena;
    const char* idioma;  // device language is "es"
    bool keptAside;      // the file as read is kept as datosb.txt.damaged
  } cases[] = {
      {"empty", "", true, true, "EINTRO", "es", true},
      {"one long piece", std::string(5000, '1'), true, true, "EINTRO", "es", true},
      // Pieces past the 239th are ignored, however long they make the line.
      {"239 good pieces and many more", progressLine() + extraPieces(2000), true, false, kTestScene, "es", false},
      {"larger than any save line", std::string(game::kMaxSaveLineBytes + 1, '1'), false, false, "EINTRO", "es", true},
      {"a scene that is not registered", progressLine("E99NOWHERE"), true, true, "EINTRO", "es", true},
      {"a screen that does not record itself", progressLine("E000INDICE"), true, true, "EINTRO", "es", true},
      {"the test scene", progressLine(), true, false, kTestScene, "es", false},
      {"binary junk", std::string("\0\xff, \x01, E03", 10), true, true, "EINTRO", "es", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameApp g({"es", "Linux"});
    g.writeSave(c.content);
    g.launch();
    const std::string damaged = g.saveDir() + "/" + game::kDamagedSaveFileName;
    EXPECT_EQ(std::filesystem::exists(damaged), c.keptAside);
    if (c.keptAside) {
      std::ifstream in(damaged, std::ios::binary);
      EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == c.content);
      // The next save writes a good line and leaves the kept one alone.
      g.app().suspend();
      std::ifstream again(damaged, std::ios::binary);
      EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(again), {}) == c.content);
    }
    EXPECT_EQ(g.consoleHas(game::kLoadingLine), c.loaded);
    const auto& console = g.engine().consoleLines();
    long mends = std::count_if(console.begin(), console.end(),
                               [](const std::string& l) { return l.find("took their defaults") != std::string::npos; });
    EXPECT_EQ(mends, c.mendLine ? 1 : 0);
    EXPECT_EQ(game::text("escena"), c.escena);
    EXPECT_EQ(game::text("idioma"), c.idioma);
    g.app().wait(500);
    EXPECT_EQ(g.engine().scenes().currentName(), "E00TITULO");
  }
}

// A named pipe in the save file's place must not hold up start-up.
TEST(Startup, ASaveFileThatIsNoRegularFileIsANewGameAtOnce) {
  GameApp g({"es", "Linux"});
  ASSERT_EQ(::mkfifo(g.savePath().c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo((g.saveDir() + "/links.txt").c_str(), 0644), 0);
  g.launch();
  EXPECT_FALSE(g.consoleHas(game::kLoadingLine));
  EXPECT_TRUE(g.consoleHas("datosb.txt is not a regular file: a new game"));
  EXPECT_EQ(game::text("escena"), "EINTRO");
  EXPECT_EQ(game::text("idioma"), "es");
}

// A save file that is a link is not one the game wrote: whatever it names (a
// save line, a damaged one, a file too large, nothing), the game starts anew,
// leaves the link as it is and copies nothing of what it names anywhere.
TEST(Startup, ASaveFileThatIsALinkIsANewGameAndWhatItNamesIsLeftAlone) {
  struct Case {
    const char* what;
    std::string target;  // "" = a link to nothing
  } cases[] = {
      {"a good save line", progressLine()},
      {"a damaged line", "secret, words, of, another, file"},
      {"a file larger than any save line", std::string(game::kMaxSaveLineBytes + 1, 's')},
      {"nothing", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameApp g({"es", "Linux"});
    const std::string elsewhere = makeTempDir();
    const std::string target = elsewhere + "/other.txt";
    if (!c.target.empty()) std::ofstream(target, std::ios::binary) << c.target;
    std::filesystem::create_symlink(target, g.savePath());
    g.launch();
    EXPECT_FALSE(g.consoleHas(game::kLoadingLine));
    EXPECT_TRUE(g.consoleHas("datosb.txt is not a regular file: a new game"));
    EXPECT_EQ(game::text("escena"), "EINTRO");
    EXPECT_FALSE(game::flag("cajaabierta"));
    ASSERT_TRUE(std::filesystem::is_symlink(g.savePath()));
    EXPECT_EQ(std::filesystem::read_symlink(g.savePath()), target);
    EXPECT_FALSE(std::filesystem::exists(g.saveDir() + "/" + game::kDamagedSaveFileName));
    // A save replaces the link itself with the game's own file; what it named stays as it was.
    g.app().suspend();
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(g.savePath())));
    EXPECT_EQ(g.readSave().rfind("EINTRO, es, ", 0), 0u);
    std::ifstream in(target, std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == c.target);
    EXPECT_EQ(std::filesystem::exists(target), !c.target.empty());
    std::filesystem::remove_all(elsewhere);
  }
}

// Temporary files of saves cut off by a kill are cleared at the next start;
// the game's files and anything else in the folder stay.
TEST(Startup, ClearsTheTemporariesOfSavesCutOffBefore) {
  GameApp g;
  for (const char* name : {".datosb.txt.tmp-Ab12Cd", ".datosb.txt.tmp-xY34zw", ".datos.txt.tmp-Qq0000", "mine.txt"})
    std::ofstream(g.saveDir() + "/" + name) << "x";
  g.writeSave(progressLine());
  g.launch();
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(g.saveDir())) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"datosb.txt", "mine.txt"}));
}

// Without a folder for saves the game plays on, says so once, and writes
// nothing anywhere, the folder it was started in included.
TEST(Startup, WithoutAFolderForSavesTheGamePlaysOnWithoutSaving) {
  const auto cwd = std::filesystem::current_path();
  const std::string here = makeTempDir();
  std::filesystem::current_path(here);
  {
    GameOptions options;
    options.noDocumentsFolder = true;
    GameApp g(options);
    g.launch();
    g.enterScene();
    game::set("cajaabierta", 1);
    g.app().suspend();
    g.app().resume();
    g.app().exit();
    EXPECT_FALSE(game::guardarestado());
    EXPECT_FALSE(game::savingPossible());
    const auto& console = g.engine().consoleLines();
    EXPECT_EQ(std::count(console.begin(), console.end(),
                         "There is no folder for the save files: the game plays on without saving"),
              1);
    EXPECT_EQ(std::count_if(console.begin(), console.end(),
                            [](const std::string& l) { return l.find("could not be") != std::string::npos; }),
              0);
    EXPECT_TRUE(std::filesystem::is_empty(here));
    EXPECT_TRUE(std::filesystem::is_empty(g.saveDir()));
    EXPECT_TRUE(game::flag("cajaabierta"));
  }
  std::filesystem::current_path(cwd);
  std::filesystem::remove_all(here);
}

// A write that fails part way (a full disk, a kill) must leave the old file whole.
TEST(Startup, AFailedSaveKeepsTheOldFileAndTheGameGoesOn) {
  GameApp g;
  g.launch();
  g.app().suspend();
  const std::string old = g.readSave();
  game::set("cajaabierta", 1);

  // Files may grow to 100 bytes only, as on a disk that fills up mid-write.
  struct rlimit saved {};
  getrlimit(RLIMIT_FSIZE, &saved);
  auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 100;
  setrlimit(RLIMIT_FSIZE, &small);
  bool written = game::guardarestado();
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(g.readSave(), old);
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(g.saveDir())) ++files;
  EXPECT_EQ(files, 1) << "a temporary file was left behind";
  EXPECT_TRUE(game::flag("cajaabierta"));  // the game in memory is intact
  // The next save goes through.
  g.app().suspend();
  EXPECT_NE(g.readSave(), old);
  EXPECT_TRUE(game::flag("cajaabierta"));
}
