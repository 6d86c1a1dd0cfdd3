#pragma once

// Decodes picture files into ARGB8888 surfaces on worker threads, so that a
// screen's pictures are read while its first frame is still being made
// rather than one after another inside it. Workers see only file paths and
// the surfaces they make: nothing of a screen, and no texture (textures are
// made on the main thread from what is taken here).

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace eng {

struct DecodedPicture {
  SDL_Surface* surface = nullptr;  // ARGB8888, owned by the holder; null on failure
  bool opaque = true;              // every pixel has full alpha
  std::string error;               // why it failed
};

// Reads and converts one file on the calling thread.
DecodedPicture decodePicture(const std::string& path);

class PictureDecoder {
 public:
  PictureDecoder() = default;
  ~PictureDecoder();
  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;

  // Starts decoding `path` on a worker unless it is already asked for or its
  // header refuses it (it is then refused, and logged, when it is drawn).
  // In the browser, starts fetching the file instead.
  void ask(const std::string& path);
  // Whether a worker has yet to finish `path` (asked and not done); in the
  // browser, whether the file is still on its way.
  bool pending(const std::string& path);
  // The decoded file: waited for when a worker has it in hand, decoded here
  // when nobody has started it. The caller owns the surface.
  DecodedPicture take(const std::string& path);

 private:
  void work();
  void startWorkers();

  std::mutex mutex_;
  std::condition_variable queued_, done_;
  std::deque<std::string> queue_;
  std::unordered_map<std::string, bool> asked_;  // path -> being decoded by a worker
  std::unordered_map<std::string, DecodedPicture> ready_;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
};

}  // namespace eng
