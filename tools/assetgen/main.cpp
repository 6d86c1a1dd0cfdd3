// assetgen: writes every picture, sound and music track of the game from the
// manifest in assets/manifest/ into the build's asset folder.
//
//   assetgen --manifest DIR --out DIR [--regions FILE] [--jobs N] [--force] [--only TEXT]...
//
// The backgrounds' regions come from the regions file that manor-regions
// writes from the screens themselves; assetgen does not link the game.
// Files whose entry (and the scene regions and generator code behind it) are
// unchanged since the last run are left alone. Any failure exits with 1 and
// says which file and why.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

#include "assetgen/image_io.h"
#include "assetgen/jobs.h"
#include "assetgen/listing.h"
#include "assetgen/manifest.h"
#include "assetgen/music.h"
#include "assetgen/pictures.h"
#include "assetgen/sounds.h"
#include "assetgen/stamps.h"
#include "assetgen/text.h"
#include "engine/asset_names.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// An empty `only` means the whole manifest; otherwise a file is made when its name contains one of
// the texts. A `jobs` of 0 or less lets the machine's thread count decide.
struct Options {
  std::string manifest, out;
  int jobs = 0;
  bool force = false;
  std::vector<std::string> only;
  std::string regions;         // the screens' listings, from manor-regions
  std::string previewRegions;  // a file of made-up regions, to look at backgrounds before their screens exist
};

// The exit code 2 marks a wrong command line, apart from the 1 that `generate` returns when the
// work itself fails.
int usage() {
  std::cerr << "usage: assetgen --manifest DIR --out DIR [--regions FILE] [--jobs N] [--force] [--only TEXT]...\n";
  return 2;
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The text is only an ingredient of a picture's up-to-date key. The regions' order counts too, so
// the same regions listed in another order make the picture be drawn again.
std::string regionsText(const std::vector<Region>& rs) {
  std::ostringstream s;
  for (const auto& r : rs)
    s << r.name << " " << r.kind << " " << r.file << " " << r.x << " " << r.y << " " << r.w << " " << r.h << "\n";
  return s.str();
}

// Pictures are not tied to the palettes they use, so the text of every palette goes into each
// picture's key. Changing one colour therefore redraws all the pictures.
std::string palettesText(const Manifest& m) {
  std::string s;
  for (const auto& e : m.entries())
    if (e.type == "palette") s += e.canonical();
  return s;
}

// One output becomes two files, the plain one and its double-size companion. When the second fails
// the first stays on disk, but the caller records no stamp, so both are made again next time.
bool makePicture(const Output& o, const Manifest& m, const std::vector<Region>& regions, const std::string& outDir,
                 std::string& error) {
  // The picture is drawn afresh at each scale rather than enlarged, so the double-size file has
  // detail of its own.
  for (double scale : {1.0, 2.0}) {
    std::unique_ptr<Canvas> c;
    if (!drawPicture(*o.entry, m, o.file, o.lang, regions, scale, c, error)) return false;
    std::string name = scale == 1 ? o.file : eng::x2Name(o.file);
    if (!writeImage(*c, outDir + "/" + name, &error)) return false;
  }
  return true;
}

// A .wav is written straight to its place, while an .mp3 goes through a temporary WAV, since the
// encoder reads a file. For Audio/x.mp3 that is .work/x.wav, which needs the .work folder that
// `generate` creates.
bool makeSound(const Output& o, const std::string& outDir, std::string& error) {
  Buffer b;
  if (!renderSound(*o.entry, b, error)) return false;
  std::string path = outDir + "/" + o.file;
  if (endsWith(o.file, ".mp3")) {
    std::string wav = outDir + "/.work/" + fs::path(o.file).stem().string() + ".wav";
    // The same samples serve as left and right here, where the plain .wav below passes an empty
    // second channel.
    if (!writeWav(wav, b, b, &error)) return false;
    bool ok = encodeMp3(wav, path, error);
    // The temporary WAV goes away whether or not the encoding worked, so the result is kept in
    // `ok` until after the removal.
    std::remove(wav.c_str());
    return ok;
  }
  return writeWav(path, b, {}, &error);
}

// Follows the same path as an .mp3 sound, but with two different channels and no .wav case,
// because validation only lets a track be an .mp3.
bool makeMusic(const Output& o, const std::string& outDir, std::string& error) {
  Buffer l, r;
  if (!renderMusic(*o.entry, l, r, error)) return false;
  std::string wav = outDir + "/.work/" + fs::path(o.file).stem().string() + ".wav";
  if (!writeWav(wav, l, r, &error)) return false;
  bool ok = encodeMp3(wav, outDir + "/" + o.file, error);
  std::remove(wav.c_str());
  return ok;
}

// Regions for screens that do not exist yet, read from a file of lines
// "SCREEN NAME KIND X Y W H [FILE]", so a background can be looked at while
// its screen is still to come. Only for trying things out: the build never
// passes it.
bool addPreviewRegions(const std::string& path, std::map<std::string, ScreenListing>& listings) {
  std::ifstream in(path);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    auto f = words(line);
    // The count is tested first, so a blank line, which gives no words, never reaches `f[0]`.
    // Words are never empty, which makes `f[0][0]` valid.
    if (f.size() < 7 || f[0][0] == '#') continue;
    // The file names no language, so each line goes into both listings of its screen.
    for (const char* lang : {"es", "en"}) {
      // A missing listing is created here, while one that came from the regions file is kept and
      // gains the node after its own.
      ScreenListing& l = listings[listingKey(f[0], lang)];
      l.screen = f[0];
      l.lang = lang;
      l.registered = true;
      // The node wants the kind before the name, the reverse of the line's order. With "hall door
      // hotspot 10 20 30 40", `f[2]` is the kind, `f[1]` the name and the rectangle starts at
      // `f[3]`.
      l.nodes.push_back(SceneNode{f[2], f[1], f.size() > 7 ? f[7] : "", std::atof(f[3].c_str()),
                                  std::atof(f[4].c_str()), std::atof(f[5].c_str()), std::atof(f[6].c_str()), true});
    }
  }
  return true;
}

// Files under Graficos/ and Audio/ that no entry makes any more.
int removeStale(const Manifest& m, const std::string& outDir) {
  // The names to keep include the folder, as in Graficos/x.png, so that they compare equal to
  // `rel` below. The whole manifest counts, in both languages.
  std::set<std::string> keep;
  for (const auto& o : m.outputs()) {
    keep.insert(o.file);
    // The double-size companion is not an output of its own, so without this line each full run
    // would delete it.
    if (o.entry->type == "picture") keep.insert(eng::x2Name(o.file));
  }
  int removed = 0;
  for (const char* dir : {"Graficos", "Audio"}) {
    std::error_code ec;
    // Only files directly in the two folders are looked at; .work and .stamps are never visited. A
    // folder that cannot be opened sets `ec` and gives nothing to loop over.
    for (const auto& e : fs::directory_iterator(outDir + "/" + dir, ec)) {
      std::string rel = std::string(dir) + "/" + e.path().filename().string();
      if (e.is_regular_file() && !keep.count(rel)) {
        fs::remove(e.path(), ec);
        ++removed;
      }
    }
  }
  return removed;
}

// Everything the run depends on is checked first: manifest, fonts, encoder and regions. Any of
// these stops the run before a folder is created or a file written. After that, jobs are
// collected, run together, and their failures reported at the end, so one bad entry does not keep
// the others from being made.
int generate(const Options& opt) {
  auto t0 = std::chrono::steady_clock::now();
  Manifest m = Manifest::loadFolder(opt.manifest);
  if (!m.errors().empty()) {
    for (const auto& e : m.errors()) std::cerr << "assetgen: manifest: " << e << "\n";
    std::cerr << "assetgen: the manifest has " << m.errors().size() << " error(s); nothing was generated\n";
    return 1;
  }
  std::string missingFont;
  if (!fontsAvailable(&missingFont)) {
    std::cerr << "assetgen: cannot open the font " << missingFont
              << " (Debian packages fonts-dejavu-core and fonts-dejavu-extra, see scripts/setup.sh)\n";
    return 1;
  }
  // The encoder is only demanded when some output is an .mp3. This looks at the whole manifest,
  // not just at what --only picks.
  bool needLame = false;
  for (const auto& o : m.outputs())
    if (endsWith(o.file, ".mp3")) needLame = true;
  std::string why;
  if (needLame && !lameAvailable(&why)) {
    std::cerr << "assetgen: cannot run lame to encode MP3 (" << why
              << "); install the Debian package 'lame' (scripts/setup.sh)\n";
    return 1;
  }

  std::map<std::string, ScreenListing> listings;
  if (!screensWithRegions(m).empty()) {
    std::ifstream in(opt.regions, std::ios::binary);
    // The regions file is required only when the manifest has screens that give regions; a
    // manifest without them runs with no --regions at all.
    if (opt.regions.empty() || !in) {
      std::cerr << "assetgen: the backgrounds need the screens' regions: --regions FILE, written by manor-regions\n";
      return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    listings = parseListings(text.str());
  }

  // This comes after the regions file is parsed, because that step replaces `listings` as a whole
  // and would drop the preview nodes.
  if (!opt.previewRegions.empty() && !addPreviewRegions(opt.previewRegions, listings)) {
    std::cerr << "assetgen: cannot read " << opt.previewRegions << "\n";
    return 1;
  }
  std::string audioCode = audioCodeDigest();
  std::string pictureCode = pictureCodeDigest();
  std::string palettes = palettesText(m);

  std::error_code ec;
  // These folders must exist before any job runs: the jobs write to the first three, and .stamps
  // is there for the up-to-date records.
  for (const char* d : {"Graficos", "Audio", ".work", ".stamps"}) fs::create_directories(opt.out + "/" + d, ec);
  Stamps stamps(opt.out);

  std::vector<Job> jobs;
  int upToDate = 0;
  for (const auto& o : m.outputs()) {
    if (!opt.only.empty() && std::none_of(opt.only.begin(), opt.only.end(),
                                          [&](const std::string& s) { return o.file.find(s) != std::string::npos; }))
      continue;
    std::vector<std::string> files = {o.file};
    std::string key;
    Job job;
    job.name = o.file;
    std::string outDir = opt.out;
    if (o.entry->type == "picture") {
      files.push_back(eng::x2Name(o.file));
      std::vector<Region> regions = regionsFor(*o.entry, o.lang, listings);
      // Everything that can change the picture goes into the key. The language is needed because
      // both variants share one entry and so the same canonical text.
      key = digest(o.entry->canonical() + "\n" + o.lang + "\n" + palettes + regionsText(regions) + pictureCode);
      // The weight is the area in thousands of units, so a picture of size 296 18 gives 5328 /
      // 1000, cut down to 5.
      job.weight = static_cast<int>(o.entry->size().first * o.entry->size().second / 1000);
      // The job runs after this loop has moved on, so the output and regions are captured by
      // value. The manifest is captured by reference, and `o.entry` points into it; `m` lives
      // until `runJobs` has returned.
      job.run = [o, &m, regions, outDir](std::string& err) { return makePicture(o, m, regions, outDir, err); };
    } else if (o.entry->type == "sound") {
      key = digest(o.entry->canonical() + audioCode);
      job.weight = 50;
      job.run = [o, outDir](std::string& err) { return makeSound(o, outDir, err); };
    } else {
      key = digest(o.entry->canonical() + audioCode);
      job.weight = 100000;  // the longest jobs start first
      job.run = [o, outDir](std::string& err) { return makeMusic(o, outDir, err); };
    }
    // The key is compared for all the output's files together, so a picture and its companion are
    // skipped or remade as a pair.
    if (!opt.force && stamps.upToDate(files, key)) {
      ++upToDate;
      continue;
    }
    // The inner function is copied out first, because the wrapper below replaces `job.run` and
    // would otherwise have nothing to call.
    auto run = job.run;
    job.run = [run, files, key, &stamps](std::string& err) {
      // The stamp is written only after the files were made, so a failed job leaves no new stamp
      // and is tried again next time.
      if (!run(err)) return false;
      if (!stamps.record(files, key)) {
        err = "cannot write its up-to-date stamp";
        return false;
      }
      return true;
    };
    jobs.push_back(std::move(job));
  }
  // The count is taken now because the list is moved into `runJobs` on the way.
  size_t made = jobs.size();
  // `hardware_concurrency` may return 0 when it cannot tell, hence the minimum of one thread.
  int threads = opt.jobs > 0 ? opt.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  auto failures = runJobs(std::move(jobs), threads);
  // A run narrowed by --only leaves old files alone; only a full run cleans up.
  int removed = opt.only.empty() ? removeStale(m, opt.out) : 0;
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  for (const auto& f : failures) std::cerr << "assetgen: " << f.name << ": " << f.error << "\n";
  std::printf("assetgen: %zu file(s) made, %d up to date, %d stale removed, in %.1f s\n", made - failures.size(),
              upToDate, removed, secs);
  if (!failures.empty()) {
    std::cerr << "assetgen: " << failures.size() << " file(s) could not be generated\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument, whatever it looks like, and moves `i` past it so that the loop does
    // not read it as an option. It returns false when the command line ends first.
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--manifest") {
      if (!value(opt.manifest)) return usage();
    } else if (a == "--out") {
      if (!value(opt.out)) return usage();
    } else if (a == "--jobs") {
      if (!value(v)) return usage();
      // Text that is not a number becomes 0, which `generate` takes as "use the machine's thread
      // count".
      opt.jobs = std::atoi(v.c_str());
    } else if (a == "--only") {
      if (!value(v)) return usage();
      opt.only.push_back(v);
    } else if (a == "--force") opt.force = true;
    else if (a == "--preview-regions") {
      if (!value(opt.previewRegions)) return usage();
    } else if (a == "--regions") {
      if (!value(opt.regions)) return usage();
    } else return usage();
  }
  if (opt.manifest.empty() || opt.out.empty()) return usage();
  return generate(opt);
}
