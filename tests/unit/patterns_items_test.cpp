// Item pick-up, item use and the item balloon on small test screens: both
// states of each, after a new game and after a load (fields held as text),
// refusals with and without a selection.

#include "core/shared.h"
#include "tests/unit/patterns_fixture.h"

using namespace patterns_testing;
using patterns::Banner;
using patterns::BannerKind;
using patterns::Guard;
using patterns::Look;

namespace {

constexpr double kKeyX = 300, kKeyY = 220;  // inside the key's picture

struct Items : PatternsTest {
  void SetUp() override {
    PatternsTest::SetUp();
    // The lion: a key to take.
    screen("ELEON", [](Scene* s) {
      auto* key = s->picture("llave", "Graficos/e00llave.png", {273.5, 211, 87, 36});
      auto& find = s->banner({.name = "hallazgo", .lines = {{"He encontrado una llave!", "I found a key!"}}});
      s->pickUp({.item = "llavecajita", .taken = "llaveltomada", .picture = key, .banner = &find});
      s->backArrow("EPORTON");
    });
    // The cabin: a box that the small key opens.
    screen("ECASETA", [this](Scene* s) {
      auto* closed = s->picture("cerrada", "Graficos/E03CajitaCerrada.png", {103, 55, 142, 135});
      auto* open = s->picture("abierta", "Graficos/E03CajitaAbierta.png", {103, 55, 142, 135}, Look::Transparent);
      auto& remark = s->banner(
          {.name = "cerrada", .kind = BannerKind::Remark, .lines = {{"Esta cerrada", "Locked"}}, .guard = Guard::Band});
      bool done = game::flag("cajaabierta");
      closed->visible = !done;
      open->alpha = done ? 1 : 0;
      s->use({.spot = closed,
              .item = "llavecajita",
              .done = "cajaabierta",
              .sound = s->sound("Audio/beep.wav"),
              .effect =
                  [closed, open, this] {
                    ++effects;
                    closed->alpha = 0;
                    open->alpha = 1;
                  },
              .refusal = &remark,
              .refusalSound = s->sound("Audio/ccerrada.wav")});
    });
    elsewhere("EPORTON");
  }
  int effects = 0;
  Banner& banner(size_t i) { return *scene()->banners().at(i); }
};

}  // namespace

TEST_F(Items, PickUpGivesTheItemAndOpensTheTray) {
  enter("ELEON");
  ASSERT_TRUE(find("llave")->visible);
  tap(kKeyX, kKeyY);
  EXPECT_EQ(plays("Audio/item.wav"), 1);
  EXPECT_TRUE(game::flag("llaveltomada"));
  EXPECT_TRUE(game::flag("llavecajitaei"));
  EXPECT_TRUE(g.inv().isOpen());
  EXPECT_TRUE(g.inv().view("llavecajita").normal->visible);  // shows in its slot
  wait(150);
  EXPECT_DOUBLE_EQ(find("llave")->alpha, 0);
  EXPECT_DOUBLE_EQ(banner(0).bandRect()->alpha, 0.7);

  // Once faded it takes no more touches: nothing is taken twice.
  g.audio().clearCalls();
  tap(kKeyX, kKeyY);
  EXPECT_EQ(plays("Audio/item.wav"), 0);

  // Leaving right after and coming back: the picture is not drawn, the item is held.
  tap(59, 229);
  wait(700);
  enter("ELEON");
  EXPECT_FALSE(find("llave")->visible);
  EXPECT_TRUE(game::flag("llavecajitaei"));
}

TEST_F(Items, PickUpAfterALoadKeepsThePictureOutAndTheItemInTheTray) {
  // The fields as a save line brings them back: as text.
  game::state().setValue("llaveltomada", game::Value::text("1"));
  game::state().setValue("llavecajitaei", game::Value::text("1"));
  enter("ELEON");
  EXPECT_FALSE(find("llave")->visible);
  tap(kKeyX, kKeyY);
  EXPECT_EQ(plays("Audio/item.wav"), 0);
  g.inv().abrirmanual();
  EXPECT_TRUE(g.inv().view("llavecajita").normal->visible);
}

TEST_F(Items, PickUpVariants) {
  int extra = 0;
  screen("EVARIANTES", [&extra](Scene* s) {
    auto* can = s->picture("gas", "Graficos/e67gas.png", {100, 100, 60, 60});
    auto* emblem = s->picture("emblema", "Graficos/e67emb3.png", {100, 100, 60, 60});  // in front
    auto* painting = s->picture("pintura", "Graficos/e10cabierta.png", {300, 50, 100, 100});
    auto* chip = s->picture("chip", "Graficos/e10chip.png", {330, 80, 26, 15});
    s->pickUp({.item = "gas", .taken = "gastomado", .picture = can, .fadeMs = 200, .gate = [] {
                 return game::flag("emb3tomado");
               }});
    s->pickUp({.item = "emb3",
               .taken = "emb3tomado",
               .picture = emblem,
               .fadeMs = 300,
               .takenWhenFaded = true,
               .also = [&extra] { ++extra; }});
    s->pickUp({.item = "chip", .taken = "chiptomado", .picture = chip, .fadeMs = 0, .touch = painting});
  });
  enter("EVARIANTES");
  // The emblem lies in front; the can behind it is gated by the emblem's taken
  // field, which is set only when the emblem's fade ends.
  tap(130, 130);
  EXPECT_TRUE(game::flag("emb3ei"));
  EXPECT_FALSE(game::flag("emb3tomado"));
  EXPECT_FALSE(game::flag("gasei"));
  EXPECT_EQ(extra, 1);
  wait(350);
  EXPECT_TRUE(game::flag("emb3tomado"));
  tap(130, 130);
  EXPECT_TRUE(game::flag("gasei"));

  // A touch anywhere on the painting takes the chip, hidden at once.
  tap(380, 130);
  EXPECT_TRUE(game::flag("chipei"));
  EXPECT_FALSE(find("chip")->visible);
  EXPECT_FALSE(find("pintura")->touchable);
}

TEST_F(Items, UseWithTheItemSelectedTakesItAndSwitchesTheSpotOff) {
  hold("llavecajita");
  enter("ECASETA");
  select("llavecajita");
  g.audio().clearCalls();
  tap(170, 120);
  EXPECT_EQ(effects, 1);
  EXPECT_EQ(plays("Audio/beep.wav"), 1);
  EXPECT_TRUE(game::flag("cajaabierta"));
  EXPECT_FALSE(game::flag("llavecajitaei"));
  EXPECT_FALSE(g.inv().selected("llavecajita"));
  EXPECT_FALSE(g.inv().isOpen());
  EXPECT_FALSE(g.inv().view("llavecajita").normal->visible);  // its slot is empty
  EXPECT_FALSE(find("cerrada")->touchable);
  tap(170, 120);
  EXPECT_EQ(effects, 1);

  // Built again (here with the field as text): the done state, no action.
  game::state().setValue("cajaabierta", game::Value::text("1"));
  enter("ECASETA");
  EXPECT_FALSE(find("cerrada")->visible);
  EXPECT_DOUBLE_EQ(find("abierta")->alpha, 1);
}

TEST_F(Items, RefusalWithNothingOrAnotherItemSelected) {
  enter("ECASETA");
  tap(170, 120);
  EXPECT_EQ(plays("Audio/ccerrada.wav"), 1);
  wait(250);
  EXPECT_DOUBLE_EQ(banner(0).bandRect()->alpha, 0.7);
  // Again while the remark is up: the sound plays, the guarded remark does not restart.
  tap(170, 120);
  EXPECT_EQ(plays("Audio/ccerrada.wav"), 2);
  EXPECT_EQ(effects, 0);
  EXPECT_FALSE(game::flag("cajaabierta"));

  // Another item selected: the refusal, and the selection and the tray stay.
  wait(3000);
  select("lupa");
  tap(170, 120);
  EXPECT_EQ(plays("Audio/ccerrada.wav"), 3);
  EXPECT_TRUE(g.inv().selected("lupa"));
  EXPECT_TRUE(g.inv().isOpen());
  EXPECT_EQ(effects, 0);
}

TEST_F(Items, SelectingThenClosingTheTrayClearsTheSelectionSoTheUseRefuses) {
  hold("llavecajita");
  enter("ECASETA");
  select("llavecajita");
  g.inv().cierremanual();
  tap(170, 120);
  EXPECT_EQ(effects, 0);
  EXPECT_EQ(plays("Audio/ccerrada.wav"), 1);
  EXPECT_TRUE(game::flag("llavecajitaei"));
}

TEST_F(Items, OrderedAnswersAndARefusalSoundInsideTheGuard) {
  int wrongKey = 0;
  screen("EPUERTA", [&wrongKey](Scene* s) {
    auto* door = s->picture("puerta", "Graficos/e06pcerrada.png", {191, 101, 96, 156});
    auto& knock = s->banner(
        {.name = "llamar", .kind = BannerKind::Remark, .lines = {{"a", "a"}}, .guard = Guard::Band});
    s->use({.spot = door,
            .item = "llavemansion",
            .done = "ppabierta",
            .refusal = &knock,
            .refusalSound = s->sound("Audio/tocar.wav"),
            .refusalSoundWithBanner = true,
            .answers = {{"llavecajita", [&wrongKey] { ++wrongKey; }}}});
  });
  enter("EPUERTA");
  tap(240, 180);
  tap(240, 180);  // while the remark is up: no knock
  EXPECT_EQ(plays("Audio/tocar.wav"), 1);
  wait(3100);
  tap(240, 180);  // faded: knocks again
  EXPECT_EQ(plays("Audio/tocar.wav"), 2);

  select("llavecajita");
  tap(240, 180);
  EXPECT_EQ(wrongKey, 1);
  EXPECT_TRUE(g.inv().selected("llavecajita"));  // the small key stays selected
  EXPECT_FALSE(game::flag("ppabierta"));
}

TEST_F(Items, BalloonFadesInAfterItsDelayAndStays) {
  game::setText("idioma", "en");
  patterns::Balloon* made = nullptr;
  screen("EGLOBO", [&made](Scene* s) { made = &s->balloon(patterns::kLionBalloon); });
  enter("EGLOBO");
  auto* balloon = dynamic_cast<eng::Image*>(find("balloon"));
  auto* caption = dynamic_cast<eng::Text*>(find("balloon-caption"));
  ASSERT_NE(balloon, nullptr);
  ASSERT_NE(caption, nullptr);
  EXPECT_DOUBLE_EQ(balloon->yScale, -1);
  EXPECT_DOUBLE_EQ(balloon->x + 117 / 2.0, 138);
  EXPECT_DOUBLE_EQ(balloon->y + 128 / 2.0, 201.75);
  EXPECT_EQ(caption->text(), "Items go here");
  EXPECT_DOUBLE_EQ(caption->wrapWidth(), 100);
  EXPECT_DOUBLE_EQ(balloon->alpha, 0);

  made->show();
  wait(1150);  // after 1200 ms ...
  EXPECT_DOUBLE_EQ(balloon->alpha, 0);
  wait(400);  // ... over 300 ms
  EXPECT_DOUBLE_EQ(balloon->alpha, 1);
  EXPECT_DOUBLE_EQ(caption->alpha, 1);
  wait(10000);
  EXPECT_DOUBLE_EQ(balloon->alpha, 1);
}
