#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "pc/printer.h"

namespace folio {

// The printer as a PDF file: the bytes are laid out as a dot-matrix printer
// on US-letter paper would print them, and the file is rewritten whole after
// each finished print job, so it always holds every finished job of the run.
// Like the raw printer file, it is first touched at the first byte printed;
// a file that cannot be written is a failing device. `shown_name` names it
// in messages.
std::unique_ptr<Printer> MakePdfPrinter(std::filesystem::path path, std::string shown_name);

}  // namespace folio
