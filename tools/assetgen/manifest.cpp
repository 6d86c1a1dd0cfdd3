/*
 * Turns the manifest's text files into a flat list of entries and answers which files they make.
 * `loadFolder` reads the files in name order, hands each to `parse`, and calls `validate` once at
 * the end, since duplicates can only be seen when all are in. Neither step stops at a mistake:
 * messages gather in `errors_`, and the caller must look there before using the entries. The
 * lookups and `outputs` expand language parts with the same function that validation uses, so they
 * agree on the file names. They hand out pointers into the entry list, which stay good only while
 * the manifest lives and parses nothing more.
 */
#include "assetgen/manifest.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace assetgen {

namespace fs = std::filesystem;

namespace {

// Text made only of blanks gives "". The carriage return counts as a blank.
std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Searching backwards from position 0 can only match at the very start, so the rest of the string
// is not scanned.
bool startsWith(const std::string& s, const std::string& head) { return s.rfind(head, 0) == 0; }

// Keys each type knows; a misspelt key is an error rather than a silent no-op.
const std::set<std::string>& knownKeys(const std::string& type) {
  // The table is built once, on first use. The palette's empty set is not a ban on properties,
  // because `parse` skips the check for palettes.
  static const std::map<std::string, std::set<std::string>> keys = {
      {"picture", {"size",    "kind",    "shows",   "screen",  "act",     "note",    "es",    "en",
                   "head.es", "head.en", "date.es", "date.en", "sign.es", "sign.en", "style", "icon",
                   "colour",  "accent",  "variant", "region",  "draw",    "teaches", "glyph", "seed",
                   "tone",    "align",   "layout",  "frame",   "reached", "from",    "at"}},
      {"sound", {"recipe", "shows", "screen", "seconds", "pitch", "note", "seed", "variant", "reached"}},
      {"music", {"mood", "seconds", "tempo", "shows", "screen", "note", "seed", "reached"}},
      {"palette", {}},  // any colour name
  };
  static const std::set<std::string> none;
  auto it = keys.find(type);
  return it == keys.end() ? none : it->second;
}

}  // namespace

// Empty fields are kept, so positions stay meaningful: "a||b" gives "a", "" and "b", and an empty
// text gives one empty field.
std::vector<std::string> splitFields(const std::string& text, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : text) {
    if (c == sep) {
      out.push_back(trim(cur));
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(trim(cur));
  return out;
}

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// A key written with no value still counts as present, which `get` with its default fallback
// cannot tell apart from a missing one.
bool Entry::has(const std::string& key) const {
  return std::any_of(props.begin(), props.end(), [&](const Property& p) { return p.key == key; });
}

std::string Entry::get(const std::string& key, const std::string& fallback) const {
  for (const auto& p : props)
    if (p.key == key) return p.value;
  return fallback;
}

std::vector<std::string> Entry::all(const std::string& key) const {
  std::vector<std::string> out;
  for (const auto& p : props)
    if (p.key == key) out.push_back(p.value);
  return out;
}

// The whole value must be a number: "60" gives 60, but "60s" stops at the "s" and gives the
// fallback, as does a missing or empty value.
double Entry::number(const std::string& key, double fallback) const {
  std::string v = get(key);
  if (v.empty()) return fallback;
  char* end = nullptr;
  double d = std::strtod(v.c_str(), &end);
  return end && *end == '\0' ? d : fallback;
}

// Anything other than exactly two words gives {0, 0}, which `validate` then refuses because both
// sides must be above 0.
std::pair<double, double> Entry::size() const {
  auto w = words(get("size"));
  if (w.size() != 2) return {0, 0};
  return {std::atof(w[0].c_str()), std::atof(w[1].c_str())};
}

// Source file, line and section are left out, so moving an entry or editing the comments around it
// does not make its files again. The order of the properties does count.
std::string Entry::canonical() const {
  std::string s = type + " " + pattern + "\n";
  for (const auto& p : props) s += p.key + " " + p.value + "\n";
  return s;
}

std::vector<std::pair<std::string, std::string>> expandLanguages(const std::string& pattern) {
  size_t open = pattern.find('{');
  if (open == std::string::npos) {
    // A closing brace or a bar with no opening brace is a mistake, not part of a plain name.
    if (pattern.find('}') != std::string::npos || pattern.find('|') != std::string::npos) return {};
    return {{pattern, ""}};
  }
  size_t bar = pattern.find('|', open);
  size_t close = pattern.find('}', open);
  // Both marks are searched from the opening brace, and the bar must come before the closing one.
  if (bar == std::string::npos || close == std::string::npos || bar > close) return {};
  std::string head = pattern.substr(0, open), tail = pattern.substr(close + 1);
  // Only one language part is allowed, so another opening brace or bar after the first part is
  // refused.
  if (tail.find('{') != std::string::npos || tail.find('|') != std::string::npos) return {};
  // In "x{e|i}.png" the brace is at 1, the bar at 3 and the closing brace at 5, so the Spanish
  // part is the one character at 2 and the English part the one at 4. Either part may be empty.
  std::string es = pattern.substr(open + 1, bar - open - 1);
  std::string en = pattern.substr(bar + 1, close - bar - 1);
  // Equal parts would give two outputs with the same file name.
  if (es == en) return {};
  return {{head + es + tail, "es"}, {head + en + tail, "en"}};
}

Manifest Manifest::loadFolder(const std::string& folder) {
  Manifest m;
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.is_regular_file() && e.path().extension() == ".txt") files.push_back(e.path());
  if (ec) m.error(folder, 0, "cannot read the manifest folder: " + ec.message());
  // A folder is listed in no particular order; sorting keeps the entries, outputs and messages the
  // same from run to run.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    m.parse(text.str(), f.filename().string());
  }
  m.validate();
  return m;
}

void Manifest::error(const std::string& where, int line, const std::string& what) {
  errors_.push_back(where + ":" + std::to_string(line) + ": " + what);
}

// Works line by line with two pieces of state, the section and the entry that indented lines
// belong to. A faulty line is reported and skipped.
void Manifest::parse(const std::string& text, const std::string& name) {
  static const std::set<std::string> types = {"picture", "sound", "music", "palette"};
  // The section starts again as current for each file and does not carry over from the one before.
  Section section = Section::Current;
  // Points into `entries_`, where the next `push_back` may move everything. It stays valid because
  // each unindented line clears it before another entry can be added.
  Entry* current = nullptr;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::string line = trim(raw);
    if (line.empty() || line[0] == '#') continue;
    // The indentation has to be read from `raw`, as trimming removed it from `line`. `raw` cannot
    // be empty here, since `line` is not.
    bool indented = raw[0] == ' ' || raw[0] == '\t';
    size_t sp = line.find_first_of(" \t");
    std::string key = sp == std::string::npos ? line : line.substr(0, sp);
    std::string value = sp == std::string::npos ? "" : trim(line.substr(sp + 1));
    if (!indented) {
      // Cleared even when the line turns out to be faulty, so the properties below a bad heading
      // are reported as outside an entry instead of being added to the entry before it.
      current = nullptr;
      if (key == "section") {
        if (value == "current") section = Section::Current;
        else if (value == "future") section = Section::Future;
        else error(name, lineNo, "unknown section '" + value + "'");
        continue;
      }
      if (!types.count(key)) {
        error(name, lineNo, "expected picture, sound, music, palette or section, found '" + key + "'");
        continue;
      }
      // The name must be a single word, so file names cannot contain blanks.
      if (value.empty() || words(value).size() != 1) {
        error(name, lineNo, key + " needs one file name");
        continue;
      }
      entries_.push_back(Entry{key, value, name, lineNo, section, {}});
      current = &entries_.back();
      continue;
    }
    if (!current) {
      error(name, lineNo, "property '" + key + "' outside an entry");
      continue;
    }
    const auto& known = knownKeys(current->type);
    if (current->type != "palette" && !known.count(key)) {
      error(name, lineNo, "unknown property '" + key + "' for a " + current->type);
      continue;
    }
    // Repeated keys are all kept in the order written; `get` returns the first and `all` returns
    // the whole list.
    current->props.push_back(Property{key, value, lineNo});
  }
}

// Needs all the files parsed first. It only adds messages, so a second call would report the same
// mistakes again.
void Manifest::validate() {
  std::map<std::string, const Entry*> seen;
  for (const auto& e : entries_) {
    auto where = [&](const std::string& what) { error(e.source, e.line, e.pattern + ": " + what); };
    if (e.type == "palette") {
      if (e.props.empty()) where("a palette needs colours");
      continue;
    }
    auto files = expandLanguages(e.pattern);
    if (files.empty()) {
      where("malformed language part; write {spanish|english}");
      continue;
    }
    // Duplicates are looked for among the expanded names, so "x{e|i}.png" collides with a separate
    // "xe.png". The first entry keeps the name, and the message points to it.
    for (const auto& [file, lang] : files) {
      if (auto it = seen.find(file); it != seen.end())
        where("made twice (also at " + it->second->source + ":" + std::to_string(it->second->line) + ")");
      else seen[file] = &e;
    }
    if (e.type == "picture") {
      if (!startsWith(e.pattern, "Graficos/")) where("pictures live under Graficos/");
      if (!endsWith(e.pattern, ".png") && !endsWith(e.pattern, ".jpg")) where("a picture is a .png or a .jpg");
      auto [w, h] = e.size();
      // Written as a negation so that a value that is not a number fails as well.
      if (!(w > 0 && h > 0)) where("needs 'size W H' with both above 0");
      if (!e.has("kind")) where("needs a kind");
      if (!e.has("shows")) where("needs 'shows' telling what it shows");
      if (files.size() == 2 && !(e.has("es") && e.has("en")))
        where("a picture with words per language needs 'es' and 'en' lines");
    } else if (e.type == "sound") {
      if (!startsWith(e.pattern, "Audio/")) where("sounds live under Audio/");
      if (!endsWith(e.pattern, ".wav") && !endsWith(e.pattern, ".mp3")) where("a sound is a .wav or an .mp3");
      if (!e.has("recipe")) where("needs a recipe");
      if (!e.has("shows")) where("needs 'shows' telling what it sounds like");
    } else if (e.type == "music") {
      if (!startsWith(e.pattern, "Audio/") || !endsWith(e.pattern, ".mp3")) where("a track is Audio/*.mp3");
      if (!e.has("mood")) where("needs a mood");
      // The fallback of 0 makes a missing or unreadable length fail the same test as a short one.
      if (e.number("seconds", 0) < 60) where("a track lasts 'seconds' 60 or more");
    }
  }
}

// An entry with a language part gives two outputs that share one entry pointer. A malformed name
// expands to nothing and gives none.
std::vector<Output> Manifest::outputs() const {
  std::vector<Output> out;
  for (const auto& e : entries_) {
    if (e.type == "palette") continue;
    for (auto& [file, lang] : expandLanguages(e.pattern)) out.push_back(Output{file, lang, &e});
  }
  return out;
}

const Entry* Manifest::find(const std::string& file) const {
  for (const auto& e : entries_) {
    if (e.type == "palette") continue;
    for (auto& [f, lang] : expandLanguages(e.pattern))
      if (f == file) return &e;
  }
  return nullptr;
}

// Palettes are matched by the name as written, without language expansion. Validation does not
// compare their names, so the first of two equal ones is returned.
const Entry* Manifest::palette(const std::string& name) const {
  for (const auto& e : entries_)
    if (e.type == "palette" && e.pattern == name) return &e;
  return nullptr;
}

}  // namespace assetgen
