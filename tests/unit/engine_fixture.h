#pragma once

// A bare engine for unit tests: a silent audio device, fake services and no
// renderer. Time moves only when the test advances it.

#include <memory>
#include <string>

#include "engine/engine.h"

namespace testing_support {

class SilentDevice final : public eng::AudioDevice {
 public:
  int load(const std::string&, bool) override { return ++next_; }
  void unload(int) override {}
  void play(int, int, bool, int, double, double) override {}
  void stop(int, bool) override {}
  void setVolume(int, bool, double) override {}
  bool playing(int, bool) override { return false; }
  bool canDecodeMp3() override { return true; }

 private:
  int next_ = 0;
};

class FakeServices final : public eng::Services {
 public:
  std::string documentsDir() override { return "/nonexistent/"; }
  std::string deviceLanguage() override { return "en"; }
  std::string platformName() override { return "Linux"; }
  bool openLink(const std::string&) override { return false; }
};

inline std::unique_ptr<eng::Engine> makeEngine() {
  eng::EngineParts parts;
  parts.audioDevice = std::make_unique<SilentDevice>();
  parts.services = std::make_unique<FakeServices>();
  parts.echoConsole = false;
  return std::make_unique<eng::Engine>(std::move(parts));
}

inline eng::Touch touchAt(eng::Touch::Phase phase, double x, double y) {
  eng::Touch t;
  t.phase = phase;
  t.point = t.start = {x, y};
  return t;
}

// A touch that begins and ends at one point.
inline void tap(eng::Engine& e, double x, double y) {
  e.touch(touchAt(eng::Touch::Phase::Began, x, y));
  e.touch(touchAt(eng::Touch::Phase::Ended, x, y));
}

}  // namespace testing_support
