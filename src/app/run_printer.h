#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/printer.h"

namespace folio {

// Whether the printer file's name ends in ".pdf", in any case.
bool NamesPdfFile(const std::filesystem::path& path);

// The run's printer: a PDF of printed pages for a ".pdf" file, else the raw
// bytes appended to the file. `name` is the file as the reader gave it.
std::unique_ptr<Printer> MakeRunPrinter(const std::filesystem::path& path, const std::string& name);

}  // namespace folio
