#pragma once

// What the window's loop measures when MANOR_FRAME_STATS=1: frames, presents,
// the longest gap before a present, CPU time of the whole process, peak
// memory and the time from start to the first presented screen. A summary
// is printed at exit, and on SIGUSR1 for the stretch since the last one.

#include <cstdint>
#include <string>

namespace eng {

class FrameStats {
 public:
  // Reads MANOR_FRAME_STATS; when it is not "1" every call does nothing.
  FrameStats();
  bool enabled() const { return enabled_; }

  // Called once per loop turn, after the frame was presented or skipped.
  // `screenUp`: a screen is on the stage with no transition running;
  // `updateMs` and `drawMs`: what the engine's step and the drawing took,
  // told with the longest gap.
  void frameDone(bool presented, bool screenUp, double updateMs, double drawMs);
  // A screen waited this long for its pictures before its first frame.
  void screenHeld(double ms);
  // A clock in ms for the caller's own spans.
  static double nowMs();
  // Prints the stretch since the last summary (or the start) and begins a new one.
  void printSummary(const char* label);

 private:
  struct Mark {
    double wallMs = 0;
    double cpuMs = 0;
    std::uint64_t frames = 0, presents = 0;
  };
  Mark mark() const;

  bool enabled_ = false;
  double startMs_ = 0;
  double lastFrameEndMs_ = -1;
  double longestGapMs_ = 0;
  double longestUpdateMs_ = 0, longestDrawMs_ = 0;
  double longestHoldMs_ = 0;  // the parts of the longest gap
  double firstScreenMs_ = -1;
  std::uint64_t frames_ = 0, presents_ = 0;
  Mark period_;
};

}  // namespace eng
