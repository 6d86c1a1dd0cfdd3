#pragma once

// The calls into the page's JavaScript (manor_library.js). Internal to the
// web backend.

// What the page hands back (manor_web_pointer, manor_web_app_event in
// web_app.cpp): a pointer's phase, and the page's visibility changes.
enum PagePointer { kPointerDown = 0, kPointerMove = 1, kPointerUp = 2, kPointerCancel = 3 };
enum PageEvent { kPageHidden = 0, kPageShown = 1, kPageGone = 2 };

extern "C" {
// Hooks the canvas's pointers, the page's visibility and the probe up.
void manor_page_install();
// Sizes the canvas to its box in device pixels; writes {width, height}.
void manor_page_measure(int* size);
// Shows RGBA pixels on the canvas.
void manor_page_present(const unsigned char* rgba, int width, int height);
void manor_page_want_full_screen();
// Writes the documents folder to the browser's storage (after a save), in
// one transaction started at once.
void manor_page_sync_documents();
void manor_page_language(char* out, int size);
int manor_page_open_link(const char* url);
void manor_files_fetch_ahead(const char* path);
int manor_files_pending(const char* path);

int manor_audio_load(const char* path, int stream);
void manor_audio_unload(int handle);
void manor_audio_play(int channel, int handle, int stream, int loops, double fadeInMs, double volume);
void manor_audio_stop(int channel, int stream);
void manor_audio_volume(int channel, int stream, double volume);
int manor_audio_playing(int channel, int stream);
}
