// The laboratory: the hall's banner and ways, the rooms behind the keypad
// doors (their doors keep or close the tray, their back arrows skip the
// keypads, their pages open as often as touched), and the laboratory's
// track over rides down and back. The whole road is played by
// tests/scripts/finalact_lab*.txt; the doors' keypad by patterns_pages_test.

#include <string>

#include "core/game_state.h"
#include "core/music.h"
#include "tests/unit/act1_fixture.h"

using namespace patterns_testing;

namespace {

struct Laboratory : Act1Scenes {
  void ride() {
    g.engine().scenes().change("E75LAB1I", eng::Transition::None);
    wait(4200);
  }
};

}  // namespace

TEST_F(Laboratory, HallBannerPlaysOnEveryEntryAndItsWaysLeadOn) {
  game::setText("idioma", "en");
  for (int visit = 0; visit < 2; ++visit) {
    enter("E75LAB1");
    EXPECT_EQ(game::text("escena"), "E75LAB1");
    EXPECT_FALSE(game::state().has("E75LAB1V"));
    auto* first = dynamic_cast<eng::Text*>(find("arrival-line-1"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), "This must be Mr. Strange secret lab");
    EXPECT_EQ(dynamic_cast<eng::Text*>(find("arrival-line-2"))->text(), "the answers I need should be here");
    double start = now() - 20;
    at(start, 250);
    EXPECT_DOUBLE_EQ(up("arrival"), 0.7);
    at(start, 3950);
    EXPECT_DOUBLE_EQ(up("arrival"), 0.7);  // held for four seconds
    at(start, 4550);
    EXPECT_DOUBLE_EQ(up("arrival"), 0);
    EXPECT_DOUBLE_EQ(first->alpha, 0);
  }

  // The paper opens the first page over the hall; the door closes the tray.
  tap("confession-paper");
  EXPECT_EQ(plays("Audio/papel.wav"), 1);
  EXPECT_EQ(g.engine().scenes().popupName(), "EPCONFESION1");
  EXPECT_EQ(shown(), "E75LAB1");
  g.engine().scenes().closePopup();
  wait(400);
  g.inv().abrirmanual();
  tap("laboratory-door");
  EXPECT_EQ(shown(), "E76LAB2A");
  EXPECT_EQ(g.engine().scenes().transitionView().kind, eng::Transition::CrossFade);
  EXPECT_FALSE(g.inv().isOpen());
}

TEST_F(Laboratory, RoomDoorsKeepOrCloseTheTrayAndBackArrowsSkipTheKeypads) {
  struct Case {
    const char* room;
    const char* door;
    const char* next;
    bool trayStaysOpen;
    const char* parent;
    const char* page;
  } cases[] = {
      {"E76LAB2B", "laboratory-door", "E77LAB3A", true, "E75LAB1", "EPCONFESION2"},
      {"E77LAB3B", "laboratory-door", "E78LAB4A", true, "E76LAB2B", "EPCONFESION3"},
      {"E78LAB4B", "machine-room-door", "E79MAQUINA", false, "E77LAB3B", "EPCONFESION4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    enter(c.room);
    EXPECT_EQ(game::text("escena"), c.room);
    EXPECT_FALSE(game::state().has(std::string(c.room) + "V"));

    // The page opens each time it is touched.
    g.audio().clearCalls();
    for (int read = 0; read < 2; ++read) {
      tap("confession-paper");
      EXPECT_EQ(g.engine().scenes().popupName(), c.page);
      g.engine().scenes().closePopup();
      wait(400);
    }
    EXPECT_EQ(plays("Audio/papel.wav"), 2);
    EXPECT_EQ(shown(), c.room);

    g.inv().abrirmanual();
    tap(c.door);
    EXPECT_EQ(shown(), c.next);
    EXPECT_EQ(g.engine().scenes().transitionView().kind, eng::Transition::CrossFade);
    EXPECT_EQ(g.inv().isOpen(), c.trayStaysOpen);
    wait(700);

    enter(c.room);
    g.inv().abrirmanual();
    tap(59, 229);
    EXPECT_EQ(shown(), c.parent);
    EXPECT_EQ(g.engine().scenes().transitionView().kind, eng::Transition::Fade);
    EXPECT_FALSE(g.inv().isOpen());
    wait(700);
  }
}

TEST_F(Laboratory, EveryRideKeepsOneCopyOfTheLaboratoryTrackAndNoStreamLeftOpen) {
  auto& audio = g.engine().audio();
  ride();
  ASSERT_EQ(shown(), "E75LAB1");
  ASSERT_EQ(audio.playingFile(25), "Audio/laboratorio.mp3");
  const size_t buffers = audio.bufferCount();
  const size_t sounds = audio.soundCount();

  // Back up to the manor: the track plays on there, and on a second ride.
  tap(59, 229);
  wait(700);
  EXPECT_EQ(shown(), "E07VESTIBULO");
  EXPECT_EQ(audio.playingFile(25), "Audio/laboratorio.mp3");
  ride();
  EXPECT_EQ(shown(), "E75LAB1");
  EXPECT_EQ(plays("Audio/laboratorio.mp3"), 1);
  EXPECT_EQ(audio.playingFile(25), "Audio/laboratorio.mp3");
  EXPECT_EQ(audio.loops(25), eng::kLoopForever);
  for (int channel : {20, 21, 22, 23, 24}) EXPECT_FALSE(audio.isPlaying(channel)) << channel;
  EXPECT_EQ(audio.bufferCount(), buffers);
  EXPECT_EQ(audio.soundCount(), sounds);
}
