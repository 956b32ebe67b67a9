/*
 * Writes each text to the wrapped stream and flushes it straight away.
 */
#include "pc/text_output.h"

namespace folio {

void StreamOutput::Write(std::string_view text) { stream_ << text << std::flush; }

}  // namespace folio
