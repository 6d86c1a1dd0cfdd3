#pragma once

// The play-script language of manor-script: one command a line, run against
// a headless app. Blank lines and lines beginning with '#' are skipped. A
// script is parsed whole before it runs, so a typo stops it before any play.
//
// Exit codes: 0 every line passed, 1 an expect failed (the script name, line
// number, line and what was found instead are printed), 2 a line could not
// be parsed (or a script could not be read).

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class HeadlessApp;
class Node;
class Text;
}  // namespace eng

namespace script {

inline constexpr int kExitPassed = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUnparsable = 2;

// The folder, in the working directory, that every shot goes to.
inline constexpr const char* kShotDir = "shots";

struct Command {
  enum class Kind {
    Tap,
    TapNode,
    Drag,
    Wait,
    Suspend,
    Resume,
    Exit,
    Relaunch,
    ExpectScreen,
    ExpectField,
    ExpectVisible,
    ExpectHidden,
    ExpectGone,
    ExpectText,
    ExpectChannel,
    ExpectSilent,
    ExpectVolume,
    ExpectMaster,
    ExpectFile,
    ExpectNoFile,
    ExpectConsole,
    Shot,
    Log,
    Write,
  };
  Kind kind = Kind::Log;
  std::vector<double> numbers;  // coordinates, milliseconds, a volume
  int channel = 0;
  std::string name;  // a screen, field, file or sound
  std::string text;  // a value, text, file content or console line
};

struct Line {
  int number = 0;    // 1-based
  std::string text;  // as written (without a trailing carriage return)
  Command command;
};

struct Script {
  std::string name;
  std::vector<Line> lines;  // only the lines that hold a command
};

// One line: nothing for a blank line or a comment, else the command; on a
// line that cannot be parsed, nothing with the reason in `error`.
std::optional<Command> parseLine(const std::string& line, std::string& error, bool& skipped);

// Parses a whole script; on the first unparsable line prints where and why to
// `err` and returns nothing.
std::optional<Script> parseScript(const std::string& name, const std::string& text, std::ostream& err);

class ScriptPlayer {
 public:
  ScriptPlayer(eng::HeadlessApp& app, std::ostream& out, std::ostream& err);

  // Where `shot` writes: the folder "shots" of the working directory, or this one.
  void setShotDir(std::string dir) { shotDir_ = std::move(dir); }
  const std::string& shotDir() const { return shotDir_; }

  // Carries out one command; when it is an expect that fails (or a shot that
  // cannot be written), returns what was found instead.
  std::optional<std::string> execute(const Command& command);
  // Runs a parsed script: kExitPassed, or kExitFailed at the first failure.
  int play(const Script& script);
  // Parses and runs a script's text.
  int run(const std::string& name, const std::string& text);

 private:
  std::optional<std::string> expectField(const Command& c);
  std::optional<std::string> expectImage(const Command& c, bool wantVisible);
  std::optional<std::string> expectGone(const Command& c);
  std::optional<std::string> expectText(const Command& c);
  double hiddenInk(const eng::Text& text, const std::vector<const eng::Node*>& over);
  std::optional<std::string> expectChannel(const Command& c);
  std::optional<std::string> expectFile(const Command& c, bool wantFile);
  std::optional<std::string> expectConsole(const Command& c);
  std::optional<std::string> shot(const Command& c);
  std::optional<std::string> write(const Command& c);
  void log();

  eng::HeadlessApp& app_;
  std::ostream& out_;
  std::ostream& err_;
  std::map<std::string, std::string> logged_;  // field values at the previous `log`
  std::string shotDir_ = kShotDir;
};

// Reads and parses script files; prints the problem and returns nothing when
// one cannot be read or parsed.
std::optional<std::vector<Script>> loadScripts(const std::vector<std::string>& paths, std::ostream& err);

}  // namespace script
