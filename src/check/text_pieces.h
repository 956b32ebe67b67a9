#pragma once

// Small pieces of text the checks share: quoting what a message names, and
// the kinds of character a line is read by.

#include <string>
#include <string_view>

namespace folio {

// `text` in double quotes, as it stands (a file name, say).
std::string Quoted(std::string_view text);

// Bytes of a book's file in double quotes as the screen shows them, so that
// a control byte in a line is no control sequence in the message.
std::string QuotedAsShown(std::string_view bytes);

bool IsDigit(char c);

// Whether `text` is spaces only, or empty.
bool IsBlanks(std::string_view text);

}  // namespace folio
