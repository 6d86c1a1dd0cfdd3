// The gardens of Act 2 in the whole game: the act-2 card, the birds' corner,
// the fountain's dig, the lions' medallions and their water, the safe's
// dials, and the statues' offerings and bases. The play through them is
// tests/scripts/act2_gardens.txt and act2_fountain.txt; this file holds the
// rules and the details a script cannot see.

#include <array>
#include <fstream>
#include <sstream>
#include <string>

#include "act2/act2.h"
#include "core/explode.h"
#include "core/game_state.h"
#include "core/shared.h"
#include "engine/particles/particles.h"
#include "tests/unit/patterns_fixture.h"

using namespace patterns_testing;
using patterns::Banner;

namespace {

// ---------------------------------------------------------------- the safe's rules

TEST(SafeDials, EachTouchTurns45AndAFullTurnShows360NeverZero) {
  struct Case {
    int touches;
    double angle;
  } cases[] = {{0, 0}, {1, 45}, {2, 90}, {6, 270}, {7, 315}, {8, 360}, {9, 45}, {16, 360}, {17, 45}};
  for (const Case& c : cases) {
    double angle = 0;
    for (int i = 0; i < c.touches; ++i) angle = act2::turnedDial(angle);
    EXPECT_EQ(angle, c.angle) << c.touches << " touches";
  }
}

TEST(SafeDials, ATouchTurnsOnlyTheDialWhoseCircleHoldsIt) {
  struct Case {
    double x, y;
    std::optional<int> dial;
  } cases[] = {
      {220.5, 122, 0},  // the centres
      {164.5, 215, 1},
      {277, 214.5, 2},
      {220.5, 70.6, 0},          // just inside the top dial's rim
      {190, 168, std::nullopt},  // where the top and lower-left pictures overlap, outside both circles
      {215, 170, 0},             // in the overlap, inside the top circle only
      {180, 170, 1},             // in the overlap, inside the lower-left circle only
      {168, 72, std::nullopt},   // a corner of the top picture
      {400, 160, std::nullopt},  // the handle
  };
  for (const Case& c : cases) EXPECT_EQ(act2::dialAt(c.x, c.y), c.dial) << c.x << "," << c.y;
  // No point lies in two circles: the centres are further apart than two radii.
  for (size_t i = 0; i < act2::kSafeDials.size(); ++i)
    for (size_t j = i + 1; j < act2::kSafeDials.size(); ++j)
      EXPECT_GT(std::hypot(act2::kSafeDials[i].cx - act2::kSafeDials[j].cx,
                           act2::kSafeDials[i].cy - act2::kSafeDials[j].cy),
                2 * act2::kDialRadius);
}

TEST(SafeDials, OnlyTheThreeTargetAnglesOpen) {
  struct Case {
    std::array<double, 3> angles;
    bool opens;
  } cases[] = {
      {{90, 270, 315}, true},  {{45, 270, 315}, false}, {{135, 270, 315}, false}, {{90, 225, 315}, false},
      {{90, 270, 360}, false}, {{0, 0, 0}, false},      {{450, 270, 315}, false}, {{90, 270, -45}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(act2::safeOpens(c.angles), c.opens) << c.angles[0] << " " << c.angles[1] << " " << c.angles[2];
}

// ---------------------------------------------------------------- the scenes

struct Act2 : PatternsTest {
  void SetUp() override {
    PatternsTest::SetUp();
    for (const char* wav : {"Audio/cavar.wav", "Audio/ccaballero.wav", "Audio/sagua.wav", "Audio/scajaf.wav",
                            "Audio/cfcerrada.wav", "Audio/monedas.wav", "Audio/sword.wav", "Audio/cemb.wav"})
      game_testing::writeWav(std::filesystem::path(extraAssets) / wav, 300);
    // The ways out of the gardens that other parts of the game build.
    for (const char* other : {"E22COCINA", "E53BODEGA", "E56EVINOS"}) elsewhere(other);
  }

  Banner& banner(const std::string& name) {
    for (const auto& b : scene()->banners())
      if (b->spec().name == name) return *b;
    ADD_FAILURE() << "no banner " << name << " in " << shown();
    return *scene()->banners().front();
  }
  bool up(const std::string& name) { return banner(name).bandRect()->alpha > 0; }
  eng::Node* node(const std::string& name) {
    eng::Node* n = find(name);
    if (!n) ADD_FAILURE() << "no object " << name << " in " << shown();
    return n;
  }
  bool visible(const std::string& name) {
    eng::Node* n = node(name);
    return n && n->visible && n->alpha > 0;
  }
  // A field as a save line holds it after a load: as text.
  void loaded(const char* field) { game::state().setValue(field, game::Value::text("1")); }
  void deselectAll() {
    g.inv().cierremanual();
    wait(250);
  }
};

// The act-2 card: the music change, the checkpoint, then the hub.
TEST_F(Act2, CardPlaysTheGardensTrackWritesTheCheckpointAndOpensTheHub) {
  enter("E22COCINA");
  game::setText("escena", "E22COCINA");
  game::set("tjmostrado", 1);
  game::changeMusic(game::kMusicHouse);
  enter("E38JARDINESI");
  EXPECT_FALSE(g.audio().isPlaying(20));
  EXPECT_FALSE(g.audio().isPlaying(22));
  EXPECT_EQ(g.audio().file(23), "Audio/jardines.mp3");
  EXPECT_EQ(g.audio().loops(23), eng::kLoopForever);
  EXPECT_EQ(game::text("pista"), "Audio/jardines.mp3");
  std::ifstream in(g.saveDir() + "/datos.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  auto fields = game::explode(", ", text.str());
  ASSERT_TRUE(fields);
  ASSERT_EQ(fields->size(), 151u);
  EXPECT_EQ((*fields)[0], "E22COCINA");
  EXPECT_EQ((*fields)[2], "Audio/jardines.mp3");
  EXPECT_EQ((*fields)[game::savePosition("tjmostrado") - 1], "1");
  EXPECT_EQ(game::text("escena"), "E22COCINA");  // the card records nothing
  EXPECT_FALSE(g.inv().isShown());
  wait(2800);
  EXPECT_EQ(shown(), "E38JARDINESI");
  wait(300);
  EXPECT_EQ(shown(), "E38JARDINES");
  wait(1000);
  EXPECT_EQ(game::text("escena"), "E38JARDINES");
  EXPECT_EQ(game::num("E38JARDINESV"), 1);
  EXPECT_TRUE(g.inv().isShown());
}

TEST_F(Act2, HubWaysLeadWhereTheyNameAndItsBackArrowToTheKitchen) {
  struct Case {
    const char* spot;
    const char* target;
  } cases[] = {{"birds", "E37PAJAROS"}, {"storehouse", "E53BODEGA"},   {"fountain", "E39FUENTE"},
               {"cellar", "E56EVINOS"}, {"cellar-steps", "E56EVINOS"}, {patterns::kBackArrowNode, "E22COCINA"}};
  for (const Case& c : cases) {
    enter("E38JARDINES");
    g.inv().abrirmanual();
    wait(250);
    tap(c.spot);
    wait(500);
    EXPECT_EQ(shown(), c.target) << c.spot;
    EXPECT_FALSE(g.inv().isOpen()) << c.spot;
  }
}

TEST_F(Act2, BirdRemarkIsGuardedAndTheRubyFindClearsIt) {
  enter("E37PAJAROS");
  tap("bird");
  EXPECT_TRUE(up("bird"));
  wait(1000);
  double shownAt = banner("bird").bandRect()->alpha;
  tap("bird");  // up: the guard keeps it as it is
  EXPECT_DOUBLE_EQ(banner("bird").bandRect()->alpha, shownAt);
  tap("ruby");
  EXPECT_FALSE(up("bird"));
  EXPECT_TRUE(up("ruby-found"));
  EXPECT_EQ(game::num("rubytomado"), 1);
  EXPECT_EQ(game::num("rubyei"), 1);
  EXPECT_TRUE(g.inv().isOpen());
  // While the find is still fading in, the bird's remark clears it for good.
  tap("bird");
  EXPECT_FALSE(up("ruby-found"));
  EXPECT_TRUE(up("bird"));
  enter("E37PAJAROS");
  EXPECT_FALSE(node("ruby")->visible);
}

// ---------------------------------------------------------------- the fountain

TEST_F(Act2, DigNeedsTheShovelEvenWithTheTrayClosedAndTheGoldGoesAtOnce) {
  enter("E39FUENTE");
  g.audio().clearCalls();
  tap("dig");
  EXPECT_EQ(plays("Audio/cavar.wav"), 0);
  EXPECT_FALSE(up("gold-found"));
  EXPECT_EQ(game::num("tesorod"), 0);

  select("pala");
  deselectAll();  // the shovel's selection survives closing
  ASSERT_TRUE(g.inv().selected("pala"));
  tap("dig");
  EXPECT_EQ(plays("Audio/cavar.wav"), 1);
  EXPECT_EQ(game::num("tesorod"), 1);
  EXPECT_EQ(game::num("palaei"), 0);
  EXPECT_EQ(node("hole")->alpha, 0);
  wait(400);
  EXPECT_GT(node("hole")->alpha, 0);
  EXPECT_EQ(node("gold")->alpha, 0);
  wait(300);
  ASSERT_GT(node("gold")->alpha, 0);
  // Taken as soon as it starts to show, and hidden at once.
  tap("gold");
  EXPECT_FALSE(node("gold")->visible);
  EXPECT_EQ(game::num("orotomado"), 1);
  EXPECT_EQ(game::num("oroei"), 1);
  EXPECT_TRUE(up("gold-found"));

  enter("E39FUENTE");
  EXPECT_EQ(find("dig"), nullptr);
  EXPECT_TRUE(visible("hole"));
  EXPECT_FALSE(node("gold")->visible);
}

TEST_F(Act2, FountainMarksFollowTheirLionsAndTheSafeFadesInOnlyWithAllThree) {
  const char* fields[] = {"l1colocado", "l2colocado", "l3colocado"};
  const char* marks[] = {"mark-left", "mark-middle", "mark-right"};
  for (int served = 0; served <= 3; ++served) {
    if (served > 0) loaded(fields[served - 1]);
    enter("E39FUENTE");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(node(marks[i])->visible, i < served) << marks[i] << " with " << served;
    EXPECT_EQ(node("safe")->visible, served == 3);
  }
  EXPECT_LT(node("safe")->alpha, 1);
  wait(500);
  EXPECT_DOUBLE_EQ(node("safe")->alpha, 1);
  tap("safe");
  EXPECT_EQ(shown(), "E43CAJAFB");
}

// ---------------------------------------------------------------- the lions

const game::Field kLionFields[] = {"l1colocado", "l2colocado", "l3colocado"};

TEST_F(Act2, EachLionTakesOnlyItsOwnMedallion) {
  struct Case {
    const char* lion;
    const char* item;  // null: nothing selected
    const char* banner;
    game::Field placed;  // the field that becomes 1, or none
  } cases[] = {
      {"lion-left", "medallonc", "placed", "l1colocado"},
      {"lion-middle", "medallonv", "placed", "l2colocado"},
      {"lion-right", "medallong", "placed", "l3colocado"},
      {"lion-middle", "medallonc", "does-not-fit", game::Field::none()},
      {"lion-left", "medallong", "does-not-fit", game::Field::none()},
      {"lion-right", "medallonv", "does-not-fit", game::Field::none()},
      {"lion-left", nullptr, "hint", game::Field::none()},
      {"lion-middle", "pala", "hint", game::Field::none()},
  };
  for (const Case& c : cases) {
    for (game::Field f : kLionFields) game::set(f, 0);
    enter("E40LEONES");
    if (c.item) select(c.item);
    g.audio().clearCalls();
    tap(c.lion);
    std::string what = std::string(c.lion) + " with " + (c.item ? c.item : "nothing");
    EXPECT_TRUE(up(c.banner)) << what;
    if (!c.placed.empty()) {
      EXPECT_EQ(game::num(c.placed), 1) << what;
      EXPECT_EQ(game::num(game::heldField(c.item)), 0) << what;
      EXPECT_EQ(plays("Audio/ccaballero.wav"), 1) << what;
      EXPECT_EQ(g.audio().file(act2::kWaterChannel), "Audio/sagua.wav") << what;
      EXPECT_FALSE(g.inv().isOpen()) << what;
    } else {
      for (game::Field f : kLionFields) EXPECT_EQ(game::num(f), 0) << what;
      if (c.item) {
        EXPECT_TRUE(g.inv().selected(c.item)) << what;  // the selection stays
      }
      EXPECT_FALSE(g.audio().isPlaying(act2::kWaterChannel)) << what;
    }
    deselectAll();
  }
}

TEST_F(Act2, HintAndMisfitAreGuardedButThePlacedBannerShowsBesideThem) {
  enter("E40LEONES");
  tap("lion-left");
  ASSERT_TRUE(up("hint"));
  wait(4600);  // fading out: a touch does nothing
  double fading = banner("hint").bandRect()->alpha;
  tap("lion-left");
  EXPECT_LE(banner("hint").bandRect()->alpha, fading);
  select("medallonv");
  tap("lion-left");
  EXPECT_TRUE(up("does-not-fit"));
  deselectAll();
  select("medallonc");
  tap("lion-left");
  EXPECT_TRUE(up("placed"));
  EXPECT_TRUE(up("does-not-fit"));  // no banner clears another here
}

TEST_F(Act2, ThirdMedallionHidesTheArrowAndMovesToTheSafeWithTheWaterStopped) {
  loaded("l1colocado");
  loaded("l2colocado");
  enter("E40LEONES");
  // Two lions spout: two jets, one water loop, one hotspot left.
  EXPECT_TRUE(game::Particles().emitter("ECASCADAA")->emitting());
  EXPECT_TRUE(game::Particles().emitter("ECASCADAB")->emitting());
  EXPECT_FALSE(game::Particles().emitter("ECASCADAC")->emitting());
  EXPECT_EQ(find("lion-left"), nullptr);
  EXPECT_EQ(find("lion-middle"), nullptr);
  ASSERT_NE(find("lion-right"), nullptr);
  select("medallong");
  g.audio().clearCalls();
  tap("lion-right");
  EXPECT_EQ(plays("Audio/item.wav"), 1);
  EXPECT_EQ(plays("Audio/sagua.wav"), 0);  // the loop already runs: no second one
  EXPECT_TRUE(up("final"));
  EXPECT_FALSE(up("placed"));
  EXPECT_FALSE(node(patterns::kBackArrowNode)->visible);
  EXPECT_TRUE(game::Particles().emitter("ECASCADAC")->emitting());
  wait(4400);
  EXPECT_EQ(shown(), "E40LEONES");
  wait(200);
  EXPECT_EQ(shown(), "E43CAJAFB");
  EXPECT_FALSE(g.audio().isPlaying(act2::kWaterChannel));
  EXPECT_EQ(game::Particles().liveParticles(), 0u);
  // Later visits stay put, all three spouting.
  enter("E40LEONES");
  wait(5000);
  EXPECT_EQ(shown(), "E40LEONES");
  EXPECT_TRUE(g.audio().isPlaying(act2::kWaterChannel));
}

TEST_F(Act2, LionsJetsAreMadeOverTheMedallionsWithTheWatersTwoKinds) {
  enter("E40LEONES");
  const double xs[] = {110, 235, 360};
  const char* names[] = {"ECASCADAA", "ECASCADAB", "ECASCADAC"};
  auto& children = scene()->children();
  auto index = [&](const eng::Node* n) {
    for (size_t i = 0; i < children.size(); ++i)
      if (children[i].get() == n) return static_cast<int>(i);
    return -1;
  };
  for (int i = 0; i < 3; ++i) {
    eng::Emitter* jet = game::Particles().emitter(names[i]);
    ASSERT_NE(jet, nullptr) << names[i];
    EXPECT_EQ(jet->parent(), scene());
    EXPECT_DOUBLE_EQ(jet->x, xs[i]);
    EXPECT_DOUBLE_EQ(jet->y, 240);
    EXPECT_DOUBLE_EQ(jet->direction, 0);
    EXPECT_DOUBLE_EQ(jet->xScale, 0.25);
    EXPECT_FALSE(jet->drawn);
    EXPECT_TRUE(jet->loop);
    EXPECT_FALSE(jet->emitting());  // none served yet
    // Drawn over the medallions, under the back arrow.
    EXPECT_GT(index(jet), index(node("lion-left-medallion")));
    EXPECT_LT(index(jet), index(node(patterns::kBackArrowNode)));
  }
  for (auto [name, own] : {std::pair{"Drops", act2::dropsType()}, {"Splash", act2::splashType()}}) {
    const eng::ParticleType* type = game::Particles().type(name);
    ASSERT_NE(type, nullptr) << name;
    own.name = type->name;
    EXPECT_EQ(*type, own) << name;
  }
  EXPECT_EQ(game::Particles().type("Splash")->referenceY, 16);
  EXPECT_TRUE(game::Particles().autoUpdate());
  // The lions' spots lie over the banners, so a banner never takes their touch.
  EXPECT_GT(index(node("lion-left")), index(node("hint-line-2")));
}

TEST_F(Act2, NotebookStopsTheWaterTheLionsRestartItOnceAndTheMoveIsDropped) {
  loaded("l1colocado");
  loaded("l2colocado");
  enter("E40LEONES");
  ASSERT_TRUE(g.audio().isPlaying(act2::kWaterChannel));
  select("medallong");
  tap("lion-right");
  tap(g.inv().notebookButton()->x + 20, g.inv().notebookButton()->y + 20);
  wait(600);
  EXPECT_NE(shown(), "E40LEONES");
  EXPECT_FALSE(g.audio().isPlaying(act2::kWaterChannel));
  wait(5000);
  EXPECT_NE(shown(), "E43CAJAFB");  // the timed move went with the scene
  g.audio().clearCalls();
  enter("E40LEONES");
  EXPECT_EQ(plays("Audio/sagua.wav"), 1);
  enter("E40LEONES");  // a reload while it plays adds none
  EXPECT_EQ(plays("Audio/sagua.wav"), 1);
}

// ---------------------------------------------------------------- the safe

TEST_F(Act2, SafeOpensAtTheTargetAnglesAndJigglesOtherwise) {
  enter("E43CAJAFB");
  auto turn = [&](const char* dial, int times) {
    for (int i = 0; i < times; ++i) tap(dial);
  };
  turn("dial-top", 1);
  turn("dial-lower-left", 6);
  turn("dial-lower-right", 7);
  g.audio().clearCalls();
  tap("handle");  // the top dial at 45
  EXPECT_EQ(plays("Audio/cfcerrada.wav"), 1);
  EXPECT_EQ(game::num("cajafba"), 0);
  wait(80);
  EXPECT_GT(node("handle")->rotation, 0);
  wait(250);
  EXPECT_DOUBLE_EQ(node("handle")->rotation, 0);

  turn("dial-top", 1);
  EXPECT_DOUBLE_EQ(node("dial-top")->rotation, 90);
  g.audio().clearCalls();
  tap("handle");
  EXPECT_EQ(plays("Audio/scajaf.wav"), 1);
  EXPECT_EQ(plays("Audio/item.wav"), 0);
  EXPECT_EQ(game::num("cajafba"), 1);
  wait(500);
  EXPECT_DOUBLE_EQ(node("handle")->rotation, 90);
  EXPECT_TRUE(visible("door-open"));
  EXPECT_TRUE(visible("emblem"));
  EXPECT_TRUE(visible("bottle"));
  for (const auto& b : scene()->banners()) EXPECT_FALSE(b->bandRect()->alpha > 0) << b->spec().name;

  // The emblem and the bottle: each banner clears the other.
  tap("emblem");
  EXPECT_EQ(game::num("emb2tomado"), 1);
  EXPECT_EQ(game::num("emb2ei"), 1);
  EXPECT_TRUE(up("emblem-found"));
  tap("bottle");  // while the emblem's banner is still fading in
  wait(300);
  EXPECT_FALSE(up("emblem-found"));
  EXPECT_TRUE(up("bottle-found"));
  EXPECT_EQ(game::num("botellatomada"), 1);
}

TEST_F(Act2, SafeFoundOpenDrawsTheDoorWithTheHandleAtRestAndTheDialsStill) {
  loaded("cajafba");
  loaded("emb2tomado");
  enter("E43CAJAFB");
  EXPECT_TRUE(visible("door-open"));
  EXPECT_FALSE(node("emblem")->visible);
  EXPECT_TRUE(visible("bottle"));
  EXPECT_DOUBLE_EQ(node("handle")->rotation, 0);
  g.audio().clearCalls();
  tap(act2::kSafeDials[0].cx, act2::kSafeDials[0].cy);
  tap("handle");
  EXPECT_DOUBLE_EQ(node("dial-top")->rotation, 0);
  EXPECT_EQ(plays("Audio/ccaballero.wav"), 0);
  EXPECT_EQ(plays("Audio/cfcerrada.wav"), 0);
}

TEST_F(Act2, ATouchWhereTwoDialPicturesOverlapTurnsAtMostOne) {
  enter("E43CAJAFB");
  g.audio().clearCalls();
  tap(190, 168);  // inside both pictures, inside neither circle
  EXPECT_DOUBLE_EQ(node("dial-top")->rotation, 0);
  EXPECT_DOUBLE_EQ(node("dial-lower-left")->rotation, 0);
  EXPECT_EQ(plays("Audio/ccaballero.wav"), 0);
  tap(215, 170);
  EXPECT_DOUBLE_EQ(node("dial-top")->rotation, 45);
  EXPECT_DOUBLE_EQ(node("dial-lower-left")->rotation, 0);
  EXPECT_EQ(plays("Audio/ccaballero.wav"), 1);
}

// ---------------------------------------------------------------- the statues

struct VirtueCase {
  const char* closeUp;
  const char* base;
  const char* item;
  const char* wrongItem;
  game::Field offered;
  const char* sound;
  bool trayClosedByTheMove;
};
const VirtueCase kVirtues[] = {
    {"E45EVALOR", "E46BVALOR", "escudo", "oro", "escudocolocado", "Audio/ccaballero.wav", false},
    {"E49EGRANDEZA", "E48BGRANDEZA", "oro", "espada", "orocolocado", "Audio/monedas.wav", true},
    {"E51ECORAJE", "E52BCORAJE", "espada", "escudo", "espadacolocada", "Audio/sword.wav", true},
};

TEST_F(Act2, EachStatueTakesItsOwnOfferingAndMovesOnToItsBase) {
  for (const VirtueCase& v : kVirtues) {
    enter(v.closeUp);
    wait(600);  // the slide into the last base has ended
    select(v.wrongItem);
    tap("offering-spot");
    EXPECT_TRUE(up("inscription")) << v.closeUp;
    EXPECT_EQ(game::num(v.offered), 0) << v.closeUp;
    EXPECT_TRUE(g.inv().selected(v.wrongItem)) << v.closeUp;
    deselectAll();

    select(v.item);
    g.audio().clearCalls();
    tap("offering-spot");
    EXPECT_EQ(plays(v.sound), 1) << v.closeUp;
    EXPECT_EQ(plays("Audio/item.wav"), 1) << v.closeUp;
    EXPECT_EQ(game::num(v.offered), 1) << v.closeUp;
    EXPECT_EQ(game::num(game::heldField(v.item)), 0) << v.closeUp;
    EXPECT_FALSE(node(patterns::kBackArrowNode)->visible) << v.closeUp;
    EXPECT_FALSE(node("offering-spot")->touchable) << v.closeUp;
    // The tray, open again by the time of the move, closes with it or stays.
    g.inv().abrirmanual();
    wait(1900);
    EXPECT_EQ(shown(), v.closeUp);
    wait(200);
    EXPECT_EQ(shown(), v.base) << v.closeUp;
    EXPECT_EQ(g.inv().isOpen(), !v.trayClosedByTheMove) << v.closeUp;
    deselectAll();

    // Offered already: on to the base after a second, no offering spot.
    wait(600);
    enter(v.closeUp);
    EXPECT_EQ(find("offering-spot"), nullptr);
    EXPECT_TRUE(visible("offering"));
    EXPECT_TRUE(node(patterns::kBackArrowNode)->visible);
    wait(1100);
    EXPECT_EQ(shown(), v.base) << v.closeUp;
  }
}

TEST_F(Act2, TheCourageInscriptionsBackArrowKeepsTheTrayAndTheEnglishLineHasItsBlanks) {
  game::setText("idioma", "en");
  enter("E51ECORAJE");
  EXPECT_EQ(banner("inscription").line(0)->text(), " \"Prove your courage\" is written on ");
  g.inv().abrirmanual();
  wait(250);
  tap(patterns::kBackArrowNode);
  EXPECT_EQ(shown(), "E50SCORAJE");
  EXPECT_TRUE(g.inv().isOpen());
}

TEST_F(Act2, BaseOpensOnceWithTheStoneSoundAndTheMedallionCanBeTakenAtOnce) {
  enter("E46BVALOR");
  EXPECT_EQ(game::num("m1revelado"), 1);
  ASSERT_TRUE(visible("cover"));
  g.audio().clearCalls();
  wait(900);
  EXPECT_EQ(plays("Audio/cemb.wav"), 0);
  // In the first second, under the cover that has not moved yet.
  tap("medallion");
  EXPECT_EQ(game::num("m1tomado"), 1);
  EXPECT_EQ(game::num("medallonvei"), 1);
  EXPECT_TRUE(up("medallion-found"));
  wait(200);
  EXPECT_EQ(plays("Audio/cemb.wav"), 1);
  wait(3000);
  EXPECT_DOUBLE_EQ(node("cover")->y, 140);
  // Left before the cover moved, a base shows no cover next time.
  game::set("m2revelado", 0);
  enter("E48BGRANDEZA");
  enter("E48BGRANDEZA");
  EXPECT_FALSE(node("cover")->visible);
  EXPECT_TRUE(visible("medallion"));
  enter("E46BVALOR");
  EXPECT_FALSE(node("cover")->visible);
  EXPECT_FALSE(node("medallion")->visible);
}

TEST_F(Act2, EngravingShowsItsSpanishPictureOnlyForSpanish) {
  for (auto [language, file] : {std::pair{"es", "Graficos/E41GRABADOBGe.jpg"},
                                {"en", "Graficos/E41GRABADOBG.jpg"},
                                {"fr", "Graficos/E41GRABADOBG.jpg"}}) {
    game::setText("idioma", language);
    enter("E41GRABADO");
    auto* background = dynamic_cast<eng::Image*>(node(patterns::kBackgroundNode));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->file, file) << language;
  }
}

}  // namespace
