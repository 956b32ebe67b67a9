#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "pc/printer.h"
#include "printing/book_document.h"

namespace folio {

// What the PDF module hands back: the printer that writes a PDF and the
// writer of a whole book as one, with the drawing library (and the display
// libraries it brings) behind them.
class PdfModule {
 public:
  static constexpr const char* kModule = "folio-pdf";
  static constexpr const char* kEntry = "folio_pdf_module";
  static constexpr int kRevision = 2;

  // As MakePdfPrinter makes it.
  virtual std::unique_ptr<Printer> MakePdfPrinter(std::filesystem::path path,
                                                  std::string shown_name) const = 0;
  // As BookPdf makes it.
  virtual std::optional<std::string> BookPdf(const BookDocument& book,
                                             std::string& error) const = 0;

 protected:
  // The module's interface is a constant of the module's, never deleted.
  ~PdfModule() = default;
};

}  // namespace folio

// The PDF module's entry (see ModuleEntry).
extern "C" const folio::PdfModule* folio_pdf_module(int revision);
