/*
 * Finds out which pictures, hotspots and sounds each game screen uses by running the game headless
 * and walking its display tree. probeScreens starts a child process with its standard output on a
 * pipe, reads the output to the end and parses it into listings. runProbe is the printing side:
 * for each language it starts an app, lists what startup leaves on the stage, then builds the
 * screens one by one. It announces each screen with a "begin" line before building it, which lets
 * probeScreens name the screen when the child crashes.
 */
#include "assetgen/probe.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>

#include "app/startup.h"
#include "core/fields.h"
#include "core/game_state.h"
#include "demo/demo_screen.h"
#include "engine/engine.h"
#include "engine/headless/headless_app.h"
#include "engine/headless/recording_audio.h"
#include "engine/particles/emitter.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the child gets
// the same environment.
extern char** environ;

namespace assetgen {

namespace {

// The mark of the listing's lines (listing.cpp), which tells them apart
// from the game's own console output on the same stream.
const char* kMark = "@@probe";

// Gives the file name from a recorded audio call, or "" for any other call. "load failed " has to
// be tested before "load ", which matches it too and would leave "failed" in the name. So "load
// failed door.wav stream" gives "door.wav".
std::string stripLoad(const std::string& line) {
  std::string rest;
  if (line.rfind("load failed ", 0) == 0) rest = line.substr(12);
  else if (line.rfind("load ", 0) == 0) rest = line.substr(5);
  else return "";
  const std::string stream = " stream";
  if (rest.size() > stream.size() && rest.compare(rest.size() - stream.size(), stream.size(), stream) == 0)
    rest.resize(rest.size() - stream.size());
  return rest;
}

void setDoneState() {
  // The range includes both its first and last field.
  for (int pos = game::kFirstStoryField; pos <= game::kLastStoryField; ++pos)
    game::state().set(game::savedField(pos).name, 1);
  game::state().set("puzzler", 1);
}

}  // namespace

// Keeps the order of the candidates and drops repeats.
std::vector<std::string> registeredAmong(eng::Engine& engine, const std::vector<std::string>& candidates) {
  std::vector<std::string> out;
  for (const auto& c : candidates)
    if (engine.scenes().has(c) && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  return out;
}

namespace {

// Every picture and hotspot under `root` (skipping the subtree `skip`).
void collect(const eng::Node& root, const eng::Node* skip, std::vector<SceneNode>& out) {
  // A null `skip` matches nothing, so the whole tree is walked. Children are added before their
  // parent's own record, and plain groups add no record themselves.
  if (&root == skip) return;
  if (const auto* g = dynamic_cast<const eng::Group*>(&root))
    for (const auto& child : g->children())
      if (child.get() != skip) collect(*child, skip, out);
  SceneNode s;
  if (root.kind() == eng::Node::Kind::Image) {
    const auto& im = static_cast<const eng::Image&>(root);
    s.kind = "image";
    s.file = im.file;
    s.lw = im.width;
    s.lh = im.height;
  } else if (root.kind() == eng::Node::Kind::Rect && root.hitWhenTransparent) {
    s.kind = "hotspot";
  } else {
    return;
  }
  s.name = root.name;
  // The place and size are the node's box on the canvas, whereas lw and lh above are the image's
  // own width and height.
  eng::Area area = eng::canvasArea(root);
  s.x = area.min.x;
  s.y = area.min.y;
  s.w = area.max.x - area.min.x;
  s.h = area.max.y - area.min.y;
  s.shown = root.shown();
  s.touch = root.hasHandler();
  out.push_back(s);
}

// The pictures of live particles under `root`, once each.
void collectParticles(const eng::Node& root, std::vector<SceneNode>& out) {
  if (const auto* g = dynamic_cast<const eng::Group*>(&root))
    for (const auto& child : g->children()) collectParticles(*child, out);
  const auto* em = dynamic_cast<const eng::Emitter*>(&root);
  if (!em) return;
  em->forEachParticle([&](const eng::ParticleSprite& sp) {
    // Checking the name as well as the file means an ordinary image of the same picture does not
    // hide the particle's record. The return leaves only this callback, so the remaining particles
    // are still visited.
    for (const auto& n : out)
      if (n.kind == "image" && n.name == "particle" && n.file == sp.file) return;
    SceneNode s;
    s.kind = "image";
    s.name = "particle";
    s.file = sp.file;
    s.lw = sp.width;
    s.lh = sp.height;
    s.shown = true;
    out.push_back(s);
  });
}

// Takes names from both the recorded audio calls and the console's "sound not found" lines, so
// missing sounds are listed too. `consoleFrom` is the index of the first console line to consider.
void addSounds(eng::HeadlessApp& app, size_t consoleFrom, std::vector<std::string>& sounds) {
  for (const auto& call : app.audio().calls()) {
    std::string f = stripLoad(call);
    if (!f.empty() && std::find(sounds.begin(), sounds.end(), f) == sounds.end()) sounds.push_back(f);
  }
  const std::string missing = "audio: sound not found: ";
  const auto& console = app.engine().consoleLines();
  for (size_t i = consoleFrom; i < console.size(); ++i)
    if (console[i].rfind(missing, 0) == 0) {
      std::string f = console[i].substr(missing.size());
      if (std::find(sounds.begin(), sounds.end(), f) == sounds.end()) sounds.push_back(f);
    }
}

}  // namespace

ScreenListing listStartup(eng::HeadlessApp& app, const std::string& lang) {
  ScreenListing l;
  l.screen = kStartupScreen;
  l.lang = lang;
  l.registered = true;
  // The scene view's subtree is skipped, so this lists only what stands outside the scenes.
  collect(app.engine().root(), app.engine().scenes().view().get(), l.nodes);
  addSounds(app, 0, l.sounds);
  return l;
}

ScreenListing listScreen(eng::HeadlessApp& app, const std::string& screen, const std::string& lang) {
  ScreenListing l;
  l.screen = screen;
  l.lang = lang;
  eng::Engine& e = app.engine();
  l.registered = e.scenes().has(screen);
  if (!l.registered) return l;
  // Clearing the calls and noting the console's length before the change keeps earlier screens'
  // sounds out of this listing.
  app.audio().clearCalls();
  size_t consoleFrom = e.consoleLines().size();
  e.scenes().change(screen, eng::Transition::None);
  app.frame();
  app.frame();
  // Collected before the one-second wait, so places are those after two frames. The group is asked
  // for again after the wait rather than kept, as the running screen may have changed it.
  if (eng::Group* g = e.scenes().currentGroup()) collect(*g, nullptr, l.nodes);
  // A second of the screen running brings out its particles, whose pictures
  // are no display objects of their own.
  app.wait(1000);
  if (eng::Group* g = e.scenes().currentGroup()) collectParticles(*g, l.nodes);
  addSounds(app, consoleFrom, l.sounds);
  return l;
}

int runProbe(const std::vector<std::string>& screens, const std::vector<std::string>& langs, const std::string& state,
             const std::string& assetDir) {
  for (const auto& lang : langs) {
    // The device language is set when an app is made, so each language gets an app of its own.
    eng::HeadlessOptions o;
    o.deviceLanguage = lang;
    o.platform = "Linux";
    o.assetRoots = {assetDir};
    eng::HeadlessApp app(o, [](eng::Engine& e) {
      manorStart(e);
      // The engine's own demo screen, so that the listing has a picture to
      // show before the game's scenes exist.
      demo::registerDemoScreen(e);
    });
    auto print = [](const ScreenListing& l) {
      printListing(std::cout, l);
      std::cout.flush();
    };
    print(listStartup(app, lang));
    for (const auto& screen : screens) {
      // Set again before every screen, so that whatever an earlier screen did to these fields does
      // not carry over.
      if (state == "done") setDoneState();
      // std::endl flushes, so the line is already in the pipe if building the screen crashes.
      std::cout << kMark << "\tbegin\t" << screen << "\t" << lang << std::endl;
      print(listScreen(app, screen, lang));
    }
  }
  return 0;
}

bool probeScreens(const std::string& self, const std::vector<std::string>& screens,
                  const std::vector<std::string>& langs, const std::string& state, const std::string& assetDir,
                  std::map<std::string, ScreenListing>& out, std::string& error) {
  std::vector<std::string> argv = {self, "--probe", "--state", state, "--assets", assetDir};
  for (const auto& l : langs) {
    argv.push_back("--lang");
    argv.push_back(l);
  }
  for (const auto& s : screens) argv.push_back(s);
  std::vector<char*> args;
  // These pointers lead into the strings of `argv`, which must not grow or change from here until
  // the spawn. The list has to end with a null pointer.
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  int fds[2];
  if (pipe(fds) != 0) {
    error = std::string("pipe: ") + std::strerror(errno);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output becomes the pipe's write end, after which both original
  // descriptors are closed in the child. Standard error is not redirected.
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, self.c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its own write end, or the read loop below would never see the end of the
  // output.
  close(fds[1]);
  // posix_spawn returns its error number, so the message uses rc and not errno.
  if (rc != 0) {
    close(fds[0]);
    error = "cannot start the screen probe: " + std::string(std::strerror(rc));
    return false;
  }
  std::string text;
  char buf[65536];
  // All output is read before waiting for the child. Waiting first could hang both sides once a
  // long listing filled the pipe.
  for (;;) {
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n > 0) text.append(buf, static_cast<size_t>(n));
    else if (n == 0) break;
    else if (errno != EINTR) break;
  }
  close(fds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // The screen being built when the probe stopped, from its last "begin".
  std::string building;
  {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      std::string mark = std::string(kMark) + "\tbegin\t";
      // A "begin" line for cellar in "es" leaves "cellar", a tab and "es", which the replace below
      // turns into "cellar es". An "end" line clears it, so a crash between screens names none.
      if (line.rfind(mark, 0) == 0) building = line.substr(mark.size());
      if (line.rfind(std::string(kMark) + "\tend", 0) == 0) building.clear();
    }
  }
  std::replace(building.begin(), building.end(), '\t', ' ');
  if (WIFSIGNALED(status)) {
    error = "the screen probe crashed (signal " + std::to_string(WTERMSIG(status)) + ")" +
            (building.empty() ? std::string(" while starting the game") : " while building screen " + building);
    return false;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = "the screen probe failed (exit " + std::to_string(WEXITSTATUS(status)) + ")" +
            (building.empty() ? std::string() : " while building screen " + building);
    return false;
  }
  // `out` is replaced only when the child exits with 0; a crash or failure discards even the
  // listings it had finished.
  out = parseListings(text);
  return true;
}

}  // namespace assetgen
