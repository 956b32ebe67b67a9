#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "pc/module_loader.h"
#include "pc/printer.h"

namespace folio {

// Whether the printer file's name ends in ".pdf", in any case.
bool NamesPdfFile(const std::filesystem::path& path);

// The run's printer: a PDF of printed pages for a ".pdf" file, made by the
// PDF module that `modules` loads, else the raw bytes appended to the file.
// `name` is the file as the reader gave it. Empty, with `error` saying why,
// when the PDF module cannot be loaded.
std::unique_ptr<Printer> MakeRunPrinter(const std::filesystem::path& path, const std::string& name,
                                        ModuleLoader& modules, std::string& error);

}  // namespace folio
