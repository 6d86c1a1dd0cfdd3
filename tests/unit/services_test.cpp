// Text files, the atomic replace of save files, link and locale checks, and
// the SDL services for players.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/sdl/sdl_services.h"
#include "engine/services/services.h"

namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "manor-files-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string path(const std::string& name) const { return (dir / name).string(); }

  void write(const std::string& name, const std::string& content) const {
    std::ofstream(path(name), std::ios::binary) << content;
  }

  std::string read(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // Every entry of the folder, so a temporary left behind shows.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir;
};

TEST_F(FilesTest, ReplaceCreatesTheFileAndLeavesNothingElse) {
  std::string error = "untouched";
  ASSERT_TRUE(eng::atomicReplace(path("save.json"), "{\"a\":1}", &error)) << error;
  EXPECT_EQ(read("save.json"), "{\"a\":1}");
  EXPECT_EQ(entries(), std::vector<std::string>{"save.json"});
}

TEST_F(FilesTest, ReplaceOverwritesWholeWithLargeBinaryContent) {
  write("save.json", std::string(5000, 'o'));
  // Longer than one write may take, with NUL bytes, then shorter than before.
  std::string big(3 << 20, 'x');
  big[17] = '\0';
  big.back() = 'z';
  ASSERT_TRUE(eng::atomicReplace(path("save.json"), big));
  EXPECT_EQ(read("save.json"), big);
  ASSERT_TRUE(eng::atomicReplace(path("save.json"), "short"));
  EXPECT_EQ(read("save.json"), "short");
  EXPECT_EQ(entries(), std::vector<std::string>{"save.json"});
  EXPECT_EQ(fs::status(path("save.json")).permissions() & fs::perms::owner_read, fs::perms::owner_read);
}

TEST_F(FilesTest, ReplaceInAMissingFolderFails) {
  std::string error;
  EXPECT_FALSE(eng::atomicReplace(path("nowhere/save.json"), "data", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(entries().empty());
  EXPECT_FALSE(eng::atomicReplace(dir.string() + "/", "data"));  // no file name
}

TEST_F(FilesTest, FailedRenameLeavesTheTargetAndNoTemporary) {
  // A non-empty folder cannot be renamed over, even by root.
  fs::create_directory(dir / "save.json");
  write("save.json/inside", "kept");
  std::string error;
  EXPECT_FALSE(eng::atomicReplace(path("save.json"), "data", &error));
  EXPECT_NE(error.find("rename"), std::string::npos) << error;
  EXPECT_EQ(read("save.json/inside"), "kept");
  EXPECT_EQ(entries(), std::vector<std::string>{"save.json"});
}

TEST_F(FilesTest, FailedWriteLeavesTheOldFileWhole) {
  write("save.json", "old content");
  // A file-size limit makes the write itself fail (EFBIG), which works as root too.
  struct rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  bool ok = eng::atomicReplace(path("save.json"), std::string(8192, 'n'), &error);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(ok);
  EXPECT_NE(error.find("write"), std::string::npos) << error;
  EXPECT_EQ(read("save.json"), "old content");
  EXPECT_EQ(entries(), std::vector<std::string>{"save.json"});
}

TEST_F(FilesTest, ReadTextFileBounds) {
  write("ten", "0123456789");
  write("empty", "");
  fs::create_directory(dir / "folder");
  struct Case {
    std::string name;
    size_t bound;
    std::optional<std::string> expected;
  } cases[] = {
      {"ten", 10, "0123456789"},                             // exactly at the bound
      {"ten", 100, "0123456789"}, {"ten", 9, std::nullopt},  // one byte over
      {"empty", 0, ""},           {"missing", 100, std::nullopt}, {"folder", 1 << 20, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(eng::readTextFile(path(c.name), c.bound), c.expected) << c.name << " " << c.bound;
}

// A named pipe in a file's place has no writer: opening it the usual way
// would wait for ever.
TEST_F(FilesTest, ReadTextFileRefusesANamedPipeAtOnce) {
  ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0644), 0);
  EXPECT_EQ(eng::readTextFile(path("pipe"), 4096), std::nullopt);
}

TEST_F(FilesTest, StaleTemporariesOfTheGamesOwnFilesAreRemoved) {
  for (const char* name : {".save.txt.tmp-a1B2c3", ".save.txt.tmp-zzzzzz", ".other.txt.tmp-a1B2c3",
                           ".save.txt.tmp-short", "save.txt", "notes.txt"})
    write(name, "x");
  fs::create_directory(dir / ".save.txt.tmp-folder");  // not a file: left alone
  EXPECT_EQ(eng::removeStaleTemporaries(dir.string(), {"save.txt"}), 2);
  EXPECT_EQ(entries(), (std::vector<std::string>{".other.txt.tmp-a1B2c3", ".save.txt.tmp-folder", ".save.txt.tmp-short",
                                                 "notes.txt", "save.txt"}));
  EXPECT_EQ(eng::removeStaleTemporaries(path("missing"), {"save.txt"}), 0);
}

TEST_F(FilesTest, WriteInPlaceRewritesOnlyAnExistingRegularFile) {
  write("save.txt", "a much longer old content");
  std::string error;
  EXPECT_TRUE(eng::writeInPlace(path("save.txt"), "new", &error)) << error;
  EXPECT_EQ(read("save.txt"), "new");
  EXPECT_FALSE(eng::writeInPlace(path("missing.txt"), "new", &error));
  EXPECT_FALSE(fs::exists(dir / "missing.txt"));
  ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0644), 0);
  // Opening a pipe without a reader for writing fails at once rather than waiting.
  EXPECT_FALSE(eng::writeInPlace(path("pipe"), "new", &error));
}

// A file that is a link is never written through: a replace puts the file
// in the link's place, a rewrite in place refuses it, and what the link
// names stays as it was. A read goes through it only when asked to.
TEST_F(FilesTest, LinksAreNeverWrittenThroughAndReadThroughOnlyWhenAsked) {
  write("other.txt", "someone else's");
  fs::create_symlink(path("other.txt"), path("save.txt"));
  EXPECT_EQ(eng::readTextFile(path("save.txt"), 100), "someone else's");
  EXPECT_EQ(eng::readTextFile(path("save.txt"), 100, eng::ThroughLinks::No), std::nullopt);
  EXPECT_EQ(eng::readTextFile(path("other.txt"), 100, eng::ThroughLinks::No), "someone else's");
  std::string error;
  EXPECT_FALSE(eng::writeInPlace(path("save.txt"), "new", &error));
  EXPECT_EQ(error, "a link, not written through: " + path("save.txt"));
  EXPECT_EQ(read("other.txt"), "someone else's");
  EXPECT_TRUE(eng::atomicReplace(path("save.txt"), "new", &error)) << error;
  EXPECT_FALSE(fs::is_symlink(path("save.txt")));
  EXPECT_EQ(read("save.txt"), "new");
  EXPECT_EQ(read("other.txt"), "someone else's");
}

// Root writes into any folder, so only another user can see the fallback.
TEST_F(FilesTest, AWritableFileInAReadOnlyFolderIsSavedInPlace) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write into a read-only folder";
  write("save.txt", "old");
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  std::string error;
  bool ok = eng::atomicReplace(path("save.txt"), "new", &error);
  fs::permissions(dir, fs::perms::owner_all);
  EXPECT_TRUE(ok) << error;
  EXPECT_EQ(read("save.txt"), "new");
  EXPECT_EQ(entries(), std::vector<std::string>{"save.txt"});
}

TEST(ConsoleQuote, EscapesEverythingButPrintableAsciiAndCutsShort) {
  struct Case {
    std::string text;
    size_t most;
    std::string expected;
  } cases[] = {
      {"web = https://example.org/", 80, "web = https://example.org/"},
      {"\x1b]2;owned\x07\x1b[2J", 80, "\\x1b]2;owned\\x07\\x1b[2J"},
      {"a\\x41", 80, "a\\\\x41"},  // a backslash in the file cannot fake an escape
      {"caf\xc3\xa9\r\n", 80, "caf\\xc3\\xa9\\x0d\\x0a"},
      {std::string(200, 'a'), 10, "aaaaaaaaaa..."},
      {"", 10, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(eng::consoleQuote(c.text, c.most), c.expected) << c.expected;
}

TEST(WebLink, OnlyHttpAndHttpsWithAHost) {
  struct Case {
    const char* url;
    bool ok;
  } cases[] = {
      {"http://example.org", true},
      {"https://example.org/path?q=1#top", true},
      {"HTTPS://Example.org/", true},
      {"https://user@example.org:8080/x", true},
      {"http://[::1]:80/", true},
      {"http://", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"http://:80/", false},
      {"http://user@/", false},
      {"http://[::1/", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://example.org", false},
      {"mailto:a@example.org", false},
      {"example.org", false},
      {"", false},
      {" https://example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--flag", false},
      {"https://example.org/\t", false},
      {"https://example.org\\evil", false},
      {"https://example.org/\x7f", false},
  };
  for (const auto& c : cases) EXPECT_EQ(eng::isWebLink(c.url), c.ok) << c.url;
}

TEST(LocaleLanguage, LowerCasedPartBeforeTheRegion) {
  struct Case {
    const char* locale;
    const char* language;
  } cases[] = {
      {"es_ES.UTF-8", "es"}, {"en-US", "en"},       {"EN_gb", "en"}, {"fr", "fr"},
      {"de.UTF-8", "de"},    {"ca@valencia", "ca"}, {"", ""},        {"C", ""},
      {"C.UTF-8", ""},       {"POSIX", ""},         {"_ES", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(eng::languageOfLocale(c.locale), c.language) << c.locale;
}

// Sets an environment variable for one test and puts the old value back.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~EnvVar() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SdlServices, DeviceLanguageIsTheFirstPreferredLocalesLanguage) {
  EnvVar lang("LANG", "es_ES.UTF-8");
  EnvVar language("LANGUAGE", "de_DE:en");
  EXPECT_EQ(eng::SdlServices().deviceLanguage(), "es");
}

TEST_F(FilesTest, SdlDocumentsFolderIsThePerUserFolder) {
  EnvVar data("XDG_DATA_HOME", dir.c_str());
  eng::SdlServices services;
  std::string docs = services.documentsDir();
  EXPECT_EQ(docs, dir.string() + "/manor/manor/");
  EXPECT_TRUE(fs::is_directory(docs));
  // A save goes where the folder says.
  EXPECT_TRUE(eng::atomicReplace(docs + "save.json", "{}"));
  EXPECT_EQ(read("manor/manor/save.json"), "{}");
}

// Without a home there is no per-user folder, and the game must not fall
// back on whatever folder it was started in.
TEST(SdlServices, NoPerUserFolderGivesNoDocumentsFolder) {
  EnvVar data("XDG_DATA_HOME", nullptr);
  EnvVar home("HOME", nullptr);
  EXPECT_EQ(eng::SdlServices().documentsDir(), "");
}

TEST(SdlServices, OpenLinkRefusesAnythingButWebAddresses) {
  eng::SdlServices services;
  for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "http://", "https://a b", "; rm -rf /"})
    EXPECT_FALSE(services.openLink(url)) << url;
}

}  // namespace
