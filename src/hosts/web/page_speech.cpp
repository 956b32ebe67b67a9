/*
 * Turns each speech request into one call to the page. Its kind says what to do, and the object's
 * channel chooses the live region or the spoken voice.
 */
#include "hosts/web/page_speech.h"

#include <string>

#include "hosts/web/page_calls.h"

namespace folio {

void PageSpeech::Say(std::string_view utf8) { Tell(kPageSay, utf8); }

void PageSpeech::SayCharacter(std::string_view utf8) { Tell(kPageSayCharacter, utf8); }

void PageSpeech::Cancel() { Tell(kPageCancelSpeech, {}); }

void PageSpeech::Tell(int kind, std::string_view utf8) {
  const std::string text(utf8);  // NUL-terminated for the page
  folio_page_speak(channel_, kind, text.c_str());
}

}  // namespace folio
