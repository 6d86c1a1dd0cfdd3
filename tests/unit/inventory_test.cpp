// The inventory overlay and the item selection, driven by touches through the
// whole game on the headless backend.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/game_state.h"
#include "core/inventory/items.h"
#include "core/screens.h"
#include "core/shared.h"
#include "tests/unit/game_fixture.h"

using namespace game_testing;

namespace {

constexpr double kSlotY = 289;  // slot centres with the tray open
double slotX(int slot) { return 112.5 + 55 * (slot - 1); }

struct Overlay : ::testing::Test {
  GameApp g;
  void SetUp() override {
    g.launch();
    g.enterScene();
    sceneTouches() = 0;
  }
  void hold(std::initializer_list<const char*> stems) {
    for (const char* s : stems) game::set(game::heldField(s), 1);
  }
  void open() {
    g.inv().abrirmanual();
    g.app().wait(250);
  }
  void tapSlot(const char* stem) {
    g.app().tap(slotX(game::items()[game::itemIndex(stem)].slot), kSlotY);
    g.app().wait(20);
  }
  int traySounds() {
    const auto& calls = g.audio().calls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& c) {
      return c.rfind("play ", 0) == 0 && c.find("Audio/SInventario.wav") != std::string::npos;
    }));
  }
};

}  // namespace

TEST_F(Overlay, OpensClosesShowsAndHides) {
  auto& inv = g.inv();
  EXPECT_TRUE(inv.isShown());
  EXPECT_FALSE(inv.isOpen());
  EXPECT_DOUBLE_EQ(inv.tray()->y, 353);  // picture top at 320, out of sight

  inv.abrirmanual();
  EXPECT_TRUE(inv.isOpen());  // the icons switch at once ...
  EXPECT_DOUBLE_EQ(inv.closedIcon()->alpha, 0);
  g.app().wait(250);  // ... the tray moves in 200 ms
  EXPECT_DOUBLE_EQ(inv.tray()->y, 289);
  EXPECT_DOUBLE_EQ(inv.labelBand()->y, inv.bandOpenY());
  EXPECT_EQ(traySounds(), 1);

  inv.abrirmanual();  // already open: the sound again, nothing moves
  g.app().wait(250);
  EXPECT_EQ(traySounds(), 2);
  EXPECT_DOUBLE_EQ(inv.tray()->y, 289);

  inv.esconderi();  // hidden while open, open again when shown
  EXPECT_FALSE(inv.isShown());
  EXPECT_FALSE(inv.notebookButton()->shown());
  inv.mostrari();
  EXPECT_TRUE(inv.isOpen());

  inv.cierremanual();  // silent
  g.app().wait(250);
  EXPECT_EQ(traySounds(), 2);
  EXPECT_FALSE(inv.isOpen());
  EXPECT_DOUBLE_EQ(inv.tray()->y, 353);
  EXPECT_DOUBLE_EQ(inv.labelBand()->y, inv.bandClosedY());
  EXPECT_DOUBLE_EQ(inv.bandClosedY() - inv.bandOpenY(), 66);
}

TEST_F(Overlay, TheToggleAndTheOpenTrayClaimTheirTouches) {
  g.app().tap(40, 285);  // closed icon
  g.app().wait(250);
  EXPECT_TRUE(g.inv().isOpen());
  EXPECT_EQ(traySounds(), 1);
  g.app().tap(250, 300);  // the open tray, no icon there
  g.app().tap(90, 270);   // its left end
  EXPECT_EQ(sceneTouches(), 0);
  g.app().tap(250, 150);  // the scene itself
  EXPECT_EQ(sceneTouches(), 1);
  g.app().tap(40, 285);  // open icon: closing by the toggle is heard
  g.app().wait(250);
  EXPECT_FALSE(g.inv().isOpen());
  EXPECT_EQ(traySounds(), 2);
  EXPECT_EQ(sceneTouches(), 1);
  g.app().tap(250, 300);  // closed, the tray is below the canvas
  EXPECT_EQ(sceneTouches(), 2);
  g.inv().esconderi();  // a hidden overlay takes no touch
  g.app().tap(40, 285);
  EXPECT_EQ(sceneTouches(), 3);
  EXPECT_FALSE(g.inv().isOpen());
}

TEST_F(Overlay, OneItemAtATime) {
  hold({"espada", "escudo"});
  open();
  auto& inv = g.inv();
  tapSlot("espada");
  EXPECT_TRUE(inv.espadaes());
  g.app().wait(550);
  EXPECT_DOUBLE_EQ(inv.view("espada").highlighted->alpha, 1);
  EXPECT_DOUBLE_EQ(inv.view("espada").label->alpha, 1);
  EXPECT_EQ(inv.view("espada").label->text(), "Sword");

  tapSlot("escudo");  // another item is selected: nothing
  EXPECT_FALSE(inv.escudoes());
  tapSlot("espada");  // its highlighted icon deselects it
  EXPECT_FALSE(inv.espadaes());
  tapSlot("escudo");
  EXPECT_TRUE(inv.escudoes());
  EXPECT_EQ(sceneTouches(), 0);

  inv.cierremanual();  // closing deselects
  EXPECT_FALSE(inv.escudoes());
  EXPECT_TRUE(inv.freeToSelect());
  open();
  g.app().wait(550);
  EXPECT_DOUBLE_EQ(inv.view("escudo").normal->alpha, 1);
  EXPECT_DOUBLE_EQ(inv.view("escudo").label->alpha, 0);
}

// A label's strip holds its words, however long the item's name.
TEST_F(Overlay, TheLabelsStripHoldsTheSelectedLabel) {
  hold({"lupa", "espada"});
  open();
  for (const char* stem : {"lupa", "espada"}) {
    SCOPED_TRACE(stem);
    tapSlot(stem);
    const auto& v = g.inv().view(stem);
    eng::Vec2 words = v.label->size();
    double stripW = 115 * v.background->xScale, stripH = 16 * v.background->yScale;
    EXPECT_GE(stripW, words.x + 8);
    EXPECT_GE(stripW, 115);
    EXPECT_GE(stripH, words.y);
    // "MagnifyingGlass" is wider than 115; the two share one strip, which "Sword" narrows again.
    EXPECT_EQ(v.background->xScale > 1, std::string(stem) == "lupa");
    tapSlot(stem);  // deselected, so the other may be selected
  }
}

TEST_F(Overlay, TheKeysLabelsShowOnlyWhileSelected) {
  hold({"llavecajita"});
  open();
  auto* label = g.inv().view("llavecajita").label;
  EXPECT_FALSE(label->visible);
  tapSlot("llavecajita");
  EXPECT_TRUE(label->visible);
  g.app().wait(550);
  EXPECT_EQ(label->text(), "Small Key");
  g.inv().cierremanual();
  EXPECT_FALSE(label->visible);  // at once, where the others fade
}

TEST_F(Overlay, TheChipAndTheShovelStaySelectedThroughClosing) {
  hold({"chip", "lupa", "pala"});
  open();
  auto& inv = g.inv();
  tapSlot("chip");
  g.app().wait(550);
  inv.cierremanual();
  g.enterScene();  // another scene
  EXPECT_TRUE(inv.chipes());
  EXPECT_DOUBLE_EQ(inv.view("chip").label->alpha, 1);
  open();
  tapSlot("lupa");  // the opening cleared the free flag again
  EXPECT_FALSE(inv.lupaes());
  tapSlot("chip");
  tapSlot("lupa");
  EXPECT_FALSE(inv.chipes());
  EXPECT_TRUE(inv.lupaes());

  tapSlot("lupa");
  tapSlot("pala");
  EXPECT_TRUE(inv.palaes());
  g.app().wait(550);
  inv.removerpala();  // the sticky remover puts the look back itself
  inv.cierremanual();
  EXPECT_FALSE(inv.palaes());
  EXPECT_FALSE(game::flag("palaei"));
  EXPECT_FALSE(inv.view("pala").normal->visible);
  EXPECT_FALSE(inv.view("pala").label->visible);
  EXPECT_DOUBLE_EQ(inv.view("pala").background->alpha, 0);
  EXPECT_DOUBLE_EQ(inv.view("pala").normal->alpha, 1);
  EXPECT_TRUE(inv.freeToSelect());
}

TEST_F(Overlay, VremoverClearsOnlyTheChipsSelection) {
  hold({"chip"});
  open();
  tapSlot("chip");
  g.app().wait(550);
  g.inv().vremover();
  EXPECT_FALSE(g.inv().chipes());
  EXPECT_DOUBLE_EQ(g.inv().view("chip").label->alpha, 0);
  EXPECT_DOUBLE_EQ(g.inv().view("chip").background->alpha, 0);
  EXPECT_TRUE(g.inv().view("chip").highlighted->visible);
  EXPECT_TRUE(game::flag("chipei"));
  EXPECT_FALSE(g.inv().freeToSelect());
}

TEST_F(Overlay, UsingAnItemEmptiesItsSlot) {
  hold({"llavecajita"});
  open();
  tapSlot("llavecajita");
  ASSERT_TRUE(g.inv().llavecajitaes());
  g.inv().removerllavecajita();
  g.inv().cierremanual();
  EXPECT_FALSE(game::flag("llavecajitaei"));
  EXPECT_FALSE(g.inv().view("llavecajita").normal->visible);
  hold({"llavemansion"});  // the next item of slot 1
  open();
  tapSlot("llavemansion");
  EXPECT_TRUE(g.inv().llavemansiones());
  EXPECT_FALSE(g.inv().trajees());
}

// The shovel stays selected while the tray is closed, and the free flag with
// it stays clear: no touch around the closed or sliding tray lets another
// item join it, nor lets the shovel go.
TEST_F(Overlay, NothingJoinsAStickyItemAroundTheClosedOrSlidingTray) {
  hold({"pala", "escudo"});
  auto& inv = g.inv();
  open();
  tapSlot("pala");
  g.app().wait(550);
  struct Case {
    const char* what;
    bool openFirst;  // the tray at rest open before the step
    void (game::Inventario::*move)();
    double waitMs;
    const char* stem;
    double y;
  };
  const Case cases[] = {
      {"closed, the shield where it lies below the canvas", true, &game::Inventario::cierremanual, 250, "escudo", 353},
      {"sliding down, the shield", true, &game::Inventario::cierremanual, 50, "escudo", 305},
      {"sliding up, the shield", false, &game::Inventario::abrirmanual, 50, "escudo", 305},
      {"sliding down, the shovel", true, &game::Inventario::cierremanual, 50, "pala", 305},
      {"sliding up, the shovel", false, &game::Inventario::abrirmanual, 50, "pala", 305},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.openFirst) open();
    else {
      inv.cierremanual();
      g.app().wait(250);
    }
    (inv.*c.move)();
    EXPECT_FALSE(inv.freeToSelect());  // a closing keeps it clear beside the shovel
    g.app().wait(c.waitMs);
    g.app().tap(slotX(game::items()[game::itemIndex(c.stem)].slot), c.y);
    g.app().wait(20);
    EXPECT_TRUE(inv.palaes());
    EXPECT_FALSE(inv.escudoes());
    EXPECT_EQ(sceneTouches(), 0);
  }
  // At rest open, touching the shovel lets it go and frees the shield.
  open();
  tapSlot("pala");
  EXPECT_TRUE(inv.freeToSelect());
  tapSlot("escudo");
  EXPECT_TRUE(inv.escudoes());
}

// Nothing selected, the icons take no touch until the tray has come to rest.
TEST_F(Overlay, TheIconsWaitForTheOpeningToEnd) {
  hold({"lupa"});
  auto& inv = g.inv();
  inv.abrirmanual();
  g.app().wait(150);
  g.app().tap(slotX(3), 300);
  EXPECT_FALSE(inv.lupaes());
  EXPECT_EQ(sceneTouches(), 0);  // the tray still claims it
  g.app().wait(100);
  tapSlot("lupa");
  EXPECT_TRUE(inv.lupaes());
}

TEST_F(Overlay, RelabelsOnALanguageChangeAndKeepsTheSelectedLabelShown) {
  hold({"card"});
  open();
  tapSlot("card");
  g.app().wait(550);
  auto* label = g.inv().view("card").label;
  game::setText("idioma", "es");
  g.inv().idiomaI();
  EXPECT_EQ(label->text(), "T. de Acceso");
  EXPECT_TRUE(label->visible);
  EXPECT_DOUBLE_EQ(label->alpha, 1);
  game::setText("idioma", "fr");
  g.inv().idiomaI();
  EXPECT_EQ(label->text(), "T. de Acceso");
}

TEST_F(Overlay, TheNotebookButtonLeavesForTheIndexAndItsCloseReturns) {
  game::addScreen(g.engine(), "ETESTPAGE", game::Records::Nothing, [] { return eng::Group::create(); });
  game::set("vsonido", 1);
  eng::Sound water = g.engine().audio().loadSound("Audio/item.wav", g.engine().stageLifetime());
  g.engine().audio().play(water, {.channel = 2, .loops = eng::kLoopForever});
  g.engine().scenes().openPopup("ETESTPAGE");
  open();
  g.app().tap(40, 25);  // the notebook button
  EXPECT_FALSE(g.engine().scenes().popupOpen());
  EXPECT_FALSE(g.inv().isOpen());
  EXPECT_FALSE(g.inv().isShown());
  EXPECT_FALSE(g.engine().audio().isPlaying(2));
  EXPECT_EQ(sceneTouches(), 0);
  g.app().wait(500);
  EXPECT_EQ(g.engine().scenes().currentName(), "E000INDICE");
  EXPECT_EQ(game::text("escena"), kTestScene);

  g.app().tap(439, 59);  // close, over the maps area
  g.app().wait(500);
  EXPECT_EQ(g.engine().scenes().currentName(), kTestScene);
  EXPECT_TRUE(g.inv().isShown());
  EXPECT_FALSE(g.inv().isOpen());
  for (const auto& line : g.engine().consoleLines()) EXPECT_EQ(line.find("EMAPA"), std::string::npos) << line;
}

TEST_F(Overlay, TheMenuButtonFlipsDownToTheMenu) {
  game::addScreen(g.engine(), "E00MENU", game::Records::Nothing, [] { return eng::Group::create(); });
  g.app().tap(446, 291);
  EXPECT_FALSE(g.inv().isShown());
  EXPECT_TRUE(g.engine().scenes().transitioning());
  g.app().wait(600);
  EXPECT_EQ(g.engine().scenes().currentName(), "E00MENU");
  EXPECT_EQ(sceneTouches(), 0);
}

TEST(OverlayAfterLoad, HeldItemsShowAtTheFirstOpeningUnselected) {
  GameApp g;
  game::GameState s;
  s.set("lupaei", 1);
  s.set("palaei", 1);
  g.writeSave(s.saveLine());
  g.launch();
  g.enterScene();
  auto& inv = g.inv();
  EXPECT_FALSE(inv.view("lupa").normal->visible);
  inv.abrirmanual();
  EXPECT_TRUE(inv.view("lupa").normal->visible);
  EXPECT_TRUE(inv.view("pala").highlighted->visible);
  EXPECT_DOUBLE_EQ(inv.view("lupa").normal->alpha, 1);
  EXPECT_DOUBLE_EQ(inv.view("lupa").highlighted->alpha, 0);
  EXPECT_FALSE(inv.view("film").normal->visible);
  EXPECT_TRUE(inv.freeToSelect());
}

TEST(OverlayIndex, SectionLabelsShowOnlyInSpanish) {
  for (const char* lang : {"es", "en"}) {
    GameApp g({lang, "Linux"});
    g.launch();
    g.enterScene();
    g.engine().scenes().change("E000INDICE", eng::Transition::None);
    g.app().wait(20);
    int shown = 0;
    eng::forEachNode(*g.engine().scenes().currentGroup(), [&](const eng::Node& n) {
      if (n.kind() == eng::Node::Kind::Text && n.shown()) ++shown;
    });
    EXPECT_EQ(shown, std::string(lang) == "es" ? 3 : 0) << lang;
    EXPECT_FALSE(g.inv().isShown());
  }
}
