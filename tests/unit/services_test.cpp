// Text files, the atomic replace of save files, link and locale checks, and
// the SDL services for players.

#include <gtest/gtest.h>

#include <sys/resource.h>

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
      {"ten", 10, "0123456789"},    // exactly at the bound
      {"ten", 100, "0123456789"},
      {"ten", 9, std::nullopt},     // one byte over
      {"empty", 0, ""},
      {"missing", 100, std::nullopt},
      {"folder", 1 << 20, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(eng::readTextFile(path(c.name), c.bound), c.expected) << c.name << " " << c.bound;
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
      {"es_ES.UTF-8", "es"}, {"en-US", "en"}, {"EN_gb", "en"}, {"fr", "fr"},
      {"de.UTF-8", "de"},    {"ca@valencia", "ca"}, {"", ""}, {"C", ""},
      {"C.UTF-8", ""},       {"POSIX", ""},   {"_ES", ""},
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

TEST(SdlServices, OpenLinkRefusesAnythingButWebAddresses) {
  eng::SdlServices services;
  for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "http://", "https://a b", "; rm -rf /"})
    EXPECT_FALSE(services.openLink(url)) << url;
}

}  // namespace
