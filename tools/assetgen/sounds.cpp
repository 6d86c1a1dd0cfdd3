/*
 * Synthesizes short sound effects from named recipes. renderSound looks up the recipe an entry
 * names, turns the entry's settings into a Params, seeds an Rng from the entry and hands both to
 * the recipe, which returns the finished Buffer. Recipes layer small helpers for ticks, metal,
 * wood, creaks and the like into one buffer, then set its level through finish, or through loopify
 * and normalize when the sound has to repeat. Nothing is kept between renders but the recipe
 * table; the Rng is passed by reference through a recipe, so adding or moving a draw changes the
 * random values that follow it.
 */
#include "assetgen/sounds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace assetgen {

namespace {

// Recipes read only the fields they care about: "camera" ignores all three, "beep" uses pitch
// alone. A variant a recipe does not test for raises no error and gives its default sound.
struct Params {
  double pitch = 1;     // frequency factor
  double seconds = 0;   // length asked for (0: the recipe's own)
  std::string variant;  // recipe-specific flavour
};

using Recipe = std::function<Buffer(Rng&, const Params&)>;

// Zero and negative lengths both select the fallback. Many recipes add a tail on top of the
// result, so a door asked for 1.1 seconds starts from a 1.3 second buffer.
double len(const Params& p, double fallback) { return p.seconds > 0 ? p.seconds : fallback; }

// Envelope for struck sounds: a 1 ms start, the caller's decay and nothing held after it.
Env quick(double decay) { return Env{0.001, decay, 0, 0.005}; }

// A hard transient: a burst of band-passed noise.
void tick(Buffer& b, double t, double centre, double q, double amp, double decay, Rng& rng) {
  // The burst is built in its own buffer because the band-pass works on a whole buffer; filtering
  // b would also colour what earlier layers put there.
  Buffer n;
  // The noise lasts eight decay times, so a decay of 0.003 gives a 24 ms burst. The length follows
  // the decay, and callers have no separate duration to keep in step.
  noise(n, 0, decay * 8, amp, quick(decay), 0, rng);
  bandpass(n, centre, q);
  mix(b, n, t);
}

// Metal: an inharmonic struck bank.
void metal(Buffer& b, double t, double f, double decay, double amp) {
  // The ratios are not whole multiples, which is what keeps this from sounding like a plucked
  // note. The top one is 6.93 times f: the dial's 3100 Hz already reaches about 21.5 kHz, so mind
  // the sample rate before raising f.
  strike(b, t, f, {1, 2.32, 3.87, 5.21, 6.93}, {1, 0.6, 0.45, 0.3, 0.2}, decay, amp);
}

// Two layers at the same instant: a low thump for the body and a noise tick six times higher for
// the contact. A call with 170 Hz puts the tick at 1020 Hz, at 60% of the amplitude.
void wood(Buffer& b, double t, double f, double amp, Rng& rng) {
  thump(b, t, f, amp, 0.035);
  tick(b, t, f * 6, 1.4, amp * 0.6, 0.008, rng);
}

// A gliding saw, roughened by flutter and narrowed by two band-passes in series, so what survives
// is mostly where both bands overlap. For a door creaking from 95 to 150 Hz the centres are 570
// and 750 Hz. The random term makes two creaks drawn from one Rng differ.
void creak(Buffer& b, double t, double dur, double f0, double f1, double amp, Rng& rng) {
  Buffer c;
  tone(c, 0, dur, f0, f1, Wave::Saw, amp, Env{0.05, 10, 1, 0.08}, 7 + rng.uniform() * 5, 0.08);
  flutter(c, 25, 0.7, rng);
  bandpass(c, f0 * 6, 3);
  bandpass(c, f1 * 5, 2);
  mix(b, c, t);
}

// bright scales the high-pass cutoff, so larger values give a thinner, crisper sound: 1.5 cuts at
// 2250 Hz.
void rustle(Buffer& b, double t, double dur, double amp, double bright, Rng& rng) {
  Buffer n;
  noise(n, 0, dur, amp, Env{0.01, dur, 0.4, 0.05}, 0, rng);
  highpass(n, 1500 * bright);
  flutter(n, 40, 0.9, rng);
  mix(b, n, t);
}

// Two parts that must stay in separate buffers: noise that is low-passed and fluttered, and a
// steady rumble falling from 42 to 38 Hz at 35% of the amplitude. Mixing the rumble in before the
// flutter would make it waver with the noise.
void grind(Buffer& b, double t, double dur, double cutoff, double amp, Rng& rng) {
  Buffer n;
  noise(n, 0, dur, amp, Env{0.15, 10, 1, 0.3}, 2, rng);
  lowpass(n, cutoff);
  flutter(n, 9, 0.6, rng);
  mix(b, n, t);
  Buffer r;
  tone(r, 0, dur, 42, 38, Wave::Triangle, amp * 0.35, Env{0.2, 10, 1, 0.3});
  mix(b, r, t);
}

// Writes straight into b without filtering, so a caller that wants a duller hum filters the buffer
// afterwards, as "switch" and "engine" do. It takes no Rng and is the same each time.
void hum(Buffer& b, double t, double dur, double f, double amp) {
  tone(b, t, dur, f, f, Wave::Saw, amp, Env{0.05, 10, 1, 0.05});
}

// The order matters. The fades come after the reverb so that they smooth the ends it leaves, and
// normalize comes last so that neither step shifts the final peak. With wet left at 0 the reverb
// is skipped and room has no effect. Sounds that loop must not pass through here, since the fades
// would leave a dip at the seam.
Buffer finish(Buffer b, double peak, double room = 0, double wet = 0) {
  if (wet > 0) reverb(b, room, wet);
  fadeEdges(b, 0.0005, 0.01);
  normalize(b, peak);
  return b;
}

const std::map<std::string, Recipe>& recipes() {
  // Built once, on the first call, and alive until the program ends, so the returned reference and
  // iterators into it stay valid. The keys are the names that entries use to pick a recipe;
  // renaming one breaks the entries that name it.
  static const std::map<std::string, Recipe> r = {
      {"click",
       [](Rng& rng, const Params& p) {
         Buffer b = silence(0.09);
         tick(b, 0, 3200 * p.pitch, 1.3, 0.9, 0.003, rng);
         thump(b, 0, 700 * p.pitch, 0.4, 0.01);
         tone(b, 0.002, 0.04, 1700 * p.pitch, 1400 * p.pitch, Wave::Sine, 0.2, quick(0.01));
         return finish(b, 0.7);
       }},
      {"chime",
       [](Rng&, const Params& p) {
         Buffer b = silence(1.4);
         // A root, the fifth above it and its octave, struck 90 ms apart and each softer than the
         // last, at 0.5, 0.4 and 0.3. Pitch scales all three, which keeps the intervals.
         const double notes[3] = {1318.5, 1975.5, 2637.0};
         for (int i = 0; i < 3; ++i)
           strike(b, 0.09 * i, notes[i] * p.pitch, {1, 2.0, 3.0, 4.2, 5.4}, {1, 0.35, 0.2, 0.12, 0.06}, 0.32,
                  0.5 - i * 0.1);
         return finish(b, 0.7, 0.5, 0.35);
       }},
      {"tray",
       [](Rng& rng, const Params&) {
         Buffer n;
         noise(n, 0, 0.26, 0.8, Env{0.04, 0.15, 0.3, 0.06}, 1, rng);
         sweepBandpass(n, 500, 1800, 1.6);
         Buffer b = silence(0.4);
         mix(b, n, 0);
         // The knock at 0.24 lands just before the 0.26 second slide runs out, so the tray seems
         // to stop against something.
         wood(b, 0.24, 170, 0.5, rng);
         return finish(b, 0.6);
       }},
      {"paper",
       [](Rng& rng, const Params& p) {
         // Separate crisp rustles, each a short burst of bright noise with
         // crackles in it, and a soft sweep as the page turns.
         Buffer b = silence(len(p, 0.55));
         // Read back from the buffer so that the sweep and the loop limit below follow the length
         // actually in use.
         double total = seconds(b);
         Buffer sweep;
         noise(sweep, 0, total * 0.6, 0.25, Env{0.05, total * 0.3, 0.1, 0.08}, 1, rng);
         sweepBandpass(sweep, 900, 3500, 1.2);
         mix(b, sweep, 0.02);
         double t = 0.01;
         // Each pass moves t on by at least 0.028 seconds, so the loop ends. At the default 0.55
         // seconds the limit is 0.44, which gives roughly 4 to 16 rustles; stopping at 80% leaves
         // room for the last one to die away.
         while (t < total * 0.8) {
           double d = rng.range(0.018, 0.05);
           Buffer n;
           noise(n, 0, d, rng.range(0.4, 0.9), Env{0.002, d * 0.4, 0.1, 0.005}, 0, rng);
           highpass(n, rng.range(2200, 3800));
           mix(b, n, t);
           for (int k = 0; k < 3; ++k) tick(b, t + rng.range(0, d), rng.range(3000, 7000), 3, 0.3, 0.0015, rng);
           t += d + rng.range(0.01, 0.06);
         }
         return finish(b, 0.55);
       }},
      {"beep",
       [](Rng&, const Params& p) {
         // Starts empty: tone grows the buffer to fit, so the length comes from the note and
         // p.seconds is not used.
         Buffer b;
         tone(b, 0, 0.075, 1320 * p.pitch, 1320 * p.pitch, Wave::Square, 0.3, Env{0.002, 1, 0.8, 0.012});
         lowpass(b, 4500);
         return finish(b, 0.45);
       }},
      {"pcbeep",
       [](Rng&, const Params& p) {
         Buffer b;
         tone(b, 0, 0.06, 980 * p.pitch, 980 * p.pitch, Wave::Pulse25, 0.3, Env{0.002, 1, 0.9, 0.008});
         // Starts 5 ms after the first note's 0.06 seconds, a fifth higher (1470 against 980 Hz).
         // The small gap keeps the two notes distinct.
         tone(b, 0.065, 0.08, 1470 * p.pitch, 1470 * p.pitch, Wave::Pulse25, 0.3, Env{0.002, 1, 0.9, 0.01});
         lowpass(b, 3800);
         return finish(b, 0.45);
       }},
      {"wrong",
       [](Rng&, const Params&) {
         Buffer b;
         // Each of the two falling notes is a saw with a square about an octave below it, 233 over
         // 116 Hz here. The second pair starts lower and lasts longer.
         tone(b, 0, 0.17, 233, 220, Wave::Saw, 0.4, Env{0.004, 1, 0.9, 0.02});
         tone(b, 0, 0.17, 116, 110, Wave::Square, 0.2, Env{0.004, 1, 0.9, 0.02});
         tone(b, 0.2, 0.28, 175, 160, Wave::Saw, 0.4, Env{0.004, 1, 0.9, 0.06});
         tone(b, 0.2, 0.28, 87, 80, Wave::Square, 0.2, Env{0.004, 1, 0.9, 0.06});
         lowpass(b, 1800);
         return finish(b, 0.6);
       }},
      {"camera",
       [](Rng& rng, const Params&) {
         Buffer b = silence(0.4);
         tick(b, 0, 4200, 1.5, 1, 0.004, rng);
         thump(b, 0.002, 320, 0.3, 0.015);
         Buffer w;
         noise(w, 0, 0.14, 0.4, Env{0.01, 1, 0.8, 0.03}, 0, rng);
         bandpass(w, 1300, 3);
         flutter(w, 120, 0.8, rng);
         // The whirr runs from 0.04 to 0.18, filling the space between the opening click at 0 and
         // the closing one at 0.2.
         mix(b, w, 0.04);
         tick(b, 0.2, 3600, 1.5, 0.8, 0.004, rng);
         thump(b, 0.2, 260, 0.25, 0.015);
         return finish(b, 0.7, 0.2, 0.1);
       }},
      {"keyturn",
       [](Rng& rng, const Params&) {
         Buffer b = silence(0.55);
         Buffer s;
         noise(s, 0, 0.22, 0.5, Env{0.02, 1, 0.8, 0.03}, 0, rng);
         sweepBandpass(s, 2800, 5200, 6);
         flutter(s, 60, 0.9, rng);
         mix(b, s, 0);
         metal(b, 0.27, 2400, 0.025, 0.5);
         tick(b, 0.27, 3000, 2, 0.6, 0.003, rng);
         metal(b, 0.36, 1800, 0.03, 0.4);
         return finish(b, 0.6);
       }},
      {"boxopen",
       [](Rng& rng, const Params&) {
         Buffer b = silence(0.7);
         creak(b, 0, 0.38, 170, 240, 0.5, rng);
         wood(b, 0.42, 260, 0.6, rng);
         return finish(b, 0.6, 0.2, 0.1);
       }},
      {"locked",
       [](Rng& rng, const Params& p) {
         Buffer b = silence(0.45);
         bool heavy = p.variant == "heavy";
         for (int i = 0; i < 3; ++i) {
           double t = i * 0.085;
           // Each rattle is 5% of the base higher than the one before: 860, 903 and 946 Hz at
           // normal pitch, or 520, 546 and 572 when heavy.
           metal(b, t, (heavy ? 520 : 860) * p.pitch * (1 + 0.05 * i), 0.03, 0.4);
           tick(b, t, 1800, 1.2, 0.5, 0.004, rng);
           thump(b, t, heavy ? 90 : 130, 0.35, 0.02);
         }
         return finish(b, 0.6, 0.2, 0.1);
       }},
      {"knock",
       [](Rng& rng, const Params& p) {
         Buffer b = silence(1.1);
         // The gaps are uneven, 0.27 and then 0.23 seconds, so the knocks do not sound mechanical.
         const double ts[3] = {0, 0.27, 0.5};
         for (double t : ts) {
           thump(b, t, 105 * p.pitch, 0.7, 0.05);
           Buffer n;
           noise(n, 0, 0.05, 0.5, quick(0.012), 1, rng);
           lowpass(n, 900);
           mix(b, n, t);
         }
         return finish(b, 0.75, 0.4, 0.25);
       }},
      {"door",
       [](Rng& rng, const Params& p) {
         double d = len(p, 1.1);
         Buffer b = silence(d + 0.2);
         metal(b, 0, 1500, 0.02, 0.3);
         tick(b, 0, 2200, 1.5, 0.4, 0.004, rng);
         creak(b, 0.08, d * 0.7, 95 * p.pitch, 150 * p.pitch, 0.5, rng);
         // Any variant but "open" ends with the door shutting. At 1.1 seconds the creak runs from
         // 0.08 to 0.85 and the shut falls at 0.935; below about 0.53 seconds the two begin to
         // overlap.
         if (p.variant != "open") wood(b, d * 0.85, 110, 0.6, rng);
         return finish(b, 0.7, 0.5, 0.25);
       }},
      {"steps",
       [](Rng& rng, const Params& p) {
         double d = len(p, 1.6);
         Buffer b = silence(d + 0.2);
         // One step per 0.38 seconds, rounded down but never fewer than two: 1.6 seconds gives
         // 4.2, so four steps.
         int n = std::max(2, static_cast<int>(d / 0.38));
         bool metalSteps = p.variant == "metal";
         for (int i = 0; i < n; ++i) {
           // The 0.02 offset matches the largest negative jitter, so the first step cannot start
           // before time zero.
           double t = 0.02 + i * 0.38 + rng.range(-0.02, 0.02);
           // Alternates between 0.55 and 0.75, like a lighter and a heavier foot.
           double a = 0.55 + 0.2 * (i % 2);
           thump(b, t, 85 * rng.range(0.9, 1.1), a, 0.04);
           tick(b, t + 0.005, 700, 1, a * 0.6, 0.02, rng);
           if (metalSteps) metal(b, t, 540 * rng.range(0.95, 1.05), 0.07, 0.25);
         }
         return finish(b, 0.65, 0.45, 0.25);
       }},
      {"unlock",
       [](Rng& rng, const Params&) {
         Buffer b = silence(0.5);
         metal(b, 0, 1900, 0.02, 0.5);
         tick(b, 0, 3000, 1.5, 0.5, 0.003, rng);
         thump(b, 0.13, 160, 0.4, 0.02);
         metal(b, 0.14, 1250, 0.04, 0.5);
         return finish(b, 0.65, 0.3, 0.15);
       }},
      {"dial",
       [](Rng& rng, const Params&) {
         Buffer b = silence(0.85);
         double t = 0.02;
         for (int i = 0; i < 14; ++i) {
           tick(b, t, 2600, 3, 0.5, 0.003, rng);
           metal(b, t, 3100, 0.006, 0.12);
           // The gap grows by 3.5 ms per click, so the dial slows down as it runs. The last of the
           // 14 clicks falls at about 0.75 seconds, inside the 0.85 second buffer; more clicks or
           // wider gaps need a longer one.
           t += 0.035 + i * 0.0035;
         }
         Buffer w;
         noise(w, 0, 0.75, 0.25, Env{0.02, 1, 0.6, 0.1}, 1, rng);
         bandpass(w, 900, 2);
         mix(b, w, 0);
         return finish(b, 0.6);
       }},
      {"ubip",
       [](Rng&, const Params& p) {
         Buffer b;
         tone(b, 0, 0.09, 1046 * p.pitch, 1046 * p.pitch, Wave::Sine, 0.5, Env{0.003, 1, 0.9, 0.015});
         // The second note is a fifth up, with a faint octave over it on the next line for
         // sparkle.
         tone(b, 0.1, 0.14, 1568 * p.pitch, 1568 * p.pitch, Wave::Sine, 0.5, Env{0.003, 0.3, 0.5, 0.04});
         tone(b, 0.1, 0.14, 3136 * p.pitch, 3136 * p.pitch, Wave::Sine, 0.08, Env{0.003, 0.1, 0, 0.04});
         return finish(b, 0.55);
       }},
      {"bip",
       [](Rng&, const Params& p) {
         Buffer b;
         tone(b, 0, 0.14, 880 * p.pitch, 880 * p.pitch, Wave::Sine, 0.5, Env{0.003, 0.4, 0.6, 0.03});
         tone(b, 0, 0.14, 1760 * p.pitch, 1760 * p.pitch, Wave::Triangle, 0.1, Env{0.003, 0.1, 0.2, 0.03});
         return finish(b, 0.5);
       }},
      {"chip",
       [](Rng& rng, const Params&) {
         Buffer b = silence(0.45);
         tick(b, 0, 2500, 1.5, 0.6, 0.004, rng);
         thump(b, 0, 400, 0.3, 0.01);
         tone(b, 0.08, 0.08, 1200, 1200, Wave::Pulse25, 0.2, Env{0.002, 1, 0.9, 0.01});
         tone(b, 0.17, 0.14, 1800, 1800, Wave::Pulse25, 0.2, Env{0.002, 0.5, 0.5, 0.03});
         lowpass(b, 5000);
         return finish(b, 0.55);
       }},
      {"projector",
       [](Rng& rng, const Params&) {
         // Two seconds that repeat without a seam: the frame clatter at 24
         // frames a second over the motor's hum.
         double d = 2.0;
         Buffer b = silence(d + 0.25);
         // Renders 2.25 seconds, 54 frames, of which the last six are folded onto the start. Frame
         // 48 lands on frame 0, and since 48 is even, the alternating tick pitch carries on
         // unbroken. Changing the length or frame rate must keep an even whole number of frames in
         // the loop.
         for (int i = 0; i < static_cast<int>((d + 0.25) * 24); ++i) {
           double t = i / 24.0;
           tick(b, t, 1900 + 300 * (i % 2), 2, 0.35, 0.004, rng);
           thump(b, t, 240, 0.12, 0.008);
         }
         // 60 Hz makes exactly 120 cycles in two seconds, so the hum meets itself in phase where
         // the loop closes.
         hum(b, 0, d + 0.25, 60, 0.06);
         Buffer m;
         // The ends are kept to 1 ms so that the noise is at full level in both stretches that
         // loopify blends.
         noise(m, 0, d + 0.25, 0.15, Env{0.001, 10, 1, 0.001}, 1, rng);
         bandpass(m, 600, 1.5);
         mix(b, m, 0);
         lowpass(b, 6000);
         loopify(b, 0.25);
         normalize(b, 0.45);
         return b;
       }},
      {"water",
       [](Rng& rng, const Params& p) {
         double d = len(p, 3.0);
         // The extra 0.4 seconds is the material loopify consumes, which brings the result back to
         // d.
         Buffer b = silence(d + 0.4);
         Buffer n;
         noise(n, 0, d + 0.4, 0.5, Env{0.001, 10, 1, 0.001}, 1, rng);
         bandpass(n, 900, 0.7);
         flutter(n, 6, 0.4, rng);
         mix(b, n, 0);
         // About 70 bubbles a second, 210 at the default length. Each is a 30 ms blip rising to
         // 1.6 times its starting frequency, such as 1000 to 1600 Hz. Starts stop at d + 0.3, so
         // the last ones still fit in the buffer.
         for (int i = 0; i < static_cast<int>(d * 70); ++i) {
           double t = rng.range(0, d + 0.3), f = rng.range(500, 2200);
           tone(b, t, 0.03, f, f * 1.6, Wave::Sine, rng.range(0.05, 0.18), Env{0.002, 0.012, 0, 0.005});
         }
         loopify(b, 0.4);
         normalize(b, 0.5);
         return b;
       }},
      {"steam",
       [](Rng& rng, const Params& p) {
         double d = len(p, 3.0);
         // Only the "loop" variant gets the extra 0.4 seconds, a flat envelope and the crossfade.
         // The others swell, decay and fade out over 0.2 seconds, so they must not be used as
         // loops.
         bool loop = p.variant == "loop";
         Buffer b = silence(d + (loop ? 0.4 : 0));
         Buffer n;
         noise(n, 0, seconds(b), 0.7, loop ? Env{0.001, 10, 1, 0.001} : Env{0.05, d * 0.5, 0.2, 0.3}, 0, rng);
         highpass(n, 1800);
         bandpass(n, 4200, 0.6);
         flutter(n, 4, 0.25, rng);
         mix(b, n, 0);
         if (p.variant == "valve") {
           Buffer s;
           creak(s, 0, 0.35, 260, 330, 0.4, rng);
           mix(b, s, 0);
         }
         if (loop) loopify(b, 0.4);
         else fadeEdges(b, 0.01, 0.2);
         normalize(b, 0.45);
         return b;
       }},
      {"stone",
       [](Rng& rng, const Params& p) {
         double d = len(p, 2.2);
         Buffer b = silence(d + 0.3);
         grind(b, 0, d, 500 * p.pitch, 0.8, rng);
         // Loose grit, about five ticks a second: 11 for the default 2.2 seconds. The thump that
         // follows marks the block coming to rest as the grinding ends.
         for (int i = 0; i < static_cast<int>(d * 5); ++i)
           tick(b, rng.range(0, d), rng.range(800, 1800), 2, 0.2, 0.01, rng);
         thump(b, d - 0.05, 60, 0.6, 0.08);
         return finish(b, 0.7, 0.5, 0.3);
       }},
      {"woodslide",
       [](Rng& rng, const Params& p) {
         double d = len(p, 0.8);
         Buffer b = silence(d + 0.3);
         Buffer n;
         noise(n, 0, d, 0.6, Env{0.05, 10, 1, 0.1}, 1, rng);
         bandpass(n, 500 * p.pitch, 1.5);
         flutter(n, 14, 0.5, rng);
         mix(b, n, 0);
         // The weight is made from extra layers under the same slide. At 0.8 seconds the creak
         // covers 0.16 to 0.56, leaving the closing knock at d clear of it.
         if (p.variant == "heavy") {
           grind(b, 0, d, 300, 0.5, rng);
           creak(b, d * 0.2, d * 0.5, 80, 110, 0.3, rng);
         }
         wood(b, d, 150 * p.pitch, 0.7, rng);
         return finish(b, 0.7, 0.35, 0.2);
       }},
      {"cloth",
       [](Rng& rng, const Params& p) {
         double d = len(p, 1.0);
         Buffer n;
         noise(n, 0, d, 0.8, Env{0.08, d * 0.6, 0.2, 0.2}, 1, rng);
         sweepBandpass(n, 2400, 500, 1.2);
         flutter(n, 18, 0.5, rng);
         if (p.variant == "zip") {
           // The teeth are added after the sweep and flutter so that neither dulls them. Thirty
           // ticks, 12 ms apart, run from 0.3 to about 0.65 seconds while their centre climbs from
           // 3000 to 4740 Hz.
           for (int i = 0; i < 30; ++i) tick(n, 0.3 + i * 0.012, 3000 + i * 60, 3, 0.3, 0.002, rng);
         }
         return finish(n, 0.6, 0.2, 0.1);
       }},
      {"thud",
       [](Rng& rng, const Params& p) {
         Buffer b = silence(0.4);
         wood(b, 0, 140 * p.pitch, 0.8, rng);
         if (p.variant == "book") rustle(b, 0.01, 0.1, 0.3, 1.5, rng);
         return finish(b, 0.7, 0.25, 0.15);
       }},
      {"place",
       [](Rng& rng, const Params& p) {
         Buffer b = silence(0.35);
         strike(b, 0, 1400 * p.pitch, {1, 2.3, 4.1, 6.2}, {1, 0.5, 0.3, 0.15}, 0.03, 0.6);
         thump(b, 0, 200 * p.pitch, 0.5, 0.02);
         tick(b, 0, 2500, 1.2, 0.4, 0.003, rng);
         return finish(b, 0.65, 0.2, 0.12);
       }},
      {"tile",
       [](Rng& rng, const Params& p) {
         Buffer b = silence(0.18);
         strike(b, 0, 2100 * p.pitch, {1, 2.6, 4.4}, {1, 0.4, 0.2}, 0.015, 0.5);
         tick(b, 0, 3200 * p.pitch, 1.5, 0.5, 0.003, rng);
         return finish(b, 0.55);
       }},
      {"metaldoor",
       [](Rng& rng, const Params& p) {
         double d = len(p, 1.5);
         Buffer b = silence(d + 0.4);
         // Knocks and rattles return early with their own hit patterns; p.seconds then only sets
         // the starting buffer length. Anything else falls through to the full door: latch, creak
         // with grind, and a slam at 80% of the length, 1.2 seconds by default.
         if (p.variant == "knock" || p.variant == "bang") {
           int n = p.variant == "bang" ? 3 : 2;
           for (int i = 0; i < n; ++i) {
             double t = i * 0.3;
             metal(b, t, 180 * p.pitch, 0.35, 0.5);
             thump(b, t, 70, 0.7, 0.06);
             tick(b, t, 1200, 1, 0.5, 0.01, rng);
           }
           return finish(b, 0.75, 0.7, 0.35);
         }
         if (p.variant == "rattle") {
           for (int i = 0; i < 3; ++i) {
             metal(b, i * 0.09, 420 * p.pitch, 0.06, 0.5);
             thump(b, i * 0.09, 90, 0.4, 0.03);
           }
           return finish(b, 0.65, 0.4, 0.2);
         }
         metal(b, 0, 900, 0.05, 0.4);
         tick(b, 0, 1500, 1.2, 0.5, 0.006, rng);
         creak(b, 0.1, d * 0.65, 60 * p.pitch, 85 * p.pitch, 0.45, rng);
         grind(b, 0.1, d * 0.65, 300, 0.3, rng);
         metal(b, d * 0.8, 150 * p.pitch, 0.4, 0.4);
         thump(b, d * 0.8, 55, 0.8, 0.1);
         return finish(b, 0.75, 0.7, 0.3);
       }},
      {"industrial",
       [](Rng& rng, const Params& p) {
         double d = len(p, 3.5);
         Buffer b = silence(d + 0.6);
         grind(b, 0, d, 260, 0.7, rng);
         Buffer h;
         noise(h, 0, d * 0.4, 0.4, Env{0.1, 0.5, 0.3, 0.2}, 0, rng);
         highpass(h, 2500);
         mix(b, h, 0);
         hum(b, 0, d, 48 * p.pitch, 0.08);
         // About three quiet clanks a second, ten at the default length. The lower bound of 0.2
         // keeps them off the start, so the length has to be above that for the range to make
         // sense.
         for (int i = 0; i < static_cast<int>(d * 3); ++i) metal(b, rng.range(0.2, d), rng.range(250, 600), 0.05, 0.08);
         metal(b, d - 0.1, 120, 0.6, 0.5);
         thump(b, d - 0.1, 45, 0.9, 0.15);
         return finish(b, 0.75, 0.8, 0.35);
       }},
      {"ladder",
       [](Rng& rng, const Params& p) {
         double d = len(p, 4.0);
         Buffer b = silence(d + 0.4);
         Buffer n;
         noise(n, 0, d, 0.4, Env{0.2, 10, 1, 0.3}, 1, rng);
         bandpass(n, 700, 1.2);
         flutter(n, 8, 0.5, rng);
         mix(b, n, 0);
         for (int i = 0; i < static_cast<int>(d * 6); ++i) {
           // Six rungs a second, each shifted by up to 0.03 seconds. That is well under half of
           // the 0.167 second spacing, so rungs never swap order, and the 0.1 offset keeps the
           // first one after time zero.
           double t = 0.1 + i / 6.0 + rng.range(-0.03, 0.03);
           wood(b, t, rng.range(180, 260), 0.25, rng);
           metal(b, t, rng.range(800, 1100), 0.03, 0.08);
         }
         wood(b, d - 0.05, 110, 0.8, rng);
         return finish(b, 0.7, 0.4, 0.25);
       }},
      {"lever",
       [](Rng& rng, const Params&) {
         Buffer b = silence(0.6);
         // Four light ratchet clicks, rising from 1300 to 1540 Hz and finished by 0.2, where the
         // heavy clunk lands.
         for (int i = 0; i < 4; ++i) metal(b, i * 0.04, 1300 + i * 80, 0.01, 0.25);
         metal(b, 0.2, 300, 0.15, 0.5);
         thump(b, 0.2, 80, 0.8, 0.06);
         tick(b, 0.2, 1200, 1, 0.4, 0.008, rng);
         return finish(b, 0.7, 0.4, 0.2);
       }},
      {"safe",
       [](Rng& rng, const Params&) {
         Buffer b = silence(1.4);
         for (int i = 0; i < 3; ++i) {
           double t = i * 0.18;
           // The bolts drop in pitch as they draw back: 420, 380, then 340 Hz.
           metal(b, t, 420 - i * 40, 0.08, 0.45);
           thump(b, t, 75, 0.6, 0.05);
         }
         creak(b, 0.6, 0.6, 70, 95, 0.4, rng);
         return finish(b, 0.75, 0.5, 0.25);
       }},
      {"cork",
       [](Rng& rng, const Params&) {
         Buffer b = silence(0.5);
         creak(b, 0, 0.18, 500, 700, 0.25, rng);
         Buffer pop;
         tone(pop, 0, 0.06, 900, 300, Wave::Sine, 0.9, quick(0.015));
         // The pop comes just after the 0.18 second squeak ends, together with the tick that gives
         // it an edge.
         mix(b, pop, 0.2);
         tick(b, 0.2, 1800, 1, 0.5, 0.005, rng);
         return finish(b, 0.7, 0.2, 0.1);
       }},
      {"glass",
       [](Rng& rng, const Params& p) {
         Buffer b = silence(0.7);
         strike(b, 0, 2900 * p.pitch, {1, 2.76, 5.4, 8.9}, {1, 0.5, 0.25, 0.1}, 0.09, 0.5);
         rustle(b, 0.02, 0.12, 0.2, 1.5, rng);
         return finish(b, 0.55, 0.3, 0.2);
       }},
      {"switch",
       [](Rng& rng, const Params& p) {
         Buffer b = silence(len(p, 1.2));
         tick(b, 0, 2800, 1.5, 0.8, 0.004, rng);
         thump(b, 0, 300, 0.3, 0.01);
         if (p.variant != "plain") {
           Buffer h;
           // The hum is 0.05 seconds shorter than the buffer because it is mixed in 0.05 late, so
           // both end together. It has its own buffer so that the low-pass and flutter leave the
           // click alone.
           hum(h, 0, seconds(b) - 0.05, 100, 0.12);
           tone(h, 0, seconds(b) - 0.05, 200, 200, Wave::Square, 0.04, Env{0.2, 10, 1, 0.2});
           lowpass(h, 1500);
           flutter(h, 30, 0.5, rng);
           mix(b, h, 0.05);
         }
         return finish(b, 0.55);
       }},
      {"powerdown",
       [](Rng&, const Params& p) {
         double d = len(p, 1.1);
         Buffer b;
         tone(b, 0, d, 420, 55, Wave::Saw, 0.4, Env{0.01, 10, 1, 0.2});
         // Tracks the saw about an octave below, giving the falling pitch some weight once the
         // low-pass has thinned the saw.
         tone(b, 0, d, 210, 28, Wave::Sine, 0.4, Env{0.01, 10, 1, 0.2});
         lowpass(b, 1800);
         return finish(b, 0.6, 0.3, 0.2);
       }},
      {"zap",
       [](Rng& rng, const Params&) {
         Buffer b = silence(0.6);
         metal(b, 0, 500, 0.05, 0.4);
         thump(b, 0, 90, 0.6, 0.04);
         Buffer z;
         noise(z, 0, 0.25, 0.5, Env{0.005, 0.08, 0.2, 0.05}, 0, rng);
         bandpass(z, 3000, 1);
         flutter(z, 200, 0.9, rng);
         mix(b, z, 0.05);
         tone(b, 0.05, 0.35, 120, 120, Wave::Saw, 0.15, Env{0.01, 0.15, 0.2, 0.1});
         return finish(b, 0.65, 0.2, 0.1);
       }},
      {"coins",
       [](Rng& rng, const Params&) {
         Buffer b = silence(1.0);
         for (int i = 0; i < 16; ++i) {
           double t = rng.range(0, 0.6);
           strike(b, t, rng.range(2800, 5200), {1, 2.4, 4.6}, {1, 0.4, 0.2}, 0.06, rng.range(0.2, 0.4));
         }
         return finish(b, 0.6, 0.3, 0.15);
       }},
      {"sword",
       [](Rng& rng, const Params&) {
         Buffer b = silence(1.3);
         Buffer s;
         noise(s, 0, 0.3, 0.6, Env{0.01, 0.2, 0.2, 0.05}, 0, rng);
         sweepBandpass(s, 2500, 7000, 4);
         mix(b, s, 0);
         // The ring starts at 0.25, before the 0.3 second scrape is over, so the blade seems to
         // come free while still moving.
         strike(b, 0.25, 1760, {1, 2.41, 3.93, 5.57, 7.1}, {1, 0.7, 0.5, 0.3, 0.2}, 0.5, 0.4);
         return finish(b, 0.65, 0.4, 0.2);
       }},
      {"dig",
       [](Rng& rng, const Params&) {
         Buffer b = silence(1.5);
         for (int i = 0; i < 3; ++i) {
           double t = i * 0.42;
           Buffer n;
           noise(n, 0, 0.2, 0.7, Env{0.01, 0.08, 0.2, 0.05}, 1, rng);
           bandpass(n, 450, 1.2);
           mix(b, n, t);
           thump(b, t + 0.02, 70, 0.6, 0.05);
           metal(b, t, 900, 0.02, 0.1);
         }
         return finish(b, 0.7, 0.2, 0.1);
       }},
      {"plank",
       [](Rng& rng, const Params&) {
         Buffer b = silence(1.0);
         creak(b, 0, 0.4, 120, 190, 0.5, rng);
         Buffer c;
         noise(c, 0, 0.12, 0.9, quick(0.03), 0, rng);
         bandpass(c, 1800, 0.8);
         mix(b, c, 0.42);
         wood(b, 0.7, 120, 0.8, rng);
         return finish(b, 0.75, 0.4, 0.2);
       }},
      {"lid",
       [](Rng& rng, const Params& p) {
         Buffer b = silence(0.35);
         creak(b, 0, 0.2, 220 * p.pitch, 260 * p.pitch, 0.35, rng);
         wood(b, 0.2, 240 * p.pitch, 0.5, rng);
         return finish(b, 0.6);
       }},
      {"engine",
       [](Rng& rng, const Params& p) {
         double d = len(p, 1.6);
         Buffer b = silence(d + 0.3);
         bool starts = p.variant != "fail";
         // The starter cranks in bursts.
         for (int i = 0; i < 5; ++i) {
           // Cranks start every 0.13 seconds and last 0.1, so the fifth ends at 0.62, just as the
           // running engine comes in at 0.6.
           double t = i * 0.13;
           tone(b, t, 0.1, 55, 48, Wave::Saw, 0.35, Env{0.01, 0.05, 0.4, 0.02});
           tick(b, t, 900, 1, 0.2, 0.01, rng);
         }
         if (starts) {
           Buffer e;
           // Thirty firings a second over the time left after cranking: 30 of them for the default
           // 1.6 seconds. A length of 0.6 or less leaves no running time, so engines that start
           // need more than that.
           for (int i = 0; i < static_cast<int>((d - 0.6) * 30); ++i) thump(e, i / 30.0, 60, 0.35, 0.02);
           hum(e, 0, d - 0.6, 30, 0.15);
           lowpass(e, 900);
           mix(b, e, 0.6);
         } else {
           // The failed start is one last groan, sinking from 50 to 25 Hz instead of catching.
           tone(b, 0.68, 0.3, 50, 25, Wave::Saw, 0.3, Env{0.01, 0.1, 0, 0.05});
         }
         lowpass(b, 2500);
         return finish(b, 0.7, 0.3, 0.15);
       }},
      {"forklift",
       [](Rng& rng, const Params& p) {
         double d = len(p, 3.0);
         Buffer b = silence(d);
         Buffer e;
         for (int i = 0; i < static_cast<int>(d * 28); ++i) thump(e, i / 28.0, 65, 0.3, 0.02);
         hum(e, 0, d, 33, 0.15);
         lowpass(e, 900);
         mix(b, e, 0);
         // Reversing beeps, 0.2 seconds on in each half second: six in the default 3 seconds. They
         // go in after the engine has been low-passed at 900 Hz, which would otherwise muffle
         // their 1400 Hz tone.
         for (int i = 0; i < static_cast<int>(d / 0.5); ++i)
           tone(b, i * 0.5, 0.2, 1400, 1400, Wave::Square, 0.08, Env{0.005, 1, 0.9, 0.01});
         grind(b, 0, d, 400, 0.15, rng);
         return finish(b, 0.6);
       }},
      {"lathe",
       [](Rng& rng, const Params& p) {
         double d = len(p, 2.0);
         Buffer b;
         tone(b, 0, d, 120, 480, Wave::Saw, 0.25, Env{0.2, 10, 1, 0.3});
         tone(b, 0, d, 240, 960, Wave::Triangle, 0.15, Env{0.2, 10, 1, 0.3});
         Buffer g;
         noise(g, 0, d * 0.7, 0.4, Env{0.1, 10, 1, 0.2}, 0, rng);
         bandpass(g, 3500, 2);
         flutter(g, 30, 0.6, rng);
         // The cutting noise covers 20% to 90% of the length, so the motor is heard alone while it
         // spins up and again at the end.
         mix(b, g, d * 0.2);
         lowpass(b, 5000);
         return finish(b, 0.65, 0.4, 0.2);
       }},
      {"machine",
       [](Rng& rng, const Params& p) {
         double d = len(p, 6.0);
         Buffer b;
         tone(b, 0, d, 40, 110, Wave::Saw, 0.3, Env{0.5, 10, 1, 1.0});
         tone(b, 0, d, 80, 220, Wave::Square, 0.1, Env{0.5, 10, 1, 1.0});
         // Filters only the motor tones. The noise is mixed in afterwards because its sweep climbs
         // to 2400 Hz, twice this cutoff.
         lowpass(b, 1200);
         Buffer w;
         noise(w, 0, d, 0.5, Env{1.0, 10, 1, 1.5}, 1, rng);
         sweepBandpass(w, 200, 2400, 1.5);
         mix(b, w, 0);
         return finish(b, 0.7, 0.8, 0.3);
       }},
      {"ouch",
       [](Rng& rng, const Params&) {
         // A short voiced cry: a glottal buzz through two vowel formants.
         Buffer v;
         tone(v, 0, 0.42, 260, 190, Wave::Saw, 0.6, Env{0.02, 0.3, 0.3, 0.08}, 6, 0.02);
         // Each formant filters its own copy of the buzz, and the results are added. Running one
         // buffer through both filters would leave only what passes 750 and 1250 Hz alike, not two
         // separate peaks.
         Buffer f1 = v, f2 = v;
         bandpass(f1, 750, 5);
         bandpass(f2, 1250, 6);
         Buffer b = silence(0.6);
         mix(b, f1, 0, 1.0);
         mix(b, f2, 0, 0.6);
         Buffer h;
         noise(h, 0, 0.5, 0.25, Env{0.01, 0.3, 0.1, 0.1}, 0, rng);
         highpass(h, 3000);
         mix(b, h, 0);
         return finish(b, 0.7, 0.2, 0.1);
       }},
  };
  return r;
}

}  // namespace

void loopify(Buffer& b, double xfade) {
  // Capping the blend at half the buffer keeps the head and tail from overlapping, so no sample is
  // read after being overwritten. A very short sound therefore loses half its length at most.
  size_t n = std::min(b.size() / 2, at(xfade));
  if (n == 0) return;
  size_t keep = b.size() - n;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / n;
    // Sine and cosine gains have squares that add to 1, which holds the loudness of noise-like
    // sound steady across the blend. At i = 0 the result is purely b[keep], the sample that
    // followed the new last one, so playback wraps without a jump.
    double gin = std::sin(t * 1.5707963), gout = std::cos(t * 1.5707963);
    b[i] = static_cast<float>(b[i] * gin + b[keep + i] * gout);
  }
  // The tail now lives in the head, so it is dropped: 2.25 seconds with a 0.25 crossfade becomes
  // 2.0.
  b.resize(keep);
}

std::vector<std::string> soundRecipes() {
  std::vector<std::string> out;
  // The names come out in sorted order because the table is a std::map.
  for (const auto& [k, v] : recipes()) out.push_back(k);
  return out;
}

// Returns false with error set when the recipe name is unknown, leaving out untouched, or when the
// recipe returns an empty buffer. On success error is not cleared, so callers should go by the
// return value.
bool renderSound(const Entry& entry, Buffer& out, std::string& error) {
  auto it = recipes().find(entry.get("recipe"));
  if (it == recipes().end()) {
    error = "unknown sound recipe '" + entry.get("recipe") + "'";
    return false;
  }
  Params p;
  p.pitch = entry.number("pitch", 1);
  p.seconds = entry.number("seconds", 0);
  p.variant = entry.get("variant");
  // Mixing in the pattern's hash gives entries that share a recipe their own random stream, while
  // the same pattern and seed repeat the same one. A seed of 0, the default, leaves the hash as it
  // is; changing the seed gives another take of the sound.
  Rng rng(hash64(entry.pattern) ^ static_cast<std::uint64_t>(entry.number("seed", 0)));
  out = it->second(rng, p);
  if (out.empty()) {
    error = "the recipe made no sound";
    return false;
  }
  return true;
}

}  // namespace assetgen
