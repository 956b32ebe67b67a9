/*
 * Picks the run's printer by the output file's name. A plain file printer is made unless the name
 * ends in .pdf, and the PDF module is loaded only in that case.
 */
#include "sessions/run_printer.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "printing/file_printer.h"
#include "printing/pdf_module.h"

namespace folio {

bool NamesPdfFile(const std::filesystem::path& path) {
  constexpr std::string_view kSuffix = ".pdf";
  const std::string name = path.filename().string();
  // A name shorter than the suffix cannot end in it, and this keeps name.end() minus 4 within the
  // string.
  if (name.size() < kSuffix.size()) return false;
  return std::equal(
      kSuffix.begin(), kSuffix.end(), name.end() - kSuffix.size(),
      [](char want, char got) { return want == std::tolower(static_cast<unsigned char>(got)); });
}

std::unique_ptr<Printer> MakeRunPrinter(const std::filesystem::path& path, const std::string& name,
                                        ModuleLoader& modules, std::string& error) {
  if (!NamesPdfFile(path)) return std::make_unique<FilePrinter>(path, name);
  std::string why;
  const PdfModule* pdf = LoadModule<PdfModule>(modules, why);
  if (pdf == nullptr) {
    error = "cannot print to " + name + ": folio's PDF printer cannot be loaded (" + why + ")";
    return nullptr;
  }
  return pdf->MakePdfPrinter(path, name);
}

}  // namespace folio
