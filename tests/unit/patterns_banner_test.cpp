// The message banner: guard, clearing, hold timing, the fade-out that is
// never withdrawn, and the forms and variants that scenes use.

#include "core/text/traducciones.h"
#include "tests/unit/patterns_fixture.h"

using namespace patterns_testing;
using patterns::Banner;
using patterns::BannerForm;
using patterns::BannerKind;
using patterns::Guard;

namespace {

struct Banners : PatternsTest {
  // A screen whose build makes its banners through `make`; the banners of the
  // current build are then reachable by index.
  void banners(std::function<void(Scene*)> make) {
    // Registering the screen only stores the builder; entering it runs the builder. Anything the
    // build reads, such as the language, therefore has to be set before this helper is called.
    screen("EBANNERS", std::move(make));
    enter("EBANNERS");
  }
  // Looks the banner up in the current scene on each call. A reference kept from it belongs to
  // that build, so after entering the screen again the banner must be fetched anew.
  Banner& b(size_t i) { return *scene()->banners().at(i); }
};

}  // namespace

TEST_F(Banners, MadeDownWithTheirTextsColourAndPlaces) {
  game::setText("idioma", "es");
  banners([](Scene* s) {
    s->banner({.name = "hallazgo", .lines = {{"He encontrado una llave!", "I found a key!"}}, .size = 22});
    s->banner(
        {.name = "nota", .kind = BannerKind::Remark, .lines = {{"uno", "one"}, {"dos", "two"}, {"tres", "three"}}});
  });
  Banner& find = b(0);
  EXPECT_DOUBLE_EQ(find.bandRect()->alpha, 0);
  EXPECT_DOUBLE_EQ(find.bandRect()->width, 480);
  EXPECT_DOUBLE_EQ(find.bandRect()->height, 130);
  ASSERT_EQ(find.lines().size(), 1u);
  EXPECT_EQ(find.line(0)->text(), "He encontrado una llave!");
  EXPECT_EQ(find.line(0)->color, patterns::kFindColor);
  EXPECT_DOUBLE_EQ(find.line(0)->font().size, 22);
  EXPECT_DOUBLE_EQ(find.line(0)->alpha, 0);
  Banner& remark = b(1);
  EXPECT_EQ(remark.line(0)->color, eng::Color::rgb255(88, 251, 76));
  EXPECT_DOUBLE_EQ(remark.line(0)->x, 240);
  // Lines sit 20 points apart, starting at the middle of the 130-point band: 65, 85, 105.
  EXPECT_DOUBLE_EQ(remark.line(0)->y, 65);
  EXPECT_DOUBLE_EQ(remark.line(1)->y, 85);
  EXPECT_DOUBLE_EQ(remark.line(2)->y, 105);
}

TEST_F(Banners, EnglishTextsReplaceTheSpanishOnesAndAnEmptyLineShowsNothing) {
  game::setText("idioma", "en");
  banners([](Scene* s) {
    s->banner({.lines = {{"He encontrado una llave dorada en este tazon", "I found a small golden key"},
                         {"tiene la figura de un trebol marcada en ella", ""}}});
  });
  b(0).show();
  wait(300);
  EXPECT_EQ(b(0).line(0)->text(), "I found a small golden key");
  // An empty English text is a real value and must not fall back to the Spanish one, which would
  // leave half a sentence in the wrong language.
  EXPECT_EQ(b(0).line(1)->text(), "");
  EXPECT_DOUBLE_EQ(b(0).line(1)->size().x, 0);  // nothing drawn on the second line

  game::setText("idioma", "es");
  // The language change takes effect through a rebuild, so the screen is entered again and the
  // line is read from the new banner.
  enter("EBANNERS");
  EXPECT_EQ(b(0).line(1)->text(), "tiene la figura de un trebol marcada en ella");
}

TEST_F(Banners, ShowFadesInHoldsAndFadesOut) {
  // The hold counts from the show and includes the fade-in, so the fade-out runs from 2500 to 3000
  // ms. The checks fall at 250, 2450, 2750 and 3050, on either side of both ends.
  banners([](Scene* s) { s->banner({.lines = {{"a", "a"}}, .holdMs = 2500, .fadeOutMs = 500}); });
  b(0).show();
  wait(250);
  EXPECT_DOUBLE_EQ(b(0).bandRect()->alpha, 0.7);
  EXPECT_DOUBLE_EQ(b(0).line(0)->alpha, 1);
  wait(2200);  // 2450 ms: still up
  EXPECT_DOUBLE_EQ(b(0).bandRect()->alpha, 0.7);
  wait(300);  // fading
  EXPECT_GT(b(0).bandRect()->alpha, 0);
  EXPECT_LT(b(0).bandRect()->alpha, 0.7);
  wait(300);
  EXPECT_DOUBLE_EQ(b(0).bandRect()->alpha, 0);
  EXPECT_DOUBLE_EQ(b(0).line(0)->alpha, 0);
}

TEST_F(Banners, AStartDelayLiesInsideTheHold) {
  banners([](Scene* s) { s->banner({.lines = {{"a", "a"}}, .holdMs = 3500, .delayMs = 200}); });
  b(0).show();
  wait(150);
  EXPECT_DOUBLE_EQ(b(0).bandRect()->alpha, 0);
  wait(300);
  EXPECT_DOUBLE_EQ(b(0).bandRect()->alpha, 0.7);
  // Were the delay added to the hold, the banner would stay fully up until 3700 and still read 0.7
  // here.
  wait(3200);  // 3650 ms after the show: fading since 3500
  EXPECT_LT(b(0).bandRect()->alpha, 0.7);
}

TEST_F(Banners, AnUnguardedBannerShownAgainFadesAtTheFirstShowsTime) {
  banners([](Scene* s) { s->banner({.lines = {{"a", "a"}}}); });
  b(0).show();
  wait(1000);
  // Without a guard the second show is accepted, yet the fade-out planned by the first stays in
  // force. A fresh hold from here would keep the band at 0.7 until 3500 ms; instead it is down by
  // 3000.
  EXPECT_TRUE(b(0).show());
  wait(1600);  // 2600 ms after the first show
  EXPECT_LT(b(0).bandRect()->alpha, 0.7);
  wait(500);
  EXPECT_DOUBLE_EQ(b(0).bandRect()->alpha, 0);
}

// The later showing wins over fades down already under way, its own
// fade-out or another banner's fading it away; a fade-out not yet begun
// still comes at its time (above).
TEST_F(Banners, ShownAgainWhileItFadesDownItStandsForItsWholeHold) {
  banners([](Scene* s) {
    auto& remark = s->banner(
        {.name = "nota", .kind = BannerKind::Remark, .lines = {{"a", "a"}}, .holdMs = 3000, .fadeInMs = 0});
    auto& find = s->banner({.name = "hallazgo", .lines = {{"b", "b"}}});
    find.fadesAway(remark, 100);
  });
  Banner &remark = b(0), &find = b(1);
  // Checks the band at once, which works because the remark has no fade-in, and again 50 ms before
  // its hold ends. It leaves those 50 ms unspent, so the waits that follow begin with them.
  auto standsFor = [&](double hold) {
    EXPECT_DOUBLE_EQ(remark.bandRect()->alpha, 0.7);
    wait(hold - 50);
    EXPECT_DOUBLE_EQ(remark.bandRect()->alpha, 0.7);
    EXPECT_DOUBLE_EQ(remark.line(0)->alpha, 1);
  };
  remark.show();
  wait(3000 + 300);  // its fade-out is under way
  remark.show();
  standsFor(3000);
  wait(50 + 300);  // fading out again
  find.show();     // and faded away over 100 ms besides
  wait(50);
  // Two fades are lowering the remark at this point, its own and the one started by the find. Both
  // must give way, or the band would sink during the new hold.
  remark.show();
  standsFor(3000);
  wait(600);
  EXPECT_DOUBLE_EQ(remark.bandRect()->alpha, 0);
}

TEST_F(Banners, AGuardedBannerNeitherRestartsNorExtendsItsHold) {
  banners([](Scene* s) {
    // Guard::Band refuses a show for as long as the band is visible at all, fading in and fading
    // out included. The refusals must leave the schedule alone, so the band is down at 2500 ms:
    // 2000 of hold and 500 of fade.
    s->banner({.kind = BannerKind::Remark, .lines = {{"a", "a"}}, .holdMs = 2000, .guard = Guard::Band});
  });
  Banner& remark = b(0);
  ASSERT_TRUE(remark.show());
  wait(100);  // fading in
  EXPECT_FALSE(remark.show());
  wait(900);  // up
  EXPECT_FALSE(remark.show());
  wait(1100);  // 2100 ms: fading out
  EXPECT_FALSE(remark.show());
  wait(450);  // down at 2500 ms, as if it had been shown once
  EXPECT_DOUBLE_EQ(remark.bandRect()->alpha, 0);
  EXPECT_TRUE(remark.show());
}

TEST_F(Banners, FirstLineGuardAndWaitingForAnotherBanner) {
  banners([](Scene* s) {
    auto& table = s->banner({.name = "mesa", .lines = {{"a", "a"}}, .guard = Guard::FirstLine});
    auto& painting = s->banner({.name = "pintura", .lines = {{"b", "b"}}, .guard = Guard::FirstLine});
    // Each banner waits for the other, so show has to test the first line of both itself and the
    // one it waits for.
    table.waitsFor(painting);
    painting.waitsFor(table);
  });
  ASSERT_TRUE(b(0).show());
  wait(300);
  EXPECT_FALSE(b(1).show());  // the table remark's text is up
  // The band is left up on purpose. If the guard looked at it, the show below would still be
  // refused.
  b(0).line(0)->alpha = 0;    // the text alone decides, not the band
  EXPECT_TRUE(b(1).show());
}

TEST_F(Banners, ClearingTakesOtherBannersDownAtOnceWhileTheirFadeOutStillRuns) {
  banners([](Scene* s) {
    auto& find = s->banner({.name = "hallazgo", .lines = {{"a", "a"}}});
    auto& remark = s->banner({.name = "nota", .kind = BannerKind::Remark, .lines = {{"b", "b"}}});
    remark.clears(find);
  });
  b(0).show();
  wait(500);
  ASSERT_DOUBLE_EQ(b(0).bandRect()->alpha, 0.7);
  b(1).show();
  // Checked without a wait in between: clearing sets the alphas inside the show call and does not
  // fade.
  EXPECT_DOUBLE_EQ(b(0).bandRect()->alpha, 0);
  EXPECT_DOUBLE_EQ(b(0).line(0)->alpha, 0);
  wait(250);
  EXPECT_DOUBLE_EQ(b(1).bandRect()->alpha, 0.7);
  EXPECT_DOUBLE_EQ(b(0).bandRect()->alpha, 0);
  // The cleared banner's fade-out comes due (2500 ms after its show) and
  // leaves it down; the remark is untouched by it.
  wait(2000);
  // 2750 ms after its show the cleared banner is in the middle of its planned fade-out. That fade
  // has to start from the present 0; starting from 0.7 would make the banner flash up again.
  EXPECT_DOUBLE_EQ(b(0).bandRect()->alpha, 0);
  EXPECT_DOUBLE_EQ(b(1).bandRect()->alpha, 0.7);
}

TEST_F(Banners, LaterActRulesGuardRemarksAndClearEveryOtherBanner) {
  banners([](Scene* s) {
    // The rules are set before the banners are made, and a banner's own setting wins over them, as
    // the third one shows by opting out of clearing. The guard rule reaches remarks only, so the
    // first banner keeps Guard::None.
    s->setBannerRules({.remarksGuarded = true, .clearOthers = true});
    s->banner({.name = "uno", .lines = {{"a", "a"}}});
    s->banner({.name = "dos", .kind = BannerKind::Remark, .lines = {{"b", "b"}}});
    s->banner({.name = "tres", .lines = {{"c", "c"}}, .clearsOthers = false});
  });
  EXPECT_EQ(b(0).guard(), Guard::None);
  EXPECT_EQ(b(1).guard(), Guard::Band);
  b(0).show();
  wait(300);
  b(2).show();  // clears nothing
  wait(300);
  EXPECT_DOUBLE_EQ(b(0).bandRect()->alpha, 0.7);
  b(1).show();
  EXPECT_DOUBLE_EQ(b(0).bandRect()->alpha, 0);
  EXPECT_DOUBLE_EQ(b(2).bandRect()->alpha, 0);
  wait(300);
  EXPECT_FALSE(b(1).show());
}

TEST_F(Banners, TheFindFadesAnUpRemarkAwayAsAWhole) {
  banners([](Scene* s) {
    auto& remark = s->banner({.name = "nota", .kind = BannerKind::Remark, .lines = {{"a", "a"}}, .delayMs = 200});
    auto& find = s->banner({.name = "hallazgo", .lines = {{"b", "b"}}, .holdMs = 3500, .delayMs = 200});
    // The 100 is how long the remark takes to fade away. The 200 replaces the find's own line
    // fade-out, but only for a showing that really faded a remark.
    find.fadesAway(remark, 100, 200);
  });
  Banner &remark = b(0), &find = b(1);
  // With the remark down, nothing fades and the lines take the usual 500 ms.
  find.show();
  wait(3500 + 250);
  // 250 ms into the fade-out the line is still visible, so it is using the usual 500; with the 200
  // it would be gone already.
  EXPECT_GT(find.line(0)->alpha, 0);
  wait(400);

  remark.show();
  wait(500);
  ASSERT_DOUBLE_EQ(remark.bandRect()->alpha, 0.7);
  find.show();
  wait(50);
  EXPECT_GT(remark.line(0)->alpha, 0);
  EXPECT_LT(remark.line(0)->alpha, 1);
  wait(100);
  EXPECT_DOUBLE_EQ(remark.bandRect()->alpha, 0);
  EXPECT_DOUBLE_EQ(remark.line(0)->alpha, 0);
  // 150 ms after the find's show the remark's 100 ms are over and the delay of 200 is not, so for
  // a moment both banners are down.
  EXPECT_DOUBLE_EQ(find.bandRect()->alpha, 0);  // its own fade-in waits 200 ms
  wait(300);
  EXPECT_DOUBLE_EQ(find.bandRect()->alpha, 0.7);
  // After such a start the line fades out over 200 ms, the band over 500.
  wait(3500 - 450 + 250);
  EXPECT_DOUBLE_EQ(find.line(0)->alpha, 0);
  EXPECT_GT(find.bandRect()->alpha, 0);
}

TEST_F(Banners, AWholeBannerGoesUpAndDownAsOneGroup) {
  banners([](Scene* s) {
    s->banner({.name = "casa",
               .kind = BannerKind::Remark,
               .lines = {{"a", "a"}, {"b", "b"}},
               .holdMs = 4500,
               .fadeInMs = 0,
               .form = BannerForm::Whole});
    s->banner({.name = "leones",
               .kind = BannerKind::Remark,
               .lines = {{"c", "c"}},
               .holdMs = 3000,
               .fadeInMs = 0,
               .form = BannerForm::Whole});
    s->banners()[1]->clears(*s->banners()[0]);
  });
  Banner& house = b(0);
  // In this form the parts are built at their full alphas, 0.7 and 1, inside a group that starts
  // at 0. Showing and clearing then move the one group alpha instead of the band and each line.
  ASSERT_NE(house.wholeGroup(), nullptr);
  EXPECT_DOUBLE_EQ(house.wholeGroup()->alpha, 0);
  EXPECT_DOUBLE_EQ(house.bandRect()->alpha, 0.7);
  EXPECT_DOUBLE_EQ(house.line(1)->alpha, 1);
  house.show();
  EXPECT_DOUBLE_EQ(house.wholeGroup()->alpha, 1);  // at once
  b(1).show();
  EXPECT_DOUBLE_EQ(house.wholeGroup()->alpha, 0);
  EXPECT_DOUBLE_EQ(b(1).wholeGroup()->alpha, 1);
  EXPECT_TRUE(house.bandDown());
}

TEST_F(Banners, WrappedTextAndTallPanel) {
  game::setText("idioma", "es");
  banners([](Scene* s) {
    s->banner({.name = "fuente",
               .lines = {{"Al colocar el medallon se activo una de las fuentes",
                          "By placing the medallion, water starts running from the lion below"}},
               .size = 18,
               .form = BannerForm::Wrapped});
    s->banner({.name = "nota", .lines = {patterns::tableLine("mapa")}, .holdMs = 5000, .form = BannerForm::TallPanel});
  });
  Banner& wrapped = b(0);
  // The banner holds one text object, which breaks itself into several rows at the wrap width. The
  // lines() of the banner and the lines() of that text count different things.
  ASSERT_EQ(wrapped.lines().size(), 1u);
  EXPECT_DOUBLE_EQ(wrapped.line(0)->wrapWidth(), 370);
  EXPECT_DOUBLE_EQ(wrapped.line(0)->x, 240);
  EXPECT_DOUBLE_EQ(wrapped.line(0)->y, 64);
  EXPECT_GT(wrapped.line(0)->lines().size(), 1u);

  Banner& panel = b(1);
  // A 600 by 250 panel centred on (240, 0) starts at (-60, -125), so it overhangs both sides of
  // the canvas and only its lower 125 points show.
  EXPECT_DOUBLE_EQ(panel.bandRect()->width, 600);
  EXPECT_DOUBLE_EQ(panel.bandRect()->height, 250);
  EXPECT_DOUBLE_EQ(panel.bandRect()->x + 300, 240);  // centred on (240,0)
  EXPECT_DOUBLE_EQ(panel.bandRect()->y + 125, 0);
  EXPECT_DOUBLE_EQ(panel.line(0)->font().size, 18);
  EXPECT_EQ(panel.line(0)->text(), game::tableText("mapa", "es"));
  panel.show();
  wait(250);
  EXPECT_DOUBLE_EQ(panel.bandRect()->alpha, 0.7);
}

TEST_F(Banners, SharedBandAndHooks) {
  int up = 0, down = 0;
  banners([](Scene* s) {
    auto& band = s->band();
    s->banner({.name = "cerrojo",
               .lines = {{"Parece que se abrio algun tipo de cerrojo", "x"}},
               .holdMs = 4000,
               .delayMs = 1000,
               .band = &band});
    s->banner({.name = "tono", .lines = {{"", ""}, {"No pasa nada, no hay tono de marcado...", "y"}}, .band = &band});
  });
  EXPECT_EQ(b(0).bandRect(), b(1).bandRect());
  // The empty first line still takes its place at 65, which pushes the second down to 85.
  EXPECT_DOUBLE_EQ(b(1).line(1)->y, 85);
  // whenUp runs once the fade-in is complete, not at the end of the 1000 ms delay, so it has not
  // run at 1100 but has at 1250. whenDown follows the hold of 4000 and the fade of 500, before the
  // check at 4550.
  b(0).show({.whenUp = [&up] { ++up; }, .whenDown = [&down] { ++down; }});
  wait(1100);
  EXPECT_EQ(up, 0);
  wait(150);
  EXPECT_EQ(up, 1);  // the unlock sound of the telephone plays here
  wait(3300);
  EXPECT_EQ(down, 1);
}

TEST_F(Banners, ABannerClearedDuringItsFadeInStaysDownUntilShownAgain) {
  banners([](Scene* s) {
    Banner& first = s->banner({.name = "first", .lines = {{"uno", "one"}}});
    Banner& second = s->banner({.name = "second", .lines = {{"dos", "two"}}});
    first.clears(second);
    second.clears(first);
  });
  b(0).show();
  wait(50);  // the first is fading in
  b(1).show();
  // Long enough for the first banner's fade-in to have finished had it gone on. Clearing must end
  // that fade, not just set the alpha to 0 for one frame.
  wait(300);
  EXPECT_DOUBLE_EQ(b(0).bandRect()->alpha, 0);
  EXPECT_DOUBLE_EQ(b(0).line(0)->alpha, 0);
  EXPECT_DOUBLE_EQ(b(1).bandRect()->alpha, 0.7);
  // Shown again at once after being cleared, it comes up as ever.
  b(0).show();
  wait(50);
  b(1).show();
  // Follows the clearing with no time in between, so the new fade-in must not be cancelled along
  // with the one that was just ended.
  b(0).show();
  wait(300);
  EXPECT_DOUBLE_EQ(b(0).bandRect()->alpha, 0.7);
  EXPECT_DOUBLE_EQ(b(1).bandRect()->alpha, 0);
}
