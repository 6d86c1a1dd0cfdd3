/*
 * Synthesises sound in mono float buffers and writes them out as WAV. The generators add to what a
 * buffer already holds and lengthen it when a note runs past the end, so notes can be layered;
 * filters and effects then rework the samples in place, which makes their order matter. Times in
 * seconds become sample indices through one rounding helper. Levels may exceed 1 along the way, as
 * they are clamped only when written. Random generators advance the caller's Rng, so adding or
 * moving a call changes the noise that follows.
 */
#include "assetgen/synth.h"
#include "assetgen/files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace assetgen {

namespace {

constexpr double kTau = 6.283185307179586;

// The release multiplies the running level instead of replacing it, so a note fades from wherever
// its decay has got to. With the default Env the level at 0.205 s, one decay constant after the
// attack, is exp(-1), about 0.37. A zero attack starts at full level.
double envAt(const Env& e, double t, double dur) {
  double v;
  if (t < e.attack) v = e.attack > 0 ? t / e.attack : 1;
  else v = e.sustain + (1 - e.sustain) * std::exp(-(t - e.attack) / std::max(1e-4, e.decay));
  double left = dur - t;
  if (e.release > 0 && left < e.release) v *= std::max(0.0, left / e.release);
  return v;
}

// Band-limited step correction for saw and square (PolyBLEP).
double blep(double t, double dt) {
  // Just after the wrap the correction climbs from -1 to 0 within one sample step; just before it,
  // it climbs from 0 to 1. Subtracted from a saw, this makes the jump pass through 0 instead of
  // falling at once from 1 to -1, which would alias.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

// Phase must lie in 0..1, and dt is the phase advance per sample, which sets how wide the smoothed
// edges are.
double osc(Wave w, double phase, double dt) {
  switch (w) {
    case Wave::Sine:
      return std::sin(kTau * phase);
    case Wave::Triangle:
      return 1 - 4 * std::abs(phase - 0.5);
    case Wave::Saw:
      return 2 * phase - 1 - blep(phase, dt);
    case Wave::Square: {
      double v = phase < 0.5 ? 1 : -1;
      v += blep(phase, dt);
      // Shifting the phase by half a cycle brings the falling edge at 0.5 to the wrap point, where
      // blep works. The pulse shifts by 0.75 because its edge is at 0.25.
      v -= blep(std::fmod(phase + 0.5, 1.0), dt);
      return v;
    }
    case Wave::Pulse25: {
      double v = phase < 0.25 ? 1 : -1;
      v += blep(phase, dt);
      v -= blep(std::fmod(phase + 0.75, 1.0), dt);
      return v * 0.8;
    }
  }
  return 0;
}

// A second-order filter that passes samples unchanged until set is called. z1 and z2 carry its
// memory from sample to sample, so each separate signal needs its own instance.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
  double run(double x) {
    double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
  void set(int kind, double f, double q) {
    // The limit of 19845 Hz stays below half the sample rate, where sin(w) is still positive; q
    // must be positive too, or the filter can grow without bound.
    f = std::clamp(f, 10.0, kRate * 0.45);
    double w = kTau * f / kRate, cs = std::cos(w), alpha = std::sin(w) / (2 * q);
    double a0;
    if (kind == 0) {  // low-pass
      b0 = (1 - cs) / 2;
      b1 = 1 - cs;
      b2 = (1 - cs) / 2;
    } else if (kind == 1) {  // high-pass
      b0 = (1 + cs) / 2;
      b1 = -(1 + cs);
      b2 = (1 + cs) / 2;
    } else {  // band-pass, 0 dB peak
      b0 = alpha;
      b1 = 0;
      b2 = -alpha;
    }
    // All coefficients are divided by a0, which lets run leave that term out.
    a0 = 1 + alpha;
    a1 = -2 * cs / a0;
    a2 = (1 - alpha) / a0;
    b0 /= a0;
    b1 /= a0;
    b2 /= a0;
  }
};

// Turns a time range into indices that stay inside the buffer. A negative end means the end of the
// buffer, and a range that starts past it comes out empty.
void span(const Buffer& b, double from, double to, size_t& i0, size_t& i1) {
  i0 = std::min(b.size(), at(std::max(0.0, from)));
  i1 = to < 0 ? b.size() : std::min(b.size(), at(to));
}

void filterRun(Buffer& b, int kind, double f, double q, double from, double to) {
  size_t i0, i1;
  span(b, from, to, i0, i1);
  // The filter starts with empty memory at the start of the range, so filtering two adjoining
  // parts is not the same as filtering them in one call.
  Biquad bq;
  bq.set(kind, f, q);
  for (size_t i = i0; i < i1; ++i) b[i] = static_cast<float>(bq.run(b[i]));
}

}  // namespace

Buffer silence(double secs) { return Buffer(at(secs), 0.f); }
// Rounds to the nearest sample and treats negative times as 0: 0.5 s is index 22050.
size_t at(double secs) { return static_cast<size_t>(std::max(0.0, secs) * kRate + 0.5); }
double seconds(const Buffer& b) { return static_cast<double>(b.size()) / kRate; }

void tone(Buffer& b, double start, double dur, double f0, double f1, Wave w, double amp, const Env& env,
          double vibratoHz, double vibratoDepth) {
  size_t s0 = at(start), n = at(dur);
  if (s0 + n > b.size()) b.resize(s0 + n, 0.f);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    // Equal times give equal musical intervals: from 220 to 880 Hz the halfway point is 440. Both
    // frequencies must be positive for the ratio and its power to make sense.
    double f = f0 * std::pow(f1 / f0, t / std::max(1e-6, dur));
    if (vibratoHz > 0) f *= 1 + vibratoDepth * std::sin(kTau * vibratoHz * t);
    double dt = f / kRate;
    b[s0 + i] += static_cast<float>(amp * envAt(env, t, dur) * osc(w, phase, dt));
    // Phase is summed step by step rather than computed as f * t, which would bend the pitch
    // wrongly during glides and vibrato. Wrapping it keeps it in the range osc needs.
    phase += dt;
    phase -= std::floor(phase);
  }
}

void fm(Buffer& b, double start, double dur, double f, double ratio, double index, double amp, const Env& env) {
  size_t s0 = at(start), n = at(dur);
  if (s0 + n > b.size()) b.resize(s0 + n, 0.f);
  double pc = 0, pm = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    double e = envAt(env, t, dur);
    // The envelope scales the modulation as well as the loudness, so the tone loses overtones as
    // it fades and approaches a plain sine.
    double m = std::sin(kTau * pm) * index * e;
    b[s0 + i] += static_cast<float>(amp * e * std::sin(kTau * pc + m));
    pc += f / kRate;
    pm += f * ratio / kRate;
    pc -= std::floor(pc);
    pm -= std::floor(pm);
  }
}

void noise(Buffer& b, double start, double dur, double amp, const Env& env, int colour, Rng& rng) {
  size_t s0 = at(start), n = at(dur);
  if (s0 + n > b.size()) b.resize(s0 + n, 0.f);
  double p0 = 0, p1 = 0, p2 = 0, brown = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    double w = rng.uniform() * 2 - 1, v = w;
    if (colour == 1) {
      // Three smoothing filters with long, medium and short memory are summed with some raw noise,
      // giving a spectrum that falls gently toward the treble.
      p0 = 0.99765 * p0 + w * 0.0990460;
      p1 = 0.96300 * p1 + w * 0.2965164;
      p2 = 0.57000 * p2 + w * 1.0526913;
      v = (p0 + p1 + p2 + w * 0.1848) * 0.25;
    } else if (colour == 2) {
      // The division keeps the running sum within -1..1, since (1 + 0.02) / 1.02 is 1; without
      // this leak it would drift away. The later factor lifts the quiet result.
      brown = (brown + 0.02 * w) / 1.02;
      v = brown * 3.5;
    }
    b[s0 + i] += static_cast<float>(amp * envAt(env, t, dur) * v);
  }
}

void strike(Buffer& b, double start, double f, const std::vector<double>& ratios, const std::vector<double>& amps,
            double decay, double amp) {
  // After seven time constants the level is exp(-7), about 0.001, so the cut at the end is hardly
  // heard.
  double dur = decay * 7;
  size_t s0 = at(start), n = at(dur);
  if (s0 + n > b.size()) b.resize(s0 + n, 0.f);
  for (size_t k = 0; k < ratios.size(); ++k) {
    double fk = f * ratios[k];
    // Partials above 19845 Hz are dropped, as those beyond half the sample rate would fold back as
    // false low tones.
    if (fk > kRate * 0.45) continue;
    double a = amp * (k < amps.size() ? amps[k] : 0.3);
    // Higher partials die sooner: one at ratio 4 rings half as long as the fundamental. Ratios
    // below 1 keep the full decay.
    double d = decay / std::sqrt(std::max(1.0, ratios[k]));
    for (size_t i = 0; i < n; ++i) {
      double t = static_cast<double>(i) / kRate;
      // The 1.5 ms ramp softens the onset, which would otherwise click.
      double e = std::exp(-t / d) * std::min(1.0, t / 0.0015);
      b[s0 + i] += static_cast<float>(a * e * std::sin(kTau * fk * t));
    }
  }
}

void pluck(Buffer& b, double start, double dur, double f, double amp, double brightness, Rng& rng) {
  size_t s0 = at(start), n = at(dur);
  if (s0 + n > b.size()) b.resize(s0 + n, 0.f);
  // The line holds one period of the string, 200 samples at 220 Hz, filled with noise. The
  // frequency must be positive, and two cells are the least the averaging can use.
  size_t len = std::max<size_t>(2, static_cast<size_t>(kRate / f));
  std::vector<double> line(len);
  for (auto& v : line) v = rng.uniform() * 2 - 1;
  // This weight runs from 0.49 to 0.99. Near 0.5 neighbouring samples are averaged evenly and the
  // treble dies fast; near 1 they hardly mix and the string stays bright. The factor 0.996 below
  // makes even a bright string fade.
  double k = 0.5 * std::clamp(brightness, 0.0, 1.0) + 0.49;
  size_t p = 0;
  for (size_t i = 0; i < n; ++i) {
    double out = line[p];
    size_t q = (p + 1) % len;
    line[p] = (line[p] * k + line[q] * (1 - k)) * 0.996;
    p = q;
    double t = static_cast<double>(i) / kRate;
    double rel = std::min(1.0, (dur - t) / 0.05);
    b[s0 + i] += static_cast<float>(amp * out * rel);
  }
}

void thump(Buffer& b, double start, double f, double amp, double decay) {
  double dur = decay * 6;
  size_t s0 = at(start), n = at(dur);
  if (s0 + n > b.size()) b.resize(s0 + n, 0.f);
  double ph = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    // The pitch starts at 3.5 times f and settles with a 12 ms time constant, so a 50 Hz thump
    // begins at 175 Hz.
    double fi = f * (1 + 2.5 * std::exp(-t / 0.012));
    ph += fi / kRate;
    b[s0 + i] += static_cast<float>(amp * std::exp(-t / decay) * std::min(1.0, t / 0.001) * std::sin(kTau * ph));
  }
}

void lowpass(Buffer& b, double cutoff, double from, double to) { filterRun(b, 0, cutoff, 0.707, from, to); }
void highpass(Buffer& b, double cutoff, double from, double to) { filterRun(b, 1, cutoff, 0.707, from, to); }
void bandpass(Buffer& b, double centre, double q, double from, double to) { filterRun(b, 2, centre, q, from, to); }

void sweepBandpass(Buffer& b, double c0, double c1, double q) {
  Biquad bq;
  for (size_t i = 0; i < b.size(); ++i) {
    // Coefficients are renewed every 32 samples, about 0.7 ms, to spare the trigonometry on each
    // one. The filter memory has to survive each renewal, or the sweep would click.
    if (i % 32 == 0) {
      double t = b.empty() ? 0 : static_cast<double>(i) / b.size();
      double c = c0 * std::pow(c1 / c0, t);
      double z1 = bq.z1, z2 = bq.z2;
      bq.set(2, c, q);
      bq.z1 = z1;
      bq.z2 = z2;
    }
    b[i] = static_cast<float>(bq.run(b[i]));
  }
}

void flutter(Buffer& b, double rate, double depth, Rng& rng) {
  // One draw seeds the whole curve, so rng advances by the same amount whatever the buffer's
  // length. A depth of 0 leaves the sound unchanged.
  auto seed = static_cast<std::uint32_t>(rng.next());
  for (size_t i = 0; i < b.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double v = 0.5 + 0.5 * valueNoise(t * rate, 0.5, seed);
    b[i] *= static_cast<float>(1 - depth + depth * v * 1.6);
  }
}

void gain(Buffer& b, double g) {
  for (auto& v : b) v = static_cast<float>(v * g);
}

void normalize(Buffer& b, double peak) {
  float m = 0;
  for (float v : b) m = std::max(m, std::abs(v));
  // A silent buffer is left alone, which also avoids dividing by zero.
  if (m > 0) gain(b, peak / m);
}

void fadeEdges(Buffer& b, double in, double out) {
  // Fades are cut to the buffer's length; on a short buffer they overlap and multiply.
  size_t ni = std::min(b.size(), at(in)), no = std::min(b.size(), at(out));
  for (size_t i = 0; i < ni; ++i) b[i] *= static_cast<float>(static_cast<double>(i) / ni);
  for (size_t i = 0; i < no; ++i) b[b.size() - 1 - i] *= static_cast<float>(static_cast<double>(i) / no);
}

void mix(Buffer& dst, const Buffer& src, double start, double g) {
  size_t s0 = at(start);
  if (s0 + src.size() > dst.size()) dst.resize(s0 + src.size(), 0.f);
  for (size_t i = 0; i < src.size(); ++i) dst[s0 + i] += static_cast<float>(src[i] * g);
}

void reverb(Buffer& b, double room, double wet, double damping) {
  // Delay lengths in samples, scaled by room size. They differ so that the echoes do not pile up
  // on the same instants.
  const int combs[4] = {1116, 1188, 1277, 1356};
  const int alls[2] = {556, 441};
  double scale = 0.5 + room;
  // The buffer grows by this much to let the echoes ring out: 1.05 s for a room of 0.5.
  size_t tail = at(0.3 + room * 1.5);
  Buffer in = b;
  in.resize(b.size() + tail, 0.f);
  Buffer out(in.size(), 0.f);
  for (int c : combs) {
    size_t len = static_cast<size_t>(c * scale);
    std::vector<double> line(len, 0);
    // The feedback stops at 0.94; at 1 or more the combs would never die away.
    double store = 0, fb = 0.74 + 0.2 * std::min(1.0, room);
    size_t p = 0;
    for (size_t i = 0; i < in.size(); ++i) {
      double y = line[p];
      // A low-pass inside the loop dulls each further round trip, as walls do. The combs run side
      // by side on the input, while the all-passes below follow one another on their sum.
      store = y * (1 - damping) + store * damping;
      line[p] = in[i] * 0.25 + store * fb;
      p = (p + 1) % len;
      out[i] += static_cast<float>(y);
    }
  }
  for (int a : alls) {
    size_t len = static_cast<size_t>(a * scale);
    std::vector<double> line(len, 0);
    size_t p = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      double bufout = line[p];
      double x = out[i];
      line[p] = x + bufout * 0.5;
      out[i] = static_cast<float>(bufout - x);
      p = (p + 1) % len;
    }
  }
  b.resize(in.size(), 0.f);
  // The dry sound keeps half its level even when wet is 1.
  for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<float>(in[i] * (1 - wet * 0.5) + out[i] * wet);
}

void echo(Buffer& b, double delay, double feedback, double wet) {
  size_t d = std::max<size_t>(1, at(delay));
  // Four delays of extra room hold four repeats of the last sample; with feedback 0.5 they come at
  // 1, 0.5, 0.25 and 0.125 times wet. Feedback must stay below 1 to fade.
  size_t tail = d * 4;
  b.resize(b.size() + tail, 0.f);
  Buffer line(d, 0.f);
  size_t p = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    float y = line[p];
    // The line must take the input before the wet signal is mixed into b[i], or the repeats would
    // be fed back twice.
    line[p] = static_cast<float>(b[i] + y * feedback);
    b[i] = static_cast<float>(b[i] + y * wet);
    p = (p + 1) % d;
  }
}

void drive(Buffer& b, double amount) {
  double k = std::max(0.01, amount);
  double norm = std::tanh(k);
  // Dividing by tanh(k) keeps 1 at 1 while quieter samples rise: with an amount of 3, 0.3 becomes
  // about 0.72.
  for (auto& v : b) v = static_cast<float>(std::tanh(v * k) / norm);
}

bool writeWav(const std::string& path, const Buffer& left, const Buffer& right, std::string* error) {
  bool stereo = !right.empty();
  // With two channels of unequal length the extra samples of the longer one are dropped.
  size_t frames = stereo ? std::min(left.size(), right.size()) : left.size();
  int channels = stereo ? 2 : 1;
  std::uint32_t dataBytes = static_cast<std::uint32_t>(frames * channels * 2);
  std::string tmp = path + ".part";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    // WAV numbers are little-endian, so bytes are written by shifting, whatever the host's byte
    // order.
    auto u32 = [&](std::uint32_t v) {
      char c[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                   static_cast<char>(v >> 24)};
      out.write(c, 4);
    };
    auto u16 = [&](std::uint16_t v) {
      char c[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
      out.write(c, 2);
    };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(kRate);
    u32(kRate * channels * 2);
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    std::vector<char> bytes(dataBytes);
    size_t k = 0;
    for (size_t i = 0; i < frames; ++i)
      for (int c = 0; c < channels; ++c) {
        float v = (c == 0 ? left[i] : right[i]);
        // Clamping comes before the conversion, because 1.2 would otherwise exceed 16 bits and
        // wrap to a loud negative value.
        auto s = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.f, 1.f) * 32767.f));
        bytes[k++] = static_cast<char>(s & 0xff);
        bytes[k++] = static_cast<char>((s >> 8) & 0xff);
      }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      if (error) *error = "cannot write " + tmp;
      return false;
    }
  }
  return moveIntoPlace(tmp, path, error);
}

}  // namespace assetgen
