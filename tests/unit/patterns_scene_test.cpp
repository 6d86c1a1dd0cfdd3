// The scene frame: entry routine, backgrounds, touches, leaving, reloads,
// timed moves, exit clean-up, the two-tap door and one-shot fields, on small
// test screens in the whole game.

#include <vector>

#include "core/shared.h"
#include "engine/particles/particles.h"
#include "tests/unit/patterns_fixture.h"

using namespace patterns_testing;
using patterns::Box;
using patterns::Form;
using patterns::Look;
using patterns::Transition;
using patterns::Tray;

namespace {

// Small screens are registered in a running game, entered, touched and left, and the checks read
// back what the scene frame did: the saved state, the shown screen, the overlay, the sounds and
// the particles. The plain TEST cases ask the naming and rule functions directly, without a game.
// The TEST_F cases share the fixture's game `g`. Their usual order is to register the screen and
// its targets, enter it, tap or let time pass, then look at the result.
struct SceneFrame : PatternsTest {};

}  // namespace

// The plain rule is the scene name with BG.jpg after it, the same in both languages. The other
// rows depart from it in their own ways: another ending (E22COCINA), another base name (E36MAPA,
// E53BODEGA), a letter for English alone (E04DIARIO), for Spanish alone (E33COORDENADAS) or for
// both (E13TAZON), and no BG at all (E80BOTONES). Paths are compared with their case, so Diario in
// E04DiarioBG.jpg must stay as spelt.
TEST(SceneBackgrounds, RuleExceptionsAndLanguages) {
  struct Case {
    const char* scene;
    const char* idioma;
    const char* file;
  } cases[] = {
      {"E03INTCASETA", "es", "Graficos/E03INTCASETABG.jpg"},
      {"E03INTCASETA", "en", "Graficos/E03INTCASETABG.jpg"},
      {"E22COCINA", "en", "Graficos/E22COCINABGn.jpg"},
      {"E36MAPA", "es", "Graficos/E36TESOROBG.jpg"},
      {"E53BODEGA", "es", "Graficos/E53EBODEGABG.jpg"},
      {"E04DIARIO", "es", "Graficos/E04DiarioBG.jpg"},
      {"E04DIARIO", "en", "Graficos/E04DiarioBGi.jpg"},
      {"E13TAZON", "es", "Graficos/E13TAZONBGe.jpg"},
      {"E13TAZON", "en", "Graficos/E13TAZONBGi.jpg"},
      {"E33COORDENADAS", "es", "Graficos/E33COORDENADASBGe.jpg"},
      {"E33COORDENADAS", "en", "Graficos/E33COORDENADASBG.jpg"},
      {"E41GRABADO", "en", "Graficos/E41GRABADOBG.jpg"},
      {"E80BOTONES", "es", "Graficos/E80BOTONESe.jpg"},
      {"E80BOTONES", "en", "Graficos/E80BOTONESi.jpg"},
      // Any code but "es" takes the English picture.
      {"E79MAQUINA", "fr", "Graficos/E79MAQUINABGi.jpg"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(patterns::backgroundFile(c.scene, c.idioma), c.file) << c.scene << " " << c.idioma;
}

// The field's name is the scene's name plus V. A screen that keeps no such field gets an empty
// string, which must not be taken for a field name; the entry tests further down check that
// E67DIARIOC indeed leaves no field behind.
TEST(SceneBackgrounds, VisitedFieldsExistOnlyWhereTheGameKeepsThem) {
  EXPECT_EQ(patterns::visitedField("E03INTCASETA"), "E03INTCASETAV");
  EXPECT_EQ(patterns::visitedField("E55DIARIOB"), "E55DIARIOBV");
  for (const char* none : {"E36MAPA", "E67DIARIOC", "E75LAB1", "E76LAB2B", "E80BOTONES"}) {
    EXPECT_EQ(patterns::visitedField(none), "") << none;
    // None of them has a field of that name in the save line either.
    EXPECT_EQ(game::savePosition(std::string(none) + "V"), 0) << none;
  }
}

TEST(SceneBackArrow, TheRuleIsTheDefault) {
  // A scene gives only what differs (`s.backArrow(parent, {...})`).
  patterns::BackArrowOptions plain;
  // Later tests tap the arrow at 59,229, a point 29 to the right of this place and 29 below it. If
  // the default place changes, those taps have to move with it.
  EXPECT_DOUBLE_EQ(plain.place.x, 30);
  EXPECT_DOUBLE_EQ(plain.place.y, 200);
  EXPECT_EQ(plain.transition, eng::Transition::Fade);
  EXPECT_EQ(plain.tray, Tray::Closes);
  EXPECT_FALSE(plain.ownClick);
}

TEST(SceneBannerRules, LaterActsGuardRemarksAndClearOtherBannersFromTheBirdsCornerOn) {
  struct Case {
    const char* scene;
    bool later;
  } cases[] = {
      {"E03INTCASETA", false}, {"E36MAPA", false},    {"E000INDICE", false}, {"EBANNERS", false},
      {"E37PAJAROS", true},    {"E67CONSERJE", true}, {"E76LAB2A", true},    {"E81EPILOGOB3", true},
  };
  // E36MAPA and E37PAJAROS lie on the two sides of the boundary, so a shift by one scene fails
  // here. EBANNERS, whose name has no number, must come out on the earlier side. Both rules switch
  // together in these rows.
  for (const auto& c : cases) {
    auto rules = patterns::bannerRulesFor(c.scene);
    EXPECT_EQ(rules.remarksGuarded, c.later) << c.scene;
    EXPECT_EQ(rules.clearOthers, c.later) << c.scene;
    // A scene starts with its act's rules, without asking for them.
    auto scene = std::make_shared<Scene>(c.scene);
    EXPECT_EQ(scene->bannerRules().remarksGuarded, c.later) << c.scene;
  }
}

TEST_F(SceneFrame, AnEndingPageRecordsItselfAndHidesTheOverlay) {
  patterns::addScreen(g.engine(), "E81EPILOGOA2", patterns::Form::RecordedPage, {});
  // The overlay is shown first so that finding it hidden afterwards is the work of the entry and
  // not of the starting state.
  g.inv().mostrari();
  enter("E81EPILOGOA2");
  EXPECT_EQ(game::text("escena"), "E81EPILOGOA2");
  EXPECT_FALSE(g.inv().isShown());
  // A recorded page sets `escena` like a scene but must not create a visited field. The check asks
  // whether the field exists, since reading it as a flag could not tell a missing field from one
  // that holds 0.
  EXPECT_FALSE(game::state().has("E81EPILOGOA2V"));
}

TEST_F(SceneFrame, EntryRecordsTheSceneShowsTheOverlayAndDrawsTheBackground) {
  // The flag is cleared and the overlay hidden beforehand, the opposite of what entry must leave.
  // Without this, the checks could pass on values that were there already.
  game::set("E03INTCASETAV", 0);
  g.inv().esconderi();
  screen("E03INTCASETA", [](Scene* s) { s->background(); });
  elsewhere("EOTRA");
  enter("E03INTCASETA");
  EXPECT_EQ(game::text("escena"), "E03INTCASETA");
  EXPECT_TRUE(game::flag("E03INTCASETAV"));
  EXPECT_TRUE(g.inv().isShown());
  // The cast gives null both when nothing has that name and when the object is not an image, so
  // the assertion has to stop the test before `bg` is used.
  auto* bg = dynamic_cast<eng::Image*>(find("background"));
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->file, "Graficos/E03INTCASETABG.jpg");
  EXPECT_EQ(bg->parent(), scene());

  // A run-only visited field is set like the others; a screen without one writes none.
  screen("E55DIARIOB", [](Scene*) {});
  screen("E67DIARIOC", [](Scene*) {});
  enter("E55DIARIOB");
  EXPECT_TRUE(game::flag("E55DIARIOBV"));
  enter("E67DIARIOC");
  EXPECT_EQ(game::text("escena"), "E67DIARIOC");
  EXPECT_FALSE(game::state().has("E67DIARIOCV"));
}

// Objects made later lie above earlier ones, so the expected order is the reverse of creation:
// hotspot, then picture. The touch point 120,120 is inside all five areas, which means the
// transparent, hidden and switched-off objects stay silent because of their condition and not
// their place.
TEST_F(SceneFrame, OverlappingObjectsAllActTopmostFirstAndOnlyWhenTheTouchEnds) {
  std::vector<std::string> order;
  screen("ETOQUES", [&order](Scene* s) {
    auto* key = s->picture("llave", "Graficos/x.png", {100, 100, 50, 50});
    Scene::onTap(key, [&order] { order.push_back("picture"); });
    auto* faded = s->picture("transparente", "Graficos/y.png", {100, 100, 50, 50}, Look::Transparent);
    Scene::onTap(faded, [&order] { order.push_back("transparent"); });
    auto* hidden = s->picture("oculto", "Graficos/y.png", {100, 100, 50, 50}, Look::Hidden);
    Scene::onTap(hidden, [&order] { order.push_back("hidden"); });
    s->hotspot("encima", {90, 90, 80, 80}, [&order] { order.push_back("hotspot"); });
    auto* off = s->hotspot("apagado", {90, 90, 80, 80}, [&order] { order.push_back("off"); });
    Scene::switchOff(off);
  });
  enter("ETOQUES");
  g.app().touch(eng::Touch::Phase::Began, 120, 120, 120, 120);
  g.app().touch(eng::Touch::Phase::Moved, 121, 121, 120, 120);
  EXPECT_TRUE(order.empty());
  g.app().touch(eng::Touch::Phase::Ended, 121, 121, 120, 120);
  EXPECT_EQ(order, (std::vector<std::string>{"hotspot", "picture"}));
}

// The hotspot covers the whole 480 by 320 canvas and the portrait spans 100..180 by 100..200. The
// tap at 120,120 hits both and must count for the portrait alone; the one at 300,300 misses the
// portrait and shows that the hotspot still works.
TEST_F(SceneFrame, AClaimingObjectStopsTheTouch) {
  int below = 0, portrait = 0;
  screen("ERETRATOS", [&](Scene* s) {
    s->hotspot("debajo", {0, 0, 480, 320}, [&below] { ++below; });
    auto* p = s->picture("retrato", "Graficos/r.png", {100, 100, 80, 100});
    Scene::onTapClaiming(p, [&portrait] { ++portrait; });
  });
  enter("ERETRATOS");
  tap(120, 120);
  EXPECT_EQ(portrait, 1);
  EXPECT_EQ(below, 0);
  tap(300, 300);
  EXPECT_EQ(below, 1);
}

TEST_F(SceneFrame, AnExitRunsItsStepAndSoundThenLeavesAndASecondChangeIsRefused) {
  int toThere = 0, toElsewhere = 0;
  screen("EAQUI", [&](Scene* s) {
    s->exit("there", {0, 0, 100, 100}, "EALLA", {.before = [&toThere] { ++toThere; }});
    // Made later, so it lies above and takes the same touch first.
    s->exit("elsewhere", {0, 0, 100, 100}, "EOTRA",
            {.transition = Transition::SlideFromLeft, .sound = s->sound("Audio/puerta.wav"), .before = [&toElsewhere] {
               ++toElsewhere;
             }});
  });
  elsewhere("EALLA");
  elsewhere("EOTRA");
  enter("EAQUI");
  // The tray is opened so that its closing can be seen, and given time to finish opening. The
  // audio record is then cleared, so the count of one door sound below covers the tap alone.
  g.inv().abrirmanual();
  wait(250);
  g.audio().clearCalls();
  tap(50, 50);
  EXPECT_EQ(shown(), "EOTRA");
  EXPECT_EQ(g.engine().scenes().transitionView().kind, eng::Transition::SlideFromLeft);
  EXPECT_EQ(toElsewhere, 1);
  EXPECT_EQ(toThere, 0);  // the exit beneath found the scene already leaving
  EXPECT_EQ(plays("Audio/puerta.wav"), 1);
  EXPECT_FALSE(g.inv().isOpen());
}

TEST_F(SceneFrame, AWayIntoAScreenNotBuiltYetLogsAndLeavesEveryOtherWayOpen) {
  screen("EAQUI", [&](Scene* s) {
    s->exit("nowhere", {0, 0, 100, 100}, "ENOEXISTE");
    s->exit("there", {200, 0, 100, 100}, "EALLA");
  });
  elsewhere("EALLA");
  enter("EAQUI");
  tap(50, 50);
  EXPECT_TRUE(g.consoleHas("unknown screen ENOEXISTE"));
  EXPECT_EQ(shown(), "EAQUI");
  // A refused change must not leave the scene marked as leaving. If it did, the second exit would
  // be turned down just as the lower exit is in the test above, and the player would be stuck.
  ASSERT_TRUE(scene()->live());
  tap(250, 50);
  EXPECT_EQ(shown(), "EALLA");
}

// A press belongs to the object on which the touch began. For example, the drag from 110,110 to
// 320,120 ends inside the other hotspot (300..340 by 100..140), yet counts for the hole and not
// for that hotspot.
TEST_F(SceneFrame, APressActsWhereverATouchThatBeganOnItEnds) {
  int pressed = 0, other = 0;
  screen("EDIAL", [&](Scene* s) {
    Scene::onPress(s->hotspot("hole", {100, 100, 40, 40}), [&pressed] { ++pressed; });
    s->hotspot("other", {300, 100, 40, 40}, [&other] { ++other; });
  });
  enter("EDIAL");
  struct Case {
    const char* what;
    double x1, y1, x2, y2;
    int pressed;
  } cases[] = {
      {"a tap", 120, 120, 120, 120, 1},
      {"a short drag", 120, 120, 130, 125, 1},
      {"a drag far past it, onto another spot", 110, 110, 320, 120, 1},
      {"a drag backwards, off the canvas", 130, 130, -20, 340, 1},
      {"a drag that began elsewhere and ends on it", 200, 200, 120, 120, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The screen is entered once and shared by the rows, so both counters must go back to 0 before
    // the next drag.
    pressed = 0;
    other = 0;
    g.app().drag(c.x1, c.y1, c.x2, c.y2, 100);
    wait(20);
    EXPECT_EQ(pressed, c.pressed);
    EXPECT_EQ(other, 0);  // the press keeps the rest of its touch
  }
}

TEST_F(SceneFrame, APictureTakesItsLookFromAFlagAlsoWhenTheFlagHoldsText) {
  screen("ECAJA", [](Scene* s) {
    // The two conditions hide in different ways. hiddenWhen turns `visible` off, while shownWhen
    // leaves the object visible at alpha 0 unless Look::Hidden is asked for. That is why the
    // checks below read `visible` for some pictures and `alpha` for another.
    s->picture("closed", "Graficos/x.png", {0, 0, 10, 10}, patterns::hiddenWhen("cajaabierta"));
    s->picture("open", "Graficos/y.png", {0, 0, 10, 10}, patterns::shownWhen("cajaabierta"));
    s->picture("inside", "Graficos/z.png", {0, 0, 10, 10}, patterns::shownWhen("cajaabierta", Look::Hidden));
  });
  enter("ECAJA");
  EXPECT_TRUE(find("closed")->visible);
  EXPECT_DOUBLE_EQ(find("open")->alpha, 0);
  EXPECT_FALSE(find("inside")->visible);
  game::setText("cajaabierta", "1");  // as a load leaves it
  // The look is chosen while the screen is being built, so the scene is entered again to see the
  // changed flag.
  enter("ECAJA");
  EXPECT_FALSE(find("closed")->visible);
  EXPECT_DOUBLE_EQ(find("open")->alpha, 1);
  EXPECT_TRUE(find("inside")->visible);
}

// `escena` stays at EAQUI through the popup and the page, so the recorded place remains one that
// can be resumed. Of the three screens, EAQUI alone is accepted by isResumableScene.
TEST_F(SceneFrame, PagesRecordNothingAPageHidesTheOverlayAPopupLeavesIt) {
  patterns::addScreen(g.engine(), "EPAGINA", Form::Page, {});
  patterns::addScreen(g.engine(), "EHOJA", Form::Popup, {});
  screen("EAQUI", [](Scene*) {});
  enter("EAQUI");
  ASSERT_TRUE(g.inv().isShown());
  g.engine().scenes().openPopup("EHOJA");
  wait(20);
  EXPECT_TRUE(g.inv().isShown());
  EXPECT_EQ(game::text("escena"), "EAQUI");
  g.engine().scenes().closePopup();
  enter("EPAGINA");
  EXPECT_FALSE(g.inv().isShown());
  EXPECT_EQ(game::text("escena"), "EAQUI");
  EXPECT_TRUE(game::isResumableScene("EAQUI"));
  EXPECT_FALSE(game::isResumableScene("EPAGINA"));
  EXPECT_FALSE(game::isResumableScene("EHOJA"));
}

TEST_F(SceneFrame, LeaveClosesTheTrayAndCrossFadesWithoutAClick) {
  screen("EAQUI", [](Scene* s) { s->hotspot("salida", {0, 0, 100, 100}, [s] { s->leave("EALLA"); }); });
  elsewhere("EALLA");
  enter("EAQUI");
  g.inv().abrirmanual();
  wait(250);
  g.audio().clearCalls();
  tap(50, 50);
  EXPECT_EQ(shown(), "EALLA");
  // This is read straight after the tap, while the cross-fade still runs; shown() names the new
  // screen from the start of a change, not from its end.
  EXPECT_TRUE(g.engine().scenes().transitioning());
  EXPECT_EQ(g.engine().scenes().transitionView().kind, eng::Transition::CrossFade);
  EXPECT_FALSE(g.inv().isOpen());
  EXPECT_EQ(plays("Audio/SBoton.wav"), 0);
}

TEST_F(SceneFrame, BackArrowClicksClosesTheTrayAndFadesToItsParent) {
  screen("EHIJA", [](Scene* s) { s->backArrow("EPADRE"); });
  screen("E27PORRISTAS", [](Scene* s) { s->backArrow("EPADRE", {.tray = Tray::AsItWas}); });
  elsewhere("EPADRE");

  enter("EHIJA");
  g.inv().abrirmanual();
  wait(250);
  g.audio().clearCalls();
  tap(59, 229);
  EXPECT_EQ(shown(), "EPADRE");
  EXPECT_EQ(g.engine().scenes().transitionView().kind, eng::Transition::Fade);
  EXPECT_EQ(plays("Audio/SBoton.wav"), 1);
  EXPECT_FALSE(g.inv().isOpen());
  // The fade has to end before the next screen is entered, because a change asked for during
  // another one may be refused.
  wait(700);

  // The photo's arrow leaves the tray as it was.
  enter("E27PORRISTAS");
  g.inv().abrirmanual();
  wait(250);
  tap(59, 229);
  EXPECT_EQ(shown(), "EPADRE");
  EXPECT_TRUE(g.inv().isOpen());
}

TEST_F(SceneFrame, NothingOfALeftSceneActsOrShowsOnTheNextScreen) {
  int touches = 0;
  screen("EVIEJA", [&touches](Scene* s) {
    s->hotspot("todo", {0, 0, 480, 320}, [&touches] { ++touches; });
    s->banner({.lines = {{"Hola", "Hello"}}}).show();
    s->backArrow("ENUEVA");
  });
  elsewhere("ENUEVA");
  enter("EVIEJA");
  tap(59, 229);  // the arrow and the hotspot beneath it
  // The tap that leaves may also reach the hotspot, so counting starts afresh here. What matters
  // is that touches after the fade no longer arrive at the old scene.
  touches = 0;
  wait(700);  // the fade is over
  // One child means that the old screen's group is gone from the view and the new screen stands
  // alone.
  ASSERT_EQ(g.engine().scenes().view()->children().size(), 1u);
  tap(200, 200);
  EXPECT_EQ(touches, 0);
  EXPECT_EQ(find("banner-band"), nullptr);
}

TEST_F(SceneFrame, ReloadRebuildsFromTheStateWithNoTransitionAndDropsVisitState) {
  int builds = 0;
  int* taps = nullptr;
  screen("ERECARGA", [&](Scene* s) {
    ++builds;
    // keep() hands back a reference to a number held for this visit, so the tap handler can go on
    // using `count` after the builder returns. `taps` is set again by every build: after the
    // reload it points at the new number, which is 0, while the old one reached 2.
    int& count = s->keep(0);
    taps = &count;
    auto* solved = s->picture("resuelto", "Graficos/ok.png", {0, 0, 10, 10}, Look::Hidden);
    solved->visible = game::flag("puzzler");
    s->banner({.name = "aviso", .lines = {{"Hola", "Hello"}}});
    s->hotspot("toque", {100, 100, 50, 50}, [s, &count] {
      ++count;
      s->banners().front()->show();
      if (count == 2) {
        game::set("puzzler", 1);
        s->reload();
      }
    });
  });
  enter("ERECARGA");
  tap(120, 120);
  EXPECT_EQ(*taps, 1);
  tap(120, 120);  // the second touch solves and reloads at once
  EXPECT_EQ(builds, 2);
  EXPECT_FALSE(g.engine().scenes().transitioning());
  EXPECT_EQ(*taps, 0);
  EXPECT_TRUE(find("resuelto")->visible);
  // The banner was shown by both taps of the first build. Alpha 0 shows that the rebuilt one
  // starts unshown.
  EXPECT_DOUBLE_EQ(find("aviso-band")->alpha, 0);
}

TEST_F(SceneFrame, TimedMoveFiresOnTimeAndTouchesStayLiveMeanwhile) {
  int touches = 0;
  screen("EESPERA", [&touches](Scene* s) {
    s->hotspot("todo", {0, 0, 480, 320}, [&touches] { ++touches; });
    s->timedMove(2000, "EDESPUES", eng::Transition::Fade, Tray::AsItWas);
  });
  elsewhere("EDESPUES");
  enter("EESPERA");
  g.inv().abrirmanual();
  // The two waits of 1000 ms together make up the move's 2000 ms, with the tap between them to
  // show that waiting does not block touches.
  wait(1000);
  tap(200, 200);
  EXPECT_EQ(touches, 1);
  EXPECT_EQ(shown(), "EESPERA");
  wait(1000);
  EXPECT_EQ(shown(), "EDESPUES");
  EXPECT_TRUE(g.inv().isOpen());  // this move leaves the tray as it was
}

TEST_F(SceneFrame, MovesAndReloadsOfALeftSceneAreDropped) {
  // A delayed reload pending when the player leaves by the back arrow would
  // pull the player back into the scene already left: it is dropped, and so
  // is a timed move pending when the overlay's notebook button is used.
  int builds = 0;
  screen("EEMBLEMAS", [&builds](Scene* s) {
    ++builds;
    s->hotspot("ranura", {200, 50, 100, 100}, [s] { s->reloadAfter(500); });
    s->backArrow("ESALA");
  });
  screen("ELEONES", [](Scene* s) { s->timedMove(1000, "ECAJA", eng::Transition::SlideFromBottom); });
  elsewhere("ESALA");
  elsewhere("ECAJA");

  enter("EEMBLEMAS");
  tap(250, 100);
  tap(59, 229);  // back within the 500 ms
  // The wait runs well past the 500 ms of the reload. A reload that survived the leaving would
  // have raised `builds` to 2 or brought the old scene back.
  wait(1500);
  EXPECT_EQ(shown(), "ESALA");
  EXPECT_EQ(builds, 1);

  enter("ELEONES");
  // After 800 of the 1000 ms the move has 200 left, so it falls due after the notebook button has
  // begun its own change.
  wait(800);
  tap(42, 27);  // the notebook button; the move comes due during the cross-fade
  wait(1500);
  EXPECT_EQ(shown(), "E000INDICE");
}

TEST_F(SceneFrame, ExitCleanUpClearsParticlesAndStopsOwnChannels) {
  screen("EFUEGO", [](Scene* s) {
    s->usesParticles();
    s->ownsChannel(8);
    eng::Emitter* fire = game::Particles().createEmitter(*s, "Ellama", 130, 133, 0, false, true);
    eng::ParticleType flame;
    flame.picture = "Graficos/efllamag.png";
    flame.width = 64;
    flame.height = 75;
    // Long lifetime and duration make sure that particles are still alive and being emitted when
    // the scene is left. The count of 0 after the tap is then due to the clean-up and not to
    // particles running out.
    flame.lifetime = 10000;
    game::Particles().defineType("llama", flame);
    game::Particles().attach(*fire, "llama", {.rate = 20, .duration = 99999});
    fire->start();
    game::Particles().setAutoUpdate(true);
    s->playOn(8, s->sound("Audio/loop.wav"), eng::kLoopForever);
    s->hotspot("salida", {300, 0, 180, 320}, [s] { s->leave("EFUERA"); });
    s->backArrow("EFUERA");
  });
  elsewhere("EFUERA");

  // The channel's volume is set before it plays, whatever another scene left there.
  g.engine().audio().setVolume(8, 0.3);
  enter("EFUEGO");
  EXPECT_DOUBLE_EQ(g.engine().audio().volume(8), 1);
  wait(500);
  ASSERT_GT(game::Particles().liveParticles(), 0u);
  ASSERT_TRUE(g.engine().audio().isPlaying(8));
  tap(400, 100);
  EXPECT_EQ(game::Particles().liveParticles(), 0u);
  EXPECT_FALSE(g.engine().audio().isPlaying(8));
  wait(500);

  // Through the back arrow as well; and the sounds go with the scene.
  enter("EFUEGO");
  wait(500);
  // The count is taken while the scene still holds its sounds, and compared after the fade, since
  // the leaving scene is still needed until the transition ends.
  size_t buffers = g.engine().audio().bufferCount();
  tap(59, 229);
  EXPECT_EQ(game::Particles().liveParticles(), 0u);
  EXPECT_FALSE(g.engine().audio().isPlaying(8));
  wait(700);
  EXPECT_LT(g.engine().audio().bufferCount(), buffers);
}

// On a reload the old build's clean-up and the new build's start use the same channel 2. The
// clean-up must not silence the loop that the new build has just asked for, whereas leaving
// through the overlay, which does not call the scene's leave(), must still stop it.
TEST_F(SceneFrame, OwnChannelsStopWhenTheOverlayLeavesButNotWhenAReloadPlaysThemAgain) {
  int builds = 0;
  screen("EAGUA", [&builds](Scene* s) {
    ++builds;
    s->ownsChannel(2);
    s->playOn(2, s->sound("Audio/loop.wav"), eng::kLoopForever);
    s->hotspot("recarga", {200, 100, 80, 80}, [s] { s->reload(); });
  });
  enter("EAGUA");
  tap(240, 140);
  ASSERT_EQ(builds, 2);
  EXPECT_TRUE(g.engine().audio().isPlaying(2));

  tap(42, 27);  // the notebook button stops no sound itself
  wait(600);
  EXPECT_EQ(shown(), "E000INDICE");
  EXPECT_FALSE(g.engine().audio().isPlaying(2));
}

TEST_F(SceneFrame, TwoTapDoorOpensOnTheFirstTouchLeadsOnTheSecondAndIsShutOnTheNextVisit) {
  screen("ERELLANO", [](Scene* s) {
    // The open door starts at alpha 0 so that the first touch can fade it in to 1 over 200 ms.
    auto* open = s->picture("door-open", "Graficos/e24pi.png", {255.5, 88, 29, 124}, Look::Transparent);
    s->door({.name = "izquierda",
             .area = {240, 78, 52, 138},
             .sound = s->sound("Audio/puerta.wav"),
             .opens = open,
             .fadeMs = 200,
             .target = "EDORMITORIO"});
  });
  elsewhere("EDORMITORIO");
  enter("ERELLANO");
  tap(260, 140);
  EXPECT_EQ(shown(), "ERELLANO");
  EXPECT_EQ(plays("Audio/puerta.wav"), 1);
  // The door takes no touches while it opens, so a quick second tap cannot lead through it early.
  // The wait of 250 ms outlasts the 200 ms fade, and the next tap at the same point then leads on.
  EXPECT_FALSE(find("izquierda")->touchable);
  wait(250);
  EXPECT_DOUBLE_EQ(find("door-open")->alpha, 1);
  tap(260, 140);
  EXPECT_EQ(shown(), "EDORMITORIO");
  wait(500);

  // Whether the door is open belongs to the visit and is not saved, so entering again builds it
  // shut.
  enter("ERELLANO");
  EXPECT_DOUBLE_EQ(find("door-open")->alpha, 0);
  tap(260, 140);
  EXPECT_EQ(shown(), "ERELLANO");  // shut again: the first touch only opens it
}

TEST_F(SceneFrame, OneShotFieldsWorkOnLoadedTextValues) {
  // A loaded field can hold the text 0, which must count as not set although the text is not
  // empty. The first call answers true and sets the field, so the second answers false.
  game::state().setValue("membm", game::Value::text("0"));
  EXPECT_TRUE(patterns::firstShowing("membm"));
  EXPECT_FALSE(patterns::firstShowing("membm"));
  EXPECT_TRUE(game::flag("membm"));

  // takeSignal works the other way round: it answers true when the field is set and clears it, so
  // that one signal is used once. The text 1 must count as set, and the field reads as the number
  // 0 afterwards.
  game::state().setValue("animarp", game::Value::text("1"));
  EXPECT_TRUE(patterns::takeSignal("animarp"));
  EXPECT_FALSE(patterns::takeSignal("animarp"));
  EXPECT_EQ(game::num("animarp"), 0);
}
