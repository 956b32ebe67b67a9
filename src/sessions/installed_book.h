#pragma once

#include <filesystem>
#include <optional>

namespace folio {

// The sample book installed with folio, found from the binary's own folder
// (so that an installed tree can be moved, or unpacked anywhere); nothing
// when `program_folder` holds no installed folio.
std::optional<std::filesystem::path> InstalledSampleBook(
    const std::filesystem::path& program_folder);

// Whether the two paths name the same existing folder.
bool IsSameFolder(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace folio
