/*
 * Passes each call straight to its page function and keeps no state in this class, so a handle
 * means only what the page's side makes of it.
 */
#include "engine/web/web_audio.h"

#include "engine/web/page.h"

namespace eng {

// The pointer is valid only while `path` lives, so the page must read the text before returning.
int WebAudioDevice::load(const std::string& path, bool stream) { return manor_audio_load(path.c_str(), stream); }

void WebAudioDevice::unload(int handle) { manor_audio_unload(handle); }

void WebAudioDevice::play(int channel, int handle, bool stream, int loops, double fadeInMs, double volume) {
  manor_audio_play(channel, handle, stream, loops, fadeInMs, volume);
}

void WebAudioDevice::stop(int channel, bool stream) { manor_audio_stop(channel, stream); }

void WebAudioDevice::setVolume(int channel, bool stream, double volume) {
  manor_audio_volume(channel, stream, volume);
}

bool WebAudioDevice::playing(int channel, bool stream) { return manor_audio_playing(channel, stream) != 0; }

}  // namespace eng
