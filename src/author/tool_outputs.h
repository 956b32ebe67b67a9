#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "pc/runtime_error.h"

namespace folio {

// What the author's tools that write files (render, export) share.

// Writes "folio: `message`" as one line on `err` and gives back `status`.
int FailWith(std::ostream& err, const std::string& message, int status);

// The folder `dir`, made if missing; nothing when it cannot be.
std::optional<std::filesystem::path> MadeFolder(const std::filesystem::path& dir);

// Whether `file` can be written where it is: it has a name and its folder is
// there.
bool HasFolder(const std::filesystem::path& file);

// Why nothing was written: a page that ended in `failure` as it was painted.
std::string PaintFailure(const RunTimeError& failure);

}  // namespace folio
