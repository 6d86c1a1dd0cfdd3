#pragma once

// The headless backend: the same engine on a virtual clock stepped in fixed
// frames of 1000/60 ms, no window and no audio device. It records audio
// calls, link openings and console lines, and renders PNG screenshots on
// request. The script player and the end-to-end unit tests drive the game
// through it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/sdl/asset_roots.h"

namespace eng {

class RecordingAudio;

inline constexpr double kFrameMs = 1000.0 / 60.0;

struct HeadlessOptions {
  std::string saveDir;             // documents folder; "" makes a fresh temporary one
  bool noDocumentsFolder = false;  // a device that gives no folder for saves
  std::string deviceLanguage = "en";
  std::string platform;                 // "" = the real platform's name
  double scale = 2;                     // content scale
  std::vector<std::string> assetRoots;  // "" entries are skipped
  bool echoConsole = true;              // false: console lines are only recorded
};

using GameStart = std::function<void(Engine&)>;

class HeadlessApp {
 public:
  // Boots at once: builds the engine, runs `start`, then one frame.
  HeadlessApp(HeadlessOptions options, GameStart start);
  ~HeadlessApp();
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  Engine& engine() { return *engine_; }
  RecordingAudio& audio() { return *audio_; }
  // The documents folder (without a trailing '/').
  const std::string& saveDir() const { return options_.saveDir; }
  // Links the game asked to open, in order, across relaunches.
  const std::vector<std::string>& openedLinks() const;

  void frame();                  // one frame of 1000/60 ms
  void wait(double ms);          // frame by frame, at least `ms`
  void tap(double x, double y);  // begins, and ends one frame later
  // The canvas centre of the topmost shown object with that name on the
  // whole stage (a screen's or the overlay's), if there is one.
  std::optional<Vec2> centreOf(const std::string& name) const;
  // Taps that centre; false, touching nothing, when there is no such object.
  bool tap(const std::string& name);
  void drag(double x1, double y1, double x2, double y2, double ms = 300);
  // Hands one touch phase to the engine; Began starts a new touch id.
  void touch(Touch::Phase phase, double x, double y, double startX, double startY);
  void suspend();
  void resume();
  void exit();
  // Ends the app as a kill would (no event) and starts it again, same folder.
  void relaunch();
  // Writes the current frame as a PNG of 480*scale by 320*scale pixels.
  bool shot(const std::string& path, std::string* error = nullptr);
  // Draws the current frame `count` times with one renderer, at the content
  // scale: `before(i)` runs before draw i (to hide or show objects for a
  // comparison) and each draw's pixels come back, row by row, as ARGB.
  struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
  };
  std::vector<Pixels> drawings(int count, const std::function<void(int)>& before);

 private:
  void boot();
  void shutDown();
  struct Links;
  HeadlessOptions options_;
  GameStart start_;
  std::unique_ptr<Engine> engine_;
  RecordingAudio* audio_ = nullptr;  // owned by the engine's audio
  std::shared_ptr<Links> links_;
  bool ownsTempDir_ = false;
  int touchId_ = 0;
};

}  // namespace eng
