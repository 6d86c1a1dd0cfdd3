#include "engine/picture_header.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace eng {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

long long be16(const unsigned char* p) { return (p[0] << 8) | p[1]; }
long long be32(const unsigned char* p) {
  return (static_cast<long long>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}
long long le16(const unsigned char* p) { return p[0] | (p[1] << 8); }
long long le32s(const unsigned char* p) {
  return static_cast<int>(static_cast<unsigned>(p[0]) | (static_cast<unsigned>(p[1]) << 8) |
                          (static_cast<unsigned>(p[2]) << 16) | (static_cast<unsigned>(p[3]) << 24));
}

// A JPEG's size is in its start-of-frame segment, after any number of
// others (an EXIF block may be 64 KB); they are skipped by their lengths.
std::optional<PictureSize> jpegSize(std::FILE* f) {
  constexpr int kMostSegments = 1000;
  for (int n = 0; n < kMostSegments; ++n) {
    int c = std::fgetc(f);
    if (c != 0xFF) return std::nullopt;
    int marker;
    do marker = std::fgetc(f);
    while (marker == 0xFF);  // fill bytes
    if (marker == EOF) return std::nullopt;
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;           // image data or its end before any frame
    unsigned char len[2];
    if (std::fread(len, 1, 2, f) != 2 || be16(len) < 2) return std::nullopt;
    bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      unsigned char sof[5];
      if (std::fread(sof, 1, 5, f) != 5) return std::nullopt;
      return PictureSize{be16(sof + 3), be16(sof + 1)};
    }
    if (std::fseek(f, static_cast<long>(be16(len) - 2), SEEK_CUR) != 0) return std::nullopt;
  }
  return std::nullopt;
}

// Skips a run of GIF data sub-blocks (a length byte, that many bytes) up to
// the empty one that ends it; false when the file ends first.
bool skipSubBlocks(std::FILE* f) {
  for (;;) {
    int n = std::fgetc(f);
    if (n == EOF) return false;
    if (n == 0) return true;
    if (std::fseek(f, n, SEEK_CUR) != 0) return false;
  }
}

// Skips the colour table that a GIF's packed byte announces, if any.
bool skipColourTable(std::FILE* f, int packed) {
  if (!(packed & 0x80)) return true;
  return std::fseek(f, 3L << ((packed & 7) + 1), SEEK_CUR) == 0;
}

// A GIF's decoder allocates each frame by its own image descriptor, which
// may be far larger than the logical screen of the header: every frame's
// size is read, stepping over extensions and image data by their
// sub-block lengths. The file is read only up to where it ends or stops
// making sense; what was found until then counts.
void gifFrames(std::FILE* f, int packed, PictureSize& size) {
  constexpr long kFramesStart = 13;  // signature and logical screen descriptor
  if (std::fseek(f, kFramesStart, SEEK_SET) != 0 || !skipColourTable(f, packed)) return;
  for (;;) {
    int block = std::fgetc(f);
    if (block == 0x21) {  // extension: its label, then sub-blocks
      if (std::fgetc(f) == EOF || !skipSubBlocks(f)) return;
    } else if (block == 0x2C) {  // image descriptor: left, top, width, height, packed
      unsigned char d[9];
      if (std::fread(d, 1, sizeof d, f) != sizeof d) return;
      size.frameWidth = std::max(size.frameWidth, le16(d + 4));
      size.frameHeight = std::max(size.frameHeight, le16(d + 6));
      if (!skipColourTable(f, d[8]) || std::fgetc(f) == EOF || !skipSubBlocks(f)) return;  // LZW code size, data
    } else {
      return;  // the trailer, the end of the file or something no decoder reads on from
    }
  }
}

}  // namespace

std::optional<PictureSize> readPictureSize(const std::string& path) {
  File f(std::fopen(path.c_str(), "rb"));
  if (!f) return std::nullopt;
  unsigned char h[26] = {};
  size_t got = std::fread(h, 1, sizeof h, f.get());
  static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::optional<PictureSize> size;
  if (got >= 24 && std::memcmp(h, kPng, 8) == 0 && std::memcmp(h + 12, "IHDR", 4) == 0) {
    size = PictureSize{be32(h + 16), be32(h + 20)};
  } else if (got >= 13 && (std::memcmp(h, "GIF87a", 6) == 0 || std::memcmp(h, "GIF89a", 6) == 0)) {
    size = PictureSize{le16(h + 6), le16(h + 8)};
    gifFrames(f.get(), h[10], *size);
  } else if (got >= 26 && h[0] == 'B' && h[1] == 'M') {
    size = PictureSize{std::llabs(le32s(h + 18)), std::llabs(le32s(h + 22))};
  } else if (got >= 2 && h[0] == 0xFF && h[1] == 0xD8) {
    if (std::fseek(f.get(), 2, SEEK_SET) != 0) return std::nullopt;
    size = jpegSize(f.get());
  }
  return size;
}

std::string pictureRefusal(const std::string& path) {
  auto size = readPictureSize(path);
  if (!size) return "not a PNG, JPEG, GIF or BMP picture whose size can be read";
  if (size->width <= 0 || size->height <= 0) return "a picture without pixels";
  auto side = [](long long w, long long h) { return w > kLargestPictureSide || h > kLargestPictureSide; };
  auto pixels = [](long long w, long long h) { return std::to_string(w) + "x" + std::to_string(h); };
  if (side(size->width, size->height))
    return "a picture of " + pixels(size->width, size->height) + " pixels, larger than any place in the game";
  if (side(size->frameWidth, size->frameHeight))
    return "a picture of " + pixels(size->width, size->height) + " pixels with a frame of " +
           pixels(size->frameWidth, size->frameHeight) + ", larger than any place in the game";
  return "";
}

}  // namespace eng
