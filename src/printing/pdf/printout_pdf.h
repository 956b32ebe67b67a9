#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "printing/dot_matrix_paper.h"

namespace folio {

// The pages as a PDF of US-letter sheets, each character drawn in the PC's
// 8x16 font as the dots of a printer head and kept as text. An empty list
// gives one blank sheet. On failure, nothing, with the reason in `error`.
std::optional<std::string> PrintoutPdf(const std::vector<PrintedPage>& pages,
                                       std::string_view title, std::string& error);

}  // namespace folio
