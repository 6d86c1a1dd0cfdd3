#pragma once

// The asset manifest: every picture, sound and music track the game names,
// one entry per file, in plain text files under assets/manifest/.
//
//   # a comment
//   section current            (or: section future)
//   picture Graficos/e00empezar{e|i}.png
//     size 296 18
//     kind label
//     shows the pulsing caption of the title screen
//     es Toca la pantalla para comenzar
//     en Touch the screen to start
//
// An entry starts with its type and file name at the start of a line; its
// properties follow on indented lines, one "key value" each, and a key may
// repeat (paragraphs, regions). A part "{a|b}" of a file name makes the
// entry two files: the Spanish one with "a" and the English one with "b".
// Entries under "section future" belong to screens still to come.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

enum class Section { Current, Future };

struct Property {
  std::string key;
  std::string value;
  int line = 0;
};

struct Entry {
  std::string type;     // picture, sound, music, palette
  std::string pattern;  // the file name as written, language part included
  std::string source;   // manifest file name
  int line = 0;
  Section section = Section::Current;
  std::vector<Property> props;

  bool has(const std::string& key) const;
  // The first value of a key, or `fallback`.
  std::string get(const std::string& key, const std::string& fallback = "") const;
  // Every value of a key, in order.
  std::vector<std::string> all(const std::string& key) const;
  double number(const std::string& key, double fallback) const;
  // "size W H"
  std::pair<double, double> size() const;
  // The entry's own text, normalised, for its up-to-date key.
  std::string canonical() const;
};

// One file an entry makes: the language is "es", "en" or "" (one for both).
struct Output {
  std::string file;
  std::string lang;
  const Entry* entry = nullptr;
};

// "Graficos/x{e|i}.jpg" -> {("Graficos/xe.jpg","es"), ("Graficos/xi.jpg","en")};
// a name without a language part gives itself with "". Empty on a malformed part.
std::vector<std::pair<std::string, std::string>> expandLanguages(const std::string& pattern);

// Splits "a | b | c" into trimmed fields.
std::vector<std::string> splitFields(const std::string& text, char sep = '|');
// Splits on blanks.
std::vector<std::string> words(const std::string& text);

class Manifest {
 public:
  // Reads every *.txt file of the folder, in name order.
  static Manifest loadFolder(const std::string& folder);
  // Parses one file's text; `name` is used in messages.
  void parse(const std::string& text, const std::string& name);
  // Checks what parsing alone cannot: duplicate files, required properties.
  void validate();

  const std::vector<Entry>& entries() const { return entries_; }
  const std::vector<std::string>& errors() const { return errors_; }
  // Every file the entries make, language variants expanded.
  std::vector<Output> outputs() const;
  // The entry that makes a file, or null.
  const Entry* find(const std::string& file) const;
  // The palette entry of that name, or null.
  const Entry* palette(const std::string& name) const;

 private:
  void error(const std::string& where, int line, const std::string& what);
  std::vector<Entry> entries_;
  std::vector<std::string> errors_;
};

}  // namespace assetgen
