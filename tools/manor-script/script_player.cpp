/*
 * Turns play-script text into commands and carries them out on a headless app, checking what the
 * game shows, plays, stores and prints. Text goes line by line through a Cursor into a Command; a
 * parse failure is thrown as Unparsable inside and leaves parseLine as a plain message.
 * ScriptPlayer then executes the commands in order, and an empty optional means success while a
 * string says what was found instead and stops the script. Between commands the player keeps the
 * values of the last `log` and the shots folder; all other state lives in the app. The checks
 * refuse names they cannot find, so that a misspelt picture does not pass by accident.
 */
#include "tools/manor-script/script_player.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string_view>
#include <system_error>
#include <tuple>

#include "engine/assets.h"
#include "engine/audio/audio.h"
#include "engine/field_probe.h"
#include "engine/headless/headless_app.h"
#include "engine/headless/recording_audio.h"

namespace script {

namespace fs = std::filesystem;

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Reads a line word by word; what follows the last word read is "the rest
// of the line" for the commands that take a text.
class Cursor {
 public:
  // The cursor only views the line, so the string must outlive it. Copying a cursor is cheap and
  // gives an independent reading position, which parseCommand uses to look ahead.
  explicit Cursor(std::string_view line) : rest_(line) {}

  std::optional<std::string_view> word() {
    size_t i = 0;
    while (i < rest_.size() && isBlank(rest_[i])) ++i;
    if (i == rest_.size()) {
      rest_ = {};
      return std::nullopt;
    }
    size_t j = i;
    while (j < rest_.size() && !isBlank(rest_[j])) ++j;
    std::string_view w = rest_.substr(i, j - i);
    // The blank after the word stays in `rest_`, since restOfLine drops exactly one. For "expect
    // text  Hi" the rest after "text" is "  Hi", and the text taken is " Hi", with its second
    // blank kept.
    rest_ = rest_.substr(j);
    return w;
  }

  // Everything after the one blank that ends the last word, blanks kept.
  std::string restOfLine() {
    std::string_view r = rest_;
    if (!r.empty() && isBlank(r.front())) r.remove_prefix(1);
    rest_ = {};
    return std::string(r);
  }

  bool atEnd() const {
    for (char c : rest_)
      if (!isBlank(c)) return false;
    return true;
  }

 private:
  std::string_view rest_;
};

// Reads a number only if it fills the whole text: "5px" gives nothing. The plus sign is removed by
// hand because from_chars does not accept one, and isfinite turns away "inf" and "nan", which it
// does accept. parseCommand and expectField also use the empty result to tell names and words from
// numbers.
std::optional<double> parseNumber(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Escapes line breaks, tabs, quotes and backslashes, so that a value with several lines stays on
// one line of a failure report and its blanks can be seen.
std::string inQuotes(const std::string& s) {
  std::string q = "\"";
  for (char c : s) {
    if (c == '\n') q += "\\n";
    else if (c == '\r') q += "\\r";
    else if (c == '\t') q += "\\t";
    else if (c == '"' || c == '\\') {
      q += '\\';
      q += c;
    } else q += c;
  }
  return q + "\"";
}

// Ten significant digits hide the noise of binary fractions: 0.30000000000000004 prints as 0.3.
std::string number(double v) {
  std::ostringstream s;
  s.precision(10);
  s << v;
  return s.str();
}

// Equal as numbers, forgiving only the last digits of a value printed from a
// floating-point computation.
bool sameNumber(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

bool seen(const eng::Node& n) { return n.shown() && n.effectiveAlpha() > 0; }

using Kind = Command::Kind;

// The parser's own failure, carried to parseLine's caller as text.
struct Unparsable {
  std::string why;
};

// `what` names the missing or malformed piece in the message, as in "missing x1". The needs below
// follow the same pattern: they return a usable value or throw, so the parsers can be written
// without checks.
double needNumber(Cursor& c, const char* what) {
  auto w = c.word();
  if (!w) throw Unparsable{std::string("missing ") + what};
  auto v = parseNumber(*w);
  if (!v) throw Unparsable{std::string(what) + " is not a number: " + std::string(*w)};
  return *v;
}

double needDuration(Cursor& c, const char* what) {
  double v = needNumber(c, what);
  if (v < 0) throw Unparsable{std::string(what) + " is negative"};
  return v;
}

int needChannel(Cursor& c) {
  double v = needNumber(c, "channel");
  // The range is tested while the value is still a double, because converting one that does not
  // fit an int is undefined. Comparing with floor refuses 1.5 rather than cutting it to 1.
  if (v != std::floor(v) || v < 0 || v >= eng::kChannelCount)
    throw Unparsable{"no channel " + number(v) + " (0 to " + std::to_string(eng::kChannelCount - 1) + ")"};
  return static_cast<int>(v);
}

std::string needWord(Cursor& c, const char* what) {
  auto w = c.word();
  if (!w) throw Unparsable{std::string("missing ") + what};
  return std::string(*w);
}

// Only an empty rest counts as missing. Blanks beyond the first separating one belong to the text.
std::string needRest(Cursor& c, const char* what) {
  std::string rest = c.restOfLine();
  if (rest.empty()) throw Unparsable{std::string("missing ") + what};
  return rest;
}

// Guards the commands of fixed length: a stray extra word is an error instead of being ignored.
// Blanks at the end of the line are allowed.
void needEnd(Cursor& c) {
  if (!c.atEnd()) throw Unparsable{"unexpected " + inQuotes(c.restOfLine())};
}

// The forms that end in free text take the whole rest of the line and return at once; the others
// fall through to needEnd.
Command parseExpect(Cursor& c) {
  Command cmd;
  std::string what = needWord(c, "what to expect");
  if (what == "screen") {
    cmd.kind = Kind::ExpectScreen;
    cmd.name = needWord(c, "screen name");
  } else if (what == "field") {
    cmd.kind = Kind::ExpectField;
    cmd.name = needWord(c, "field name");
    // The value is a single word, so an expected value with a blank in it is refused by needEnd as
    // unexpected text.
    cmd.text = needWord(c, "value");
  } else if (what == "visible" || what == "hidden" || what == "gone") {
    cmd.kind = what == "visible" ? Kind::ExpectVisible : what == "hidden" ? Kind::ExpectHidden : Kind::ExpectGone;
    cmd.name = needWord(c, "picture file");
  } else if (what == "text") {
    cmd.kind = Kind::ExpectText;
    cmd.text = needRest(c, "text");
    return cmd;
  } else if (what == "channel") {
    cmd.channel = needChannel(c);
    cmd.name = needWord(c, "sound file or silent");
    // "silent" is a reserved word here and chooses the kind; any other word is taken as a sound
    // file's name. The channel is already read, as it comes first on the line.
    cmd.kind = cmd.name == "silent" ? Kind::ExpectSilent : Kind::ExpectChannel;
  } else if (what == "volume") {
    cmd.kind = Kind::ExpectVolume;
    cmd.channel = needChannel(c);
    cmd.numbers = {needNumber(c, "volume")};
  } else if (what == "master") {
    cmd.kind = Kind::ExpectMaster;
    cmd.numbers = {needNumber(c, "volume")};
  } else if (what == "file") {
    cmd.kind = Kind::ExpectFile;
    cmd.name = needWord(c, "file name");
    cmd.text = c.restOfLine();  // may be empty: the file must then be empty
    return cmd;
  } else if (what == "nofile") {
    cmd.kind = Kind::ExpectNoFile;
    cmd.name = needWord(c, "file name");
  } else if (what == "console") {
    cmd.kind = Kind::ExpectConsole;
    cmd.text = needRest(c, "console line");
    return cmd;
  } else {
    throw Unparsable{"unknown expect " + inQuotes(what)};
  }
  needEnd(c);
  return cmd;
}

Command parseCommand(Cursor& c, std::string_view keyword) {
  Command cmd;
  if (keyword == "expect") return parseExpect(c);
  if (keyword == "tap") {
    // `tap X Y`, or `tap NAME`: a name is never a number.
    Cursor ahead = c;
    // The first word is read on a copy, so the coordinate form can still begin with it. `tap door`
    // makes a TapNode and moves `c` past the name; `tap 120 40` leaves `c` alone and reads both
    // numbers. A bare `tap` also takes the coordinate path and is reported as missing x.
    auto first = ahead.word();
    if (first && !parseNumber(*first)) {
      cmd.kind = Kind::TapNode;
      cmd.name = std::string(*first);
      c = ahead;
    } else {
      cmd.kind = Kind::Tap;
      // A braced list is evaluated from left to right, so x is read before y. Ordinary function
      // arguments would not promise that order. `drag` relies on the same rule for its four
      // coordinates.
      cmd.numbers = {needNumber(c, "x"), needNumber(c, "y")};
    }
  } else if (keyword == "drag") {
    cmd.kind = Kind::Drag;
    cmd.numbers = {needNumber(c, "x1"), needNumber(c, "y1"), needNumber(c, "x2"), needNumber(c, "y2")};
    // The duration may be left out and is then 300 milliseconds. It is always pushed as the fifth
    // number, because execute reads n[4] without a check.
    cmd.numbers.push_back(c.atEnd() ? 300 : needDuration(c, "duration"));
  } else if (keyword == "wait") {
    cmd.kind = Kind::Wait;
    cmd.numbers = {needDuration(c, "duration")};
  } else if (keyword == "suspend") {
    cmd.kind = Kind::Suspend;
  } else if (keyword == "resume") {
    cmd.kind = Kind::Resume;
  } else if (keyword == "exit") {
    cmd.kind = Kind::Exit;
  } else if (keyword == "relaunch") {
    cmd.kind = Kind::Relaunch;
  } else if (keyword == "shot") {
    cmd.kind = Kind::Shot;
    cmd.name = needRest(c, "file name");
    return cmd;
  } else if (keyword == "log") {
    cmd.kind = Kind::Log;
  } else if (keyword == "write") {
    cmd.kind = Kind::Write;
    cmd.name = needWord(c, "file name");
    // A plain name in the documents folder, nothing above or below it.
    if (cmd.name.find('/') != std::string::npos || cmd.name == "." || cmd.name == "..")
      throw Unparsable{"not a file name in the documents folder: " + cmd.name};
    // Nothing is appended, not even a line break, and a missing text gives an empty file.
    cmd.text = c.restOfLine();
    return cmd;
  } else {
    throw Unparsable{"unknown command " + inQuotes(std::string(keyword))};
  }
  needEnd(c);
  return cmd;
}

// getline splits at the line feed only and scripts are opened in binary mode, so a line ending in
// CR LF still carries the CR. Left there it would become part of the last word, since isBlank does
// not count it as a blank.
std::string withoutCarriageReturn(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

// There are three outcomes: a command; nothing with `skipped` set; or nothing with `error` filled.
// Callers must look at `skipped` first, as parseScript does, or a blank line would look like a
// failure. Unparsable is caught here and goes no further.
std::optional<Command> parseLine(const std::string& line, std::string& error, bool& skipped) {
  error.clear();
  skipped = false;
  Cursor c(line);
  auto keyword = c.word();
  // word() never returns an empty word, so front() is valid. A '#' counts only at the start of the
  // first word: `wait 5 # pause` fails with unexpected "# pause".
  if (!keyword || keyword->front() == '#') {
    skipped = true;
    return std::nullopt;
  }
  try {
    return parseCommand(c, *keyword);
  } catch (const Unparsable& u) {
    error = u.why;
    return std::nullopt;
  }
}

std::optional<Script> parseScript(const std::string& name, const std::string& text, std::ostream& err) {
  Script script;
  script.name = name;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    // Counts skipped lines too, so the numbers in messages match the file as an editor shows it.
    ++number;
    std::string line = withoutCarriageReturn(raw);
    std::string error;
    bool skipped = false;
    auto cmd = parseLine(line, error, skipped);
    if (skipped) continue;
    if (!cmd) {
      err << name << ":" << number << ": cannot parse: " << line << "\n  " << error << "\n";
      return std::nullopt;
    }
    script.lines.push_back({number, line, *cmd});
  }
  return script;
}

// All or nothing: the first script that cannot be read or parsed discards those already loaded, so
// no part of a list is played.
std::optional<std::vector<Script>> loadScripts(const std::vector<std::string>& paths, std::ostream& err) {
  std::vector<Script> scripts;
  for (const auto& path : paths) {
    std::ifstream in(path, std::ios::binary);
    // The folder test is needed because on some platforms opening a folder as a file stream
    // succeeds and only reading it fails.
    if (!in || fs::is_directory(path)) {
      err << path << ": cannot read the script\n";
      return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto script = parseScript(path, text.str(), err);
    if (!script) return std::nullopt;
    scripts.push_back(std::move(*script));
  }
  return scripts;
}

// The player keeps references, so the app and both streams must outlive it.
ScriptPlayer::ScriptPlayer(eng::HeadlessApp& app, std::ostream& out, std::ostream& err)
    : app_(app), out_(out), err_(err) {}

// Stops at the first failure, as later lines count on the state the earlier ones should have
// brought about. Neither the app nor the logged values are reset, so a second call goes on from
// there.
int ScriptPlayer::play(const Script& script) {
  for (const auto& line : script.lines) {
    if (auto found = execute(line.command)) {
      err_ << script.name << ":" << line.number << ": failed: " << line.text << "\n  found instead: " << *found << "\n";
      return kExitFailed;
    }
  }
  return kExitPassed;
}

int ScriptPlayer::run(const std::string& name, const std::string& text) {
  auto script = parseScript(name, text, err_);
  if (!script) return kExitUnparsable;
  return play(*script);
}

std::optional<std::string> ScriptPlayer::execute(const Command& c) {
  // The numbers are indexed without checking their count. parseCommand and parseExpect fill them
  // in for each kind, and a Command built by hand must do the same.
  const auto& n = c.numbers;
  switch (c.kind) {
    case Kind::Tap:
      app_.tap(n[0], n[1]);
      return std::nullopt;
    case Kind::TapNode:
      if (app_.tap(c.name)) return std::nullopt;
      return "no object named " + inQuotes(c.name) + " is shown";
    case Kind::Drag:
      app_.drag(n[0], n[1], n[2], n[3], n[4]);
      return std::nullopt;
    case Kind::Wait:
      app_.wait(n[0]);
      return std::nullopt;
    case Kind::Suspend:
      app_.suspend();
      return std::nullopt;
    case Kind::Resume:
      app_.resume();
      return std::nullopt;
    case Kind::Exit:
      app_.exit();
      return std::nullopt;
    case Kind::Relaunch:
      app_.relaunch();
      return std::nullopt;
    case Kind::ExpectScreen: {
      std::string shown = app_.engine().scenes().currentName();
      if (shown == c.name) return std::nullopt;
      return shown.empty() ? "no screen" : "the screen is " + shown;
    }
    case Kind::ExpectField:
      return expectField(c);
    case Kind::ExpectVisible:
      return expectImage(c, true);
    case Kind::ExpectHidden:
      return expectImage(c, false);
    case Kind::ExpectGone:
      return expectGone(c);
    case Kind::ExpectText:
      return expectText(c);
    case Kind::ExpectChannel:
    case Kind::ExpectSilent:
      return expectChannel(c);
    case Kind::ExpectVolume:
    case Kind::ExpectMaster: {
      auto& audio = app_.engine().audio();
      double v = c.kind == Kind::ExpectMaster ? audio.masterVolume() : audio.volume(c.channel);
      // The slack absorbs rounding in the volume: 0.800000012 still passes for an expected 0.8,
      // while 0.81 does not.
      if (std::fabs(v - n[0]) <= 1e-6) return std::nullopt;
      return (c.kind == Kind::ExpectMaster ? "the master volume is " : "the volume is ") + number(v);
    }
    case Kind::ExpectFile:
      return expectFile(c, true);
    case Kind::ExpectNoFile:
      return expectFile(c, false);
    case Kind::ExpectConsole:
      return expectConsole(c);
    case Kind::Shot:
      return shot(c);
    case Kind::Log:
      log();
      return std::nullopt;
    case Kind::Write:
      return write(c);
  }
  // Every kind returns inside the switch. With no default case, a compiler can warn when a new
  // Kind is not handled.
  return std::nullopt;
}

std::optional<std::string> ScriptPlayer::expectField(const Command& c) {
  if (!eng::hasFieldReader()) return "no game state";
  auto value = eng::readField(c.name);
  if (!value) return "no field " + c.name;
  // The expected text decides how to compare. If it reads as a number, the field must hold an
  // equal number, so "5" matches a field that reads "5.0". Otherwise the two strings must be
  // identical.
  if (auto want = parseNumber(c.text)) {
    auto have = parseNumber(*value);
    if (have && sameNumber(*have, *want)) return std::nullopt;
    return c.name + " is " + inQuotes(*value) + (have ? "" : ", not a number");
  }
  if (*value == c.text) return std::nullopt;
  return c.name + " is " + inQuotes(*value);
}

// Several nodes may carry the same picture. "Visible" needs at least one that is seen; "hidden"
// needs at least one on the stage and none seen. The walk therefore counts all of them and keeps
// the first seen one for the report.
std::optional<std::string> ScriptPlayer::expectImage(const Command& c, bool wantVisible) {
  const eng::Node* visible = nullptr;
  int onStage = 0;
  eng::forEachNode(app_.engine().root(), [&](const eng::Node& node) {
    if (node.kind() != eng::Node::Kind::Image || static_cast<const eng::Image&>(node).file != c.name) return;
    ++onStage;
    if (!visible && seen(node)) visible = &node;
  });
  // A name that nothing carries proves nothing either way: a typo would pass as hidden.
  if (onStage == 0)
    return "no object on the stage carries the picture " + c.name +
           (wantVisible ? ""
                        : ", so it cannot be told hidden: check the name, or use `expect gone` for a picture that "
                          "is not made or has left the stage");
  if (wantVisible == (visible != nullptr)) return std::nullopt;
  if (visible) {
    // The node's own origin, carried through its ancestors' transforms, gives its place on the
    // canvas.
    eng::Vec2 at = visible->worldTransform().apply({0, 0});
    return "it is visible, its top-left corner at (" + number(at.x) + ", " + number(at.y) + ")";
  }
  return std::to_string(onStage) + (onStage == 1 ? " picture" : " pictures") +
         " on the stage, none visible (hidden or transparent)";
}

std::optional<std::string> ScriptPlayer::expectGone(const Command& c) {
  // Only a picture the game has can be told gone: a mistyped name would pass.
  if (app_.engine().assets().resolve(c.name).empty())
    return "the game has no picture " + c.name + ", so it cannot be told gone: check the name";
  // A picture that is on the stage but hidden still fails `gone`; the count of visible ones only
  // serves the message.
  int onStage = 0, seenOnes = 0;
  eng::forEachNode(app_.engine().root(), [&](const eng::Node& node) {
    if (node.kind() != eng::Node::Kind::Image || static_cast<const eng::Image&>(node).file != c.name) return;
    ++onStage;
    if (seen(node)) ++seenOnes;
  });
  if (onStage == 0) return std::nullopt;
  return std::to_string(onStage) + (onStage == 1 ? " picture" : " pictures") + " on the stage (" +
         std::to_string(seenOnes) + " visible)";
}

namespace {

// How opaque a text is drawn: its own alpha, its ancestors' and its colour's.
double opacity(const eng::Text& text) { return text.effectiveAlpha() * text.color.a; }
// Just under 1, so that rounding in the product of several alphas does not make a fully drawn text
// look faded.
constexpr double kRestingOpacity = 1 - 1e-6;
// A picture may touch a text's outline (the notebook button's pencil tip on
// a long note's first letter) without making it unreadable: a hundredth of
// the ink is less than one letter of a line.
constexpr double kHiddenInkAllowed = 0.01;

// What is drawn over a text's area: seen pictures, and filled rectangles
// that are fully opaque (a band or veil at part alpha only dims).
std::vector<const eng::Node*> drawnOverArea(const eng::Node& root, const eng::Text& text) {
  eng::Area area = eng::canvasArea(text);
  std::vector<const eng::Node*> over;
  // Only what is drawn after the text can lie on top of it. Overlapping areas are a coarse filter,
  // and a node kept here may still miss every letter; hiddenInk settles that by pixels. Other
  // texts and groups are not collected.
  for (const eng::Node* n : eng::drawnAfter(root, text)) {
    if (!seen(*n) || !eng::canvasArea(*n).overlaps(area)) continue;
    if (n->kind() == eng::Node::Kind::Image ||
        (n->kind() == eng::Node::Kind::Rect &&
         n->effectiveAlpha() * static_cast<const eng::Rect&>(*n).fill.a >= 1 - 1e-9))
      over.push_back(n);
  }
  return over;
}

// Whether the text lies, at least in part, inside the window of every
// scroll view it is in: what lies outside is not drawn.
bool insideItsWindows(const eng::Text& text) {
  eng::Area area = eng::canvasArea(text);
  for (const eng::Group* g = text.parent(); g; g = g->parent()) {
    if (!g->clipOrigin) continue;
    eng::Vec2 from = *g->clipOrigin;
    // The clip rectangle is given in the group's own coordinates, so it is carried to the canvas,
    // where the text's area is measured. With nested scroll views each window is tested
    // separately, and missing one is enough to fail.
    eng::Area window = eng::canvasArea(g->worldTransform(), from, {from.x + g->clipSize.x, from.y + g->clipSize.y});
    if (!window.overlaps(area)) return false;
  }
  return true;
}

// drawnOverArea collects only images and rectangles, so whatever is not an image here is a
// rectangle.
std::string describe(const eng::Node& n) {
  std::string what = n.kind() == eng::Node::Kind::Image ? static_cast<const eng::Image&>(n).file
                                                        : "an opaque rectangle";
  return n.name.empty() ? what : what + " (" + n.name + ")";
}

}  // namespace

// The share of a text's ink that the objects drawn over it hide: the frame
// is drawn with and without the text, both with and without those objects;
// an ink pixel is hidden where the text changes nothing once they are drawn.
double ScriptPlayer::hiddenInk(const eng::Text& text, const std::vector<const eng::Node*>& over) {
  // The const is cast away because the live nodes themselves are switched off and on for the
  // drawings. They are set back to visible afterwards, not to a remembered value, so the text and
  // every cover must be shown on entry. expectText ensures this by passing only nodes that seen()
  // accepted.
  auto& shownText = const_cast<eng::Text&>(text);
  std::vector<eng::Node*> covers;
  for (const eng::Node* n : over) covers.push_back(const_cast<eng::Node*>(n));
  // The four drawings are 0 text and covers, 1 covers alone, 2 text alone, 3 neither. The names
  // bound below depend on this order.
  auto drawings = app_.drawings(4, [&](int i) {
    shownText.visible = i == 0 || i == 2;
    for (eng::Node* n : covers) n->visible = i < 2;
  });
  shownText.visible = true;
  for (eng::Node* n : covers) n->visible = true;
  if (drawings.size() != 4) return 0;
  // tie binds references, so the pixel arrays are not copied.
  const auto& [withBoth, withCovers, textAlone, neither] = std::tie(drawings[0].argb, drawings[1].argb,
                                                                    drawings[2].argb, drawings[3].argb);
  const int w = drawings[0].width, h = drawings[0].height;
  const double scale = w / eng::kCanvasWidth;
  eng::Area area = eng::canvasArea(text);
  // The area is rounded outwards to whole pixels and cut to the picture. At scale 2, x from 10.4
  // to 50.3 becomes 20.8 to 100.6, so columns 20 to 100 are looked at. A text wholly off the
  // canvas leaves the loops empty.
  int x0 = std::max(0, static_cast<int>(std::floor(area.min.x * scale)));
  int y0 = std::max(0, static_cast<int>(std::floor(area.min.y * scale)));
  int x1 = std::min(w, static_cast<int>(std::ceil(area.max.x * scale)));
  int y1 = std::min(h, static_cast<int>(std::ceil(area.max.y * scale)));
  size_t ink = 0, hidden = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      size_t i = static_cast<size_t>(y) * w + x;
      // Where the text changes nothing even without covers there is no ink, so the gaps between
      // letters do not count. With 2000 ink pixels of which 150 look the same with and without the
      // text under the covers, the result is 0.075.
      if (textAlone[i] == neither[i]) continue;
      ++ink;
      if (withBoth[i] == withCovers[i]) ++hidden;
    }
  // A text that leaves no ink would divide by zero; it counts as not hidden.
  return ink ? static_cast<double>(hidden) / static_cast<double>(ink) : 0;
}

// A text is readable as a player reads it: shown, drawn at full opacity
// (every text of the game rests at alpha 1, banner lines included; the
// band's own alpha lies beside them, not above), inside the window of its
// scroll view, and not hidden by what is drawn over it.
std::optional<std::string> ScriptPlayer::expectText(const Command& c) {
  // One readable copy of the text is enough to pass. The match is on the whole text, not a part of
  // it. Visible texts that differ are gathered only for the failure message.
  const eng::Node& root = app_.engine().root();
  std::vector<const eng::Text*> candidates;
  std::vector<std::string> others;
  eng::forEachNode(root, [&](const eng::Node& node) {
    if (node.kind() != eng::Node::Kind::Text || !seen(node)) return;
    const auto& text = static_cast<const eng::Text&>(node);
    if (text.text() == c.text) candidates.push_back(&text);
    else if (!text.text().empty()) others.push_back(text.text());
  });
  std::optional<std::string> why;
  for (const eng::Text* text : candidates) {
    std::string problem;
    // The tests run from cheap to dear: the four drawings of hiddenInk are made only for a text at
    // full opacity, inside its windows and with something over it. The first test that fails gives
    // the reason.
    if (double drawnAt = opacity(*text); drawnAt < kRestingOpacity) {
      problem = "the text is drawn at opacity " + number(drawnAt) + ", not at rest (fading in or out?)";
    } else if (!insideItsWindows(*text)) {
      problem = "the text lies outside the window of its scroll view";
    } else if (auto over = drawnOverArea(root, *text); !over.empty()) {
      if (double share = hiddenInk(*text, over); share > kHiddenInkAllowed) {
        // Rounds to a tenth of a percent: a share of 0.0754 becomes 75.4, then 75, and prints as
        // 7.5%.
        problem = "the text is covered: " + number(std::round(share * 1000) / 10) + "% of it lies under";
        for (size_t i = 0; i < over.size(); ++i) problem += (i ? ", " : " ") + describe(*over[i]);
      }
    }
    if (problem.empty()) return std::nullopt;
    // With several unreadable copies, the first one's problem is reported.
    if (!why) why = problem;
  }
  if (why) return why;
  if (others.empty()) return "no visible text";
  std::string list = "the visible texts are";
  const size_t kListed = 12;
  for (size_t i = 0; i < others.size() && i < kListed; ++i) list += (i ? ", " : " ") + inQuotes(others[i]);
  if (others.size() > kListed) list += " and " + std::to_string(others.size() - kListed) + " more";
  return list;
}

std::optional<std::string> ScriptPlayer::expectChannel(const Command& c) {
  // An empty file name stands for a silent channel.
  std::string playing = app_.audio().file(c.channel);
  if (c.kind == Kind::ExpectSilent) {
    if (playing.empty()) return std::nullopt;
    return "channel " + std::to_string(c.channel) + " plays " + playing;
  }
  if (playing == c.name) return std::nullopt;
  if (playing.empty()) return "channel " + std::to_string(c.channel) + " is silent";
  return "channel " + std::to_string(c.channel) + " plays " + playing;
}

std::optional<std::string> ScriptPlayer::write(const Command& c) {
  fs::path path = fs::path(app_.saveDir()) / c.name;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << c.text;
  // Closing before the test flushes the buffer, so a write that fails only at that point is still
  // seen in the stream's state.
  out.close();
  if (!out) return "cannot write " + c.name;
  return std::nullopt;
}

std::optional<std::string> ScriptPlayer::expectFile(const Command& c, bool wantFile) {
  fs::path path = fs::path(app_.saveDir()) / c.name;
  std::error_code ec;
  // With an error code, exists does not throw. A path that cannot be examined counts as absent.
  bool exists = fs::exists(path, ec);
  if (!wantFile) {
    if (!exists) return std::nullopt;
    return c.name + " exists";
  }
  if (!exists) return "no file " + c.name;
  if (!fs::is_regular_file(path, ec)) return c.name + " is not a file";
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  if (!in) return c.name + " cannot be read";
  // The comparison is exact to the byte. A file that ends in a line break does not match a text
  // without one, and the message shows the break as \n.
  if (content.str() == c.text) return std::nullopt;
  return c.name + " holds " + inQuotes(content.str());
}

std::optional<std::string> ScriptPlayer::expectConsole(const Command& c) {
  // Looks through all the lines the engine holds, not just those since the last command, so an
  // earlier line also satisfies the expect. The whole line must match.
  const auto& lines = app_.engine().consoleLines();
  for (const auto& line : lines)
    if (line == c.text) return std::nullopt;
  if (lines.empty()) return "no console line";
  // The latest lines say most about where the game has got to.
  const size_t kListed = 8;
  std::string list = "the last console lines are";
  // The test before subtracting matters because size_t would wrap below zero. With 20 lines the
  // list starts at index 12 and shows the last 8.
  size_t from = lines.size() > kListed ? lines.size() - kListed : 0;
  for (size_t i = from; i < lines.size(); ++i) list += (i > from ? ", " : " ") + inQuotes(lines[i]);
  return list;
}

std::optional<std::string> ScriptPlayer::shot(const Command& c) {
  // Every shot goes under the one shots folder, never beside the sources.
  fs::path name(c.name);
  // Both tests on the name come before any folder is created, so a refused name leaves nothing on
  // disk.
  for (const auto& part : name)
    if (part == "..") return "a shot's name may not climb out of the shots folder: " + inQuotes(c.name);
  // Joining a folder with an absolute path drops the folder, which would put the shot elsewhere.
  if (name.is_absolute()) return "a shot's name is relative to the shots folder: " + inQuotes(c.name);
  fs::path path = fs::path(shotDir_) / name;
  std::error_code ec;
  // Makes the subfolders that a name like "intro/door.png" asks for. The error code is not
  // examined; app_.shot decides whether the command succeeded.
  fs::create_directories(path.parent_path(), ec);
  std::string error;
  if (app_.shot(path.string(), &error)) return std::nullopt;
  return "the shot could not be written: " + error;
}

// Prints only what changed since the previous `log`. The first one prints every field that has a
// value, because `logged_` is still empty. The maps keep names sorted, so the order is stable
// between runs. Without game state it returns early and leaves the old values in place.
void ScriptPlayer::log() {
  if (!eng::hasFieldReader()) {
    out_ << "log: no game state\n";
    return;
  }
  std::map<std::string, std::string> now;
  for (const auto& name : eng::listFields())
    if (auto value = eng::readField(name)) now[name] = *value;
  int changes = 0;
  for (const auto& [name, value] : now) {
    auto before = logged_.find(name);
    if (before != logged_.end() && before->second == value) continue;
    out_ << "log: " << name << " = " << value << "\n";
    ++changes;
  }
  // A second pass is needed for fields that have vanished, since the loop above visits only those
  // present now.
  for (const auto& [name, value] : logged_) {
    if (now.count(name)) continue;
    out_ << "log: " << name << " is gone\n";
    ++changes;
  }
  if (changes == 0) out_ << "log: no field changed\n";
  out_.flush();
  // Replaced last, as both loops compare against the old values.
  logged_ = std::move(now);
}

}  // namespace script
