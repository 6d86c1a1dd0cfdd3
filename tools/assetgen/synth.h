#pragma once

// Sound building blocks for the effects and the music: mono float buffers at
// 44.1 kHz, oscillators with pitch sweeps, envelopes, coloured noise,
// filters, resonators, a plucked string, a small reverb, and a WAV writer.

#include <cstdint>
#include <string>
#include <vector>

#include "assetgen/noise.h"

namespace assetgen {

inline constexpr int kRate = 44100;

using Buffer = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw, Pulse25 };

// Attack, then an exponential decay toward `sustain`, held until `release`
// seconds before the end, which fades to silence.
struct Env {
  double attack = 0.005;
  double decay = 0.2;  // time constant, seconds
  double sustain = 0;  // level after the decay
  double release = 0.01;
};

Buffer silence(double seconds);
size_t at(double seconds);  // sample index
double seconds(const Buffer& b);

// Adds a tone whose frequency glides exponentially from f0 to f1.
void tone(Buffer& b, double start, double dur, double f0, double f1, Wave w, double amp, const Env& env,
          double vibratoHz = 0, double vibratoDepth = 0);
// Adds FM: carrier f, modulator f * ratio with index decaying by the envelope.
void fm(Buffer& b, double start, double dur, double f, double ratio, double index, double amp, const Env& env);
// Adds noise: colour 0 white, 1 pink-ish, 2 brown.
void noise(Buffer& b, double start, double dur, double amp, const Env& env, int colour, Rng& rng);
// Adds a struck resonator bank (bells, metal, glass): partials as ratios of f.
void strike(Buffer& b, double start, double f, const std::vector<double>& ratios, const std::vector<double>& amps,
            double decay, double amp);
// Adds a plucked string (Karplus-Strong).
void pluck(Buffer& b, double start, double dur, double f, double amp, double brightness, Rng& rng);
// A short thump: a sine falling fast in pitch.
void thump(Buffer& b, double start, double f, double amp, double decay);

// Filters over the whole buffer or a part of it.
void lowpass(Buffer& b, double cutoff, double from = 0, double to = -1);
void highpass(Buffer& b, double cutoff, double from = 0, double to = -1);
// Resonant band-pass (biquad); `q` about 0.5 to 20.
void bandpass(Buffer& b, double centre, double q, double from = 0, double to = -1);
// A band-pass whose centre glides from c0 to c1 over the buffer.
void sweepBandpass(Buffer& b, double c0, double c1, double q);
// Multiplies by a slow random flutter (crackle, rustle).
void flutter(Buffer& b, double rate, double depth, Rng& rng);

void gain(Buffer& b, double g);
void normalize(Buffer& b, double peak);
void fadeEdges(Buffer& b, double in, double out);
// Mixes `src` into `dst` at `start` seconds.
void mix(Buffer& dst, const Buffer& src, double start, double g = 1);
// A small room (Schroeder combs and all-passes); wet 0..1.
void reverb(Buffer& b, double room, double wet, double damping = 0.4);
// A feedback echo.
void echo(Buffer& b, double delay, double feedback, double wet);
// Soft saturation.
void drive(Buffer& b, double amount);

// Stereo interleaved 16-bit PCM. `right` may be empty (mono file).
bool writeWav(const std::string& path, const Buffer& left, const Buffer& right, std::string* error);

}  // namespace assetgen
