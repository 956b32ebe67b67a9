// The entry of the PDF module, the shared library that holds the PDF
// printer, the book's PDF and the drawing library behind them.

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "printing/pdf/book_pdf.h"
#include "printing/pdf/pdf_printer.h"
#include "printing/pdf_module.h"

namespace folio {
namespace {

class CairoPdfModule final : public PdfModule {
 public:
  constexpr CairoPdfModule() = default;
  std::unique_ptr<Printer> MakePdfPrinter(std::filesystem::path path,
                                          std::string shown_name) const override {
    return folio::MakePdfPrinter(std::move(path), std::move(shown_name));
  }
  std::optional<std::string> BookPdf(const BookDocument& book, std::string& error) const override {
    return folio::BookPdf(book, error);
  }
};

constexpr CairoPdfModule kPdfModule;

}  // namespace
}  // namespace folio

extern "C" const folio::PdfModule* folio_pdf_module(int revision) {
  return revision == folio::PdfModule::kRevision ? &folio::kPdfModule : nullptr;
}
