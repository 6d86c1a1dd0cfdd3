#pragma once

// The message banner: a black band across the top of the screen with one
// to three centred lines that fades in, stays for the hold and fades out.
// A find banner is white, a remark banner green. A scene makes each banner
// with `Scene::banner`, where it wants it in the stacking order, giving its
// texts and the values it changes; `show` starts it from a touch, a timer,
// the end of an animation or the build itself.
//
// The fade-out is scheduled when the banner is shown and never withdrawn: a
// banner shown again before an earlier fade-out has begun fades at that
// earlier time, and a cleared banner's fade-out still runs, from alpha 0;
// its fade-in, if still under way, stops, so that it stays down. A banner
// shown again while it fades out (or is faded away by another) shows again:
// the fades already under way stop, and the new fade-in and hold stand.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"

namespace patterns {

class Scene;

enum class BannerKind { Find, Remark };  // white lines, green lines

// What must be fully transparent for a guarded banner to start.
enum class Guard { None, Band, FirstLine };

enum class BannerForm {
  Lines,      // one to three lines centred on x 240, at y 65, 85 and 105
  Whole,      // band and lines in a sub-group that is shown and hidden as a whole
  Wrapped,    // one text wrapped to 370, centred on (240,64)
  TallPanel,  // a black 600x250 panel centred on (240,0), one text wrapped to 370 at (240,64)
};

struct BannerLine {
  std::string es;
  std::string en;  // may be empty, so that the English banner shows fewer lines
};

// The names of a banner's objects: its own band "NAME-band" and its lines
// "NAME-line-1" to "NAME-line-3" (a Whole banner's sub-group is "NAME").
inline std::string bannerBandNode(const std::string& banner) { return banner + "-band"; }
inline std::string bannerLineNode(const std::string& banner, int line) {
  return banner + "-line-" + std::to_string(line);
}

// The same text in both languages from the text table.
BannerLine tableLine(std::string_view key);

inline const eng::Color kFindColor = eng::Color::rgb255(255, 255, 255);
inline const eng::Color kRemarkColor = eng::Color::rgb255(88, 251, 76);

// A band made apart from its lines: shared by several banners, or made
// before all the lines of a scene so that every line lies above every band.
class BannerBand {
 public:
  explicit BannerBand(eng::Rect* rect) : rect_(rect) {}
  eng::Rect* rect() const { return rect_; }

 private:
  eng::Rect* rect_;
};

// Designated initialisers follow this order.
struct BannerSpec {
  std::string name = "banner";
  BannerKind kind = BannerKind::Find;
  std::vector<BannerLine> lines;  // for Wrapped and TallPanel, the one text
  double size = 20;               // 17, 18, 19, 20 or 22 (a TallPanel is always 18)
  double holdMs = 2500;           // from show to the start of the fade-out
  double fadeOutMs = 500;
  std::optional<Guard> guard{};        // unset: the scene's rules (remarks guarded or not)
  double bandAlpha = 0.7;              // the band's alpha while up (0.6 in some scenes)
  double delayMs = 0;                  // before the fade-in; it lies inside the hold
  double fadeInMs = 200;               // 0: up at once
  std::optional<bool> clearsOthers{};  // unset: the scene's rules
  BannerForm form = BannerForm::Lines;
  std::optional<eng::Color> color{};  // in place of the kind's colour
  BannerBand* band = nullptr;         // a band made before; null makes the banner's own
};

// What a caller may hang on one showing.
struct ShowHooks {
  std::function<void()> whenUp{};    // the band's fade-in has ended
  std::function<void()> whenDown{};  // the scheduled fade-out has ended (one that a later showing stopped never ends)
};

class Banner {
 public:
  Banner(Scene& scene, BannerSpec spec);

  // Starts the banner: guard, clearing, fade-in, scheduled fade-out, all at
  // the moment of the call. False when the guard kept it down.
  bool show(ShowHooks hooks = {});
  // Band and lines to alpha 0 at once (the sub-group, for a Whole banner).
  void clear();
  // Whether the guard would let the banner start now (for a guarded
  // banner; an unguarded one is always ready).
  bool ready() const;
  // Whether the band (the sub-group, for a Whole banner) is fully transparent.
  bool bandDown() const;

  // Each of these banners is cleared when this one starts.
  Banner& clears(Banner& other);
  // This one, when it starts while `other`'s band is not fully transparent,
  // fades `other` out as a whole over `ms` instead (the find over the remark).
  // `lineFadeOutMs`, when set, is the fade-out of this banner's lines after
  // such a start (the lion's find: 200 ms where the band takes 500).
  Banner& fadesAway(Banner& other, double ms = 100, std::optional<double> lineFadeOutMs = {});
  // The guard also waits for `other`'s guarded part to be fully transparent.
  Banner& waitsFor(Banner& other);

  const BannerSpec& spec() const { return spec_; }
  Guard guard() const;
  eng::Rect* bandRect() const { return band_; }
  eng::Group* wholeGroup() const { return whole_; }
  const std::vector<eng::Text*>& lines() const { return lines_; }
  eng::Text* line(size_t i) const { return i < lines_.size() ? lines_[i] : nullptr; }

 private:
  friend class Scene;
  bool guardPartDown() const;
  void fadeAway(double ms);
  std::vector<eng::Node*> parts() const;  // what fades: band and lines, or the sub-group
  void noteFadeDown(std::uint64_t tween, double delay);
  void stopFadesDownUnderWay();

  Scene& scene_;
  BannerSpec spec_;
  eng::Rect* band_ = nullptr;
  eng::Group* whole_ = nullptr;
  std::vector<eng::Text*> lines_;
  std::vector<Banner*> clears_;
  struct FadeAway {
    Banner* banner;
    double ms;
    std::optional<double> lineFadeOutMs;
  };
  std::vector<FadeAway> fadesAway_;
  std::vector<Banner*> waitsFor_;
  std::vector<std::uint64_t> fadeIns_;  // the last showing's fade-in tweens, stopped by a clear
  struct FadeDown {
    std::uint64_t tween;
    double startsAt;  // on the engine's clock
  };
  std::vector<FadeDown> fadesDown_;  // fade-outs and fade-aways not yet seen under way
};

}  // namespace patterns
