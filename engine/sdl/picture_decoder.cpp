#include "engine/sdl/picture_decoder.h"

#include <algorithm>

#include "engine/picture_header.h"

namespace eng {

namespace {

// Up to this many workers, one core left to the main thread.
constexpr unsigned kMostWorkers = 4;
// Decoded pictures nobody took are kept up to this many, oldest dropped.
constexpr size_t kMostUntaken = 48;

void freeSurface(DecodedPicture& p) {
  if (p.surface) SDL_FreeSurface(p.surface);
  p.surface = nullptr;
}

}  // namespace

PictureDecoder::~PictureDecoder() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  queued_.notify_all();
  for (auto& w : workers_) w.join();
  for (auto& [path, p] : ready_) freeSurface(p);
}

void PictureDecoder::startWorkers() {
  unsigned cores = std::max(2u, std::thread::hardware_concurrency());
  unsigned count = std::min(kMostWorkers, cores - 1);
  for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { work(); });
}

void PictureDecoder::ask(const std::string& path) {
  // A file whose header refuses it is left to be refused, and logged, when drawn.
  if (!pictureRefusal(path).empty()) return;
  {
    std::lock_guard lock(mutex_);
    if (asked_.count(path) || ready_.count(path)) return;
    if (workers_.empty()) startWorkers();
    asked_[path] = false;
    queue_.push_back(path);
  }
  queued_.notify_one();
}

bool PictureDecoder::pending(const std::string& path) {
  std::lock_guard lock(mutex_);
  return asked_.count(path) != 0;
}

DecodedPicture PictureDecoder::take(const std::string& path) {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (auto it = ready_.find(path); it != ready_.end()) {
      DecodedPicture p = std::move(it->second);
      ready_.erase(it);
      return p;
    }
    auto asked = asked_.find(path);
    if (asked == asked_.end()) break;
    if (!asked->second) {
      // Still waiting in the queue: quicker to read it here than to wait.
      asked_.erase(asked);
      std::erase(queue_, path);
      break;
    }
    done_.wait(lock);
  }
  lock.unlock();
  return decodePicture(path);
}

void PictureDecoder::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    std::string path = std::move(queue_.front());
    queue_.pop_front();
    asked_[path] = true;
    lock.unlock();
    DecodedPicture p = decodePicture(path);
    lock.lock();
    asked_.erase(path);
    if (stopping_) {
      freeSurface(p);
      return;
    }
    if (ready_.size() >= kMostUntaken) {
      // Nobody drew these in time: one of them makes room.
      auto oldest = ready_.begin();
      freeSurface(oldest->second);
      ready_.erase(oldest);
    }
    ready_[path] = std::move(p);
    done_.notify_all();
  }
}

}  // namespace eng
