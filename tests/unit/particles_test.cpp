// Particle effects: emission counts and timing, lifetimes and fades, looping,
// clearing, determinism, the fixed pool, and emitters going with their groups.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "act1/flames.h"
#include "engine/particles/particles.h"
#include "tests/unit/engine_fixture.h"

using namespace eng;

namespace {

// The default lifetime of 100 seconds is longer than the runs of the tests that rely on it, so old
// age does not lower liveCount there and the count can be read as births. Tests about dying pass a
// shorter lifetime or set a fade.
ParticleType plain(double lifetime = 100000) {
  ParticleType t;
  t.picture = "Graficos/p.png";
  t.width = 10;
  t.height = 20;
  t.lifetime = lifetime;
  return t;
}

// The defaulted comparison is exact on each double, with no tolerance. The seed test depends on
// that: two recordings match only if their values are identical.
struct Sprite {
  double x, y, rotation, scale, alpha;
  bool operator==(const Sprite&) const = default;
};

// Keeps the order in which forEachParticle visits the particles, so comparing two of these vectors
// compares order as well as values. Places are in the emitter's frame, not on the canvas.
std::vector<Sprite> sprites(const Emitter& e) {
  std::vector<Sprite> out;
  e.forEachParticle([&](const ParticleSprite& s) { out.push_back({s.x, s.y, s.rotation, s.scale, s.alpha}); });
  return out;
}

// Members are destroyed in reverse order, so the group and the emitters it owns go before the
// package they are registered with. Swapping the two declarations would reverse that.
struct ParticlesTest : ::testing::Test {
  Particles particles;
  std::shared_ptr<Group> group = Group::create();

  // The returned pointer is borrowed: the group owns the emitter, so it dangles once the group is
  // freed. The type is attached before the start, and time counts from the first update after the
  // call.
  Emitter* emitter(const ParticleType& type, Emission emission, bool loop = false, double direction = 0) {
    Emitter* e = particles.createEmitter(*group, "E", 100, 100, direction, false, loop);
    e->attach(type, emission);
    e->start();
    return e;
  }
  // Cuts the last step short so that the steps add up to ms: run(205) makes twenty steps of 10 and
  // one of 5. The 1e-9 keeps rounding in the running sum of fractional frames from adding one
  // more, almost empty step.
  void run(double ms, double frame = 10) {
    for (double t = 0; t < ms - 1e-9; t += frame) particles.update(std::min(frame, ms - t));
  }
};

// ---- Emission ----

TEST_F(ParticlesTest, RateTimesDurationEmitsTheExpectedCountWhateverTheFrameLength) {
  struct Case {
    double rate, duration, delay, runMs;
    size_t expected;
  };
  // Births are 1000 / rate apart, counted from the end of the delay, and the end of the duration
  // is exclusive. The fog gives births at 0, 250, 500 and 750; a fifth at 1000 would fall on the
  // end and does not come. The splash's fourth would be due at 1001, just after its run.
  const Case cases[] = {
      {4, 1000, 0, 1500, 4},    // the fog: 4 per second for one second
      {10, 250, 0, 1000, 3},    // births at 0, 100, 200
      {3, 99999, 1, 1000, 3},   // the splash: 1, 334.3, 667.7
      {1, 99999, 0, 9500, 10},  // the flames: one a second, from the start
      {0, 1000, 0, 1000, 0},    // no rate, no particles
      {5, 0, 0, 1000, 0},       // no duration, no particles
  };
  // The longest frame is clamped to the whole run, so a single update has to produce all the
  // births that fall inside it. Counting one birth per update would pass at 60 frames a second and
  // fail here.
  for (double frame : {1000.0 / 60.0, 250.0, 100000.0}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "rate " << c.rate << " duration " << c.duration << " frame " << frame);
      Particles p;
      auto g = Group::create();
      Emitter* e = p.createEmitter(*g, "E", 0, 0, 0, false, false);
      e->attach(plain(), {c.rate, c.duration, c.delay});
      e->start();
      for (double t = 0; t < c.runMs - 1e-9; t += frame) p.update(std::min(frame, c.runMs - t));
      EXPECT_EQ(e->liveCount(), c.expected);
    }
  }
}

TEST_F(ParticlesTest, NothingLeavesBeforeTheStartDelay) {
  // Ten a second means births 100 ms apart, and the delay shifts the whole series: 500, 600 and so
  // on, not 0, 100.
  Emitter* e = emitter(plain(), {10, 1000, 500});
  run(490);
  EXPECT_EQ(e->liveCount(), 0u);
  run(20);  // 510: the first, born at 500
  EXPECT_EQ(e->liveCount(), 1u);
  run(100);  // 610: and the one of 600
  EXPECT_EQ(e->liveCount(), 2u);
}

TEST_F(ParticlesTest, NothingLeavesBeforeStartAndStartingTwiceDoesNotRestart) {
  Emitter* e = particles.createEmitter(*group, "E", 0, 0, 0, false, false);
  e->attach(plain(), {10, 1000, 0});
  // Time that passes before the start must not be saved up, or these 500 ms would release a burst
  // of particles as soon as the emitter starts.
  run(500);
  EXPECT_EQ(e->liveCount(), 0u);
  e->start();
  run(250);
  e->start();  // already emitting: the period goes on
  run(250);
  // One uninterrupted period gives births at 0, 100, 200, 300 and 400 ms after the first start.
  // Had the second start begun a new period at 250, there would be six: 0, 100, 200, 250, 350 and
  // 450.
  EXPECT_EQ(e->liveCount(), 5u);
}

TEST_F(ParticlesTest, StoppingLetsLiveParticlesFinishTheirLives) {
  Emitter* e = emitter(plain(300), {10, 10000, 0});
  run(205);  // born at 0, 100, 200
  ASSERT_EQ(e->liveCount(), 3u);
  e->stop();
  EXPECT_FALSE(e->emitting());
  run(50);
  EXPECT_EQ(e->liveCount(), 3u);  // no new ones, none cut short
  run(50);                        // 305: the first has lived 300 ms
  // Two also shows that the stop held: an emitter still running would have added a birth at 300
  // and kept the count at three.
  EXPECT_EQ(e->liveCount(), 2u);
  run(200);
  EXPECT_EQ(e->liveCount(), 0u);
}

TEST_F(ParticlesTest, LoopingStartsTheEmissionAgainWhenItsPeriodEnds) {
  struct Case {
    bool loop;
    size_t live;
    bool emitting;
  };
  for (Case c : {Case{true, 10, true}, Case{false, 2, false}}) {
    SCOPED_TRACE(c.loop ? "looping" : "once");
    Particles p;
    auto g = Group::create();
    Emitter* e = p.createEmitter(*g, "E", 0, 0, 0, false, c.loop);
    // A period of 300 ms: births at 100 and 200 ms into each.
    e->attach(plain(), {10, 200, 100});
    e->start();
    // The run stops exactly where the fifth period ends. Two births in each of five periods make
    // 10 for the looping emitter, which must still report that it is emitting; the other made its
    // 2 in the first period and is finished.
    for (int i = 0; i < 150; ++i) p.update(10);  // 1500 ms: five periods
    EXPECT_EQ(e->liveCount(), c.live);
    EXPECT_EQ(e->emitting(), c.emitting);
  }
}

// ---- A particle's life ----

TEST_F(ParticlesTest, FadesAndScalesSwitchFromInToOutAtTheirDelays) {
  // The flames' fade: 0 -> +0.5/s until 800 ms, then -0.2/s.
  ParticleType t = plain(10000);
  t.startAlpha = 0;
  t.fadeInSpeed = 0.5;
  t.fadeOutSpeed = -0.2;
  t.fadeOutDelay = 800;
  t.scale = 0.5;
  t.scaleInSpeed = 4;
  t.scaleOutSpeed = -1;
  t.scaleOutDelay = 250;
  struct Case {
    double age, alpha, scale;
  };
  // Alpha rises to 0.4 at 800 ms and has lost 0.2 a second later. Scale climbs from 0.5 to 1.5 at
  // 250 ms, then drops by 1 a second: 1.35 at 400 and 0.95 at 800. At 1800 it would be -0.05, so
  // the expected 0 checks that scale stops at nothing.
  const Case cases[] = {{30, 0.015, 0.62}, {400, 0.2, 1.35}, {800, 0.4, 0.95}, {1800, 0.2, 0}};
  // A frame that crosses a delay has to be split there. From 240 to 270 ms the scale gains 0.04
  // and loses 0.02, going from 1.46 to 1.48; using the first speed for the whole frame would give
  // 1.58, far outside the tolerance.
  for (double frame : {10.0, 30.0, 1000.0 / 60.0}) {  // 30 ms frames straddle both delays
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "age " << c.age << " frame " << frame);
      Particles p;
      auto g = Group::create();
      Emitter* e = p.createEmitter(*g, "E", 0, 0, 0, false, false);
      // With a duration of 1 ms the second birth, due at 1000, lies beyond the end, so this
      // emission yields exactly one particle. Several tests below use the same values to follow a
      // single particle.
      e->attach(t, {1, 1, 0});  // one particle, born at 0
      e->start();
      for (double a = 0; a < c.age - 1e-9; a += frame) p.update(std::min(frame, c.age - a));
      auto s = sprites(*e);
      ASSERT_EQ(s.size(), 1u);
      EXPECT_NEAR(s[0].alpha, c.alpha, 1e-9);
      EXPECT_NEAR(s[0].scale, c.scale, 1e-9);
    }
  }
}

TEST_F(ParticlesTest, ALifetimeEndsAParticleAndSoDoesFadingOutToNothing) {
  ParticleType lasting = plain(500);
  Emitter* a = emitter(lasting, {1, 1, 0});
  // The long lifetime leaves the fade as the one thing that can end this particle within the run.
  // At 490 ms its alpha is still 0.02, at 510 it has passed zero.
  ParticleType fading = plain(10000);
  fading.fadeOutSpeed = -2;  // from 1 to nothing in 500 ms, from birth on
  fading.fadeOutDelay = 0;
  Emitter* b = emitter(fading, {1, 1, 0});
  run(490);
  EXPECT_EQ(a->liveCount(), 1u);
  EXPECT_EQ(b->liveCount(), 1u);
  run(20);
  EXPECT_EQ(a->liveCount(), 0u);
  EXPECT_EQ(b->liveCount(), 0u);  // invisible for good, so it is retired early
}

TEST_F(ParticlesTest, MotionFollowsDirectionSpeedChangeAndWeight) {
  struct Case {
    const char* what;
    double direction, speed, speedChange, weight;
    double x, y, tolerance;  // after one second, in the emitter's frame
  };
  // Direction 0 is up and grows clockwise, with y pointing down, so 225 gives negative x and
  // positive y. The slowing row averages 100 and 10 over a second, which makes 55. The halting row
  // loses 60 per 1/60 s, or 3600 a second, so it stops after 1/36 s at a mean speed of 50, about
  // 1.4 points on. The falling row is half of 400 times one second squared.
  const Case cases[] = {
      {"up", 0, 100, 0, 0, 0, -100, 1e-6},
      {"right", 90, 100, 0, 0, 100, 0, 1e-6},
      {"down-left", 225, 100, 0, 0, -100 / std::sqrt(2.0), 100 / std::sqrt(2.0), 1e-6},
      // -1.5 each 1/60 s is -90 per second: 100 -> 10 over the second.
      {"slowing", 90, 100, -1.5, 0, 55, 0, 1.0},
      // Slowed to a halt, never turned round.
      {"halting", 90, 100, -60, 0, 100.0 / 36 / 2, 0, 2.0},
      // Dropped: 400 points per second per second, about 200 points in a second.
      {"falling", 0, 0, 0, 0.4, 0, 200, 4.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Particles p;
    auto g = Group::create();
    Emitter* e = p.createEmitter(*g, "E", 50, 50, c.direction, false, false);
    ParticleType t = plain();
    t.speed = c.speed;
    t.speedChange = c.speedChange;
    t.weight = c.weight;
    e->attach(t, {1, 1, 0});
    e->start();
    // Sixty frames make the one second the table assumes. The rows with changing speed have wider
    // tolerances because their motion is added up frame by frame, while the expected values come
    // from the continuous formula.
    for (int i = 0; i < 60; ++i) p.update(1000.0 / 60.0);
    auto s = sprites(*e);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_NEAR(s[0].x, c.x, c.tolerance);
    EXPECT_NEAR(s[0].y, c.y, c.tolerance);
  }
}

TEST_F(ParticlesTest, PicturesTurnWithTheEmitterOrWithTheirMotionOnlyWhenAsked) {
  struct Case {
    bool follow, withMotion;
    double rotation;
  };
  // The emitter points at 90 and the motion does too, so either flag alone gives 90. With both set
  // the result is still 90, not 180: the two do not add up. The steady turn of 30 a second adds 15
  // over the half second in all four cases.
  for (Case c : {Case{false, false, 0}, Case{true, false, 90}, Case{false, true, 90}, Case{true, true, 90}}) {
    SCOPED_TRACE(testing::Message() << c.follow << c.withMotion);
    Particles p;
    auto g = Group::create();
    Emitter* e = p.createEmitter(*g, "E", 0, 0, 90, false, false);
    ParticleType t = plain();
    t.speed = 10;
    t.rotationChange = 30;  // adds to either
    t.followEmitterRotation = c.follow;
    t.turnWithMotion = c.withMotion;
    e->attach(t, {1, 1, 0});
    e->start();
    p.update(500);
    auto s = sprites(*e);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_NEAR(s[0].rotation, c.rotation + 15, 1e-9);
  }
}

TEST_F(ParticlesTest, EmissionShapesAndSpreadsStayWithinTheirBounds) {
  ParticleType t = plain();
  t.speed = 0;
  t.shape = emissionShape(1);
  t.emissionRadius = 30;
  // The two variations spread differently. Rotation is centred, so 10 means up to 5 either way,
  // while scale grows only upwards from its base, so 0.75 with 0.5 lies from 0.75 up to 1.25.
  t.rotationVariation = 10;
  t.scale = 0.75;
  t.scaleVariation = 0.5;
  ParticleType ring = t;
  // Shape 2 puts births on the circle itself, so the rim's particles are checked for a distance of
  // 30, where those of the disc may lie anywhere up to it. A number without a shape, such as 7,
  // becomes Point.
  ring.shape = emissionShape(2);
  Emitter* disc = emitter(t, {100, 1000, 0});
  Emitter* rim = emitter(ring, {100, 1000, 0});
  run(1000, 1);  // short frames: ages stay tiny and the spots are the births'
  double farthest = 0;
  for (const Sprite& s : sprites(*disc)) {
    farthest = std::max(farthest, std::hypot(s.x, s.y));
    EXPECT_LE(std::abs(s.rotation), 5.0);
    EXPECT_GE(s.scale, 0.75);
    EXPECT_LT(s.scale, 1.25);
  }
  EXPECT_LE(farthest, 30.0);
  EXPECT_GT(farthest, 25.0);  // the whole circle, not just its middle
  for (const Sprite& s : sprites(*rim)) EXPECT_NEAR(std::hypot(s.x, s.y), 30, 1e-9);
  EXPECT_EQ(emissionShape(7), EmissionShape::Point);
}

TEST_F(ParticlesTest, OffScreenParticlesGoOnlyWhenTheirTypeSaysSo) {
  for (bool remove : {true, false}) {
    Particles p;
    auto g = Group::create();
    Emitter* e = p.createEmitter(*g, "E", 470, 160, 90, false, false);
    e->setScale(0.5);  // the canvas test uses the emitter's world place
    ParticleType t = plain();
    t.speed = 200;  // 100 canvas points per second at this scale
    t.removeOffScreen = remove;
    e->attach(t, {1, 1, 0});
    e->start();
    // At half scale the particle covers 10 canvas points in these 100 ms and stands at 480, right
    // on the edge. If the scale were ignored it would be at 490 and could be taken for gone too
    // early.
    for (int i = 0; i < 10; ++i) p.update(10);  // 10 points on: still overlapping the edge
    EXPECT_EQ(e->liveCount(), 1u);
    for (int i = 0; i < 20; ++i) p.update(10);  // 30 points on: wholly outside
    EXPECT_EQ(e->liveCount(), remove ? 0u : 1u);
  }
}

// ---- The package ----

TEST_F(ParticlesTest, TheAutomaticUpdateRunsOnlyWhileOnAndNeverMakesUpForLostTime) {
  Emitter* e = emitter(plain(), {10, 10000, 0});
  // Steps take a clock reading, not a length. This one arrives while the automatic update is off,
  // so it must move the clock on without moving any particle.
  particles.step(1000);
  EXPECT_EQ(e->liveCount(), 0u);
  particles.setAutoUpdate(true);
  // Counting from 0 instead of 1000 would make this step 1050 ms long and release eleven particles
  // at once, those of 0 to 1000.
  particles.step(1050);  // only these 50 ms count
  EXPECT_EQ(e->liveCount(), 1u);
  particles.step(1250);
  EXPECT_EQ(e->liveCount(), 3u);
}

TEST_F(ParticlesTest, ClearAllEmptiesAndStopsEveryEmitter) {
  // The second emitter hangs in a different group, so clearing has to go through the package's own
  // list rather than one group's children.
  auto other = Group::create();
  Emitter* a = emitter(plain(), {10, 10000, 0}, true);
  Emitter* b = particles.createEmitter(*other, "B", 0, 0, 0, false, true);
  b->attach(plain(), {10, 10000, 0});
  b->start();
  run(300);
  ASSERT_GT(particles.liveParticles(), 0u);
  particles.clearAll();
  EXPECT_EQ(particles.liveParticles(), 0u);
  EXPECT_FALSE(a->emitting());
  EXPECT_FALSE(b->emitting());
  // Both emitters loop, so if clearing had removed only the particles, new births would show up
  // during this run.
  run(300);
  EXPECT_EQ(particles.liveParticles(), 0u);
  EXPECT_EQ(group->children().size(), 1u);  // the objects stay with their screens
  a->start();                               // and can be started afresh
  run(50);
  EXPECT_EQ(a->liveCount(), 1u);
}

TEST_F(ParticlesTest, NamedTypesAndEmitters) {
  ParticleType fog = plain();
  fog.speed = 9;
  particles.defineType("Fog", fog);
  ASSERT_NE(particles.type("Fog"), nullptr);
  // The name was not set on the local type, so it is defineType that writes the key into the
  // stored one.
  EXPECT_EQ(particles.type("Fog")->name, "Fog");
  EXPECT_EQ(particles.type("Smoke"), nullptr);

  Emitter* first = particles.createEmitter(*group, "ENEBLINA", 0, 30, 90, false, false);
  Emitter* second = particles.createEmitter(*group, "ENEBLINA", 180, 15, 90, false, false);
  EXPECT_EQ(particles.emitter("ENEBLINA"), second);  // the newest of that name
  EXPECT_EQ(particles.emitter("ENEBLINAB"), nullptr);
  EXPECT_TRUE(particles.attach(*first, "Fog", {4, 1000, 0}));
  // An unknown type is refused with false and leaves the emitter as it was, which the type count
  // of 1 below confirms.
  EXPECT_FALSE(particles.attach(*first, "Smoke", {4, 1000, 0}));
  EXPECT_EQ(first->typeCount(), 1u);
  EXPECT_EQ(first->kind(), Node::Kind::Emitter);
  EXPECT_EQ(group->children().back().get(), second);  // in stacking order
}

TEST_F(ParticlesTest, TheSameSeedGivesTheSameParticles) {
  auto record = [](std::uint64_t seed) {
    Particles p;
    p.setSeed(seed);
    auto g = Group::create();
    Emitter* e = p.createEmitter(*g, "E", 0, 0, 0, false, true);
    ParticleType t = plain(2000);
    t.speed = 10;
    t.speedVariation = 5;
    t.directionVariation = 30;
    t.rotationVariation = 360;
    t.scaleVariation = 0.5;
    t.shape = EmissionShape::Disc;
    t.emissionRadius = 30;
    e->attach(t, {20, 1000, 0});
    e->start();
    // Births come every 50 ms, so the end at 1467 lies between those of 1450 and 1500 and rounding
    // cannot change the count. That makes 20 in the first period and 10 in the second; the
    // lifetime of 2000 ms keeps all 30 alive to be compared.
    for (int i = 0; i < 88; ++i) p.update(1000.0 / 60.0);  // 1467 ms: clear of any birth
    return sprites(*e);
  };
  auto a = record(42);
  EXPECT_EQ(a.size(), 30u);
  EXPECT_EQ(a, record(42));
  EXPECT_NE(a, record(43));
}

// Every effect of the game, and a harsher looping one, runs for several
// periods (with a stall of seconds among its frames) without the pool ever
// growing or a birth being refused.
TEST_F(ParticlesTest, ThePoolIsReservedUpFrontAndNeverGrowsWhileRunning) {
  struct Case {
    const char* what;
    double rate, duration, delay, lifetime;
    bool loop;
  };
  // The last row is the hard one for sizing the pool. Its rate is 1 a second, but each 10 ms
  // period opens with a birth, so about 300 particles live at once during a lifetime of 3000 ms.
  // Rate times lifetime would reserve 3.
  const Case cases[] = {
      {"fog", 4, 1000, 0, 100000, false},         {"flames", 1, 99999, 0, 10000, true},
      {"steam", 6, 99999, 0, 10000, true},        {"drops", 5, 99999, 1, 1000, true},
      {"short periods", 50, 100, 30, 2000, true}, {"one birth a period", 1, 10, 0, 3000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Particles p;
    auto g = Group::create();
    Emitter* e = p.createEmitter(*g, "E", 0, 0, 0, false, c.loop);
    e->attach(plain(c.lifetime), {c.rate, c.duration, c.delay});
    e->start();
    // Read after the start and before the first update, so whatever the pool needs must already be
    // reserved by then.
    size_t capacity = e->capacity();
    ASSERT_GT(capacity, 0u);
    // Covers at least three periods and two lifetimes, so the live count has time to reach its
    // peak and to go on turning over there.
    double horizon = std::max(3 * (c.duration + c.delay), 2 * c.lifetime);
    size_t most = 0;
    for (double t = 0; t < horizon; t += 1000.0 / 60.0) {
      // Frames start about 16.7 ms apart, so at most one in each stretch of 20 seconds falls below
      // 16 and becomes the 3000 ms stall. The first frame is one of them, which for the short
      // periods squeezes some 23 periods into a single update.
      p.update(std::fmod(t, 20000) < 16 ? 3000 : 1000.0 / 60.0);
      most = std::max(most, e->liveCount());
    }
    EXPECT_EQ(e->capacity(), capacity);
    EXPECT_EQ(e->dropped(), 0u);
    EXPECT_GT(most, 0u);
  }
}

// ---- Lifetimes ----

TEST_F(ParticlesTest, AnEmitterFreedWithItsGroupUnregisters) {
  Emitter* e = emitter(plain(), {10, 10000, 0}, true);
  particles.createEmitter(*group, "F", 0, 0, 0, false, false);
  run(100);
  ASSERT_EQ(particles.emitters().size(), 2u);
  ASSERT_EQ(particles.emitter("E"), e);
  // The fixture's group is the owner of both emitters, so this frees them, and e must not be used
  // from here on.
  group.reset();
  EXPECT_TRUE(particles.emitters().empty());
  EXPECT_EQ(particles.emitter("E"), nullptr);
  run(100);  // nothing dangling is stepped (AddressSanitizer)
  particles.clearAll();
}

TEST_F(ParticlesTest, AnEmitterOutlivingThePackageDoesNotCallBackIntoIt) {
  // Declared outside the block so that the group and its emitter outlive the package, the reverse
  // of the fixture's order.
  auto g = Group::create();
  {
    Particles p;
    Emitter* e = p.createEmitter(*g, "E", 0, 0, 0, false, true);
    e->attach(plain(), {10, 1000, 0});
    e->start();
    p.update(100);
  }
  // The inner pointer is out of scope, so the emitter is fetched again through its group. The cast
  // holds because it is the group's sole child.
  auto* e = static_cast<Emitter*>(g->children()[0].get());
  e->update(100);  // still works on its own
  // Births at 0 and 100: the first came while the package still existed, the second from the
  // direct update.
  EXPECT_EQ(e->liveCount(), 2u);
  g.reset();  // its destructor must not reach the freed package
}

TEST(ParticlesOnScreens, EmittersGoWithTheirScreen) {
  auto e = testing_support::makeEngine();
  e->content().insert(e->scenes().view());
  Particles& particles = e->particles();
  particles.setAutoUpdate(true);
  // The builder runs when the screen is entered, so a reload makes a second emitter of the same
  // name. The emitter belongs to the returned group and lives as long as that screen does.
  e->scenes().add("Fog", [&] {
    auto g = Group::create();
    g->addRect(480, 320, Color{});
    Emitter* em = particles.createEmitter(*g, "ENEBLINA", 165, 20, 90, false, true);
    em->attach(plain(5000), {4, 1000, 0});
    em->start();
    return g;
  });
  e->scenes().add("Plain", [] { return Group::create(); });
  e->scenes().change("Fog", Transition::None);
  // 24 frames are 400 ms, clear of the next birth at 500.
  for (int i = 0; i < 24; ++i) e->advance(1000.0 / 60.0);  // births at 0 and 250
  ASSERT_EQ(particles.emitters().size(), 1u);
  EXPECT_EQ(particles.liveParticles(), 2u);

  e->scenes().change("Fog", Transition::CrossFade);  // a reload: old and new both run
  e->advance(1000.0 / 60.0);
  EXPECT_EQ(particles.emitters().size(), 2u);
  e->scenes().change("Plain", Transition::Fade);
  // Three seconds let the transition finish. Until the outgoing screens are freed, their emitters
  // stay registered, so checking sooner could still find them.
  for (int i = 0; i < 180; ++i) e->advance(1000.0 / 60.0);
  EXPECT_TRUE(particles.emitters().empty());
  EXPECT_EQ(particles.liveParticles(), 0u);
}

// ---- The game's effects, as tuned ----

struct Canvas {
  std::vector<Vec2> points;
  std::vector<double> alphas;
};

// Carries the particles from the emitter's frame to the canvas, so position and scale of the
// emitter are included. Points and alphas are pushed together and share an index.
Canvas onCanvas(const Emitter& e) {
  Canvas c;
  Affine w = e.worldTransform();
  e.forEachParticle([&](const ParticleSprite& s) {
    c.points.push_back(w.apply({s.x, s.y}));
    c.alphas.push_back(s.alpha);
  });
  return c;
}

TEST_F(ParticlesTest, FogDriftsAsAFewSlowWispsNearTheTop) {
  ParticleType fog;
  fog.picture = "Graficos/smoke_whispery_bright.png";
  fog.width = fog.height = 64;
  fog.directionVariation = 15;
  fog.speed = 9;
  fog.speedVariation = 4;
  fog.rotationVariation = 360;
  fog.rotationChange = 30;
  fog.followEmitterRotation = true;
  fog.startAlpha = 0;
  fog.fadeInSpeed = 0.7;
  fog.fadeOutSpeed = -0.2;
  fog.fadeOutDelay = 60000;
  fog.scale = 0.75;
  fog.scaleVariation = 0.75;
  fog.shape = emissionShape(1);
  fog.emissionRadius = 30;
  fog.lifetime = 100000;
  Emitter* e = particles.createEmitter(*group, "ENEBLINA", 165, 20, 90, false, false);
  e->attach(fog, {4, 1000, 0});
  e->start();
  run(1000, 1000.0 / 60.0);
  EXPECT_EQ(e->liveCount(), 4u);
  run(9000, 1000.0 / 60.0);  // ten seconds in: faded in, drifted right, still up top
  EXPECT_FALSE(e->emitting());
  Canvas c = onCanvas(*e);
  ASSERT_EQ(c.points.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    // Fading in at 0.7 a second takes about 1.4 s, and the youngest wisp is over 9 s old. The
    // exact 1.0 relies on alpha being held at 1 instead of growing on.
    EXPECT_EQ(c.alphas[i], 1.0);
    // The bounds follow from the tuning. Births lie within 30 of 165, and speeds run from 9 to 13.
    // The youngest wisp is 9.25 s old, so the slowest has drifted some 82 points, above the 75
    // asked, and the fastest at most 130.
    EXPECT_GT(c.points[i].x, 165 - 30 + 75);
    EXPECT_LT(c.points[i].x, 165 + 30 + 13 * 10 + 1);
    EXPECT_LT(c.points[i].y, 20 + 30 + 20);
  }
  run(53000, 1000.0 / 60.0);  // 63 s: all fading out
  Canvas late = onCanvas(*e);
  ASSERT_EQ(late.alphas.size(), 4u);
  // The wisps are 62.25 to 63 s old, so they have faded for 2.25 to 3 s at 0.2 a second and stand
  // between 0.4 and 0.55.
  for (double a : late.alphas) {
    EXPECT_LT(a, 0.6);
    EXPECT_GT(a, 0.3);
  }
}

TEST_F(ParticlesTest, FlamesBurnSteadilyAboveTheirPlace) {
  // The fireplace's own flame type.
  ParticleType flame = act1::flameType();
  Emitter* e = particles.createEmitter(*group, "Ellama", 130, 133, 0, false, true);
  e->attach(flame, {1, 99999, 0});
  e->start();
  e->setScale(0.6);
  // With one birth a second, the overlap between flames needs a few seconds to build up, so the
  // checks begin after this run.
  run(3000, 1000.0 / 60.0);
  for (int second = 3; second < 20; ++second) {
    run(1000, 1000.0 / 60.0);
    Canvas c = onCanvas(*e);
    // Sums the alphas of the flames alive at this moment, a measure of total brightness that a
    // count alone would not give.
    double light = 0;
    for (double a : c.alphas) light += a;
    // Two or three tongues overlap at any time, never a gap, never a blaze.
    EXPECT_GE(c.points.size(), 2u);
    EXPECT_LE(c.points.size(), 4u);
    EXPECT_GT(light, 0.3);
    EXPECT_LT(light, 1.0);
    for (Vec2 p : c.points) {
      EXPECT_NEAR(p.x, 130, 1);
      EXPECT_LE(p.y, 133 + 1);
      EXPECT_GT(p.y, 133 - 20);
    }
  }
}

TEST_F(ParticlesTest, WaterSplashesAsSmallFountainsAndSteamJetsRight) {
  ParticleType drops;
  drops.picture = "Graficos/drops.png";
  drops.width = 40;
  drops.height = 32;
  drops.speed = 250;
  drops.speedVariation = 50;
  drops.speedChange = -1.5;
  drops.directionVariation = 30;
  drops.startAlpha = 0;
  drops.fadeInSpeed = 1.5;
  drops.fadeOutSpeed = -1.75;
  drops.fadeOutDelay = 500;
  drops.scale = 0.01;
  drops.scaleVariation = 1.5;
  drops.scaleInSpeed = 3;
  drops.scaleOutDelay = 500;
  drops.weight = 0.4;
  drops.shape = emissionShape(1);
  drops.emissionRadius = 30;
  drops.lifetime = 1000;
  Emitter* water = particles.createEmitter(*group, "ECASCADAA", 110, 240, 0, false, true);
  // At a quarter scale the drops leave at 62.5 to 75 canvas points a second. Weight and slowing
  // stop even the fastest after about 23 points, and a birth spot adds up to 7.5, which keeps them
  // inside the 40 allowed below.
  water->setScale(0.25);
  water->attach(drops, {5, 99999, 1});
  water->start();

  ParticleType steam;
  steam.picture = "Graficos/e66vaporp.png";
  steam.width = 78;
  steam.height = 117;
  steam.speed = 30;
  steam.speedVariation = 20;
  steam.followEmitterRotation = true;
  steam.startAlpha = 0;
  steam.fadeInSpeed = 0.7;
  steam.fadeOutSpeed = -0.2;
  steam.fadeOutDelay = 800;
  steam.scale = 0.75;
  steam.scaleVariation = 0.75;
  steam.shape = emissionShape(1);
  steam.emissionRadius = 1;
  // The fade ends a puff well before this: alpha reaches 0.56 at 800 ms and is used up 2.8 s
  // later, at about 3.6 s. At 6 a second that leaves some 21 alive, comfortably over the 10 asked
  // for.
  steam.lifetime = 10000;
  Emitter* jet = particles.createEmitter(*group, "Ellama", 410, 150, 90, false, true);
  jet->attach(steam, {6, 99999, 0});
  jet->start();

  run(5000, 1000.0 / 60.0);
  Canvas w = onCanvas(*water);
  ASSERT_GE(w.points.size(), 3u);
  bool risen = false;
  for (Vec2 p : w.points) {
    risen = risen || p.y < 240 - 10;
    EXPECT_GT(p.y, 240 - 40);  // small: a lion's spout, not a geyser
    EXPECT_NEAR(p.x, 110, 30);
  }
  EXPECT_TRUE(risen);

  Canvas s = onCanvas(*jet);
  ASSERT_GE(s.points.size(), 10u);
  double ahead = 0;
  for (Vec2 p : s.points) {
    EXPECT_GE(p.x, 410 - 1);
    EXPECT_NEAR(p.y, 150, 1);
    ahead = std::max(ahead, p.x - 410);
  }
  // From 410 the edge at 480 is 70 points away. Even the slowest puff, at 30 a second, covers 108
  // in its 3.6 visible seconds.
  EXPECT_GT(ahead, 70);  // reaches the canvas edge while still showing
  jet->forEachParticle([](const ParticleSprite& sp) { EXPECT_EQ(sp.rotation, 90); });
}

}  // namespace
