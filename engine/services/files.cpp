// Text files, the safe replace of a save file, and the checks on links and
// locale names that every backend shares.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/services/services.h"

namespace eng {

namespace {

std::string reason(const std::string& what, const std::string& path, int err) {
  return what + " " + path + ": " + std::strerror(err);
}

void setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// Closes a descriptor, retrying nothing: on Linux a close interrupted by a
// signal has still released the descriptor.
int closeChecked(int fd) { return ::close(fd) == 0 ? 0 : errno; }

// The folder a path lies in (without the trailing '/'), and the file's name.
void splitPath(const std::string& path, std::string& folder, std::string& name) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) {
    folder = ".";
    name = path;
  } else {
    folder = slash == 0 ? "/" : path.substr(0, slash);
    name = path.substr(slash + 1);
  }
}

// Writes every byte, resuming after short writes and interrupted calls.
int writeAll(int fd, const std::string& content) {
  const char* p = content.data();
  size_t left = content.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;  // a write that makes no progress would loop forever
    p += n;
    left -= static_cast<size_t>(n);
  }
  return 0;
}

bool isControlOrSpace(unsigned char c) { return c <= 0x20 || c == 0x7f; }

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool startsWithNoCase(const std::string& s, const char* prefix) {
  size_t n = std::strlen(prefix);
  if (s.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (lower(s[i]) != prefix[i]) return false;
  return true;
}

}  // namespace

std::optional<std::string> readTextFile(const std::string& path, size_t maxBytes, ThroughLinks links) {
  // Opened without waiting: a named pipe or a device in the file's place
  // would otherwise block until someone writes to it. Anything but a regular
  // file is then refused; reads of a regular file never wait anyway.
  int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (links == ThroughLinks::No ? O_NOFOLLOW : 0);
  int fd = ::open(path.c_str(), flags);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<unsigned long long>(st.st_size) > maxBytes) {
    ::close(fd);
    return std::nullopt;
  }
  // Read up to one byte past the bound, so a file that grew since fstat is
  // refused too rather than cut short.
  std::string text;
  text.resize(maxBytes + 1);
  size_t got = 0;
  while (got < text.size()) {
    ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  if (got > maxBytes) return std::nullopt;
  text.resize(got);
  return text;
}

bool atomicReplace(const std::string& path, const std::string& content, std::string* error) {
  std::string folder, name;
  splitPath(path, folder, name);
  if (name.empty()) {
    setError(error, "no file name in " + path);
    return false;
  }

  // A hidden, uniquely named neighbour: same folder, so the rename cannot
  // cross file systems and is atomic.
  std::string temp = (folder == "/" ? "" : folder) + "/" + temporaryPrefix(name) + "XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    int err = errno;
    // A folder that may not be written can still hold a file that may: then
    // the file is rewritten where it is, the only way left to save.
    if (err == EACCES || err == EPERM || err == EROFS) {
      std::string inPlaceError;
      if (writeInPlace(path, content, &inPlaceError)) return true;
      if (!inPlaceError.empty()) {
        setError(error, inPlaceError);
        return false;
      }
    }
    setError(error, reason("cannot create a temporary file beside", path, err));
    return false;
  }
  auto fail = [&](const std::string& what, int err) {
    ::unlink(temp.c_str());
    setError(error, reason(what, path, err));
    return false;
  };

  // mkstemp makes the file private; a save file is an ordinary file.
  if (::fchmod(fd, 0644) != 0) {
    int err = errno;
    ::close(fd);
    return fail("cannot set the permissions of the temporary file for", err);
  }
  if (int err = writeAll(fd, content)) {
    ::close(fd);
    return fail("cannot write", err);
  }
  if (::fsync(fd) != 0) {
    int err = errno;
    ::close(fd);
    return fail("cannot flush", err);
  }
  if (int err = closeChecked(fd)) return fail("cannot close the temporary file for", err);
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot rename over", errno);

  // The rename is only durable once the folder's entry is on disk. The new
  // content is already in place here, so a failure only means it may not
  // survive a power cut; the caller is still told.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) {
    setError(error, reason("replaced, but cannot open the folder to sync it for", path, errno));
    return false;
  }
  int syncErr = ::fsync(dir) == 0 ? 0 : errno;
  ::close(dir);
  // Some file systems cannot sync a folder at all; nothing more can be done there.
  if (syncErr != 0 && syncErr != EINVAL && syncErr != ENOTSUP) {
    setError(error, reason("replaced, but cannot sync the folder of", path, syncErr));
    return false;
  }
  return true;
}

std::string temporaryPrefix(const std::string& name) { return "." + name + ".tmp-"; }

bool writeInPlace(const std::string& path, const std::string& content, std::string* error) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
  if (fd < 0 && errno == ELOOP) {
    setError(error, "a link, not written through: " + path);
    return false;
  }
  if (fd < 0) return false;  // not there, or not writable: nothing was touched
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    setError(error, "not a regular file: " + path);
    return false;
  }
  int err = ::ftruncate(fd, 0) == 0 ? writeAll(fd, content) : errno;
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  int closeErr = closeChecked(fd);
  if (err == 0) err = closeErr;
  if (err != 0) {
    setError(error, reason("cannot write in place", path, err));
    return false;
  }
  return true;
}

int removeStaleTemporaries(const std::string& folder, const std::vector<std::string>& names) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  int removed = 0;
  while (dirent* entry = ::readdir(dir)) {
    std::string file = entry->d_name;
    for (const auto& name : names) {
      std::string prefix = temporaryPrefix(name);
      // Exactly the six characters mkstemp puts after the prefix.
      if (file.size() != prefix.size() + 6 || file.compare(0, prefix.size(), prefix) != 0) continue;
      struct stat st {};
      std::string path = base + file;
      if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0) ++removed;
      break;
    }
  }
  ::closedir(dir);
  return removed;
}

std::string consoleQuote(std::string_view text, size_t maxBytes) {
  std::string out;
  size_t shown = std::min(text.size(), maxBytes);
  for (size_t i = 0; i < shown; ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c == '\\') {
      out += "\\\\";
    } else if (c < 0x20 || c >= 0x7f) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  if (shown < text.size()) out += "...";
  return out;
}

bool isWebLink(const std::string& url) {
  size_t schemeLength;
  if (startsWithNoCase(url, "https://")) schemeLength = 8;
  else if (startsWithNoCase(url, "http://")) schemeLength = 7;
  else return false;

  // Nothing a browser or a launcher might read as a second argument, a line
  // break or a path separator of another kind.
  for (unsigned char c : url)
    if (isControlOrSpace(c) || c == '\\') return false;

  // The authority runs to the first '/', '?' or '#'; its host part must not be empty.
  std::string authority = url.substr(schemeLength, url.find_first_of("/?#", schemeLength) - schemeLength);
  size_t at = authority.find_last_of('@');
  std::string hostPort = at == std::string::npos ? authority : authority.substr(at + 1);
  std::string host;
  if (!hostPort.empty() && hostPort[0] == '[') {
    size_t close = hostPort.find(']');
    if (close == std::string::npos) return false;
    host = hostPort.substr(1, close - 1);
  } else {
    host = hostPort.substr(0, hostPort.find(':'));
  }
  return !host.empty();
}

std::string languageOfLocale(const std::string& locale) {
  std::string language = locale.substr(0, locale.find_first_of("_-.@"));
  for (char& c : language) c = lower(c);
  // "C" and "POSIX" name no language at all; the game then uses its default.
  if (language == "c" || language == "posix") return "";
  return language;
}

}  // namespace eng
