// The play-script language and the headless app under it, on the demo screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "demo/demo_screen.h"
#include "engine/field_probe.h"
#include "engine/headless/headless_app.h"
#include "engine/headless/headless_services.h"
#include "tools/manor-script/script_player.h"

namespace {

namespace fs = std::filesystem;
using script::Command;

// Starts on the demo screen, the way the app starts on its first screen.
void startDemo(eng::Engine& engine) {
  // Registration comes before the change, because the change asks for the screen by its name. The
  // view goes into the content layer first, so that what the screen builds is on the stage.
  demo::registerDemoScreen(engine);
  engine.content().insert(engine.scenes().view());
  engine.scenes().change(demo::kScreenName, eng::Transition::CrossFade);
}
using Kind = Command::Kind;

// One line of a script and what the parser must make of it. A rejected line needs only its text
// and false, since the other fields are compared for accepted lines alone.
struct ParseCase {
  const char* line;
  bool ok;
  Kind kind = Kind::Log;
  std::vector<double> numbers = {};
  std::string name = "";
  std::string text = "";
};

// The table fixes the grammar by example. A drag without a fifth number gets 300 as its time, and
// "wait -1" is refused where "tap -3.5 +2" is accepted. In "expect text  Taps: 1 " the first blank
// after the word separates and the second belongs to the text. A channel number is not among the
// compared numbers: "expect volume 3 0.25" must yield just 0.25 there.
TEST(ScriptParser, ReadsEachCommandAndRejectsMalformedLines) {
  const ParseCase cases[] = {
      {"tap 240 150", true, Kind::Tap, {240, 150}},
      {"tap cabin-door", true, Kind::TapNode, {}, "cabin-door"},
      {"tap cabin-door 2", false},
      {"  tap -3.5 +2  ", true, Kind::Tap, {-3.5, 2}},
      {"tap 1", false},
      {"tap 1 2 3", false},
      {"tap x 2", false},
      {"tap nan 2", false},
      {"drag 1 2 3 4", true, Kind::Drag, {1, 2, 3, 4, 300}},
      {"drag 1 2 3 4 50", true, Kind::Drag, {1, 2, 3, 4, 50}},
      {"drag 1 2 3 4 -5", false},
      {"wait 100", true, Kind::Wait, {100}},
      {"wait", false},
      {"wait -1", false},
      {"suspend", true, Kind::Suspend},
      {"resume now", false},
      {"relaunch", true, Kind::Relaunch},
      {"expect screen DEMO", true, Kind::ExpectScreen, {}, "DEMO"},
      {"expect screen", false},
      {"expect field volume 0.5", true, Kind::ExpectField, {}, "volume", "0.5"},
      {"expect field volume", false},
      // The rest of the line after one blank, blanks kept.
      {"expect gone Graficos/a.png", true, Kind::ExpectGone, {}, "Graficos/a.png"},
      {"expect gone", false},
      {"expect text  Taps: 1 ", true, Kind::ExpectText, {}, "", " Taps: 1 "},
      {"expect text", false},
      {"expect channel 20 Audio/music.mp3", true, Kind::ExpectChannel, {}, "Audio/music.mp3"},
      {"expect channel 3 silent", true, Kind::ExpectSilent, {}, "silent"},
      {"expect channel 64 Audio/a.wav", false},
      {"expect channel 2.5 Audio/a.wav", false},
      {"expect volume 3 0.25", true, Kind::ExpectVolume, {0.25}},
      {"expect volume 3 loud", false},
      {"expect master 1", true, Kind::ExpectMaster, {1}},
      {"expect file save.txt a b ", true, Kind::ExpectFile, {}, "save.txt", "a b "},
      {"expect file empty.txt", true, Kind::ExpectFile, {}, "empty.txt", ""},
      {"expect nofile save.txt", true, Kind::ExpectNoFile, {}, "save.txt"},
      {"expect console hello there", true, Kind::ExpectConsole, {}, "", "hello there"},
      {"expect sunshine", false},
      {"shot out/a b.png", true, Kind::Shot, {}, "out/a b.png"},
      {"shot", false},
      {"log", true, Kind::Log},
      {"tapp 1 2", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::string error;
    // Starts at the opposite of the expected value, so the check below passes only if the parser
    // itself clears it.
    bool skipped = true;
    auto cmd = script::parseLine(c.line, error, skipped);
    EXPECT_FALSE(skipped);
    // An assertion rather than an expectation, since the command is dereferenced below. A mismatch
    // here ends the whole test, and the remaining cases do not run.
    ASSERT_EQ(cmd.has_value(), c.ok) << error;
    if (!c.ok) {
      // A rejected line must come with a message; its wording is not checked here.
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(cmd->kind, c.kind);
    EXPECT_EQ(cmd->numbers, c.numbers);
    // A case that gives no name leaves the parsed name unchecked, while the text is compared for
    // every accepted line. A new case whose name matters must therefore state it.
    if (!c.name.empty()) {
      EXPECT_EQ(cmd->name, c.name);
    }
    EXPECT_EQ(cmd->text, c.text);
  }
}

// A skipped line yields no command, just as a malformed one does, so the flag is what tells the
// two apart. It starts false here for the same reason it starts true in the test above. The last
// case shows that a comment needs no blank after its mark.
TEST(ScriptParser, SkipsBlankLinesAndComments) {
  for (const char* line : {"", "   ", "\t", "# a note", "   # indented", "#tap 1 2"}) {
    std::string error;
    bool skipped = false;
    EXPECT_FALSE(script::parseLine(line, error, skipped).has_value()) << line;
    EXPECT_TRUE(skipped) << line;
  }
}

TEST(ScriptParser, KeepsLineNumbersAndDropsCarriageReturns) {
  std::ostringstream err;
  auto s = script::parseScript("s.txt", "# head\r\n\r\nexpect text Taps: 0\r\nwait 5\n", err);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->lines.size(), 2u);
  EXPECT_EQ(s->lines[0].number, 3);
  EXPECT_EQ(s->lines[0].command.text, "Taps: 0");
  EXPECT_EQ(s->lines[1].number, 4);
}

// The demo app in a fresh temporary documents folder.
class ScriptPlayerTest : public ::testing::Test {
 protected:
  ScriptPlayerTest() : app_(eng::HeadlessOptions{}, startDemo), player_(app_, out_, err_) {}

  // Clears the messages first, so a test sees those of its latest run alone. The output stream is
  // not cleared, and the app is not restarted: taps, hidden objects and logged fields carry over
  // from one run to the next within a test.
  int run(const std::string& text) {
    err_.str("");
    return player_.run("t.txt", text);
  }

  // The order of these members matters: the player is built from the app and both streams, so it
  // must be declared after them. It is then also destroyed before them.
  eng::HeadlessApp app_;
  std::ostringstream out_, err_;
  script::ScriptPlayer player_;
};

TEST_F(ScriptPlayerTest, PlaysTheDemoScreen) {
  // The second tap, at 440 30, has the demo screen built anew. The screen's name is DEMO before
  // and after, so the reload shows only in the count, which goes from 1 back to 0. The 700 ms give
  // the change time to finish, as a text that is still fading does not count as shown.
  EXPECT_EQ(run("expect screen DEMO\n"
                "expect visible Graficos/demo_box.png\n"
                "tap 240 150\n"
                "wait 400\n"
                "expect text Taps: 1\n"
                "tap 440 30\n"
                "expect screen DEMO\n"
                "wait 700\n"
                "expect text Taps: 0\n"),
            script::kExitPassed)
      << err_.str();
}

TEST_F(ScriptPlayerTest, TapsAnObjectByItsName) {
  // The second tap is checked with no wait after it: the count has already risen when the tap
  // command is done.
  EXPECT_EQ(run("tap box\n"
                "wait 400\n"
                "expect text Taps: 1\n"
                "tap box\n"
                "expect text Taps: 2\n"),
            script::kExitPassed)
      << err_.str();
  // Any word parses as an object's name, so a wrong one is found out only when the line is played.
  // The result is a failed script, not an unparsable one.
  EXPECT_EQ(run("tap nothing-here\n"), script::kExitFailed);
  EXPECT_NE(err_.str().find("no object named \"nothing-here\" is shown"), std::string::npos) << err_.str();
  // A hidden object is not there to be tapped.
  eng::forEachNode(app_.engine().root(), [](const eng::Node& n) {
    // The walk hands out const nodes, so the cast is needed to hide the box. The nodes themselves
    // belong to the live stage and are not const objects.
    if (n.name == "box") const_cast<eng::Node&>(n).visible = false;
  });
  // Hiding one object must take away its centre alone; the other named object can still be found.
  EXPECT_FALSE(app_.centreOf("box"));
  EXPECT_TRUE(app_.centreOf("reload"));
}

TEST_F(ScriptPlayerTest, UnparsableLineStopsTheScriptBeforeAnyPlay) {
  EXPECT_EQ(run("tap 240 150\nwait 100\ntap 240\n"), script::kExitUnparsable);
  EXPECT_NE(err_.str().find("t.txt:3: cannot parse: tap 240"), std::string::npos) << err_.str();
  // The first tap never ran.
  EXPECT_EQ(run("expect text Taps: 0\n"), script::kExitPassed) << err_.str();
}

TEST_F(ScriptPlayerTest, FailedExpectNamesTheLineAndWhatWasFound) {
  EXPECT_EQ(run("# counts\nexpect screen DEMO\nexpect text Taps: 5\nexpect screen DEMO\n"), script::kExitFailed);
  EXPECT_NE(err_.str().find("t.txt:3: failed: expect text Taps: 5"), std::string::npos) << err_.str();
  EXPECT_NE(err_.str().find("\"Taps: 0\""), std::string::npos) << err_.str();

  EXPECT_EQ(run("expect screen TITLE\n"), script::kExitFailed);
  EXPECT_NE(err_.str().find("the screen is DEMO"), std::string::npos) << err_.str();
}

TEST_F(ScriptPlayerTest, VisibilityFollowsAncestorsAndAlpha) {
  eng::Group* screen = app_.engine().scenes().currentGroup();
  ASSERT_NE(screen, nullptr);
  // Only the parent group is changed; the picture's own alpha and visible flag stay as they were.
  // The expectations must therefore work out visibility through the ancestors.
  screen->alpha = 0;
  EXPECT_EQ(run("expect hidden Graficos/demo_box.png\n"), script::kExitPassed) << err_.str();
  EXPECT_EQ(run("expect text Taps: 0\n"), script::kExitFailed);
  EXPECT_EQ(run("expect visible Graficos/demo_box.png\n"), script::kExitFailed);
  EXPECT_NE(err_.str().find("none visible"), std::string::npos) << err_.str();
  screen->alpha = 1;
  // Alpha goes back to 1 before the flag is cleared, so each of the two causes is tested alone.
  screen->visible = false;
  EXPECT_EQ(run("expect hidden Graficos/demo_box.png\n"), script::kExitPassed) << err_.str();
  screen->visible = true;
  EXPECT_EQ(run("expect hidden Graficos/demo_box.png\n"), script::kExitFailed);
}

TEST_F(ScriptPlayerTest, HiddenFailsOnAPictureNothingOnTheStageCarries) {
  // A mistyped name would otherwise pass as hidden.
  EXPECT_EQ(run("expect hidden Graficos/demo_bx.png\n"), script::kExitFailed);
  // The message tells a picture that is absent apart from one that is carried but unseen, for
  // which the test above expects "none visible".
  EXPECT_NE(err_.str().find("no object on the stage carries the picture Graficos/demo_bx.png"), std::string::npos)
      << err_.str();
}

// Gone: no object carries the picture, which must be one the game has.
TEST(ScriptPlayer, GoneNeedsAPictureOfTheGameThatNoObjectCarries) {
  // The real asset folder is needed here, because a picture counts as gone only if the game has
  // it. That is why this test builds its own app instead of using the fixture's.
  eng::HeadlessOptions o;
  o.assetRoots = {MANOR_ASSET_DIR};
  o.echoConsole = false;
  eng::HeadlessApp app(o, startDemo);
  std::ostringstream out, err;
  script::ScriptPlayer player(app, out, err);
  // Puts the picture on the stage, so that the third case below fails although its file exists.
  auto* arrow = app.engine().scenes().currentGroup()->addImage("Graficos/Batras.png", 58, 58);
  struct Case {
    const char* line;
    int exit;
    const char* found;
  };
  // The first name is a picture of the game that nothing carries, so it passes. The second is the
  // same name with a letter left out, and the third is carried by the object added above.
  const Case cases[] = {
      {"expect gone Graficos/Bcerrar.png", script::kExitPassed, ""},
      {"expect gone Graficos/Bcerar.png", script::kExitFailed, "the game has no picture Graficos/Bcerar.png"},
      {"expect gone Graficos/Batras.png", script::kExitFailed, "1 picture on the stage (1 visible)"},
  };
  for (const auto& c : cases) {
    err.str("");
    EXPECT_EQ(player.run("t.txt", std::string(c.line) + "\n"), c.exit) << c.line << "\n" << err.str();
    EXPECT_NE(err.str().find(c.found), std::string::npos) << err.str();
  }
  // An object that is hidden still carries its picture: "gone" keeps failing while "hidden" now
  // passes. Removing an object and hiding it are different things to a script.
  arrow->visible = false;
  EXPECT_EQ(player.run("t.txt", "expect gone Graficos/Batras.png\n"), script::kExitFailed);
  EXPECT_EQ(player.run("t.txt", "expect hidden Graficos/Batras.png\n"), script::kExitPassed) << err.str();
}

// A text passes only as a player reads it: at rest, and with nothing drawn
// over it that hides it.
TEST_F(ScriptPlayerTest, TextCountsOnlyAtRestAndUncovered) {
  eng::Group* screen = app_.engine().scenes().currentGroup();
  ASSERT_NE(screen, nullptr);
  eng::Text* label = nullptr;
  // The loop does not stop at the first match, so the last text directly under the screen is
  // taken. It must be the one that shows the count, since the cases below change it and then look
  // for "Taps: 0".
  for (const auto& child : screen->children())
    if (child->kind() == eng::Node::Kind::Text) label = static_cast<eng::Text*>(child.get());
  ASSERT_NE(label, nullptr);
  std::vector<eng::Node*> made;
  // Adds a picture centred at 240, 260, which spans 180 to 300 across and 240 to 280 down. That is
  // enough to hide the label entirely, as the 100% in the expected message requires. The layer is
  // a parameter because a cover need not be in the label's own group.
  auto overLabel = [&](eng::Group& into, double alpha) {
    auto* cover = into.addImage("Graficos/cover.png", 120, 40);
    cover->name = "cover";
    cover->anchor = {0.5, 0.5};
    cover->placeAt(240, 260);
    cover->alpha = alpha;
    made.push_back(cover);
  };
  // A rectangle has no picture file to be named by, so its message speaks of "an opaque
  // rectangle". At alpha 0.7 the text below still shows through and must pass; at alpha 1 it must
  // fail.
  auto band = [&](double alpha) {
    auto* r = screen->addRect(480, 60, eng::Color{0, 0, 0, 1});
    r->placeAt(0, 230);
    r->alpha = alpha;
    made.push_back(r);
  };
  struct Case {
    const char* what;
    std::function<void()> set;
    const char* found;  // "" when the text counts as shown
  };
  const Case cases[] = {
      {"at rest", [] {}, ""},
      {"fading", [&] { label->alpha = 0.5; }, "drawn at opacity 0.5"},
      {"in a fading screen", [&] { screen->alpha = 0.25; }, "drawn at opacity 0.25"},
      {"under a picture", [&] { overLabel(*screen, 1); }, "covered: 100% of it lies under Graficos/cover.png (cover)"},
      {"under a picture of another layer", [&] { overLabel(app_.engine().topLayer(), 1); }, "covered"},
      {"under a transparent picture", [&] { overLabel(*screen, 0); }, ""},
      {"over a picture",
       [&] {
         // The order of these calls decides the case. The cover is brought to the front and then
         // the label, so the label is drawn last and lies above the picture.
         overLabel(*screen, 1);
         made.back()->toFront();
         label->toFront();
       },
       ""},
      {"under a band at part alpha", [&] { band(0.7); }, ""},
      {"under an opaque rectangle", [&] { band(1); }, "an opaque rectangle"},
      {"scrolled out of its window",
       [&] {
         // The window is the top 100 units of the screen. The label lies near 260 down, well
         // outside it, and so fails with no other object over it.
         screen->clipOrigin = eng::Vec2{0, 0};
         screen->clipSize = {480, 100};
       },
       "outside the window of its scroll view"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.set();
    // The script has no wait, so no time is played between setting up the case and checking it.
    int exit = run("expect text Taps: 0\n");
    if (*c.found) {
      EXPECT_EQ(exit, script::kExitFailed);
      EXPECT_NE(err_.str().find(c.found), std::string::npos) << err_.str();
    } else {
      EXPECT_EQ(exit, script::kExitPassed) << err_.str();
    }
    // Undoes whatever the case did, so that each one starts from the same screen. The list is
    // emptied as well, or the next round would call the removed nodes again. The checks above are
    // expectations, so a failed case still reaches this point.
    for (eng::Node* n : made) n->removeSelf();
    made.clear();
    label->alpha = screen->alpha = 1;
    screen->clipOrigin.reset();
  }
}

TEST_F(ScriptPlayerTest, FieldsWaitForTheGameState) {
  // The line is well formed, so the script fails when it is played rather than when it is parsed.
  EXPECT_EQ(run("expect field volume 0.5\n"), script::kExitFailed);
  EXPECT_NE(err_.str().find("no game state"), std::string::npos) << err_.str();

  std::map<std::string, std::string> fields = {{"volume", "0.50"}, {"count", "3"}, {"label", "0.5x"}};
  // An unknown name gives no value, which is different from an empty one; the case with "missing"
  // relies on this to fail.
  eng::setFieldReader([&](const std::string& n) -> std::optional<std::string> {
    auto it = fields.find(n);
    if (it == fields.end()) return std::nullopt;
    return it->second;
  });
  struct Case {
    const char* line;
    int exit;
  };
  // Numbers are compared by value only when both sides are numbers. "0.5x" is not one, so the last
  // check on volume compares it as text with "0.50" and fails.
  const Case cases[] = {
      {"expect field volume 0.5", script::kExitPassed},  // as numbers: 0.50 is 0.5
      {"expect field count 3.0", script::kExitPassed},   {"expect field count 3.01", script::kExitFailed},
      {"expect field label 0.5x", script::kExitPassed},  // as text
      {"expect field label 0.5", script::kExitFailed},   // a number, but the field is none
      {"expect field volume 0.5x", script::kExitFailed}, {"expect field missing 1", script::kExitFailed},
  };
  for (const auto& c : cases) EXPECT_EQ(run(std::string(c.line) + "\n"), c.exit) << c.line << "\n" << err_.str();
}

TEST_F(ScriptPlayerTest, LogPrintsOnlyWhatChanged) {
  std::map<std::string, std::string> fields = {{"a", "1"}, {"b", "x"}};
  eng::setFieldReader([&](const std::string& n) -> std::optional<std::string> { return fields.at(n); });
  // The names come in the map's sorted order, and the log is expected in that same order, a before
  // b. The lister names just the keys of the map, so the reader's at() does not throw.
  eng::setFieldLister([&] {
    std::vector<std::string> names;
    for (auto& f : fields) names.push_back(f.first);
    return names;
  });
  // Nothing has been logged yet, so the first log prints every field.
  ASSERT_EQ(run("log\n"), script::kExitPassed);
  EXPECT_EQ(out_.str(), "log: a = 1\nlog: b = x\n");
  out_.str("");
  fields["b"] = "y";
  // The player remembers the logged values from one run to the next: only b is printed, though
  // this is a new script. The second log finds the values just printed and says that nothing
  // changed.
  ASSERT_EQ(run("log\nlog\n"), script::kExitPassed);
  EXPECT_EQ(out_.str(), "log: b = y\nlog: no field changed\n");
}

TEST_F(ScriptPlayerTest, FilesInTheDocumentsFolder) {
  // The stream is a temporary that closes at the end of this statement, so the content is on disk
  // before the script reads it. The two blanks test that the comparison does not squeeze them.
  std::ofstream(fs::path(app_.saveDir()) / "save.txt", std::ios::binary) << "a  b";
  EXPECT_EQ(run("expect file save.txt a  b\nexpect nofile other.txt\n"), script::kExitPassed) << err_.str();
  // The blank at the end of the line is part of the expected content, so this differs from the
  // file by one character.
  EXPECT_EQ(run("expect file save.txt a  b \n"), script::kExitFailed);
  EXPECT_NE(err_.str().find("holds \"a  b\""), std::string::npos) << err_.str();
  EXPECT_EQ(run("expect nofile save.txt\n"), script::kExitFailed);
  EXPECT_EQ(run("expect file other.txt x\n"), script::kExitFailed);
  // A script writes a file (a save line to start from), byte for byte.
  EXPECT_EQ(run("write start.txt E24, en,  x\nexpect file start.txt E24, en,  x\n"), script::kExitPassed) << err_.str();
  // A write without text replaces what the run before put in the file and leaves it empty.
  EXPECT_EQ(run("write start.txt\nexpect file start.txt\n"), script::kExitPassed) << err_.str();
  // A path that climbs out of the folder is refused while parsing, so no line of that script is
  // played. The check after it looks in the parent folder to prove that nothing was written there.
  EXPECT_EQ(run("write ../elsewhere.txt x\n"), script::kExitUnparsable);
  EXPECT_FALSE(fs::exists(fs::path(app_.saveDir()).parent_path() / "elsewhere.txt"));
}

TEST_F(ScriptPlayerTest, ConsoleLinesSinceTheLatestStart) {
  app_.engine().log("hello there");
  EXPECT_EQ(run("expect console hello there\n"), script::kExitPassed) << err_.str();
  // The whole console line must match; its beginning is not enough.
  EXPECT_EQ(run("expect console hello\n"), script::kExitFailed);
  // The line was found two runs earlier, so it is the relaunch that takes it out of reach.
  EXPECT_EQ(run("relaunch\nexpect console hello there\n"), script::kExitFailed);
}

TEST_F(ScriptPlayerTest, VolumesWithinATolerance) {
  app_.engine().audio().setVolume(3, 0.25);
  // 0.2500001 is off by a ten-millionth and passes, while 0.26 below is off by a hundredth and
  // fails.
  EXPECT_EQ(run("expect volume 3 0.25\nexpect volume 3 0.2500001\nexpect master 1\n"), script::kExitPassed)
      << err_.str();
  EXPECT_EQ(run("expect volume 3 0.26\n"), script::kExitFailed);
  EXPECT_NE(err_.str().find("the volume is 0.25"), std::string::npos) << err_.str();
  // Setting a volume starts no sound, so channel 3 has a volume of 0.25 and is still silent.
  EXPECT_EQ(run("expect channel 3 silent\n"), script::kExitPassed) << err_.str();
  EXPECT_EQ(run("expect channel 3 Audio/a.wav\n"), script::kExitFailed);
  EXPECT_NE(err_.str().find("channel 3 is silent"), std::string::npos) << err_.str();
}

TEST_F(ScriptPlayerTest, ShotWritesAPngAtTheContentScaleIntoTheShotsFolderOnly) {
  EXPECT_EQ(player_.shotDir(), "shots");
  // Must precede the first shot, so that the pictures land in the app's temporary folder and not
  // in the working directory. The test creates neither "shots" nor "act"; the shot command has to.
  player_.setShotDir((fs::path(app_.saveDir()) / "shots").string());
  fs::path file = fs::path(app_.saveDir()) / "shots" / "act" / "demo.png";
  ASSERT_EQ(run("shot act/demo.png\n"), script::kExitPassed) << err_.str();
  // Both lines parse and fail only when played, unlike a write outside its folder. One climbs out
  // with "..", the other is an absolute path.
  for (const char* outside : {"shot ../demo.png\n", "shot /tmp/demo.png\n"}) {
    EXPECT_EQ(run(outside), script::kExitFailed) << outside;
    EXPECT_NE(err_.str().find("shots folder"), std::string::npos) << err_.str();
  }
  // A PNG file starts with an 8-byte signature holding the letters at bytes 1 to 3. The header
  // chunk follows, with the width at byte 16 and the height at byte 20, high byte first, so 24
  // bytes are enough.
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  // The read fails if the file is absent or shorter than 24 bytes, so the bytes checked below are
  // really the file's.
  ASSERT_TRUE(in);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(header) + 1, 3), "PNG");
  auto be32 = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
  // The stage is 480 by 320, and the picture is twice that each way.
  EXPECT_EQ(be32(16), 960);
  EXPECT_EQ(be32(20), 640);
}

// ---- The headless app itself ----

// A stage rectangle that records every touch phase it receives.
struct TouchLog {
  // The handler keeps the address of this log, so a log must not be copied or moved and must
  // outlive the touches sent to it. The tests declare it after the app and use it in place.
  explicit TouchLog(eng::HeadlessApp& app) {
    auto* r = app.engine().topLayer().addRect(480, 320, eng::Color{0, 0, 0, 0});
    // The rectangle has alpha 0 so as not to be seen, and without this flag its transparency would
    // keep touches from reaching it.
    r->hitWhenTransparent = true;
    r->onTouch([this, &app](const eng::Touch& t) {
      phases.push_back(t.phase);
      points.push_back(t.point);
      times.push_back(app.engine().now());
      starts.push_back(t.start);
      return true;
    });
  }
  // These lists grow together, one entry for each touch, so the same index in all four describes
  // the same touch.
  std::vector<eng::Touch::Phase> phases;
  std::vector<eng::Vec2> points, starts;
  std::vector<double> times;
};

TEST(HeadlessApp, TapEndsOneFrameAfterItBegins) {
  eng::HeadlessApp app({}, startDemo);
  TouchLog log(app);
  app.tap(10, 20);
  ASSERT_EQ(log.phases.size(), 2u);
  EXPECT_EQ(log.phases[0], eng::Touch::Phase::Began);
  EXPECT_EQ(log.phases[1], eng::Touch::Phase::Ended);
  EXPECT_DOUBLE_EQ(log.times[1] - log.times[0], eng::kFrameMs);
  EXPECT_EQ(log.points[1].x, 10);
  EXPECT_EQ(log.points[1].y, 20);
}

TEST(HeadlessApp, DragMovesInAStraightLineOneStepAFrame) {
  eng::HeadlessApp app({}, startDemo);
  TouchLog log(app);
  // A frame is a sixtieth of a second, so 50 ms make three moves, to about (33.3, 66.7), (66.7,
  // 33.3) and (100, 0). With the beginning and the end that is five touches.
  app.drag(0, 100, 100, 0, 50);  // three frames of moves
  ASSERT_EQ(log.phases.size(), 5u);
  EXPECT_EQ(log.phases.front(), eng::Touch::Phase::Began);
  EXPECT_EQ(log.phases.back(), eng::Touch::Phase::Ended);
  for (size_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(log.phases[i], eng::Touch::Phase::Moved);
    EXPECT_NEAR(log.points[i].x, 100.0 * i / 3, 1e-9);
    EXPECT_NEAR(log.points[i].x + log.points[i].y, 100, 1e-9);  // on the line
    EXPECT_DOUBLE_EQ(log.times[i] - log.times[i - 1], eng::kFrameMs);
  }
  EXPECT_EQ(log.points.back().x, 100);
  EXPECT_EQ(log.points.back().y, 0);
  // The start stays where the finger went down, even in the last touch, whose point is at the
  // other end.
  EXPECT_EQ(log.starts.back().x, 0);
  EXPECT_EQ(log.starts.back().y, 100);
}

TEST(HeadlessApp, WaitRunsWholeFramesCoveringTheTime) {
  eng::HeadlessApp app({}, startDemo);
  struct Case {
    double ms;
    int frames;
  };
  // The time is rounded up to whole frames: 17 ms is just over one frame and takes two, and 10 ms
  // takes one. 100 ms is exactly six frames, so a rounding error must not add a seventh.
  for (Case c : {Case{100, 6}, Case{10, 1}, Case{0, 0}, Case{17, 2}}) {
    double before = app.engine().now();
    app.wait(c.ms);
    EXPECT_NEAR(app.engine().now() - before, c.frames * eng::kFrameMs, 1e-9) << c.ms;
  }
}

TEST(HeadlessApp, RelaunchKeepsTheFolderAndTheTemporaryOneGoesAtTheEnd) {
  // Declared outside the block, because the folder is checked again after the app has been
  // destroyed at the block's end.
  std::string dir;
  {
    eng::HeadlessApp app({}, startDemo);
    dir = app.saveDir();
    ASSERT_TRUE(fs::is_directory(dir));
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_EQ(app.engine().services().documentsDir(), dir + "/");
    std::ofstream(dir + "/keep.txt") << "kept";
    // Brings the count to 1, so that the zero found after the relaunch proves a fresh start.
    app.tap(240, 150);
    int exits = 0;
    // Counts events of every kind, not exits alone, so a suspend sent by the relaunch would be
    // noticed too.
    app.engine().onAppEvent([&](eng::AppEvent) { ++exits; });
    app.relaunch();
    EXPECT_EQ(exits, 0);  // a kill delivers nothing
    EXPECT_EQ(app.saveDir(), dir);
    EXPECT_TRUE(fs::exists(dir + "/keep.txt"));
    // A fresh start: the demo counts from zero again.
    script::ScriptPlayer player(app, std::cout, std::cerr);
    EXPECT_EQ(player.run("r.txt", "expect screen DEMO\nexpect text Taps: 0\n"), script::kExitPassed);
  }
  EXPECT_FALSE(fs::exists(dir));
}

TEST(HeadlessApp, AppEventsReachTheGame) {
  eng::HeadlessApp app({}, startDemo);
  std::vector<eng::AppEvent> events;
  app.engine().onAppEvent([&](eng::AppEvent e) { events.push_back(e); });
  app.suspend();
  app.resume();
  app.exit();
  EXPECT_EQ(events, (std::vector<eng::AppEvent>{eng::AppEvent::Suspend, eng::AppEvent::Resume, eng::AppEvent::Exit}));
}

TEST(HeadlessServices, RecordsWebLinksOnlyAndKnowsItsFolder) {
  std::vector<std::string> links;
  // The recorder receives only links that are accepted. The two refused below must return false
  // and also leave the list at one entry.
  eng::HeadlessServices s("/tmp/docs", "es", "", [&](const std::string& u) { links.push_back(u); });
  EXPECT_EQ(s.documentsDir(), "/tmp/docs/");
  EXPECT_EQ(s.deviceLanguage(), "es");
  EXPECT_FALSE(s.platformName().empty());
  EXPECT_TRUE(s.openLink("https://example.org/a"));
  EXPECT_FALSE(s.openLink("file:///etc/passwd"));
  EXPECT_FALSE(s.openLink("javascript:alert(1)"));
  EXPECT_EQ(links, std::vector<std::string>{"https://example.org/a"});
  // A folder that already ends in a slash must not get a second one. No link is opened on this
  // object, so it needs no recorder.
  eng::HeadlessServices ios("/tmp/docs/", "en", "iOS", nullptr);
  EXPECT_EQ(ios.documentsDir(), "/tmp/docs/");
  EXPECT_EQ(ios.platformName(), "iOS");
}

}  // namespace
