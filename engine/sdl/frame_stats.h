#pragma once

// What the window's loop measures when MANOR_FRAME_STATS=1: frames, presents,
// the longest frame (the time spent making one), the longest gap between
// presents, the longest time from a tap to the first frame presented after
// it, CPU time of the whole process, peak memory and the time from start to
// the first presented screen. A summary is printed at exit, and on SIGUSR1
// for the stretch since the last one; each tap's answer is printed as it
// comes, with the wall-clock time of its present, so that a driver outside
// can measure from the moment it sent the tap.

#include <cstdint>
#include <string>

namespace eng {

class FrameStats {
 public:
  // Reads MANOR_FRAME_STATS; when it is not "1" every call does nothing.
  FrameStats();
  bool enabled() const { return enabled_; }

  // Called once per loop turn, after the frame was presented or skipped.
  // `held`: it was not presented because a screen waits for its pictures.
  // `screenUp`: a screen is on the stage with no transition running;
  // `updateMs` and `drawMs`: what the turn's events with the engine's step,
  // and the drawing, took.
  void frameDone(bool presented, bool held, bool screenUp, double updateMs, double drawMs);
  // A touch ended (a tap acts when it ends): the next present answers it,
  // unless a frame after it changed nothing (a tap on nothing has no answer).
  void tapHandled();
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
  double longestFrameMs_ = 0;
  double longestUpdateMs_ = 0, longestDrawMs_ = 0;  // the parts of the longest frame
  double longestHoldMs_ = 0;
  double tapAtMs_ = -1;  // a tap not answered by a present yet
  double longestTapMs_ = 0;
  double firstScreenMs_ = -1;
  std::uint64_t frames_ = 0, presents_ = 0;
  Mark period_;
};

}  // namespace eng
