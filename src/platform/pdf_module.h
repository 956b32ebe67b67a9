#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/printer.h"

namespace folio {

// What the PDF module hands back: the printer that writes a PDF, with the
// drawing library (and the display libraries it brings) behind it.
class PdfModule {
 public:
  static constexpr const char* kModule = "folio-pdf";
  static constexpr const char* kEntry = "folio_pdf_module";
  static constexpr int kRevision = 1;

  // As MakePdfPrinter makes it.
  virtual std::unique_ptr<Printer> MakePdfPrinter(std::filesystem::path path,
                                                  std::string shown_name) const = 0;

 protected:
  // The module's interface is a constant of the module's, never deleted.
  ~PdfModule() = default;
};

}  // namespace folio

// The PDF module's entry (see ModuleEntry).
extern "C" const folio::PdfModule* folio_pdf_module(int revision);
