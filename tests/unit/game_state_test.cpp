// The game state's table, its save line and the load of a save line,
// valid, damaged or hostile.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/explode.h"
#include "core/fields.h"
#include "core/game_state.h"
#include "core/inventory/items.h"
#include "tests/unit/new_game_line.h"

using namespace game;

namespace {

// The inverse of `explode` with the separator ", ": the separator goes before each piece but the
// first, so an exploded line joins back to the same bytes.
std::string join(const std::vector<std::string>& pieces) {
  std::string line;
  for (size_t i = 0; i < pieces.size(); ++i) line += (i ? ", " : "") + pieces[i];
  return line;
}

// A field's piece sits at `savePosition(name) - 1`, since save positions count from 1. The result
// is dereferenced unchecked because `explode` gives no value only for an empty separator.
std::vector<std::string> newGamePieces() { return *explode(", ", newGameLine("en")); }

// Cuts the new-game line as a file that stopped short would be. A count above 239 would lengthen
// it with empty pieces instead.
std::string firstPieces(size_t count) {
  auto pieces = newGamePieces();
  pieces.resize(count);
  return join(pieces);
}

// The scene check handed to `load`: just these two names pass. "EINTRO" is not among them, so
// `playable` accepts it separately, as the default that a refused scene falls back to.
bool anyScene(std::string_view name) { return name == "E03INTCASETA" || name == "E81EPILOGOB2"; }

// Whether every saved field holds a value of its kind, as the rest of the game expects.
::testing::AssertionResult playable(const GameState& s) {
  // Flags are compared as text, not as numbers: "1.0" or " 1" must not survive a load even though
  // they could be read as 1. The last branch takes the volumes, which need both a value from 0 to
  // 1 and text that parses in full as a number.
  for (const auto& f : savedFields()) {
    std::string t = s.text(f.name);
    bool ok = true;
    if (f.name == "escena") ok = t == "EINTRO" || anyScene(t);
    else if (f.name == "idioma") ok = t == "es" || t == "en";
    else if (f.name == "pista") ok = isMusicTrack(t);
    else if (f.kind == FieldKind::Flag) ok = t == "0" || t == "1";
    else ok = s.num(f.name) >= 0 && s.num(f.name) <= 1 && parseNumber(t).has_value();
    if (!ok) return ::testing::AssertionFailure() << f.name << " holds \"" << t << "\"";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(GameStateTable, HoldsTheFieldsInSaveOrder) {
  // An assertion that ends the test, because the loop over positions 1 to 239 below relies on this
  // size.
  ASSERT_EQ(savedFields().size(), 239u);
  struct Anchor {
    const char* name;
    int position;
  } anchors[] = {{"escena", 1},        {"idioma", 2},        {"pista", 3},           {"llaveltomada", 4},
                 {"eabierta", 19},     {"animarf", 114},     {"llavecajitaei", 115}, {"trajeei", 147},
                 {"gasei", 150},       {"puzzler", 151},     {"E00LEONV", 152},      {"E35OSPRELV", 188},
                 {"E37PAJAROSV", 189}, {"E61PORTONCV", 213}, {"E78LAB4AV", 229},     {"vmusica", 230},
                 {"vsonido", 231},     {"pista1a", 232},     {"pista4b", 239}};
  for (const auto& a : anchors) EXPECT_EQ(savePosition(a.name), a.position) << a.name;
  EXPECT_EQ(savePosition("E55DIARIOBV"), 0);  // run-only
  // Goes from position to name and back. If two entries shared a name, `savePosition` could return
  // only one of their positions, and the other would fail here.
  for (int pos = 1; pos <= 239; ++pos) EXPECT_EQ(savePosition(savedField(pos).name), pos) << "duplicate name";
}

TEST(GameStateSaveLine, NewGameLineByteForByte) {
  GameState s;
  EXPECT_EQ(s.saveLine(), newGameLine("en"));
  s.setText("idioma", "es");
  EXPECT_EQ(s.saveLine(), newGameLine("es"));
  // The checkpoint is the same line cut after puzzler.
  auto pieces = *explode(", ", s.saveLine());
  // 151 is the position of puzzler, so the cut keeps it as the last piece.
  pieces.resize(151);
  EXPECT_EQ(s.checkpointLine(), join(pieces));
}

TEST(GameStateSaveLine, NumbersAreWrittenInTheGamesForm) {
  // The written form is part of the save format: no exponent for 0.0001, no sign on a negative
  // zero, no trailing ".0" on whole numbers, and 1/3 cut to fourteen digits. That limit also hides
  // binary rounding, so 53 / 100.0 comes out as "0.53".
  struct Case {
    double value;
    const char* written;
  } cases[] = {{0, "0"},
               {1, "1"},
               {0.6, "0.6"},
               {0.9, "0.9"},
               {0.53, "0.53"},
               {53 / 100.0, "0.53"},
               {7 / 100.0, "0.07"},
               {0.0001, "0.0001"},
               {-0.0, "0"},
               {1.0 / 3, "0.33333333333333"},
               {100, "100"},
               {2.5, "2.5"}};
  for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value), c.written) << c.value;
  GameState s;
  s.set("vmusica", 53 / 100.0);
  s.set("cajaabierta", 1);
  EXPECT_EQ(s.text("vmusica"), "0.53");
  EXPECT_EQ(s.text("cajaabierta"), "1");
}

TEST(GameStateExplode, SplitsAtEveryOccurrence) {
  using V = std::vector<std::string>;
  // An empty text still gives one empty piece, never an empty list. In "aaa" split at "aa", the
  // match at the start gives "" and the search resumes behind it, which leaves "a".
  struct Case {
    const char* sep;
    const char* text;
    V pieces;
  } cases[] = {
      {", ", "a, b, c", {"a", "b", "c"}}, {", ", "abc", {"abc"}},           {", ", "", {""}},
      {", ", "a, , b", {"a", "", "b"}},   {", ", "a, b, ", {"a", "b", ""}}, {", ", ", a", {"", "a"}},
      {", ", "a,b, c", {"a,b", "c"}},    // a comma alone is no separator
      {", ", " a ,  b", {" a ", " b"}},  // nothing is trimmed
      {".", "a.b", {"a", "b"}},          // no character is special
      {"aa", "aaa", {"", "a"}},          // matched from the current position
  };
  for (const auto& c : cases) {
    auto got = explode(c.sep, c.text);
    ASSERT_TRUE(got) << c.text;
    EXPECT_EQ(*got, c.pieces) << '"' << c.text << '"';
  }
  // An empty separator gives no result at all, which differs from a result with no pieces.
  EXPECT_FALSE(explode("", "a, b"));
}

TEST(GameStateLoad, AValidLineLoadsAsTextAndWritesBackUnchanged) {
  auto pieces = newGamePieces();
  pieces[0] = "E03INTCASETA";
  pieces[1] = "es";
  pieces[2] = "Audio/mansion.mp3";
  pieces[savePosition("cajaabierta") - 1] = "1";
  pieces[savePosition("llavemansionei") - 1] = "1";
  pieces[savePosition("vmusica") - 1] = "0.53";
  pieces[savePosition("vsonido") - 1] = "0.60";  // written by hand, still a volume: kept as it is
  std::string line = join(pieces);

  GameState s;
  LoadReport r = s.load(line, anyScene);
  EXPECT_EQ(r.replaced, 0);
  EXPECT_EQ(r.pieces, 239);
  // Holds only because loaded values stay text: turned into a number, the "0.60" of vsonido would
  // be written back as "0.6".
  EXPECT_EQ(s.saveLine(), line);
  EXPECT_TRUE(s.value("cajaabierta").isText());
  EXPECT_TRUE(s.flag("cajaabierta"));
  EXPECT_FALSE(s.flag("llavetomada"));
  EXPECT_DOUBLE_EQ(s.num("vmusica"), 0.53);
  EXPECT_EQ(s.text("escena"), "E03INTCASETA");
  // A flag a scene sets again holds the number and is written "1".
  s.set("llavetomada", 1);
  EXPECT_FALSE(s.value("llavetomada").isText());
  EXPECT_NE(s.saveLine().find("1, 1, 0"), std::string::npos);
}

TEST(GameStateLoad, EveryFlagTestConvertsTheLoadedText) {
  // "0" is the telling case: it is a non-empty string, yet it has to read as false and as the
  // number 0.
  for (const char* v : {"0", "1"}) {
    auto pieces = newGamePieces();
    for (const auto& f : savedFields())
      if (f.kind == FieldKind::Flag) pieces[savePosition(f.name) - 1] = v;
    GameState s;
    s.load(join(pieces), anyScene);
    for (const auto& f : savedFields()) {
      if (f.kind != FieldKind::Flag) continue;
      EXPECT_TRUE(s.value(f.name).isText()) << f.name;
      EXPECT_EQ(s.flag(f.name), v[0] == '1') << f.name;
      EXPECT_EQ(s.num(f.name), v[0] == '1' ? 1 : 0) << f.name;
    }
  }
}

// Damaged lines: each field falls back to its new-game default by itself.
TEST(GameStateLoad, DamagedLinesAreMendedFieldByField) {
  // Builds a new-game line with some pieces changed by field name. The names must be saved ones: a
  // run-only name has position 0, and the index would fall outside the vector.
  auto with = [](std::initializer_list<std::pair<const char*, const char*>> changes) {
    auto pieces = newGamePieces();
    for (auto [name, v] : changes) pieces[savePosition(name) - 1] = v;
    return join(pieces);
  };
  struct Case {
    const char* what;
    std::string line;
    // How many of the 239 fields did not keep their piece. A line cut after pista keeps 3, so 236.
    // With 100 pieces and a lone comma, the comma sticks to the hundredth piece and spoils it: 99
    // are kept and 140 replaced. A volume out of range counts too, though it moves to the nearer
    // end, 0 or 1, and not to its default. Surplus pieces are not counted, and one line end is
    // dropped before the last piece is judged.
    int replaced;
    std::vector<std::pair<const char*, const char*>> expect;  // field, text after the load
    // True where idioma itself was replaced, whether its piece was missing or named another
    // language.
    bool language = false;
  } cases[] = {
      {"empty file", "", 239, {{"escena", "EINTRO"}, {"vmusica", "0.6"}, {"pista4b", "0"}}, true},
      {"cut after pista",
       "E03INTCASETA, es, Audio/musica.mp3",
       236,
       {{"escena", "E03INTCASETA"},
        {"idioma", "es"},
        {"pista", "Audio/musica.mp3"},
        {"llaveltomada", "0"},
        {"vsonido", "0.9"}}},
      {"cut inside a separator", firstPieces(100) + ",", 140, {{"cajaabierta", "0"}, {"vmusica", "0.6"}}},
      {"one line end", newGameLine("es") + "\n", 0, {{"idioma", "es"}, {"pista4b", "0"}}},
      {"windows line end", newGameLine("es") + "\r\n", 0, {{"pista4b", "0"}}},
      {"two line ends", newGameLine("en") + "\n\n", 1, {{"pista4b", "0"}}},
      {"pieces after the last", newGameLine("en") + ", 1, E99, x", 0, {{"pista4b", "0"}}},
      {"unknown scene", with({{"escena", "E99NOWHERE"}}), 1, {{"escena", "EINTRO"}}},
      {"screen that does not record itself", with({{"escena", "E00MENU"}}), 1, {{"escena", "EINTRO"}}},
      {"other language", with({{"idioma", "fr"}}), 1, {{"idioma", "en"}}, true},
      {"track outside the game", with({{"pista", "../../etc/passwd"}}), 1, {{"pista", "Audio/intro.mp3"}}},
      {"track spelt differently", with({{"pista", "audio/intro.mp3"}}), 1, {{"pista", "Audio/intro.mp3"}}},
      {"flag 2", with({{"cajaabierta", "2"}}), 1, {{"cajaabierta", "0"}}},
      {"flag 1.0", with({{"cajaabierta", "1.0"}}), 1, {{"cajaabierta", "0"}}},
      {"flag with a blank", with({{"cajaabierta", " 1"}}), 1, {{"cajaabierta", "0"}}},
      {"flag empty", with({{"gasei", ""}}), 1, {{"gasei", "0"}}},
      {"volume above 1", with({{"vmusica", "1.5"}}), 1, {{"vmusica", "1"}}},
      {"volume below 0", with({{"vsonido", "-3"}}), 1, {{"vsonido", "0"}}},
      {"volume huge", with({{"vsonido", "1e999"}}), 1, {{"vsonido", "1"}}},
      {"volume not a number", with({{"vmusica", "loud"}}), 1, {{"vmusica", "0.6"}}},
      {"volume nan", with({{"vmusica", "nan"}}), 1, {{"vmusica", "0.6"}}},
      {"volume hexadecimal", with({{"vmusica", "0x1"}}), 1, {{"vmusica", "0.6"}}},
      {"volume at its ends", with({{"vmusica", "0"}, {"vsonido", "1"}}), 0, {{"vmusica", "0"}, {"vsonido", "1"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s;
    s.set("cajaabierta", 1);  // whatever the game held before does not survive
    LoadReport r = s.load(c.line, anyScene);
    EXPECT_TRUE(playable(s));
    EXPECT_EQ(r.replaced, c.replaced);
    EXPECT_EQ(r.languageReplaced, c.language);
    for (auto [name, v] : c.expect) EXPECT_EQ(s.text(name), v) << name;
    // However short the line was, the state writes a full one again.
    EXPECT_EQ(explode(", ", s.saveLine())->size(), 239u);
  }
}

TEST(GameStateLoad, RandomDamageNeverGivesAnUnplayableState) {
  auto pieces = newGamePieces();
  pieces[0] = "E03INTCASETA";
  const std::string base = join(pieces);
  const std::string bytes = ", 01.-eE\n\r\0xAudioE03INTCASETAesn";
  // A fixed seed makes each run damage the lines in the same way, so a failure can be repeated.
  std::mt19937 rng(12345);
  for (int round = 0; round < 500; ++round) {
    std::string line = base;
    int edits = 1 + static_cast<int>(rng() % 8);
    // Erasing or cutting can leave nothing, and the remainder by a size of 0 below would be
    // undefined; hence the check before each edit.
    for (int e = 0; e < edits && !line.empty(); ++e) {
      size_t at = rng() % line.size();
      switch (rng() % 4) {
        case 0:
          // Up to six bytes go at once, which can swallow a separator and shift every later piece
          // by one field. Near the end, `erase` stops at the end of the line.
          line.erase(at, 1 + rng() % 6);
          break;
        case 1:
          line.insert(at, 1, bytes[rng() % bytes.size()]);
          break;
        case 2:
          line[at] = static_cast<char>(rng() % 256);
          break;
        case 3:
          line.resize(at);
          break;
      }
    }
    GameState s;
    s.load(line, anyScene);
    ASSERT_TRUE(playable(s)) << "line: " << line;
    // What the mend gives is itself a valid line that loads unchanged.
    GameState again;
    // A second load must find nothing to replace; otherwise a mended save would change again at
    // the next start.
    EXPECT_EQ(again.load(s.saveLine(), anyScene).replaced, 0);
    EXPECT_EQ(again.saveLine(), s.saveLine());
  }
}

TEST(GameStateFields, ResetDefaultsKeepTheHeldFields) {
  GameState s;
  s.setText("escena", "E03INTCASETA");
  s.set("cajaabierta", 1);
  s.set("llavemansionei", 1);
  s.set("trajeei", 1);
  s.set("vmusica", 0.2);
  s.set("pista4b", 1);
  // The two held fields set above keep their 1, while everything else returns to its new-game
  // value, the volume included: 0.2 becomes 0.6.
  s.setDefaultsExceptHeld();
  EXPECT_EQ(s.text("escena"), "EINTRO");
  EXPECT_FALSE(s.flag("cajaabierta"));
  EXPECT_FALSE(s.flag("pista4b"));
  EXPECT_EQ(s.text("vmusica"), "0.6");
  EXPECT_TRUE(s.flag("llavemansionei"));
  EXPECT_TRUE(s.flag("trajeei"));
}

TEST(GameStateFields, RunOnlyValuesAreNotSavedAndSlipsAreReported) {
  GameState s;
  std::vector<std::string> reported;
  s.onUnknownField = [&](const std::string& name) { reported.push_back(name); };
  std::string before = s.saveLine();
  // This name is known to the table of fields but has no save position, so it works like any flag,
  // leaves the save line alone and is not reported.
  s.set("E55DIARIOBV", 1);
  EXPECT_TRUE(s.flag("E55DIARIOBV"));
  EXPECT_EQ(s.saveLine(), before);
  EXPECT_FALSE(s.flag("cajaabeirta"));  // a misspelt name reads 0 ...
  s.set("cajaabeirta", 1);              // ... and is told once
  // The read and the write both used the misspelt name, yet the list holds it once.
  EXPECT_EQ(reported, std::vector<std::string>{"cajaabeirta"});
  s.clearRunOnly();
  EXPECT_FALSE(s.flag("E55DIARIOBV"));
}

TEST(GameStateFields, ComputedNamesResolveToTheTableAndUnknownOnesStayReportable) {
  // A literal is checked when the game is built; a name made at run time is
  // looked up then. Either way the name lives as long as the run.
  std::string visited = std::string("E03INTCASETA") + "V";
  game::Field field = game::Field::computed(visited);
  // The field must not depend on the caller's string, which is emptied here before the name is
  // read.
  visited.clear();
  EXPECT_EQ(field.name(), "E03INTCASETAV");
  EXPECT_EQ(field, game::Field("E03INTCASETAV"));
  EXPECT_EQ(game::heldField("lupa"), game::Field("lupaei"));

  GameState s;
  std::vector<std::string> reported;
  s.onUnknownField = [&](const std::string& name) { reported.push_back(name); };
  // The string is a temporary that is gone after this statement, so the name reported below has to
  // come from storage of its own.
  game::Field slip = game::Field::computed(std::string("cajaabeirta"));
  EXPECT_FALSE(s.flag(slip));
  EXPECT_EQ(reported, std::vector<std::string>{"cajaabeirta"});
  EXPECT_TRUE(game::Field::none().empty());
}
