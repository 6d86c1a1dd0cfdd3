/*
 * Times the loop's turns on the monotonic clock and prints figures for a stretch of the run. The
 * frame and present counters only grow, so a stretch's counts come from subtracting the Mark saved
 * at its start, while the maxima are zeroed after each summary. A handled tap is stamped and waits
 * for a later frameDone to answer or drop it.
 */
#include "engine/sdl/frame_stats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace eng {

namespace {

double clockMs(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double peakMegabytes() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return static_cast<double>(r.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace

double FrameStats::nowMs() { return clockMs(CLOCK_MONOTONIC); }

FrameStats::FrameStats() {
  const char* on = std::getenv("MANOR_FRAME_STATS");
  enabled_ = on && std::strcmp(on, "1") == 0;
  startMs_ = clockMs(CLOCK_MONOTONIC);
  period_ = mark();
}

FrameStats::Mark FrameStats::mark() const {
  // The process clock counts every thread, the GL rasteriser's and the mixer's too.
  return {clockMs(CLOCK_MONOTONIC), clockMs(CLOCK_PROCESS_CPUTIME_ID), frames_, presents_};
}

void FrameStats::frameDone(bool presented, bool held, bool screenUp, double updateMs, double drawMs) {
  if (!enabled_) return;
  double now = clockMs(CLOCK_MONOTONIC);
  ++frames_;
  // The parts are stored together with their sum, so they describe one frame: after 3 + 9 ms, a
  // turn of 8 + 2 ms changes nothing.
  if (updateMs + drawMs > longestFrameMs_) {
    longestFrameMs_ = updateMs + drawMs;
    longestUpdateMs_ = updateMs;
    longestDrawMs_ = drawMs;
  }
  if (presented) {
    ++presents_;
    // A present's gap runs from the end of the turn before it, so a long
    // frame counts whether or not the frame before it had anything to show.
    if (lastFrameEndMs_ >= 0) longestGapMs_ = std::max(longestGapMs_, now - lastFrameEndMs_);
    if (screenUp && firstScreenMs_ < 0) firstScreenMs_ = now - startMs_;
    if (tapAtMs_ >= 0) {
      longestTapMs_ = std::max(longestTapMs_, now - tapAtMs_);
      std::printf("tap answered: presented at %.3f ms of the wall clock, %.1f ms after the tap was taken\n",
                  clockMs(CLOCK_REALTIME), now - tapAtMs_);
      std::fflush(stdout);
      tapAtMs_ = -1;
    }
  }
  // A held frame keeps the tap waiting, but a skipped one drops it, so that a later unrelated
  // present is not counted as its answer.
  if (!presented && !held) tapAtMs_ = -1;
  lastFrameEndMs_ = now;
}

void FrameStats::tapHandled() {
  // The earliest waiting tap keeps its time; a second one before the present does not shorten the
  // wait.
  if (enabled_ && tapAtMs_ < 0) tapAtMs_ = clockMs(CLOCK_MONOTONIC);
}

void FrameStats::screenHeld(double ms) { longestHoldMs_ = std::max(longestHoldMs_, ms); }

void FrameStats::printSummary(const char* label) {
  if (!enabled_) return;
  Mark m = mark();
  // The floor avoids dividing by zero. CPU time sums over threads, so 1500 ms of it in 1000 ms of
  // wall time prints as 150 %.
  double wall = std::max(1e-9, m.wallMs - period_.wallMs);
  double seconds = wall / 1000.0;
  std::printf(
      "frame stats (%s): %.1f s, %llu frames, %llu presents, %.1f presents/s, CPU %.1f %% of a core, "
      "longest frame %.1f ms (update %.1f, drawing %.1f), longest gap between presents %.1f ms, "
      "longest from a tap to its first present %.1f ms, longest wait of a screen for its pictures %.1f ms, "
      "peak memory %.1f MB, first screen at %.1f ms\n",
      label, seconds, static_cast<unsigned long long>(m.frames - period_.frames),
      static_cast<unsigned long long>(m.presents - period_.presents),
      static_cast<double>(m.presents - period_.presents) / seconds, 100.0 * (m.cpuMs - period_.cpuMs) / wall,
      longestFrameMs_, longestUpdateMs_, longestDrawMs_, longestGapMs_, longestTapMs_, longestHoldMs_,
      peakMegabytes(), firstScreenMs_);
  std::fflush(stdout);
  // Reusing the printed mark leaves no time uncounted between stretches.
  period_ = m;
  longestGapMs_ = longestFrameMs_ = longestTapMs_ = 0;
  longestUpdateMs_ = longestDrawMs_ = longestHoldMs_ = 0;
}

}  // namespace eng
