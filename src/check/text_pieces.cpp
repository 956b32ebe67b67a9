/*
 * Quotes text for messages, shown either as given or converted from code page 437 to UTF-8, and
 * tests for digits and for lines made only of spaces.
 */
#include "check/text_pieces.h"

#include "pc/cp437_text.h"

namespace folio {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string QuotedAsShown(std::string_view bytes) { return "\"" + Cp437ToUtf8(bytes) + "\""; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Only the space counts; a tab makes the text not blank.
bool IsBlanks(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace folio
