// The notebook's pages in the whole game: the hint covers' slides, the
// hint texts' fit under them, and the
// hand-over of a moving touch to the list, the maps' start window and
// marker, the map index's notice, the clue pages' slots and turns, and the
// index's close button. The walk through every page from a scene and back
// is played by tests/scripts/notebook_walk.txt and notebook_from_save.txt.

#include <cmath>
#include <string>

#include "core/game_state.h"
#include "engine/widgets/scroll_view.h"
#include "notebook/notebook_rules.h"
#include "tests/unit/act1_fixture.h"

using namespace patterns_testing;

namespace {

struct Notebook : Act1Scenes {
  void SetUp() override {
    Act1Scenes::SetUp();
    elsewhere("ESOMEWHERE");
    game::setText("escena", "ESOMEWHERE");
  }
  eng::Node& node(const std::string& name) {
    eng::Node* n = find(name);
    if (!n) {
      ADD_FAILURE() << "no object " << name << " in " << shown();
      static eng::Group none;
      return none;
    }
    return *n;
  }
  eng::ScrollView& view(const std::string& name) { return dynamic_cast<eng::ScrollView&>(node(name)); }
  int clicks() { return plays("Audio/SBoton.wav"); }
  int pageSounds() { return plays("Audio/papel.wav"); }
};

// ---------------------------------------------------------------- hint pages

TEST_F(Notebook, ACoverSlidesAsideAndBackOnlyFromRest) {
  enter("EPISTAS02");
  eng::Node &cover = node("cover-1"), &label = node("cover-label-1"), &text = node("hint-1");
  EXPECT_EQ(cover.x, 240);
  EXPECT_EQ(label.x, 310);
  EXPECT_DOUBLE_EQ(text.alpha, 0.3);
  g.audio().clearCalls();

  double t = touch(200, 50);
  EXPECT_EQ(clicks(), 1);
  at(t, 250);
  EXPECT_NEAR(cover.x, 50, 15);  // halfway, at an even pace
  EXPECT_NEAR(label.x, 120, 15);
  EXPECT_NEAR(text.alpha, 0.65, 0.05);
  EXPECT_EQ(cover.xScale, 1);  // turned over only once the slide has ended
  touch(200, 50);              // a tap during the slide
  EXPECT_EQ(clicks(), 1);
  at(t, 520);
  EXPECT_EQ(cover.x, -140);
  EXPECT_EQ(label.x, -70);
  EXPECT_EQ(cover.xScale, -1);
  EXPECT_EQ(text.alpha, 1);

  // The strip at the left edge closes it again.
  t = touch(30, 50);
  EXPECT_EQ(clicks(), 2);
  at(t, 520);
  EXPECT_EQ(cover.x, 240);
  EXPECT_EQ(label.x, 310);
  EXPECT_EQ(cover.xScale, 1);
  EXPECT_DOUBLE_EQ(text.alpha, 0.3);
}

// Every hint text, as its page lays it out in either language, lies inside
// its closed cover and, with the list at its top, a margin below the top of
// the screen and clear of the back arrow beside the first hint.
TEST_F(Notebook, EveryHintFitsUnderItsCoverAndOnTheScreen) {
  for (const char* language : {"es", "en"}) {
    game::setText("idioma", language);
    for (const notebook::HintPage& page : notebook::hintPages()) {
      enter(page.screen);
      for (int i = 1; i <= page.count; ++i) {
        SCOPED_TRACE(std::string(language) + " " + notebook::hintKey(page, i));
        auto* text = dynamic_cast<eng::Text*>(find("hint-" + std::to_string(i)));
        ASSERT_NE(text, nullptr);
        eng::Node& cover = node("cover-" + std::to_string(i));
        eng::Vec2 top = text->worldTransform().apply({0, 0}), end = text->worldTransform().apply(text->size());
        eng::Vec2 coverTop = cover.worldTransform().apply({0, 0});
        eng::Vec2 coverEnd = cover.worldTransform().apply(cover.size());
        EXPECT_GE(top.y, coverTop.y) << text->lines().size() << " lines: " << text->text();
        EXPECT_LE(end.y, coverEnd.y) << text->lines().size() << " lines: " << text->text();
        EXPECT_GE(top.x, coverTop.x);
        EXPECT_LE(end.x, coverEnd.x);
        constexpr double kMargin = 8;
        EXPECT_GE(top.y, kMargin) << text->lines().size() << " lines: " << text->text();
        eng::Node& arrow = node("back-arrow");
        eng::Vec2 arrowTop = arrow.worldTransform().apply({0, 0}), arrowEnd = arrow.worldTransform().apply(arrow.size());
        bool clear = end.x + kMargin <= arrowTop.x || top.y >= arrowEnd.y + kMargin || top.x >= arrowEnd.x + kMargin;
        EXPECT_TRUE(clear) << "within " << kMargin << " points of the back arrow: " << text->text();
      }
    }
  }
}

TEST_F(Notebook, ATouchOnACoverThatMovesScrollsTheListInstead) {
  struct Case {
    const char* what;
    double dx, dy;  // the move from where the touch began
    bool toggles;
    double listY;  // the list's offset once the finger has gone 5 times as far
  } cases[] = {
      {"5 points up is still a tap", 0, -5, true, 0},
      {"6 points up scrolls", 0, -6, false, -30},
      {"6 points sideways is handed over too; the list does not move across", 6, 0, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    enter("EPISTAS01");
    eng::Node& cover = node("cover-2");
    eng::ScrollView& list = view("hints");
    g.audio().clearCalls();
    g.app().touch(eng::Touch::Phase::Began, 200, 170, 200, 170);
    g.app().touch(eng::Touch::Phase::Moved, 200 + c.dx, 170 + c.dy, 200, 170);
    double k = c.toggles ? 1 : 5;  // a tap stays where it went; a drag goes on
    g.app().touch(eng::Touch::Phase::Moved, 200 + k * c.dx, 170 + k * c.dy, 200, 170);
    EXPECT_EQ(list.offset().y, c.listY);
    EXPECT_EQ(list.offset().x, 0);
    g.app().touch(eng::Touch::Phase::Ended, 200 + k * c.dx, 170 + k * c.dy, 200, 170);
    wait(600);
    EXPECT_EQ(cover.x, c.toggles ? -140 : 240);
    EXPECT_EQ(clicks(), c.toggles ? 1 : 0);
  }
}

TEST_F(Notebook, TheListScrollsFarBelowItsLastHintAndNeverAcross) {
  enter("EPISTAS03");
  eng::ScrollView& list = view("hints");
  EXPECT_FALSE(list.scrollsHorizontally());
  EXPECT_EQ(list.minOffset().y, 320 - 7600);
  // A drag that begins off the covers (right of them) scrolls the list directly.
  g.app().drag(460, 300, 460, 40, 300);
  wait(3000);
  EXPECT_LT(list.offset().y, -260);
  EXPECT_EQ(node("cover-10").y, 1130);
}

TEST_F(Notebook, TheBackArrowOverTheFirstCoverOnlyLeaves) {
  enter("EPISTAS01");
  g.audio().clearCalls();
  tap(440, 30);
  EXPECT_EQ(shown(), "E000INDICE");
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(game::text("escena"), "ESOMEWHERE");
}

TEST_F(Notebook, EveryVisitOfAHintPageStartsClosedAtTheTop) {
  enter("EPISTAS01");
  tap(200, 50);
  g.app().drag(240, 300, 240, 200, 300);
  wait(2000);
  tap(440, 30);
  wait(600);
  enter("EPISTAS01");
  EXPECT_EQ(node("cover-1").x, 240);
  EXPECT_DOUBLE_EQ(node("hint-1").alpha, 0.3);
  EXPECT_EQ(view("hints").offset().y, 0);
}

// ---------------------------------------------------------------- maps

TEST_F(Notebook, AMapStartsAtTheGateWithTilesFromLoadedFieldsAndTheMarker) {
  loaded("escena", "E03INTCASETA");
  loaded("E03INTCASETAV", "1");
  loaded("E01PORTONESV", "1");
  loaded("E00LEONV", "0");
  enter("EMAPA01");
  EXPECT_EQ(view("map").offset(), (eng::Vec2{-270, -370}));
  EXPECT_EQ(node("tile-E03INTCASETA").alpha, 1);
  EXPECT_EQ(node("tile-E01PORTONES").alpha, 1);
  EXPECT_EQ(node("tile-E00LEON").alpha, 0);
  eng::Node& marker = node("marker");
  EXPECT_EQ(marker.x, 770);
  EXPECT_EQ(marker.y, 542);
  EXPECT_EQ(marker.rotation, -20);
  EXPECT_EQ(marker.xScale, 1.5);
  EXPECT_DOUBLE_EQ(marker.alpha, 0.9);

  // Another map has no tile for the cabin: its marker lies off the map.
  enter("EMAPA02");
  EXPECT_EQ(node("marker").x, -20);
  EXPECT_EQ(node("marker").y, -20);
}

TEST_F(Notebook, AMapDragsUnderItsFixedBackArrowAndTakesNoTaps) {
  game::set("E01PORTONESV", 1);
  enter("EMAPA01");
  eng::ScrollView& map = view("map");
  g.audio().clearCalls();
  tap(240, 250);  // the gate's tile
  EXPECT_EQ(shown(), "EMAPA01");
  EXPECT_TRUE(g.audio().calls().empty());
  g.app().drag(100, 60, 400, 300, 300);
  wait(3000);
  EXPECT_GT(map.offset().x, -270);
  EXPECT_GT(map.offset().y, -370);
  EXPECT_LE(map.offset().x, 0);
  EXPECT_LE(map.offset().y, 0);
  eng::Node& arrow = node(patterns::kBackArrowNode);
  EXPECT_EQ(arrow.x, 410);
  EXPECT_EQ(arrow.y, 30);
  tap(439, 59);
  EXPECT_EQ(shown(), "E000INDICE");
}

// ---------------------------------------------------------------- map index

TEST_F(Notebook, ALockedMapShowsTheNoticeOnceUntilItHasFaded) {
  enter("EMAPA");
  eng::Node& panel = node("notice-band");
  g.audio().clearCalls();
  double t = touch(160, 160);  // Map B
  EXPECT_EQ(shown(), "EMAPA");
  at(t, 250);
  EXPECT_DOUBLE_EQ(panel.alpha, 0.7);
  EXPECT_EQ(node("notice-line-1").alpha, 1);
  at(t, 1000);
  touch(160, 260);  // Map C while the notice is up: neither restarts nor prolongs it
  at(t, 3300);
  EXPECT_LT(panel.alpha, 0.7);
  touch(160, 260);  // while it fades
  at(t, 3550);
  EXPECT_EQ(panel.alpha, 0);
  t = touch(160, 260);
  at(t, 250);
  EXPECT_DOUBLE_EQ(panel.alpha, 0.7);
  EXPECT_EQ(pageSounds(), 0);
  EXPECT_EQ(clicks(), 0);

  // Map A opens at once while the notice shows, with the page sound.
  tap(160, 60);
  EXPECT_EQ(shown(), "EMAPA01");
  EXPECT_EQ(pageSounds(), 1);
}

TEST_F(Notebook, MapsOpenFromLoadedFieldsWithoutAPageSound) {
  loaded("E38JARDINESV", "1");
  loaded("E61PORTONCV", "0");
  enter("EMAPA");
  g.audio().clearCalls();
  tap(160, 260);
  EXPECT_EQ(shown(), "EMAPA");
  tap(160, 160);
  EXPECT_EQ(shown(), "EMAPA02");
  EXPECT_EQ(pageSounds(), 0);
}

TEST_F(Notebook, TheBackArrowOverMapAOnlyLeaves) {
  enter("EMAPA");
  g.audio().clearCalls();
  tap(440, 40);
  EXPECT_EQ(shown(), "E000INDICE");
  EXPECT_EQ(pageSounds(), 0);
  EXPECT_EQ(clicks(), 1);
}

// ---------------------------------------------------------------- hint index

TEST_F(Notebook, TheHintIndexOpensEveryLevelFromTheStart) {
  struct Case {
    double x, y;
    const char* screen;
    int pageSounds;
  } cases[] = {
      {150, 60, "EPISTAS01", 0},  {150, 160, "EPISTAS02", 1},
      {150, 260, "EPISTAS03", 1}, {150, 110, "EGPISTAS", 0},  // between two titles
      {440, 30, "E000INDICE", 0},                             // the back arrow, over the first title's box
  };
  for (const auto& c : cases) {
    enter("EGPISTAS");
    g.audio().clearCalls();
    tap(c.x, c.y);
    EXPECT_EQ(shown(), c.screen) << c.x << "," << c.y;
    EXPECT_EQ(pageSounds(), c.pageSounds) << c.screen;
    wait(700);
  }
}

// ---------------------------------------------------------------- clue pages

TEST_F(Notebook, ClueSlotsShowFromLoadedFieldsAndThePagesTurn) {
  loaded("pista2a", "0");
  loaded("pista2b", "1");
  enter("EGUIA02");
  EXPECT_EQ(node("clue-left").alpha, 0);
  EXPECT_EQ(node("clue-right").alpha, 1);
  g.audio().clearCalls();
  tap(50, 170);
  EXPECT_EQ(shown(), "EGUIA01");
  EXPECT_EQ(pageSounds(), 1);
  wait(600);
  // Page 1 turns only on, and shows a page corner only where it turns.
  EXPECT_EQ(find("turn-back-corner"), nullptr);
  EXPECT_NE(find("turn-on-corner"), nullptr);
  tap(50, 170);
  wait(600);
  EXPECT_EQ(shown(), "EGUIA01");
  EXPECT_EQ(pageSounds(), 1);
  tap(440, 170);
  EXPECT_EQ(shown(), "EGUIA02");
}

// ---------------------------------------------------------------- index and the whole notebook

TEST_F(Notebook, TheCloseButtonOverTheMapsAreaReturnsToTheScene) {
  enter("E000INDICE");
  g.audio().clearCalls();
  tap(420, 60);
  EXPECT_EQ(shown(), "ESOMEWHERE");
  EXPECT_EQ(pageSounds(), 0);
  EXPECT_EQ(clicks(), 1);
}

TEST_F(Notebook, GoingThroughEveryPageChangesNoField) {
  game::set("E38JARDINESV", 1);
  game::set("E61PORTONCV", 1);
  std::string before = game::state().saveLine();
  enter("E000INDICE");
  struct Step {
    double x, y;
    const char* screen;
  } steps[] = {
      {134, 88, "EGUIA01"},    {440, 170, "EGUIA02"},   {440, 170, "EGUIA03"},   {440, 170, "EGUIA04"},
      {456, 29, "E000INDICE"}, {300, 120, "EMAPA"},     {160, 60, "EMAPA01"},    {439, 59, "E000INDICE"},
      {300, 120, "EMAPA"},     {160, 160, "EMAPA02"},   {439, 59, "E000INDICE"}, {300, 120, "EMAPA"},
      {160, 260, "EMAPA03"},   {439, 59, "E000INDICE"}, {242, 243, "EGPISTAS"},  {150, 60, "EPISTAS01"},
      {456, 29, "E000INDICE"}, {242, 243, "EGPISTAS"},  {150, 160, "EPISTAS02"}, {456, 29, "E000INDICE"},
      {242, 243, "EGPISTAS"},  {150, 260, "EPISTAS03"}, {456, 29, "E000INDICE"}, {242, 243, "EGPISTAS"},
      {456, 29, "E000INDICE"},
  };
  for (const auto& s : steps) {
    tap(s.x, s.y);
    EXPECT_EQ(shown(), s.screen) << "after a tap at " << s.x << "," << s.y;
    wait(700);
    EXPECT_FALSE(g.inv().isShown()) << s.screen;
  }
  EXPECT_EQ(game::state().saveLine(), before);
}

}  // namespace
