#pragma once

#include <cstdint>

// What the web page (page_library.js) does for the web host. Only the web
// host's own sources call these.
extern "C" {

// Returns when the page has an event for folio or after `timeout_ms`
// (none when negative), the browser running meanwhile: the tab does no
// work while folio waits. `for_key` tells a wait for the reader's next key
// from a pause.
void folio_page_wait(double timeout_ms, int for_key);

// The next event the page holds, or kPageNoEvent. A key fills `code` and
// `key` (UTF-8, NUL-terminated, cut to their sizes) and `modifiers`; a book
// fills `code` with the folder the page unpacked it into.
int folio_page_take_event(char* code, int code_size, char* key, int key_size, int* modifiers);

// The picture, `width` x `height` RGBA bytes, into the canvas.
void folio_page_present(const uint8_t* rgba, int width, int height);

// A square wave of `hz` at `level` of full scale, reached over `ramp_seconds`.
void folio_page_tone(double hz, double level, double ramp_seconds);
// The tone fades out over `ramp_seconds`.
void folio_page_silence(double ramp_seconds);
void folio_page_beep(double hz, double seconds);
void folio_page_title(const char* title);
// The canvas fills the screen, or no longer does.
void folio_page_full_screen();
// The viewer has ended with exit status `status`.
void folio_page_ended(int status);
// Everything printed so far, offered as a download.
void folio_page_printed(const char* bytes, int length);
}

namespace folio {

// The kinds folio_page_take_event returns.
inline constexpr int kPageNoEvent = 0;
inline constexpr int kPageKeyDown = 1;
inline constexpr int kPageClosed = 2;  // the tab is being closed or reloaded
inline constexpr int kPageBook = 3;

// The modifier bits of a key event.
inline constexpr int kPageShift = 1;
inline constexpr int kPageCtrl = 2;
inline constexpr int kPageAlt = 4;
inline constexpr int kPageAltGraph = 8;
inline constexpr int kPageNumLock = 16;

}  // namespace folio
