#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace folio::testing {

// A path quoted for the shell.
std::string Quoted(const std::filesystem::path& path);

// Standard output (and error) of a shell command, which must succeed.
std::string ToolOutput(const std::string& command);

// What pdfinfo says of a PDF.
struct PdfInfo {
  int pages = 0;
  std::string page_size;
};
PdfInfo ReadPdfInfo(const std::filesystem::path& pdf);

// A line as the layout gives it back: blanks at the ends dropped and runs of
// blanks inside made one.
std::string Squeezed(const std::string& line);

// The text of each page of a PDF (pdftotext -layout) with its lines
// squeezed, empty lines left out.
std::vector<std::vector<std::string>> PageTexts(const std::filesystem::path& pdf);

}  // namespace folio::testing
