// The browser's side of decoding ahead: a screen's pictures are fetched from
// the site when the screen arrives, and decoded on the main thread when
// first drawn (the page has no worker threads). A picture drawn before its
// fetch ends is read then, synchronously.

#include "engine/sdl/picture_decoder.h"
#include "engine/web/page.h"

namespace eng {

PictureDecoder::~PictureDecoder() = default;

void PictureDecoder::ask(const std::string& path) { manor_files_fetch_ahead(path.c_str()); }

bool PictureDecoder::pending(const std::string& path) { return manor_files_pending(path.c_str()) != 0; }

DecodedPicture PictureDecoder::take(const std::string& path) { return decodePicture(path); }

}  // namespace eng
