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
// fills `code` with the folder the page unpacked it into; a tap or click
// fills `code` with its point on the 640x200 picture, "X Y".
int folio_page_take_event(char* code, int code_size, char* key, int key_size, int* modifiers);

// Part of the picture, `part_width` x `part_height` RGBA bytes, into the
// canvas at `x`, `y`; the canvas is `width` x `height`.
void folio_page_present(const uint8_t* rgba, int x, int y, int part_width, int part_height,
                        int width, int height);

// A square wave of `hz` at `level` of full scale, reached over `ramp_seconds`.
void folio_page_tone(double hz, double level, double ramp_seconds);
// The tone fades out over `ramp_seconds`.
void folio_page_silence(double ramp_seconds);
void folio_page_beep(double hz, double seconds);
void folio_page_title(const char* title);
// The canvas fills the screen, or no longer does.
void folio_page_full_screen();
// Words for the reader on `channel` (kPageShownWords, kPageAloud): `kind`
// says them (kPageSay), names one typed character (kPageSayCharacter) or
// cuts short what was said (kPageCancelSpeech, `utf8` empty).
void folio_page_speak(int channel, int kind, const char* utf8);
// Whether the page can read aloud; when it cannot it has told the reader.
int folio_page_can_speak();
// Ctrl+Shift+C: `utf8` onto the clipboard.
void folio_page_copy(const char* utf8);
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
inline constexpr int kPagePointer = 4;

// The channels and kinds of folio_page_speak.
inline constexpr int kPageShownWords = 0;  // the page's live region
inline constexpr int kPageAloud = 1;       // the browser's speech synthesis
inline constexpr int kPageSay = 0;
inline constexpr int kPageSayCharacter = 1;
inline constexpr int kPageCancelSpeech = 2;

// The modifier bits of a key event.
inline constexpr int kPageShift = 1;
inline constexpr int kPageCtrl = 2;
inline constexpr int kPageAlt = 4;
inline constexpr int kPageAltGraph = 8;
inline constexpr int kPageNumLock = 16;

}  // namespace folio
