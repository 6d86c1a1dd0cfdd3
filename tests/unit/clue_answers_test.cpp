// Every clue picture shows the answer that its puzzle takes. The drawers
// keep their answers in assetgen/clue_answers.h or in the manifest's
// drawing options, the puzzles in their own rules; here the two meet, one
// row a clue.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "act1/portrait_puzzle.h"
#include "act1/pose_lock.h"
#include "act1/projector_run.h"
#include "act1/telephone_dial.h"
#include "act1/wall_map.h"
#include "act2/padlock.h"
#include "act2/safe_dials.h"
#include "act3/circuits.h"
#include "act3/pressure.h"
#include "act3/switch_panel.h"
#include "assetgen/canvas.h"
#include "assetgen/clue_answers.h"
#include "assetgen/manifest.h"
#include "assetgen/things.h"
#include "core/patterns/keypad.h"
#include "core/text/traducciones.h"
#include "engine/node.h"
#include "tests/unit/patterns_fixture.h"

namespace {

using assetgen::ThingOptions;

const assetgen::Manifest& manifest() {
  static const assetgen::Manifest m = assetgen::Manifest::loadFolder(std::string(MANOR_SOURCE_DIR) +
                                                                     "/assets/manifest");
  return m;
}

// The options of the drawing `drawer` that the file's entry names on a line
// `key` ("icon", "draw" or "region"): "region medallion arrowmark dir=90"
// gives dir=90 for the drawer "arrowmark". Empty when there is none.
ThingOptions drawing(const std::string& file, const std::string& key, const std::string& drawer) {
  const assetgen::Entry* e = manifest().find(file);
  if (!e) return {};
  for (const std::string& line : e->all(key)) {
    std::vector<std::string> w = assetgen::words(line);
    auto at = std::find(w.begin(), w.end(), drawer);
    if (at == w.end()) continue;
    std::string rest;
    for (++at; at != w.end(); ++at) rest += *at + " ";
    return ThingOptions::parse(rest);
  }
  return {};
}

std::string str(double v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

std::string poseText(bool leftArmUp, bool rightArmUp, bool leftLegUp, bool rightLegUp) {
  auto way = [](bool up) { return up ? "up" : "down"; };
  return std::string("left arm ") + way(leftArmUp) + ", right arm " + way(rightArmUp) + ", left leg " + way(leftLegUp) +
         ", right leg " + way(rightLegUp);
}

std::string poseText(const act1::pose::Figure& f) {
  using act1::pose::Limb;
  using act1::pose::Way;
  auto way = [&](Limb l) { return f[l] == Way::Up ? "up" : f[l] == Way::Down ? "down" : "both"; };
  return std::string("left arm ") + way(Limb::LeftArm) + ", right arm " + way(Limb::RightArm) + ", left leg " +
         way(Limb::LeftLeg) + ", right leg " + way(Limb::RightLeg);
}

// The digits of a document page's paragraphs in one language, in order.
std::string pageDigits(const std::string& file, const std::string& lang) {
  std::string digits;
  if (const assetgen::Entry* e = manifest().find(file))
    for (const std::string& text : e->all(lang))
      for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
  return digits;
}

struct Clue {
  std::string what;
  std::string picture;  // what the player is shown
  std::string puzzle;   // what the puzzle takes
};

std::vector<Clue> clues() {
  std::vector<Clue> rows;

  // The telephone number: the clue photo and the help screen.
  rows.push_back({"telephone number, clue photo", std::string(assetgen::kPhotoTelephoneNumber),
                  std::string(act1::kTelephoneNumber)});
  rows.push_back(
      {"telephone number, help screen",
       manifest().find("Graficos/e17ayudae.png") ? manifest().find("Graficos/e17ayudae.png")->get("glyph") : "",
       std::string(act1::kTelephoneNumber)});

  // The dining-room safe: the film's clue photo, and the projector's digit
  // frames in the order its cues first show them.
  rows.push_back({"safe code, film photo", std::string(assetgen::kPhotoFilmDigits), patterns::kSafeCode});
  {
    using namespace act1::projector;
    std::vector<Cue> cues(kCues.begin(), kCues.end());
    std::stable_sort(cues.begin(), cues.end(), [](const Cue& a, const Cue& b) { return a.atMs < b.atMs; });
    std::string shown;
    std::vector<int> seen;
    for (const Cue& c : cues) {
      if (c.frame == kFrameA || c.frame == kFrameB || c.alpha == 0) continue;
      if (std::find(seen.begin(), seen.end(), c.frame) != seen.end()) continue;
      seen.push_back(c.frame);
      shown += drawing(framePicture(c.frame), "icon", "projectedframe").get("digit", "?");
    }
    rows.push_back({"safe code, projected frames", shown, patterns::kSafeCode});
  }

  // The portraits: the guard's drawing of the ages against the slots the
  // puzzle wants, left to right.
  {
    using namespace act1::portraits;
    const char* names[kCount] = {};
    names[Baby] = "baby", names[Girl] = "girl", names[YoungWoman] = "woman", names[AdultMan] = "man",
    names[OldMan] = "old";
    std::vector<int> order{OldMan, AdultMan, Girl, YoungWoman, Baby};
    std::sort(order.begin(), order.end(), [](int a, int b) { return kTarget[a] < kTarget[b]; });
    std::string drawn, wanted;
    for (int i = 0; i < kCount; ++i) {
      drawn += std::string(assetgen::kAgesInOrder[i]) + " ";
      wanted += std::string(names[order[i]]) + " ";
    }
    rows.push_back({"portraits' order, the guard's drawing", drawn, wanted});
  }

  // The cheerleaders: each captain's pose against her bolt's.
  for (int i = 0; i < 3; ++i) {
    const assetgen::CheerPose& c = assetgen::kCheerPoses[i];
    rows.push_back({"pose of bolt " + std::to_string(i + 1) + ", cheerleader " + std::to_string(i + 1),
                    poseText(c.leftArmUp, c.rightArmUp, c.leftLegUp, c.rightLegUp),
                    poseText(act1::pose::kBoltPoses[i])});
  }

  // The wall map: the lens's destinations in order against the cells that
  // spell the code, and the places drawn on the map against the numbered cells.
  {
    using namespace act1::wallmap;
    auto cellWith = [](char digit) {
      for (const Cell& c : cells())
        if (c.digit == digit) return c.name;
      return std::string("none");
    };
    std::string listed, coded;
    for (int i = 0; i < kLength; ++i) {
      std::string cell = assetgen::kDestinations[i].cell;
      listed += "cell-" + std::string(1, static_cast<char>(cell[0] - 'A' + 'a')) + cell.substr(1) + " ";
      coded += cellWith(kCode[i]) + " ";
    }
    rows.push_back({"wall map order, destinations list", listed, coded});
    std::vector<std::string> drawnPlaces, numbered;
    for (const Cell& c : cells()) {
      if (c.digit != '0') numbered.push_back(c.name);
      if (drawing("Graficos/E32MAPABG.jpg", "region", c.name).kv.count("landmark")) drawnPlaces.push_back(c.name);
    }
    std::string a, b;
    for (const auto& n : drawnPlaces) a += n + " ";
    for (const auto& n : numbered) b += n + " ";
    rows.push_back({"wall map, the cells with a place drawn", a, b});
  }

  // The padlock: the symbol under the read marks when each strip stands
  // at the stop that opens it, against the bottle's message.
  for (int i = 0; i < 3; ++i) {
    double x = act2::stripX(act2::kPadlockStops[i]) + assetgen::kStripFirstSymbol;
    double read = (assetgen::kPadlockReadX - x) / assetgen::kStripSymbolStep;
    rows.push_back({"padlock strip " + std::to_string(i + 1) + ", the bottle's symbol",
                    str(assetgen::kBottleSymbols[i]), str(read)});
  }

  // The second safe's dials: the discs' arrows (and their photo), and the
  // arrow under each statue's medallion.
  const char* dialNames[3] = {"top", "lower left", "lower right"};
  for (int i = 0; i < 3; ++i)
    rows.push_back({std::string("second safe, ") + dialNames[i] + " dial, disc arrow", str(assetgen::kDialArrows[i]),
                    str(act2::kSafeDials[i].target)});
  for (const char* file : {"Graficos/E46BVALORBG.jpg", "Graficos/E48BGRANDEZABG.jpg", "Graficos/E52BCORAJEBG.jpg"}) {
    ThingOptions mark = drawing(file, "region", "arrowmark");
    int dial = static_cast<int>(mark.num("dial", 0));
    rows.push_back({std::string("second safe, statue base arrow ") + file, str(mark.num("dir", -1)),
                    dial >= 1 && dial <= 3 ? str(act2::kSafeDials[dial - 1].target) : "no dial"});
  }

  // The switch panel as the procedure sheet draws it: the setting opens the door.
  {
    ThingOptions o = drawing("Graficos/ep14procedimientoe.jpg", "draw", "switchpanel");
    act3::SwitchPanelSetting s;
    std::istringstream levers(o.get("levers"));
    std::string lever;
    for (int i = 0; i < 4 && std::getline(levers, lever, ','); ++i) s.leverDown[i] = lever == "down";
    s.knobAMax = o.get("knobA") == "max";
    s.knobBMax = o.get("knobB") == "max";
    s.bigLeverB = o.get("big") == "b";
    rows.push_back({"switch panel, the procedure's drawing",
                    act3::panelOpensDoor(s, o.flag("battery")) ? "opens the door" : "leaves it shut",
                    "opens the door"});
  }

  // The pressure gauge: its face's green mark, and the memo's drawing.
  rows.push_back({"pressure, the gauge face's mark",
                  str(drawing("Graficos/e74caguja.png", "icon", "gaugeface").num("mark", 0)),
                  str(act3::kNeedleTarget)});
  for (const char* file : {"Graficos/epingenieroe.jpg", "Graficos/epingenieroi.jpg"}) {
    ThingOptions g = drawing(file, "draw", "gauge");
    rows.push_back({std::string("pressure, the memo's mark ") + file, str(g.num("mark", 0)), str(act3::kNeedleTarget)});
    rows.push_back(
        {std::string("pressure, the memo's needle ") + file, str(g.num("needle", 0)), str(act3::kNeedleTarget)});
  }

  // The laboratory doors: each confession page spells its door's code.
  const struct {
    const char* page;
    const patterns::LabDoor* door;
  } pages[] = {{"epconfesion1", &patterns::kLab2Door},
               {"epconfesion2", &patterns::kLab3Door},
               {"epconfesion3", &patterns::kLab4Door}};
  for (const auto& p : pages)
    for (const auto& [suffix, lang] : {std::pair{"e", "es"}, std::pair{"i", "en"}}) {
      std::string digits = pageDigits(std::string("Graficos/") + p.page + suffix + ".jpg", lang);
      std::string code = p.door->code;
      rows.push_back({std::string("laboratory door, ") + p.page + " " + lang,
                      digits.find(code) != std::string::npos ? code : "not in \"" + digits + "\"", code});
    }
  return rows;
}

TEST(CluePhotos, ShowTheAnswersThePuzzlesTake) {
  for (const Clue& c : clues()) EXPECT_EQ(c.picture, c.puzzle) << c.what;
}

// The treasure map marks the gold in front of the fountain, on its left:
// the fountain's screen digs there, below and left of its wall of lions.
struct TreasureMap : patterns_testing::PatternsTest {
  static std::string side(double dx, double dy) {
    return std::string(dx < 0 ? "left" : "right") + ", " + (dy > 0 ? "in front" : "behind");
  }
  const eng::Rect* spot(const std::string& name) { return dynamic_cast<const eng::Rect*>(find(name)); }
};

TEST_F(TreasureMap, MarksTheGoldWhereTheFountainIsDug) {
  enter("E39FUENTE");
  const eng::Rect* dig = spot("dig");
  const eng::Rect* wall = spot("lions");
  ASSERT_TRUE(dig && wall);
  std::string dug = side(dig->x + dig->width / 2 - (wall->x + wall->width / 2),
                         dig->y + dig->height / 2 - (wall->y + wall->height));
  EXPECT_EQ(side(assetgen::kMapGoldFromFountain.x, assetgen::kMapGoldFromFountain.y), dug) << "the map";
  EXPECT_EQ(side(assetgen::kPhotoGoldFromFountain.x, assetgen::kPhotoGoldFromFountain.y), dug) << "its clue photo";
}

// The electrical board: with every tile of a circuit at an angle the rule
// accepts, the copper tracks that the tiles show join from the circuit's two
// lamps to its end without a loose end, for each angle a tile accepts.
struct CircuitBoard : patterns_testing::PatternsTest {
  struct Tile {
    double x, y;
    int track;  // as drawn, before any turn
  };
  std::vector<Tile> tiles;  // tile 1 first

  void SetUp() override {
    PatternsTest::SetUp();
    enter("E68CIRCUITOS");
    for (int t = 1; t <= act3::kCircuitTiles; ++t) {
      const auto* img = dynamic_cast<const eng::Image*>(find("tile-" + std::to_string(t)));
      ASSERT_TRUE(img) << t;
      std::string shape = drawing(img->file, "icon", "circuittile").get("shape");
      int track = shape == "corner"     ? assetgen::kCornerTrack
                  : shape == "t"        ? assetgen::kTeeTrack
                  : shape == "straight" ? assetgen::kStraightTrack
                                        : 0;
      tiles.push_back({img->x, img->y, track});
    }
  }
  // A quarter turn clockwise takes top to right, right to bottom, and so on.
  static int turned(int edges, int angle) {
    for (int i = 0; i < (angle / 90) % 4; ++i) edges = ((edges << 1) | (edges >> 3)) & 15;
    return edges;
  }
  static int opposite(int edge) { return turned(edge, 180); }
  // The tile next to `tile` across that edge, or 0: tiles stand one tile apart.
  int neighbour(int tile, int edge) const {
    double dx = edge == assetgen::kEdgeRight ? 1 : edge == assetgen::kEdgeLeft ? -1 : 0;
    double dy = edge == assetgen::kEdgeBottom ? 1 : edge == assetgen::kEdgeTop ? -1 : 0;
    const Tile& a = tiles[tile - 1];
    for (int u = 1; u <= static_cast<int>(tiles.size()); ++u)
      if (std::abs(tiles[u - 1].x - (a.x + dx * 51.5)) < 5 && std::abs(tiles[u - 1].y - (a.y + dy * 51.5)) < 5)
        return u;
    return 0;
  }
  // "closed", or the first loose end of the circuit at these angles.
  std::string circuit(int c, const act3::TileAngles& angles) const {
    auto wired = [c](int tile, int edge) {
      bool lamp = edge == assetgen::kEdgeTop && tile <= 6 && (tile + 1) / 2 == c;
      const assetgen::TileEdge& end = assetgen::kCircuitEnds[c - 1];
      return lamp || (end.tile == tile && end.edge == edge);
    };
    int wiresMet = 0;
    for (int t = 1; t <= act3::kCircuitTiles; ++t) {
      if (act3::circuitOf(t) != c) continue;
      int edges = turned(tiles[t - 1].track, angles[t - 1]);
      for (int edge : {assetgen::kEdgeTop, assetgen::kEdgeRight, assetgen::kEdgeBottom, assetgen::kEdgeLeft}) {
        if (!(edges & edge)) continue;
        if (wired(t, edge)) {
          ++wiresMet;
          continue;
        }
        int u = neighbour(t, edge);
        if (!u || act3::circuitOf(u) != c || !(turned(tiles[u - 1].track, angles[u - 1]) & opposite(edge)))
          return "tile " + std::to_string(t) + " ends loose at edge " + std::to_string(edge);
      }
    }
    return wiresMet == 3 ? "closed" : "meets " + std::to_string(wiresMet) + " of its 3 wires";
  }
};

TEST_F(CircuitBoard, TheTracksCloseEachCircuitAtTheAnglesItAccepts) {
  act3::TileAngles solved{};
  for (int t = 1; t <= act3::kCircuitTiles; ++t)
    for (int a : {90, 180, 270, 360})
      if (!solved[t - 1] && act3::tileAccepts(t, a)) solved[t - 1] = a;
  for (int c = 1; c <= act3::kCircuits; ++c) EXPECT_EQ(circuit(c, solved), "closed") << "circuit " << c;
  // Each other angle a tile accepts closes its circuit too.
  for (int t = 1; t <= act3::kCircuitTiles; ++t)
    for (int a : {90, 180, 270, 360}) {
      if (a == solved[t - 1] || !act3::tileAccepts(t, a)) continue;
      act3::TileAngles other = solved;
      other[t - 1] = a;
      EXPECT_EQ(circuit(act3::circuitOf(t), other), "closed") << "tile " << t << " at " << a;
    }
}

// The player reads the needle's start off the gauge's scale and counts the
// turns to the green mark from there: at scale 1 the scale has a tick at the
// start, with paper on either side of it, so 28 is told from 27 and 29.
TEST(PressureGauge, TheStartCanBeReadOffTheScaleAtScaleOne) {
  const std::string file = "Graficos/e74caguja.png";
  const assetgen::Entry* e = manifest().find(file);
  ASSERT_NE(e, nullptr);
  auto [w, h] = e->size();
  assetgen::Canvas canvas(static_cast<int>(w), static_cast<int>(h));
  assetgen::Painter painter(canvas, 1);
  ASSERT_TRUE(assetgen::drawThing(painter, "gaugeface", 0, 0, w, h, drawing(file, "icon", "gaugeface")));
  // The needle turns about (265.5, 157.5) on the screen, the face's top-left
  // corner is (159.5, 0); the scale's ticks run from 100 to 109 points out.
  const double cx = 265.5 - 159.5, cy = 157.5, r = 104.5;
  auto ink = [&](double deg) {
    double a = deg * std::acos(-1.0) / 180;
    return canvas.px(static_cast<int>(cx + r * std::sin(a)), static_cast<int>(cy - r * std::cos(a)))[3];
  };
  EXPECT_GT(ink(act3::kNeedleStart), 0.5f) << "no tick at the start, " << act3::kNeedleStart;
  for (double off : {-1.0, 1.0})
    EXPECT_LT(ink(act3::kNeedleStart + off), 0.25f) << "no gap beside the start's tick at " << act3::kNeedleStart + off;
}

// The hints name what the pictures show: the wall map's cells by the
// letters and numbers along its edges, in the destinations list's order,
// and the second safe's dials by the way their arrows point.
TEST(HintTexts, NameWhatThePicturesShow) {
  std::string cells;
  for (const auto& d : assetgen::kDestinations) cells += std::string(cells.empty() ? "" : ", ") + d.cell;
  // Clockwise from up, a step of 45 degrees an arrow.
  const char* arrows[] = {"↑", "↗", "→", "↘", "↓", "↙", "←", "↖"};
  for (const char* lang : {"es", "en"}) {
    std::string map = game::tableText("pista6", lang);
    EXPECT_NE(map.find(cells), std::string::npos) << lang << ": the wall map's hint does not name " << cells;
    std::string dials = game::tableText("pista18", lang);
    size_t at = 0;
    for (double deg : assetgen::kDialArrows) {
      std::string arrow = arrows[static_cast<int>(std::lround(deg / 45)) % 8];
      at = dials.find(arrow, at);
      EXPECT_NE(at, std::string::npos) << lang << ": the safe's hint does not point a dial " << arrow << " in turn";
      if (at == std::string::npos) break;
    }
  }
}

}  // namespace
