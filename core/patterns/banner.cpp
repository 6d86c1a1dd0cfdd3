#include "core/patterns/banner.h"

#include "core/fonts.h"
#include "core/game_state.h"
#include "core/patterns/scene.h"
#include "core/shared.h"
#include "core/text/traducciones.h"
#include "engine/engine.h"

namespace patterns {

namespace {

constexpr double kLineX = 240;
constexpr double kFirstLineY = 65;
constexpr double kLineStep = 20;
constexpr double kWrapWidth = 370;
constexpr double kWrapCentreY = 64;
constexpr double kBandHeight = 130;
constexpr double kTallPanelSize = 18;

std::string textFace() { return game::fuente.empty() ? std::string(game::kTextFace) : game::fuente; }

// A tween of alpha, or the value at once when there is nothing to wait for.
// The tween's id, or 0 when the alpha is set at once.
eng::Tweens::Id fadeTo(eng::Node* node, double alpha, double ms, double delay, std::function<void()> done = {}) {
  if (ms <= 0 && delay <= 0) {
    node->alpha = alpha;
    if (done) done();
    return 0;
  }
  return eng::engine().tween(node, {.alpha = alpha}, {.time = ms, .delay = delay, .onComplete = std::move(done)});
}

}  // namespace

BannerLine tableLine(std::string_view key) { return {game::tableText(key, "es"), game::tableText(key, "en")}; }

Banner::Banner(Scene& scene, BannerSpec spec) : scene_(scene), spec_(std::move(spec)) {
  eng::Color color = spec_.color.value_or(spec_.kind == BannerKind::Remark ? kRemarkColor : kFindColor);
  bool english = game::text("idioma") == "en";
  eng::Group* parent = &scene_;
  if (spec_.form == BannerForm::Whole) {
    whole_ = scene_.addGroup();
    whole_->name = spec_.name;
    whole_->alpha = 0;
    parent = whole_;
  }

  // The band: the banner's own, or one made before.
  if (spec_.band) {
    band_ = spec_.band->rect();
  } else if (spec_.form == BannerForm::TallPanel) {
    band_ = parent->addRect(600, 250, eng::Color{0, 0, 0, 1});
    band_->placeAt(kLineX - 300, -125);
  } else {
    band_ = parent->addRect(eng::kCanvasWidth, kBandHeight, eng::Color{0, 0, 0, 1});
  }
  if (!spec_.band) {
    band_->name = bannerBandNode(spec_.name);
    band_->alpha = whole_ ? spec_.bandAlpha : 0;
  }

  // The lines, made with their Spanish texts; English ones in their place once.
  bool wrapped = spec_.form == BannerForm::Wrapped || spec_.form == BannerForm::TallPanel;
  double size = spec_.form == BannerForm::TallPanel ? kTallPanelSize : spec_.size;
  for (size_t i = 0; i < spec_.lines.size() && i < (wrapped ? 1u : 3u); ++i) {
    auto* text = parent->add<eng::Text>(spec_.lines[i].es, eng::Font{textFace(), size}, color,
                                        wrapped ? kWrapWidth : 0);
    text->name = bannerLineNode(spec_.name, static_cast<int>(i) + 1);
    text->placeAt(kLineX, wrapped ? kWrapCentreY : kFirstLineY + kLineStep * static_cast<double>(i));
    text->alpha = whole_ ? 1 : 0;
    lines_.push_back(text);
  }
  if (english)
    for (size_t i = 0; i < lines_.size(); ++i) lines_[i]->setText(spec_.lines[i].en);
}

Guard Banner::guard() const {
  if (spec_.guard) return *spec_.guard;
  return spec_.kind == BannerKind::Remark && scene_.bannerRules().remarksGuarded ? Guard::Band : Guard::None;
}

bool Banner::bandDown() const { return (whole_ ? whole_->alpha : band_->alpha) <= 0; }

bool Banner::guardPartDown() const {
  switch (guard()) {
    case Guard::None:
    case Guard::Band:
      return bandDown();
    case Guard::FirstLine:
      if (whole_ || lines_.empty()) return bandDown();
      return lines_.front()->alpha <= 0;
  }
  return true;
}

bool Banner::ready() const {
  if (guard() == Guard::None) return true;
  if (!guardPartDown()) return false;
  for (const Banner* other : waitsFor_)
    if (!other->guardPartDown()) return false;
  return true;
}

std::vector<eng::Node*> Banner::parts() const {
  if (whole_) return {whole_};
  std::vector<eng::Node*> nodes{band_};
  nodes.insert(nodes.end(), lines_.begin(), lines_.end());
  return nodes;
}

void Banner::clear() {
  // A fade-in still under way would bring the banner back up: it stops.
  for (eng::Tweens::Id id : fadeIns_) eng::engine().cancelTween(id);
  fadeIns_.clear();
  for (eng::Node* n : parts()) n->alpha = 0;
}

void Banner::fadeAway(double ms) {
  for (eng::Node* n : parts()) noteFadeDown(fadeTo(n, 0, ms, 0), 0);
}

void Banner::noteFadeDown(eng::Tweens::Id id, double delay) {
  if (id != 0) fadesDown_.push_back({id, eng::engine().now() + delay});
}

void Banner::stopFadesDownUnderWay() {
  // A fade toward alpha 0 that has begun would go on writing its own values
  // over the new showing and end with the banner down; one still waiting
  // for its time is left to run then.
  double now = eng::engine().now();
  std::erase_if(fadesDown_, [now](const FadeDown& f) {
    if (f.startsAt > now) return false;
    eng::engine().cancelTween(f.tween);
    return true;
  });
}

Banner& Banner::clears(Banner& other) {
  if (&other != this) clears_.push_back(&other);
  return *this;
}

Banner& Banner::fadesAway(Banner& other, double ms, std::optional<double> lineFadeOutMs) {
  if (&other != this) fadesAway_.push_back({&other, ms, lineFadeOutMs});
  return *this;
}

Banner& Banner::waitsFor(Banner& other) {
  if (&other != this) waitsFor_.push_back(&other);
  return *this;
}

bool Banner::show(ShowHooks hooks) {
  // 1. The guard.
  if (!ready()) return false;

  // 2. Clearing, or fading away, the banners this one replaces.
  if (spec_.clearsOthers.value_or(scene_.bannerRules().clearOthers))
    for (const auto& other : scene_.banners())
      if (other.get() != this) other->clear();
  for (Banner* other : clears_) other->clear();
  std::optional<double> lineFadeOut;
  for (const FadeAway& f : fadesAway_) {
    if (f.banner->bandDown()) continue;
    f.banner->fadeAway(f.ms);
    if (f.lineFadeOutMs) lineFadeOut = f.lineFadeOutMs;
  }

  // 3. Fade-in after the start delay; 4. the fade-out at the hold, never
  // withdrawn once scheduled. This showing wins over fades down already
  // under way: its fade-in and its hold stand.
  stopFadesDownUnderWay();
  const double in = spec_.fadeInMs, delay = spec_.delayMs, hold = spec_.holdMs;
  fadeIns_.clear();
  if (whole_) {
    fadeIns_.push_back(fadeTo(whole_, 1, in, delay, std::move(hooks.whenUp)));
    noteFadeDown(fadeTo(whole_, 0, spec_.fadeOutMs, hold, std::move(hooks.whenDown)), hold);
    return true;
  }
  fadeIns_.push_back(fadeTo(band_, spec_.bandAlpha, in, delay, std::move(hooks.whenUp)));
  for (auto* line : lines_) fadeIns_.push_back(fadeTo(line, 1, in, delay));
  // The fade-out is a tween even with a hold of 0, so that it follows the fade-in.
  noteFadeDown(eng::engine().tween(band_, {.alpha = 0},
                                   {.time = spec_.fadeOutMs, .delay = hold, .onComplete = std::move(hooks.whenDown)}),
               hold);
  for (auto* line : lines_)
    noteFadeDown(eng::engine().tween(line, {.alpha = 0},
                                     {.time = lineFadeOut.value_or(spec_.fadeOutMs), .delay = hold}),
                 hold);
  return true;
}

}  // namespace patterns
