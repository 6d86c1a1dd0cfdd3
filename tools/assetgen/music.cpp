/*
 * Composes music tracks from an entry's mood and encodes WAV files to MP3. `renderMusic` looks the
 * mood up in a table of recipes and seeds one random generator from the file name and the entry's
 * seed. A recipe sets tempo, key and chords, then lays pads, bass, arpeggio, melody and drums onto
 * one stereo bus, and `finish` turns that into a loop. All the parts draw from the same generator,
 * so reordering them, or adding a draw, changes everything that follows. `encodeMp3` is a separate
 * step: the caller writes the rendered samples to a WAV first, and lame runs as a child process.
 */
#include "assetgen/music.h"
#include "assetgen/files.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>

extern char** environ;

namespace assetgen {

namespace {

constexpr double kTau = 6.283185307179586;

// Note 69 is the A at 440 Hz and twelve steps double the frequency, so note 57 gives 220 Hz.
double midiHz(double m) { return 440.0 * std::pow(2.0, (m - 69) / 12.0); }

// ---------------------------------------------------------------- stereo bus

struct Stereo {
  Buffer l, r;
  explicit Stereo(double secs) : l(silence(secs)), r(silence(secs)) {}
  void add(const Buffer& mono, double start, double g, double pan) {
    // Maps a pan from -1 (left) to 1 (right) onto a quarter circle. At 0 both sides get about
    // 0.707, whose squares add up to 1, so a sound keeps its loudness wherever it is placed.
    double a = (pan + 1) * 0.7853981633974483;  // equal power
    mix(l, mono, start, g * std::cos(a));
    mix(r, mono, start, g * std::sin(a));
  }
};

// ---------------------------------------------------------------- instruments

using Instrument = std::function<Buffer(double hz, double dur, double vel, Rng&)>;

// Three saw waves slightly out of tune with each other beat slowly, which makes the sound wide.
// The release is added after `dur`, so chords overlap: a bar of 3.64 s gets the full 1.5 s of
// release and sounds for 5.14 s.
Buffer padVoice(double hz, double dur, double vel, Rng& rng, double cutoff, double attack) {
  Buffer b;
  double rel = std::min(1.5, dur * 0.5);
  for (double det : {-0.006, 0.0, 0.0065}) {
    tone(b, 0, dur + rel, hz * (1 + det), hz * (1 + det), Wave::Saw, 0.22 * vel, Env{attack, 10, 1, rel},
         0.25 + rng.uniform() * 0.2, 0.002);
  }
  // Two filters in a row cut the highs more steeply than one, the second a little higher so that
  // it dulls the sound less.
  lowpass(b, cutoff);
  lowpass(b, cutoff * 1.3);
  return b;
}

Buffer warmPad(double hz, double dur, double vel, Rng& rng) { return padVoice(hz, dur, vel, rng, 900, 0.8); }
Buffer darkPad(double hz, double dur, double vel, Rng& rng) { return padVoice(hz, dur, vel, rng, 550, 1.2); }
// A brighter pad with a quiet sine an octave above it.
Buffer glassPad(double hz, double dur, double vel, Rng& rng) {
  Buffer b = padVoice(hz, dur, vel * 0.7, rng, 1800, 0.6);
  tone(b, 0, dur + 1, hz * 2, hz * 2, Wave::Sine, 0.1 * vel, Env{0.6, 10, 1, 1});
  return b;
}

Buffer strings(double hz, double dur, double vel, Rng& rng) {
  Buffer b;
  double rel = 0.4;
  for (double det : {-0.004, 0.004}) {
    tone(b, 0, dur + rel, hz * (1 + det), hz * (1 + det), Wave::Saw, 0.25 * vel, Env{0.25, 10, 1, rel},
         5.2 + rng.uniform(), 0.004);
  }
  lowpass(b, 2200);
  return b;
}

Buffer tremolo(double hz, double dur, double vel, Rng& rng) {
  Buffer b = strings(hz, dur, vel, rng);
  // The level swings nine times a second between 0.2 and 1.0 and never reaches silence.
  for (size_t i = 0; i < b.size(); ++i) b[i] *= static_cast<float>(0.6 + 0.4 * std::sin(kTau * 9 * i / kRate));
  return b;
}

Buffer bass(double hz, double dur, double vel, Rng&) {
  Buffer b;
  tone(b, 0, dur + 0.15, hz, hz, Wave::Sine, 0.7 * vel, Env{0.01, 0.6, 0.6, 0.15});
  // The quiet octave above keeps the line audible on speakers too small for the fundamental.
  tone(b, 0, dur + 0.15, hz * 2, hz * 2, Wave::Triangle, 0.15 * vel, Env{0.01, 0.2, 0.2, 0.15});
  return b;
}

Buffer synthBass(double hz, double dur, double vel, Rng&) {
  Buffer b;
  tone(b, 0, dur + 0.05, hz, hz, Wave::Saw, 0.5 * vel, Env{0.005, 0.15, 0.4, 0.05});
  // This sine sounds an octave below the written note, so the part reaches lower than its MIDI
  // numbers say.
  tone(b, 0, dur + 0.05, hz / 2, hz / 2, Wave::Sine, 0.4 * vel, Env{0.005, 0.3, 0.6, 0.05});
  lowpass(b, 700);
  return b;
}

Buffer harp(double hz, double dur, double vel, Rng& rng) {
  Buffer b;
  // A plucked string rings on whatever the written length. In the theme a step lasts 0.5 s, but
  // each note gets 1.2 s and overlaps the next ones.
  pluck(b, 0, std::max(1.2, dur), hz, 0.55 * vel, 0.55, rng);
  lowpass(b, 4500);
  return b;
}

Buffer harpsichord(double hz, double dur, double vel, Rng& rng) {
  Buffer b;
  pluck(b, 0, std::max(0.9, dur), hz, 0.45 * vel, 0.9, rng);
  // The second string is a hair above the octave, 2.003 instead of 2, so the two drift against
  // each other instead of fusing.
  pluck(b, 0, std::max(0.9, dur), hz * 2.003, 0.15 * vel, 0.9, rng);
  highpass(b, 120);
  return b;
}

Buffer guitar(double hz, double dur, double vel, Rng& rng) {
  Buffer b;
  pluck(b, 0, std::max(1.0, dur), hz, 0.5 * vel, 0.35, rng);
  lowpass(b, 3000);
  return b;
}

Buffer celesta(double hz, double dur, double vel, Rng&) {
  Buffer b;
  // The fourth partial, 4.07, is off the harmonic series, which gives the bell-like edge. The note
  // length counts for little: it only moves the value 0.45 up to 0.55 at most.
  strike(b, 0, hz, {1, 2, 3.0, 4.07}, {1, 0.25, 0.1, 0.06}, 0.45 + 0.1 * std::min(1.0, dur), 0.45 * vel);
  return b;
}

Buffer flute(double hz, double dur, double vel, Rng& rng) {
  Buffer b;
  tone(b, 0, dur + 0.12, hz, hz, Wave::Sine, 0.5 * vel, Env{0.06, 10, 1, 0.12}, 5, 0.006);
  tone(b, 0, dur + 0.12, hz * 2, hz * 2, Wave::Sine, 0.08 * vel, Env{0.06, 10, 1, 0.12}, 5, 0.006);
  Buffer n;
  noise(n, 0, dur + 0.12, 0.05 * vel, Env{0.04, 0.15, 0.3, 0.1}, 1, rng);
  // The breath noise is filtered around the octave above the note, so it follows the tune instead
  // of hissing at a fixed pitch.
  bandpass(n, hz * 2, 3);
  mix(b, n, 0);
  return b;
}

Buffer reed(double hz, double dur, double vel, Rng&) {
  Buffer b;
  tone(b, 0, dur + 0.1, hz, hz, Wave::Square, 0.3 * vel, Env{0.04, 10, 1, 0.1}, 4.8, 0.005);
  // The cutoffs are multiples of the pitch, so low and high notes keep the same number of
  // overtones and the same colour.
  lowpass(b, hz * 4);
  lowpass(b, hz * 6);
  return b;
}

Buffer lead(double hz, double dur, double vel, Rng&) {
  Buffer b;
  tone(b, 0, dur + 0.15, hz, hz, Wave::Saw, 0.3 * vel, Env{0.02, 0.4, 0.7, 0.15}, 5.5, 0.005);
  tone(b, 0, dur + 0.15, hz * 1.005, hz * 1.005, Wave::Square, 0.12 * vel, Env{0.02, 0.4, 0.7, 0.15});
  lowpass(b, 1600);
  return b;
}

Buffer arpSynth(double hz, double dur, double vel, Rng&) {
  Buffer b;
  tone(b, 0, dur + 0.08, hz, hz, Wave::Pulse25, 0.3 * vel, Env{0.003, 0.12, 0.25, 0.08});
  lowpass(b, 2600);
  return b;
}

Buffer choir(double hz, double dur, double vel, Rng& rng) {
  Buffer src;
  for (double det : {-0.005, 0.005})
    tone(src, 0, dur + 0.8, hz * (1 + det), hz * (1 + det), Wave::Saw, 0.3 * vel, Env{0.5, 10, 1, 0.8},
         4.5 + rng.uniform(), 0.004);
  // Two copies of one source go through filters that stay at 700 and 1150 Hz whatever the note.
  // Such fixed resonances are what makes a sound vowel-like.
  Buffer a = src, o = src;
  bandpass(a, 700, 5);
  bandpass(o, 1150, 6);
  // The mix starts from silence as long as the source, so the filtered copies fit without cutting
  // the release.
  Buffer b = silence(seconds(src));
  mix(b, a, 0, 1.2);
  mix(b, o, 0, 0.7);
  return b;
}

// ---------------------------------------------------------------- percussion

Buffer kick(double, double, double vel, Rng& rng) {
  Buffer b;
  thump(b, 0, 48, 0.9 * vel, 0.13);
  Buffer c;
  // A very short burst of noise on top of the low thump gives the attack its click.
  noise(c, 0, 0.02, 0.3 * vel, Env{0.0005, 0.004, 0, 0.002}, 0, rng);
  lowpass(c, 3000);
  mix(b, c, 0);
  return b;
}

Buffer brush(double, double, double vel, Rng& rng) {
  Buffer b;
  noise(b, 0, 0.25, 0.35 * vel, Env{0.004, 0.07, 0, 0.02}, 0, rng);
  bandpass(b, 2200, 0.8);
  return b;
}

Buffer hat(double, double, double vel, Rng& rng) {
  Buffer b;
  noise(b, 0, 0.08, 0.3 * vel, Env{0.001, 0.018, 0, 0.01}, 0, rng);
  highpass(b, 7000);
  return b;
}

Buffer shaker(double, double, double vel, Rng& rng) {
  Buffer b;
  noise(b, 0, 0.09, 0.22 * vel, Env{0.012, 0.035, 0, 0.01}, 0, rng);
  highpass(b, 5000);
  return b;
}

Buffer clank(double hz, double, double vel, Rng&) {
  Buffer b;
  // The uneven ratios are not multiples of the pitch, so the ear hears metal rather than a clear
  // note. Here `hz` matters, unlike in the noise-based drums.
  strike(b, 0, hz, {1, 2.32, 3.87, 5.21, 6.93}, {1, 0.6, 0.45, 0.3, 0.2}, 0.18, 0.4 * vel);
  return b;
}

Buffer clockTick(double, double, double vel, Rng& rng) {
  Buffer b;
  noise(b, 0, 0.03, 0.5 * vel, Env{0.0005, 0.004, 0, 0.002}, 0, rng);
  bandpass(b, 3200, 4);
  return b;
}

Buffer heart(double, double, double vel, Rng&) {
  Buffer b;
  thump(b, 0, 42, 0.8 * vel, 0.09);
  // The second, softer beat comes 0.17 s after the first, so one hit in a drum pattern gives a
  // whole heartbeat.
  thump(b, 0.17, 38, 0.55 * vel, 0.08);
  return b;
}

// ---------------------------------------------------------------- harmony

struct Key {
  int root;                // MIDI note of the tonic
  std::vector<int> scale;  // seven semitone steps from the tonic
};

const std::vector<int> kMinor = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kDorian = {0, 2, 3, 5, 7, 9, 10};
const std::vector<int> kPhrygian = {0, 1, 3, 5, 7, 8, 10};
const std::vector<int> kLydian = {0, 2, 4, 6, 7, 9, 11};

// A diatonic chord: its root degree (0 = tonic), whether its third is
// raised a semitone (a major dominant in minor) and whether it has a seventh.
struct Chord {
  int degree;
  bool raise = false;
  bool seventh = false;
};

int degreeMidi(const Key& k, int degree) {
  // Rounding down, not towards zero, makes degrees below the tonic work. Degree -1 gives octave -1
  // and step 6: with tonic 57 in minor that is 57 + 10 - 12 = 55.
  int oct = static_cast<int>(std::floor(degree / 7.0));
  int d = degree - oct * 7;
  return k.root + k.scale[d] + 12 * oct;
}

std::vector<int> chordNotes(const Key& k, const Chord& c, int octaveShift = 0) {
  // A triad stacks every second degree of the scale. For degree 4 in minor the steps are 7, 10 and
  // 14 above the tonic; `raise` turns the 10 into 11, which makes the chord major. The root is
  // always first and the fifth third, which the bass relies on.
  std::vector<int> n = {degreeMidi(k, c.degree), degreeMidi(k, c.degree + 2) + (c.raise ? 1 : 0),
                        degreeMidi(k, c.degree + 4)};
  if (c.seventh) n.push_back(degreeMidi(k, c.degree + 6));
  for (auto& v : n) v += 12 * octaveShift;
  return n;
}

// ---------------------------------------------------------------- melody

struct Note {
  double beat;  // start, in beats from the piece's start
  double len;   // beats
  int midi;
};

// Phrases of four bars: each bar has a rhythm (beats; a negative length is
// a rest) and steps in the scale from a chord tone. The same phrase comes
// back over other chords, so the tune has a shape the ear can follow.
struct BarMotif {
  std::vector<double> rhythm;
  std::vector<int> steps;
  int anchor;  // which chord tone the bar starts on: 0 root, 1 third, 2 fifth
};

using Phrase = std::vector<BarMotif>;

// Makes exactly four bars, as `melodyFrom` picks them with a remainder by 4. Only rhythm, steps
// and anchor are fixed here; actual pitches depend on the chords the phrase is later laid over.
Phrase makePhrase(Rng& rng, int beatsPerBar, const std::vector<std::vector<double>>& rhythms) {
  Phrase ph;
  for (int bar = 0; bar < 4; ++bar) {
    BarMotif m;
    m.rhythm = rhythms[rng.below(static_cast<int>(rhythms.size()))];
    double total = 0;
    for (double r : m.rhythm) total += std::abs(r);
    // A rhythm that does not fill the bar is replaced by one long note, so a phrase cannot drift
    // from the beat. The exact comparison works for lengths in halves and quarters, which add up
    // without rounding.
    if (total != beatsPerBar) m.rhythm = {static_cast<double>(beatsPerBar)};
    if (bar == 3) m.rhythm = {beatsPerBar * 0.5, beatsPerBar * 0.5};  // a cadence: two long notes
    // The first note has step 0 and so falls on the chord tone itself.
    int step = 0;
    for (size_t i = 0; i < m.rhythm.size(); ++i) {
      if (i > 0) {
        int r = rng.below(10);
        // Of the ten draws, three go a step up, three a step down, one two steps up, one two steps
        // down, and two repeat the note. Small steps dominate, which keeps the tune singable.
        step += r < 3 ? 1 : r < 6 ? -1 : r < 7 ? 2 : r < 8 ? -2 : 0;
        // The clamp holds a bar within three degrees below and four above its starting tone.
        step = std::clamp(step, -3, 4);
      }
      m.steps.push_back(step);
    }
    m.anchor = rng.below(3);
    ph.push_back(m);
  }
  return ph;
}

// Each letter of `plan` covers four bars: 'A' is the first phrase, 'B' the second, '-' a rest. The
// plan repeats until the chords run out. Counting starts after `silentBars`, so the plan's first
// letter falls on the first bar that has melody.
std::vector<Note> melodyFrom(const Key& k, const std::vector<Chord>& prog, const std::vector<Phrase>& phrases,
                             const std::string& plan, int beatsPerBar, int lo, int hi, int silentBars) {
  std::vector<Note> out;
  int bars = static_cast<int>(prog.size());
  // Before any note has sounded, the middle of the range stands in for the last one.
  int last = (lo + hi) / 2;
  for (int bar = silentBars; bar < bars; ++bar) {
    int phraseIdx = ((bar - silentBars) / 4) % static_cast<int>(plan.size());
    char which = plan[phraseIdx];
    if (which == '-') continue;  // the melody rests for that phrase
    const Phrase& ph = phrases[(which - 'A') % phrases.size()];
    const BarMotif& m = ph[(bar - silentBars) % 4];
    const Chord& c = prog[bar];
    // The chord tone of the anchor nearest to the last note, in degrees.
    int anchorDeg = c.degree + 2 * m.anchor;
    int best = anchorDeg, bestDist = 1000;
    // Tries the anchor in seven octaves and keeps the one in range that is nearest to the last
    // note, so bars join without big leaps. With tonic 57 in minor, range 64 to 81 and last note
    // 72, degree 5 can be 65 or 77; 77 is nearer and wins.
    for (int o = -3; o <= 3; ++o) {
      int d = anchorDeg + 7 * o;
      int dist = std::abs(degreeMidi(k, d) - last);
      if (degreeMidi(k, d) >= lo && degreeMidi(k, d) <= hi && dist < bestDist) {
        best = d;
        bestDist = dist;
      }
    }
    double beat = bar * static_cast<double>(beatsPerBar);
    for (size_t i = 0; i < m.rhythm.size(); ++i) {
      double len = m.rhythm[i];
      if (len > 0) {
        int deg = best + m.steps[i];
        int midi = degreeMidi(k, deg);
        // The melody must raise the third along with the chord, or the two would clash by a
        // semitone. This applies to notes on the anchor itself, when that anchor is the third.
        if (m.anchor == 1 && m.steps[i] == 0 && c.raise) midi += 1;
        while (midi > hi) midi -= 12;
        while (midi < lo) midi += 12;
        out.push_back({beat, len, midi});
        // Kept across bars, so the next bar's anchor is chosen from the note actually heard, after
        // any octave shift.
        last = midi;
      }
      // A rest has a negative length but still takes its time, hence the absolute value.
      beat += std::abs(len);
    }
  }
  return out;
}

// ---------------------------------------------------------------- arrangement

struct Piece {
  double bpm;
  int beatsPerBar;
  Key key;
  std::vector<Chord> prog;
  double beatSec() const { return 60.0 / bpm; }
  double barSec() const { return beatSec() * beatsPerBar; }
  // One chord lasts one bar, so the number of chords sets the length of the piece.
  double length() const { return barSec() * prog.size(); }
};

// Collects all parts of a piece on one bus. The chords must be in the piece before this is built,
// since the bus gets its length from them. The generator is held by reference and keeps advancing
// in the recipe that owns the call.
struct Render {
  Piece piece;
  Stereo bus;
  Rng& rng;
  // `piece` is declared before `bus` and so is initialised first; its length is read from the
  // member, not from the moved parameter. The extra 8 seconds hold releases and reverb past the
  // last bar until `finish` folds them back.
  Render(Piece p, Rng& r) : piece(std::move(p)), bus(piece.length() + 8), rng(r) {}

  void note(const Instrument& inst, double beat, double beats, int midi, double vel, double g, double pan) {
    double t = beat * piece.beatSec(), d = beats * piece.beatSec();
    // A small random change of strength per note keeps repeated notes from sounding mechanical.
    Buffer b = inst(midiHz(midi), d, vel * (0.9 + 0.2 * rng.uniform()), rng);
    bus.add(b, t, g, pan);
  }
  void hit(const Instrument& inst, double beat, double hz, double vel, double g, double pan) {
    // Drums get a nominal 0.1 s, which the percussion voices ignore in favour of lengths of their
    // own.
    Buffer b = inst(hz, 0.1, vel * (0.85 + 0.3 * rng.uniform()), rng);
    bus.add(b, beat * piece.beatSec(), g, pan);
  }
  // Chords held for each bar (or `everyBeats`), spread across the field.
  void pads(const Instrument& inst, int octave, double g, double everyBeats = 0) {
    double step = everyBeats > 0 ? everyBeats : piece.beatsPerBar;
    for (size_t bar = 0; bar < piece.prog.size(); ++bar) {
      auto notes = chordNotes(piece.key, piece.prog[bar], octave);
      // A step longer than the bar still plays once per bar, with the longer note. With 8 beats in
      // a bar of 4, each chord starts on its bar and is held through the next one.
      for (double b = 0; b < piece.beatsPerBar; b += step)
        for (size_t i = 0; i < notes.size(); ++i)
          note(inst, bar * piece.beatsPerBar + b, step, notes[i], 0.8, g, -0.5 + static_cast<double>(i) / notes.size());
    }
  }
  // Bass: the chord's root on the given beats of each bar.
  void bassLine(const Instrument& inst, const std::vector<double>& beats, double len, int octave, double g,
                bool fifths = false) {
    for (size_t bar = 0; bar < piece.prog.size(); ++bar) {
      auto notes = chordNotes(piece.key, piece.prog[bar], octave);
      for (size_t i = 0; i < beats.size(); ++i) {
        // With `fifths`, every second beat takes the chord's fifth an octave down, just below the
        // root. For root 33 that is 33 + 7 - 12 = 28.
        int m = (fifths && i % 2 == 1) ? notes[2] - 12 : notes[0];
        note(inst, bar * piece.beatsPerBar + beats[i], len, m, 0.9, g, 0);
      }
    }
  }
  // Broken chords: `pattern` holds chord-tone indices (7 = the root an octave up).
  void arpeggio(const Instrument& inst, const std::vector<int>& pattern, double sub, int octave, double g, double pan,
                double len = 0) {
    for (size_t bar = 0; bar < piece.prog.size(); ++bar) {
      auto notes = chordNotes(piece.key, piece.prog[bar], octave);
      // The pattern restarts in every bar and repeats within it when shorter: 4 beats in steps of
      // 0.25 give 16 notes, twice through a pattern of eight.
      int steps = static_cast<int>(piece.beatsPerBar / sub);
      for (int s = 0; s < steps; ++s) {
        int idx = pattern[s % pattern.size()];
        // A negative index is a rest that keeps its place in the rhythm.
        if (idx < 0) continue;
        int m = idx >= 7 ? notes[0] + 12 : notes[idx % notes.size()];
        note(inst, bar * piece.beatsPerBar + s * sub, len > 0 ? len : sub, m, 0.7, g, pan);
      }
    }
  }
  // Percussion from a pattern string per bar, one character per `sub` beats ('x' hit, 'o' soft, '.' rest).
  void drums(const Instrument& inst, const std::string& pattern, double sub, double hz, double g, double pan,
             int fromBar = 0) {
    // The pattern is played once per bar and not cut or stretched, so its characters times `sub`
    // should fill the bar: 16 characters of 0.25 beats make 4 beats.
    for (size_t bar = fromBar; bar < piece.prog.size(); ++bar)
      for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '.') continue;
        hit(inst, bar * piece.beatsPerBar + i * sub, hz, c == 'x' ? 1.0 : 0.5, g, pan);
      }
  }
  void melody(const Instrument& inst, const std::vector<Note>& notes, double g, double pan) {
    // Notes are played slightly short, so that repeated ones are heard apart.
    for (const auto& n : notes) note(inst, n.beat, n.len * 0.95, n.midi, 0.85, g, pan);
  }

  // Reverb, then the part past the end is folded onto the start, so the
  // track's last bar rings on into its first when it loops.
  void finish(Buffer& left, Buffer& right, double room, double wet) {
    // The reverb has to come before the fold, or its tail would be cut at the loop point. The
    // slightly different settings per side make the room sound wide.
    reverb(bus.l, room, wet, 0.45);
    reverb(bus.r, room * 1.07, wet, 0.5);
    size_t loop = at(piece.length());
    auto fold = [loop](Buffer& b) {
      // The remainder also handles a tail longer than the track, which then wraps round more than
      // once.
      for (size_t i = loop; i < b.size(); ++i) b[i % loop] += b[i];
      b.resize(loop);
    };
    fold(bus.l);
    fold(bus.r);
    // The peak is measured after folding, since the fold adds level at the start. One peak serves
    // both channels, so the balance between left and right stays as mixed.
    float peak = 0;
    for (float v : bus.l) peak = std::max(peak, std::abs(v));
    for (float v : bus.r) peak = std::max(peak, std::abs(v));
    // A silent piece is left as it is, which avoids dividing by zero.
    if (peak > 0) {
      gain(bus.l, 0.85 / peak);
      gain(bus.r, 0.85 / peak);
    }
    drive(bus.l, 1.1);
    drive(bus.r, 1.1);
    left = std::move(bus.l);
    right = std::move(bus.r);
  }
};

// Repeats a chord cycle until `bars`.
std::vector<Chord> cycle(const std::vector<Chord>& c, int bars) {
  std::vector<Chord> out;
  for (int i = 0; i < bars; ++i) out.push_back(c[i % c.size()]);
  return out;
}

// Bars for at least `secs` seconds, rounded up to a whole number of phrases.
int barsFor(double secs, double bpm, int beatsPerBar) {
  // At 66 beats per minute a bar of 4 lasts about 3.64 s; 60 s need 16.5 bars, so 17, rounded up
  // to 20. The track then lasts about 73 s.
  double bar = 60.0 / bpm * beatsPerBar;
  int bars = static_cast<int>(std::ceil(secs / bar));
  return ((bars + 3) / 4) * 4;
}

using Mood = std::function<void(Rng&, double secs, Buffer&, Buffer&)>;

const std::map<std::string, Mood>& moods() {
  // Built once, on first use. The lambdas capture nothing, so a recipe depends only on the
  // generator and the length passed in.
  static const std::map<std::string, Mood> m = {
      // The title and the menu: a music box over a slow, veiled pad.
      {"intro",
       [](Rng& rng, double secs, Buffer& l, Buffer& r) {
         // The fields are tempo, beats per bar, tonic and scale. The chords start empty and are
         // filled next, because the number of bars depends on the tempo.
         Piece p{66, 4, {62, kMinor}, {}};
         p.prog = cycle({{0}, {5}, {3}, {4, true}, {0}, {2}, {6}, {4, true, true}}, barsFor(secs, p.bpm, 4));
         Render rd(p, rng);
         rd.pads(darkPad, -1, 0.35);
         rd.bassLine(bass, {0}, 4, -2, 0.32);
         rd.arpeggio(celesta, {0, 1, 2, 7, 2, 1, 0, 1}, 0.5, 1, 0.35, 0.3);
         // The phrases are drawn after the parts above have used the generator, so a change to
         // those parts also gives another tune. Elements in braces are evaluated from left to
         // right, which keeps the draws in a fixed order.
         std::vector<Phrase> ph = {makePhrase(rng, 4, {{2, 1, 1}, {1, 1, 2}, {3, 1}, {1.5, 0.5, 2}}),
                                   makePhrase(rng, 4, {{1, 1, 1, 1}, {2, 2}, {1, 2, 1}})};
         // The melody waits four bars, plays A and B, and rests for four bars again, leaving room
         // for the celesta.
         rd.melody(flute, melodyFrom(p.key, p.prog, ph, "-AB-AB", 4, 69, 86, 0), 0.35, -0.2);
         rd.finish(l, r, 0.8, 0.45);
       }},
      // The story's theme: harp and a clarinet-like voice, bittersweet.
      {"theme",
       [](Rng& rng, double secs, Buffer& l, Buffer& r) {
         Piece p{80, 4, {57, kMinor}, {}};
         p.prog = cycle({{0}, {2}, {6}, {5}, {3}, {0}, {1, false, true}, {4, true}}, barsFor(secs, p.bpm, 4));
         Render rd(p, rng);
         rd.pads(strings, -1, 0.22);
         rd.bassLine(bass, {0, 2.5}, 1.5, -2, 0.45, true);
         // Six notes of two thirds of a beat fill the four beats as triplets against the straight
         // bass.
         rd.arpeggio(harp, {0, 1, 2, 7, 2, 1}, 2.0 / 3.0, 0, 0.35, 0.35);
         std::vector<Phrase> ph = {makePhrase(rng, 4, {{1, 1, 2}, {2, 1, 1}, {1.5, 0.5, 1, 1}, {3, 1}}),
                                   makePhrase(rng, 4, {{1, 1, 1, 1}, {2, 2}, {0.5, 0.5, 1, 2}})};
         // The tune enters after four bars of accompaniment, and the brushes below join at that
         // same bar.
         rd.melody(reed, melodyFrom(p.key, p.prog, ph, "AABA", 4, 64, 81, 4), 0.4, -0.15);
         rd.drums(brush, "x...o...", 0.5, 0, 0.12, 0.2, 4);
         rd.finish(l, r, 0.7, 0.35);
       }},
      // The manor: a slow waltz on the harpsichord, a ghostly choir, a clock.
      {"manor",
       [](Rng& rng, double secs, Buffer& l, Buffer& r) {
         Piece p{96, 3, {52, kPhrygian}, {}};
         p.prog = cycle({{0}, {0}, {1}, {0}, {5}, {3}, {1}, {4, true}}, barsFor(secs, p.bpm, 3));
         Render rd(p, rng);
         rd.bassLine(bass, {0}, 1, -1, 0.34);
         // The -1 entries leave the start of the bar to the bass, and also the fourth of the six
         // half beats.
         rd.arpeggio(harpsichord, {-1, 0, 1, -1, 2, 1}, 0.5, 0, 0.3, 0.25, 0.4);
         rd.pads(choir, 0, 0.16, 3);
         std::vector<Phrase> ph = {makePhrase(rng, 3, {{2, 1}, {1, 1, 1}, {1.5, 0.5, 1}}),
                                   makePhrase(rng, 3, {{3}, {1, 2}, {1, 1, 1}})};
         rd.melody(celesta, melodyFrom(p.key, p.prog, ph, "A-BA", 3, 64, 84, 4), 0.3, -0.3);
         rd.drums(clockTick, "x.o.o.", 0.5, 0, 0.18, 0.6);
         rd.finish(l, r, 0.85, 0.45);
       }},
      // The gardens at dusk: flute over guitar, light and curious.
      {"gardens",
       [](Rng& rng, double secs, Buffer& l, Buffer& r) {
         Piece p{92, 4, {55, kLydian}, {}};
         p.prog = cycle({{0}, {1}, {0}, {4}, {5}, {3}, {1}, {4}}, barsFor(secs, p.bpm, 4));
         Render rd(p, rng);
         rd.pads(warmPad, -1, 0.22);
         rd.bassLine(bass, {0, 2}, 1.8, -2, 0.4, true);
         rd.arpeggio(guitar, {0, 2, 1, 2, 7, 2, 1, 2}, 0.5, 0, 0.32, 0.35);
         std::vector<Phrase> ph = {makePhrase(rng, 4, {{1, 1, 2}, {0.5, 0.5, 1, 2}, {2, 1, 1}, {1, 1, 1, 1}}),
                                   makePhrase(rng, 4, {{2, 2}, {1, 0.5, 0.5, 2}, {3, 1}})};
         rd.melody(flute, melodyFrom(p.key, p.prog, ph, "ABAB", 4, 67, 88, 4), 0.38, -0.25);
         rd.drums(shaker, "x.o.x.o.", 0.5, 0, 0.2, 0.5, 4);
         rd.finish(l, r, 0.6, 0.3);
       }},
      // The secret complex: a drone, a pulsing bass and metal in the dark.
      {"complex",
       [](Rng& rng, double secs, Buffer& l, Buffer& r) {
         Piece p{100, 4, {48, kMinor}, {}};
         p.prog = cycle({{0}, {0}, {5}, {5}, {3}, {3}, {4, true}, {4, true}}, barsFor(secs, p.bpm, 4));
         Render rd(p, rng);
         // Each chord is held for eight beats, two bars, so neighbouring chords overlap and merge
         // into a drone.
         rd.pads(darkPad, -1, 0.3, 8);
         rd.bassLine(synthBass, {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5}, 0.4, -1, 0.35);
         rd.drums(kick, "x.......x.......", 0.25, 0, 0.5, 0);
         // The clank falls on the second and fourth beats, between the kicks, and starts only in
         // the third bar.
         rd.drums(clank, "....x.......x...", 0.25, 330, 0.35, -0.4, 2);
         rd.drums(hat, "..o...o...o...oo", 0.25, 0, 0.25, 0.4);
         std::vector<Phrase> ph = {makePhrase(rng, 4, {{2, 2}, {3, 1}, {1, 1, 2}}),
                                   makePhrase(rng, 4, {{4}, {2, 1, 1}})};
         rd.melody(lead, melodyFrom(p.key, p.prog, ph, "-A-B", 4, 60, 79, 0), 0.26, 0.2);
         rd.finish(l, r, 0.75, 0.35);
       }},
      // The laboratory: a racing arpeggio, a heartbeat, strings trembling.
      {"lab",
       [](Rng& rng, double secs, Buffer& l, Buffer& r) {
         Piece p{112, 4, {54, kMinor}, {}};
         p.prog = cycle({{0}, {5}, {1, false, true}, {4, true}, {0}, {3}, {6}, {4, true, true}},
                        barsFor(secs, p.bpm, 4));
         Render rd(p, rng);
         rd.pads(glassPad, 0, 0.14);
         rd.pads(tremolo, -1, 0.12);
         rd.bassLine(synthBass, {0, 1.5, 2, 3.5}, 0.5, -1, 0.35);
         rd.arpeggio(arpSynth, {0, 1, 2, 7, 2, 1, 0, 2}, 0.25, 1, 0.22, 0.3);
         rd.drums(heart, "x.......x.......", 0.25, 0, 0.55, 0);
         rd.drums(hat, "o.o.o.o.o.o.o.oo", 0.25, 0, 0.15, 0.5, 4);
         std::vector<Phrase> ph = {makePhrase(rng, 4, {{1, 1, 2}, {2, 2}, {0.5, 0.5, 1, 2}}),
                                   makePhrase(rng, 4, {{4}, {3, 1}})};
         // Eight bars pass before the lead enters, two rests of four bars each.
         rd.melody(lead, melodyFrom(p.key, p.prog, ph, "--AB", 4, 66, 83, 0), 0.24, -0.2);
         rd.finish(l, r, 0.7, 0.3);
       }},
  };
  return m;
}

}  // namespace

std::vector<std::string> musicMoods() {
  std::vector<std::string> out;
  // The names come out in alphabetical order, because the table is a sorted map.
  for (const auto& [k, v] : moods()) out.push_back(k);
  return out;
}

bool renderMusic(const Entry& entry, Buffer& left, Buffer& right, std::string& error) {
  auto it = moods().find(entry.get("mood"));
  if (it == moods().end()) {
    error = "unknown mood '" + entry.get("mood") + "'";
    return false;
  }
  // The same name and seed always give the same starting point, so a track can be made again
  // exactly. Renaming the file or changing `seed` gives a different tune.
  Rng rng(hash64(entry.pattern) ^ static_cast<std::uint64_t>(entry.number("seed", 0)));
  // The fallback of 60 matches the shortest track that validation accepts. The result may be
  // longer, as recipes round up to whole phrases.
  it->second(rng, entry.number("seconds", 60), left, right);
  if (left.empty()) {
    error = "the mood made no sound";
    return false;
  }
  return true;
}

namespace {

// Runs a program with an argument vector (no shell); its output goes to
// `logPath`. Returns the exit status, or -1 when it could not be started.
int runProgram(const std::vector<std::string>& argv, const std::string& logPath, std::string& error) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  // The list must end with a null pointer. The others point into the strings of `argv`, which
  // outlive the call.
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Error output is made a copy of standard output, so this must come after the log was opened on
  // 1. Both streams then land in the same log.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  // Empty input keeps the child from waiting on the terminal.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // `posix_spawnp` returns the error number itself instead of setting `errno`.
  if (rc != 0) {
    error = std::string("cannot start ") + argv[0] + ": " + std::strerror(rc);
    return -1;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    // A signal can interrupt the wait while the child still runs, so that case tries again. Any
    // other failure means its status cannot be had.
    if (errno != EINTR) {
      error = std::string("lost ") + argv[0] + ": " + std::strerror(errno);
      return -1;
    }
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // A child ended by a signal has no exit status, so it is reported as -1 with `error` filled in,
  // like a failed start.
  error = std::string(argv[0]) + " was killed by signal " + std::to_string(WTERMSIG(status));
  return -1;
}

// Returns at most 2047 bytes, enough for an error message, with one byte kept for the closing
// zero. A file that cannot be opened gives "".
std::string readSmall(const std::string& path) {
  std::string s;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buf[2048];
    size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    buf[n] = 0;
    s = buf;
    std::fclose(f);
  }
  return s;
}

}  // namespace

bool encodeMp3(const std::string& wavPath, const std::string& mp3Path, std::string& error) {
  // The encoder writes to a .part name, so a failed run leaves no half-written file under the
  // final one. Both names derive from the target, which keeps jobs that run side by side apart.
  std::string part = mp3Path + ".part", log = mp3Path + ".log";
  // VBR of about 130 kbit/s; the LAME tag records the encoder's delay and
  // padding, so decoders that honour it loop without a gap.
  int rc = runProgram({"lame", "--quiet", "--noreplaygain", "-V", "5", wavPath, part}, log, error);
  // The log is read before it is removed, as its text is needed for the message below.
  std::string said = readSmall(log);
  std::remove(log.c_str());
  if (rc != 0) {
    // Only a positive code means that lame itself complained. For -1, `runProgram` has already set
    // the reason, which must not be overwritten.
    if (rc > 0) error = "lame failed (exit " + std::to_string(rc) + "): " + said;
    std::remove(part.c_str());
    return false;
  }
  return moveIntoPlace(part, mp3Path, &error);
}

// Runs the program instead of looking for its file, so a copy that is present but cannot start is
// noticed too. `err` stays empty when it ran and returned a failure code, hence the fallback text.
bool lameAvailable(std::string* why) {
  std::string err;
  int rc = runProgram({"lame", "--version"}, "/dev/null", err);
  if (rc != 0) {
    if (why) *why = err.empty() ? "lame --version failed" : err;
    return false;
  }
  return true;
}

}  // namespace assetgen
