// The channel model over the recording device (and, briefly, over SDL_mixer
// with SDL's dummy driver): what reaches the device, channel choice, music
// exclusivity, volumes, fades and when buffers are freed.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/headless/recording_audio.h"
#include "engine/sdl/mixer_device.h"
#include "tests/unit/engine_fixture.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Exercises the engine's Audio class through a fixture that writes small sound files to a
// temporary folder and gives Audio a recording device. Tests load sounds under an owner, play them
// on channels, move a hand-kept clock forward in frames and compare the device's recorded calls
// and the log lines with what they expect. Time passes only through `step`, so ends and fades fall
// at exact, repeatable moments. A derived fixture swaps in the real SDL_mixer device, where a
// sound runs in real time. One test drives a whole Engine instead, to tie fades to its timers.
constexpr double kFrame = 1000.0 / 60.0;

// Describes one test file for `writeWav`. The defaults give a plain, honest 100 ms wave; the other
// fields bend the header without changing how much audio is written.
struct WavShape {
  double ms = 100;
  bool listChunk = false;  // an odd-length chunk between fmt and data
  // Negative means the header tells the truth. With ms = 50 and claimedMs = 1000 the header says
  // 16000 bytes while 800 follow.
  double claimedMs = -1;   // the data length the header claims, when it lies
};

// 8 kHz mono 16-bit: 16000 bytes a second.
void writeWav(const fs::path& path, WavShape shape) {
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) {
    // WAV numbers are little-endian, so the lowest byte goes out first whatever the host's own
    // byte order.
    for (int i = 0; i < 4; ++i) out.put(char(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    out.put(char(v));
    out.put(char(v >> 8));
  };
  const std::uint32_t rate = 8000, byteRate = rate * 2;
  // 100 ms gives 100 * 16000 / 1000 = 1600 bytes. Clearing the lowest bit keeps the count even,
  // since a 16-bit sample cannot be cut in half.
  std::uint32_t bytes = std::uint32_t(shape.ms * byteRate / 1000) & ~1u;
  std::uint32_t claimed = shape.claimedMs < 0 ? bytes : std::uint32_t(shape.claimedMs * byteRate / 1000);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 36 covers the rest of the headers, then the
  // audio, then 14 for the optional chunk (8 of header, 5 of content, 1 of padding). It counts the
  // bytes really written, even when the data chunk's length lies.
  u32(36 + bytes + (shape.listChunk ? 8 + 6 : 0));
  out.write("WAVE", 4);
  out.write("fmt ", 4);
  u32(16);
  // In order: PCM format, one channel, sample rate, bytes per second, bytes per sample frame, bits
  // per sample.
  u16(1), u16(1), u32(rate), u32(byteRate), u16(2), u16(16);
  if (shape.listChunk) {
    out.write("LIST", 4);
    // The size states 5 although 6 bytes follow: RIFF pads odd chunks to an even offset without
    // counting the pad. A reader that skips just 5 bytes lands one byte short of the data chunk.
    u32(5);
    out.write("INFOx\0", 6);  // five bytes and the pad byte
  }
  out.write("data", 4);
  u32(claimed);
  for (std::uint32_t i = 0; i < bytes; ++i) out.put(char(i * 7));
}

void writeFile(const fs::path& path, const std::string& content) { std::ofstream(path, std::ios::binary) << content; }

// Builds a fresh folder, device and Audio for each test. `stage` and `screen` are two owners with
// separate lifetimes, so a test can release one's sounds while the other's stay.
struct AudioTest : ::testing::Test {
  fs::path dir;
  // Borrowed: `audio` owns the device, so this pointer is good only until `audio` is reset or
  // replaced.
  RecordingAudio* rec = nullptr;
  std::vector<std::string> logged;
  std::unique_ptr<Audio> audio;
  LifetimeRef stage = std::make_shared<Lifetime>("stage");
  LifetimeRef screen = std::make_shared<Lifetime>("screen");
  // The clock in ms handed to `step`. It carries on across `advance` calls and is not reset by
  // `makeAudio`.
  double now = 0;

  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "audio-test-XXXXXX").string();
    // mkdtemp replaces the X's in the buffer it is given, so the template has to be a writable
    // string and not a literal.
    dir = mkdtemp(tmpl.data());
    fs::create_directories(dir / "Audio");
    writeWav(dir / "Audio/door.wav", {.ms = 100});
    writeWav(dir / "Audio/blip.wav", {.ms = 50});
    writeWav(dir / "Audio/listed.wav", {.ms = 60, .listChunk = true});
    writeWav(dir / "Audio/cut.wav", {.ms = 50, .claimedMs = 1000});
    writeFile(dir / "Audio/broken.wav", "not a wave at all");
    // Three bytes are enough here: these files need only exist for the recording device to take
    // them, and no length can be read from them.
    for (const char* name : {"intro", "musica", "mansion"})
      writeFile(dir / "Audio" / (name + std::string(".mp3")), "ID3");
    makeAudio();
  }

  void TearDown() override {
    // Audio and its device go first, so neither outlives the files it was given paths to.
    audio.reset();
    fs::remove_all(dir);
  }

  // Replaces the whole audio stack. The old one is destroyed before `logged` is cleared, so what
  // remains in the log comes from the new one, including lines it writes while being constructed.
  void makeAudio(bool mp3 = true) {
    audio.reset();
    logged.clear();
    auto device = std::make_unique<RecordingAudio>();
    // Has to be set before the device is handed over, because Audio reports a missing MP3 decoder
    // during construction.
    device->setMp3(mp3);
    rec = device.get();
    audio = std::make_unique<Audio>(
        std::move(device),
        [this](const std::string& f) { return fs::exists(dir / f) ? (dir / f).string() : std::string(); },
        [this](const std::string& line) { logged.push_back(line); });
  }

  // Steps in whole frames with a shorter last one, so the clock lands exactly on the target. From
  // 0, `advance(120)` makes seven full frames up to about 116.7 and an eighth step at 120. The
  // 1e-9 margin stops rounding from adding a needless tiny step.
  void advance(double ms) {
    for (double end = now + ms; now < end - 1e-9;) {
      now = std::min(end, now + kFrame);
      audio->step(now);
    }
  }

  // Matches a whole recorded line exactly, while `logs` below accepts any line that contains the
  // given text.
  int calls(const std::string& line) const { return int(std::count(rec->calls().begin(), rec->calls().end(), line)); }
  int logs(const std::string& part) const {
    return int(
        std::count_if(logged.begin(), logged.end(), [&](const std::string& l) { return l.find(part) != l.npos; }));
  }
  std::string lastCall() const { return rec->calls().empty() ? "" : rec->calls().back(); }
};

TEST_F(AudioTest, RecordsPlayStopAndVolumeWithTheMasterIncluded) {
  // The exact call list checked below starts with the load, which proves that setting volumes on
  // an idle channel sends nothing. The play then carries 0.6 * 0.9 = 0.54.
  audio->setVolume(20, 0.6);  // before the channel starts: nothing reaches the device yet
  audio->setMasterVolume(0.9);
  Sound intro = audio->loadSound("Audio/intro.mp3", stage);
  EXPECT_EQ(audio->play(intro, {.channel = 20, .loops = kLoopForever}), 20);
  EXPECT_EQ(rec->calls(),
            (std::vector<std::string>{"load Audio/intro.mp3", "play 20 Audio/intro.mp3 loops=-1 vol=0.54"}));
  EXPECT_EQ(rec->file(20), "Audio/intro.mp3");
  EXPECT_EQ(audio->playingFile(20), "Audio/intro.mp3");
  EXPECT_EQ(audio->loops(20), kLoopForever);

  audio->setVolume(20, 0.5);
  EXPECT_EQ(lastCall(), "volume 20 0.45");
  audio->stop(20);
  EXPECT_EQ(lastCall(), "stop 20");
  EXPECT_EQ(rec->file(20), "");
  EXPECT_FALSE(audio->isPlaying(20));

  // The channel keeps its volume for the next play.
  EXPECT_EQ(audio->volume(20), 0.5);
  audio->play(intro, {.channel = 20, .loops = 2});
  EXPECT_EQ(lastCall(), "play 20 Audio/intro.mp3 loops=2 vol=0.45");
  EXPECT_EQ(audio->loops(20), 2);
}

TEST_F(AudioTest, AnyFreeChannelPicksFrom26Up) {
  Sound door = audio->loadSound("Audio/door.wav", screen);
  EXPECT_EQ(audio->play(door), 26);
  EXPECT_EQ(audio->play(door), 27);
  // The sound lasts 100 ms, so 120 passes its end on both channels and 26 is again the lowest free
  // one.
  advance(120);  // both ended by themselves
  EXPECT_EQ(calls("end 26 Audio/door.wav"), 1);
  EXPECT_EQ(audio->play(door), 26);

  audio->stopAll();
  // Looping keeps the channels occupied, so each play must take the next number up to the last.
  // The play after that has nowhere to go and returns -1.
  for (int ch = kFirstFreeChannel; ch < kChannelCount; ++ch) ASSERT_EQ(audio->play(door, {.loops = kLoopForever}), ch);
  EXPECT_EQ(audio->play(door), -1);
  EXPECT_EQ(logs("no free channel"), 1);
  for (int ch = 0; ch < kFirstFreeChannel; ++ch) EXPECT_FALSE(rec->isPlaying(ch)) << ch;
}

TEST_F(AudioTest, PlayingOnABusyNumberedChannelReplacesWhatPlaysThere) {
  Sound hum = audio->loadSound("Audio/blip.wav", screen);
  Sound door = audio->loadSound("Audio/door.wav", screen);
  audio->play(hum, {.channel = 5, .loops = kLoopForever});
  // The release drops the owner's claim, but the buffer has to stay while channel 5 still reads
  // from it.
  audio->release(hum);  // still playing: kept
  EXPECT_EQ(calls("unload Audio/blip.wav"), 0);

  EXPECT_EQ(audio->play(door, {.channel = 5}), 5);
  const auto& c = rec->calls();
  ASSERT_GE(c.size(), 3u);
  // The order matters: the channel stops before its buffer is unloaded, so the device never plays
  // freed data, and the new sound starts last.
  EXPECT_EQ(std::vector<std::string>(c.end() - 3, c.end()),
            (std::vector<std::string>{"stop 5", "unload Audio/blip.wav", "play 5 Audio/door.wav loops=0 vol=1"}));
  EXPECT_EQ(rec->file(5), "Audio/door.wav");
  // The streamed text is evaluated only when the check fails, so `front()` is not called on an
  // empty list.
  EXPECT_TRUE(rec->faults().empty()) << rec->faults().front();
}

// Each case starts one track and then another on a different channel, and the first must be gone.
// Music is decided by channel number or by being a stream: the last case shows a stream on 30
// giving way although 30 is an ordinary channel.
TEST_F(AudioTest, MusicChannelsPlayOneAtATime) {
  struct Case {
    const char* what;
    bool firstStream;
    int first;
    bool secondStream;
    int second;
  };
  const Case cases[] = {
      {"start-up track loaded whole on 20, then a stream on 21", false, 20, true, 21},
      {"stream on 21, then a stream on 22", true, 21, true, 22},
      {"stream on 21, then a whole track on 20", true, 21, false, 20},
      {"whole on 20, then whole on 25", false, 20, false, 25},
      {"a stream outside the music channels gives way to one on 23", true, 30, true, 23},
  };
  Sound hum = audio->loadSound("Audio/blip.wav", stage);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Clears the previous case's channels, so a stopped `first` can only be the work of `second`.
    audio->stopAll();
    Sound first = k.firstStream ? audio->loadStream("Audio/musica.mp3", stage)
                                : audio->loadSound("Audio/intro.mp3", stage);
    Sound second = k.secondStream ? audio->loadStream("Audio/mansion.mp3", stage)
                                  : audio->loadSound("Audio/mansion.mp3", stage);
    audio->play(hum, {.channel = 5, .loops = kLoopForever});
    audio->play(first, {.channel = k.first, .loops = kLoopForever});
    audio->play(second, {.channel = k.second, .loops = kLoopForever});
    EXPECT_FALSE(audio->isPlaying(k.first));
    EXPECT_EQ(rec->file(k.first), "");
    EXPECT_EQ(rec->file(k.second), "Audio/mansion.mp3");
    EXPECT_EQ(rec->file(5), "Audio/blip.wav");  // effects are not music
  }
  EXPECT_TRUE(rec->faults().empty()) << rec->faults().front();
}

TEST_F(AudioTest, MasterVolumeScalesEveryChannelMusicIncluded) {
  audio->setVolume(5, 0.5);
  audio->setVolume(21, 0.6);
  audio->play(audio->loadSound("Audio/blip.wav", stage), {.channel = 5, .loops = kLoopForever});
  audio->play(audio->loadStream("Audio/musica.mp3", stage), {.channel = 21, .loops = kLoopForever});

  // The device gets channel times master: 0.5 * 0.5 = 0.25 and 0.6 * 0.5 = 0.3. The stored channel
  // volumes stay as set, so raising the master later brings them back without loss.
  audio->setMasterVolume(0.5);
  EXPECT_DOUBLE_EQ(rec->volume(5), 0.25);
  EXPECT_DOUBLE_EQ(rec->volume(21), 0.3);
  EXPECT_EQ(audio->volume(21), 0.6);  // the channel's own volume is untouched
  EXPECT_DOUBLE_EQ(audio->deviceVolume(21), 0.3);

  audio->setMasterVolume(0);
  EXPECT_EQ(rec->volume(5), 0);
  EXPECT_EQ(rec->volume(21), 0);

  // Clamped to 1, so channel 21 returns to its own 0.6. Below, a negative channel volume is
  // clamped to 0 in the same way.
  audio->setMasterVolume(1.7);  // clamped
  EXPECT_EQ(audio->masterVolume(), 1);
  EXPECT_DOUBLE_EQ(rec->volume(21), 0.6);
  audio->setVolume(21, -0.2);
  EXPECT_EQ(audio->volume(21), 0);
}

TEST_F(AudioTest, FadeOutStopsTheChannelThenRestoresItsVolume) {
  audio->setVolume(8, 0.8);
  Sound steam = audio->loadSound("Audio/blip.wav", screen);
  audio->play(steam, {.channel = 8, .loops = kLoopForever});
  audio->fadeOut(8, 3000);
  // Half of 3000 ms leaves half of 0.8, so the device is at 0.4 while `volume` still reports the
  // channel's own 0.8. The fade is a separate factor beside the master.
  advance(1500);
  EXPECT_TRUE(audio->isPlaying(8));
  EXPECT_TRUE(audio->fading(8));
  EXPECT_NEAR(rec->volume(8), 0.4, 0.01);
  EXPECT_EQ(audio->volume(8), 0.8);

  audio->setMasterVolume(0.5);  // reaches a fading channel too
  EXPECT_NEAR(rec->volume(8), 0.2, 0.01);

  // The clock reaches 3100, past the end of the fade. The channel stops once, and the next play
  // starts at 0.8 and not at the silence the fade ended on.
  advance(1600);
  EXPECT_FALSE(audio->isPlaying(8));
  EXPECT_EQ(calls("stop 8"), 1);
  EXPECT_EQ(audio->volume(8), 0.8);
  audio->setMasterVolume(1);
  audio->play(steam, {.channel = 8});
  EXPECT_EQ(lastCall(), "play 8 Audio/blip.wav loops=0 vol=0.8");
}

// The timer fires on the frame at 100, so a 500 ms fade must end at 600. At 350 it is 250 / 500
// through, giving 0.5; counting from the frame before would give 0.48, which the tight tolerance
// rejects.
TEST_F(AudioTest, AFadeStartedByATimerCountsFromThatFrame) {
  EngineParts parts;
  auto device = std::make_unique<RecordingAudio>();
  RecordingAudio* played = device.get();
  parts.audioDevice = std::move(device);
  parts.services = std::make_unique<testing_support::FakeServices>();
  parts.assetRoots = {dir.string()};
  parts.echoConsole = false;
  Engine e(std::move(parts));
  int ch = e.audio().play(e.audio().loadSound("Audio/blip.wav", e.context()), {.loops = kLoopForever});
  e.after(100, [&] { e.audio().fadeOut(ch, 500); });
  auto runTo = [&](double t) {
    while (e.now() < t - 1e-9) e.advance(10);
  };
  runTo(350);
  EXPECT_NEAR(played->volume(ch), 0.5, 1e-9);  // half-way through the fade
  runTo(590);
  EXPECT_TRUE(e.audio().isPlaying(ch));
  runTo(600);
  EXPECT_FALSE(e.audio().isPlaying(ch));
}

TEST_F(AudioTest, FadeInRisesFromSilenceToTheChannelVolume) {
  int ch = audio->play(audio->loadSound("Audio/blip.wav", screen), {.loops = kLoopForever, .fadeInMs = 1000});
  // The play itself carries volume 0, so no full-volume moment is heard before the first step
  // raises it.
  EXPECT_EQ(lastCall(), "play 26 Audio/blip.wav loops=-1 vol=0");
  advance(500);
  EXPECT_NEAR(rec->volume(ch), 0.5, 0.01);
  advance(600);
  EXPECT_EQ(rec->volume(ch), 1);
  EXPECT_FALSE(audio->fading(ch));
}

TEST_F(AudioTest, AReleasedSoundPlaysOnWholeAndIsFreedWhenItEnds) {
  Sound door = audio->loadSound("Audio/door.wav", screen);
  EXPECT_EQ(audio->play(door), 26);
  audio->release(door);
  // A second release of the same sound changes nothing, and it must not take a claim away twice.
  audio->release(door);
  EXPECT_EQ(rec->loaded(), std::vector<std::string>{"Audio/door.wav"});
  // A released sound cannot be started again, even while its buffer is still loaded for the
  // channel playing it. Repeated attempts are logged once, so a stray caller does not flood the
  // log.
  EXPECT_EQ(audio->play(door), -1);
  EXPECT_EQ(audio->play(door), -1);
  EXPECT_EQ(logs("played after release: Audio/door.wav"), 1);

  // At 60 of 100 ms the sound is still going; at 120 it has ended, and that end is what frees the
  // buffer.
  advance(60);
  EXPECT_EQ(rec->file(26), "Audio/door.wav");
  advance(60);
  EXPECT_EQ(rec->file(26), "");
  EXPECT_TRUE(rec->loaded().empty());
  EXPECT_EQ(audio->bufferCount(), 0u);
  audio->release(door);  // a late release
  EXPECT_EQ(calls("unload Audio/door.wav"), 1);
  EXPECT_TRUE(rec->faults().empty()) << rec->faults().front();
}

TEST_F(AudioTest, ReleasedSoundsAreForgottenOnceNoChannelPlaysThem) {
  size_t base = audio->soundCount();
  // Many screens come and go, each loading its sounds: nothing piles up.
  for (int i = 0; i < 200; ++i) {
    LifetimeRef visit = std::make_shared<Lifetime>("visit");
    audio->loadSound("Audio/door.wav", visit);
    audio->loadSound("Audio/missing.wav", visit);
    audio->loadStream("Audio/musica.mp3", visit);
    audio->releaseOwnedBy(visit.get());
  }
  EXPECT_EQ(audio->soundCount(), base);
  EXPECT_EQ(audio->bufferCount(), 0u);

  // A released sound that still plays is kept (playing it again is logged
  // with its name) until its channel ends; one released while silent goes at once.
  Sound door = audio->loadSound("Audio/door.wav", screen);
  Sound blip = audio->loadSound("Audio/blip.wav", screen);
  int ch = audio->play(door);
  audio->release(door);
  audio->release(blip);
  // One above the base: `door` is kept by its channel, while the silent `blip` has already gone.
  EXPECT_EQ(audio->soundCount(), base + 1);
  EXPECT_EQ(audio->play(door), -1);
  EXPECT_EQ(logs("played after release: Audio/door.wav"), 1);
  advance(150);
  EXPECT_FALSE(audio->isPlaying(ch));
  EXPECT_EQ(audio->soundCount(), base);

  // An owner gone without its own teardown loses its sounds at the next one.
  {
    LifetimeRef lost = std::make_shared<Lifetime>("lost");
    audio->loadSound("Audio/blip.wav", lost);
  }
  LifetimeRef next = std::make_shared<Lifetime>("next");
  Sound kept = audio->loadSound("Audio/door.wav", next);
  // `screen` has nothing left to release; the call is there to trigger the sweep of sounds whose
  // owner has expired. Of the two loads above, only `kept`, whose owner lives, may remain.
  audio->releaseOwnedBy(screen.get());
  EXPECT_EQ(audio->soundCount(), base + 1);
  EXPECT_GE(audio->play(kept), 0);
  EXPECT_TRUE(rec->faults().empty()) << rec->faults().front();
}

TEST_F(AudioTest, LoadsOfOneFileShareABufferUntilTheLastRelease) {
  LifetimeRef next = std::make_shared<Lifetime>("next screen");
  Sound old = audio->loadSound("Audio/door.wav", screen);
  Sound fresh = audio->loadSound("Audio/door.wav", next);
  EXPECT_EQ(calls("load Audio/door.wav"), 1);
  audio->release(old);  // the old screen goes during a cross-fade
  EXPECT_EQ(audio->play(fresh), 26);
  advance(120);
  // The sound has ended and one owner has released it, yet the buffer stays because `fresh` still
  // holds its claim.
  EXPECT_EQ(rec->loaded(), std::vector<std::string>{"Audio/door.wav"});
  audio->release(fresh);
  EXPECT_TRUE(rec->loaded().empty());

  // A stream of a file is a buffer of its own.
  audio->loadSound("Audio/door.wav", next);
  audio->loadStream("Audio/door.wav", next);
  EXPECT_EQ(audio->bufferCount(), 2u);
}

TEST_F(AudioTest, ReleaseOwnedByFreesOnlyThatScreensSounds) {
  Sound click = audio->loadSound("Audio/blip.wav", stage);
  Sound door = audio->loadSound("Audio/door.wav", screen);
  Sound track = audio->loadStream("Audio/musica.mp3", screen);
  LifetimeRef gone = std::make_shared<Lifetime>("gone");
  audio->loadSound("Audio/listed.wav", gone);
  gone.reset();  // its owner went without a release: swept with the next one
  EXPECT_EQ(audio->play(door), 26);

  // Three outcomes in one call: the silent track is unloaded at once, the expired owner's file is
  // swept, and the playing door waits for its end.
  audio->releaseOwnedBy(screen.get());
  EXPECT_EQ(calls("unload Audio/musica.mp3"), 1);
  EXPECT_EQ(calls("unload Audio/listed.wav"), 1);
  EXPECT_EQ(calls("unload Audio/door.wav"), 0);  // heard whole
  EXPECT_EQ(audio->play(track), -1);

  advance(120);
  EXPECT_EQ(rec->loaded(), std::vector<std::string>{"Audio/blip.wav"});
  EXPECT_EQ(audio->play(click), 26);
  EXPECT_TRUE(rec->faults().empty()) << rec->faults().front();
}

TEST_F(AudioTest, MissingOrUnreadableFilesPlayNothingAndAreLoggedOnce) {
  for (const char* file : {"Audio/nope.wav", "Audio/broken.wav"}) {
    SCOPED_TRACE(file);
    Sound s = audio->loadSound(file, screen);
    audio->loadSound(file, screen);
    // The handle is valid although nothing could be loaded, so a screen need not check its loads;
    // playing it simply returns -1.
    EXPECT_TRUE(s);
    EXPECT_EQ(audio->play(s, {.channel = 3}), -1);
    EXPECT_EQ(audio->play(s), -1);
    // Two loads and two plays of the same bad file leave a single log line.
    EXPECT_EQ(logs(file), 1);
    audio->release(s);
  }
  EXPECT_EQ(audio->play(Sound{}), -1);
  // `rfind` with position 0 tests for a prefix, so this checks that no play call of any kind
  // reached the device.
  for (const auto& call : rec->calls()) EXPECT_NE(call.rfind("play", 0), 0u) << call;
  EXPECT_EQ(audio->bufferCount(), 0u);
}

// Checks each sound shortly before and shortly after its expected end. `loops` counts repeats
// after the first pass: 100 ms with loops = 2 lasts 300 ms, so it plays at 290 and is gone by 310.
TEST_F(AudioTest, WholeWavSoundsEndAfterTheirLengthOthersPlayOn) {
  struct Case {
    const char* file;
    int loops;
    double stillAt;  // ms after the start
    double goneBy;   // -1: never ends by itself
  };
  const Case cases[] = {
      {"Audio/door.wav", 0, 90, 110},
      {"Audio/door.wav", 2, 290, 310},
      {"Audio/listed.wav", 0, 50, 70},  // a chunk between the format and the data
      {"Audio/cut.wav", 0, 40, 70},     // the header claims more than the file holds
      {"Audio/door.wav", kLoopForever, 2000, -1},
      {"Audio/intro.mp3", 0, 2000, -1},  // not a WAV: no length known
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.file) + " loops=" + std::to_string(k.loops));
    audio->stopAll();
    audio->step(now);
    int ch = audio->play(audio->loadSound(k.file, screen), {.loops = k.loops});
    ASSERT_GE(ch, 0);
    double start = now;
    advance(k.stillAt);
    EXPECT_TRUE(audio->isPlaying(ch));
    if (k.goneBy < 0) continue;
    // `now` is already at start + stillAt, so this covers just the rest: 110 - 90 = 20 ms in the
    // first case.
    advance(start + k.goneBy - now);
    EXPECT_FALSE(audio->isPlaying(ch));
    EXPECT_EQ(audio->playingFile(ch), "");
  }
}

TEST_F(AudioTest, AMissingMp3DecoderIsLoggedAtStart) {
  EXPECT_TRUE(audio->mp3Supported());
  EXPECT_EQ(logs("MP3"), 0);
  // The line must come from construction alone, since no sound is loaded or played afterwards.
  makeAudio(false);
  EXPECT_FALSE(audio->mp3Supported());
  EXPECT_EQ(logs("MP3"), 1);
}

// SDL_mixer itself, on SDL's dummy driver (no sound card needed) or with no
// driver at all.
struct MixerDeviceTest : AudioTest {
  std::string savedDriver;
  bool hadDriver = false;
  MixerDevice* mixer = nullptr;  // owned by `audio`

  // Call this before `useMixer`, because SDL reads the variable when its audio starts. The skip
  // returns from this helper only, so each test must check `IsSkipped` afterwards and return by
  // itself.
  void useDriver(const char* driver) {
    if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "SDL audio already started in this process";
    // The value is copied into a string because the pointer from getenv may no longer hold it
    // after the setenv below.
    if (const char* d = std::getenv("SDL_AUDIODRIVER")) hadDriver = true, savedDriver = d;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  void TearDown() override {
    // Runs first so that the mixer device is closed before the environment changes.
    AudioTest::TearDown();
    if (hadDriver) setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
  }
  void useMixer() {
    audio.reset();
    // The recording device died with the old `audio`, so the borrowed pointer is cleared; these
    // tests look at `mixer` or `audio` instead.
    rec = nullptr;
    auto device = std::make_unique<MixerDevice>();
    mixer = device.get();
    audio = std::make_unique<Audio>(
        std::move(device),
        [this](const std::string& f) { return fs::exists(dir / f) ? (dir / f).string() : std::string(); },
        [this](const std::string& line) { logged.push_back(line); });
  }
};

TEST_F(MixerDeviceTest, AWholeTrackOnAMusicChannelAndAStreamTakeTurns) {
  useDriver("dummy");
  if (IsSkipped()) return;
  useMixer();
  EXPECT_TRUE(mixer->opened());
  EXPECT_EQ(mixer->silentReason(), "");
  EXPECT_EQ(logs("silent"), 0);
  Sound whole = audio->loadSound("Audio/door.wav", stage);
  // A WAV serves as the stream too, so the test does not depend on an MP3 decoder being present.
  Sound stream = audio->loadStream("Audio/blip.wav", stage);
  EXPECT_EQ(audio->bufferCount(), 2u);
  ASSERT_EQ(audio->play(whole, {.channel = 20, .loops = kLoopForever}), 20);
  EXPECT_TRUE(audio->isPlaying(20));
  ASSERT_EQ(audio->play(stream, {.channel = 21, .loops = kLoopForever}), 21);
  EXPECT_TRUE(audio->isPlaying(21));
  EXPECT_FALSE(audio->isPlaying(20));
  ASSERT_EQ(audio->play(whole, {.channel = 20}), 20);
  EXPECT_FALSE(audio->isPlaying(21));

  // A whole sound ends by itself on the real mixer too.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  // Real time passes here, and `step` is not called, so `isPlaying` has to notice the end without
  // it. The 100 ms sound normally ends the loop early; the 3 second limit keeps a stuck one from
  // hanging the run.
  while (audio->isPlaying(20) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(audio->isPlaying(20));
}

TEST_F(MixerDeviceTest, WithoutASoundDeviceItPlaysSilentAndGoesOn) {
  useDriver("no-such-driver");
  if (IsSkipped()) return;
  useMixer();
  EXPECT_FALSE(mixer->opened());
  // An ASSERT, because an empty reason would be found in each log line and make the count below
  // meaningless.
  ASSERT_FALSE(mixer->silentReason().empty());
  EXPECT_EQ(logs(mixer->silentReason()), 1);  // the device's own reason is told once
  Sound door = audio->loadSound("Audio/door.wav", stage);
  EXPECT_EQ(audio->bufferCount(), 1u);
  // Without a device the play still returns its channel and not -1, so callers go on as usual. The
  // next step finds the channel finished, and the release then frees the buffer.
  EXPECT_EQ(audio->play(door, {.channel = 20}), 20);
  audio->step(0);
  EXPECT_FALSE(audio->isPlaying(20));
  audio->release(door);
  EXPECT_EQ(audio->bufferCount(), 0u);
}

}  // namespace
