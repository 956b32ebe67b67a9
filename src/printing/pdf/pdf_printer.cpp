#include "printing/pdf/pdf_printer.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "printing/dot_matrix_paper.h"
#include "pc/error_sites.h"
#include "pc/file_descriptor.h"
#include "pc/output_file.h"
#include "printing/pdf/printout_pdf.h"
#include "pc/runtime_error.h"

namespace folio {

namespace {

class PdfPrinter : public Printer {
 public:
  PdfPrinter(std::filesystem::path path, std::string name)
      : path_(std::move(path)), name_(std::move(name)) {}

  // A run that ends inside a job (a run-time error while printing) still
  // leaves what reached the paper, as the raw printer file does; there is no
  // one left to tell if that fails.
  ~PdfPrinter() override {
    if (!unfinished_) return;
    std::string error;
    if (const auto pdf = PrintoutPdf(paper_.Pages(), name_, error))
      WriteOutputFile(path_, *pdf, WriteDurability::kSynced);
  }
  PdfPrinter(const PdfPrinter&) = delete;
  PdfPrinter& operator=(const PdfPrinter&) = delete;

  void Write(std::string_view bytes) override {
    if (bytes.empty()) return;
    if (!touched_) {
      CheckWritable();
      touched_ = true;
    }
    paper_.Feed(bytes);
    unfinished_ = true;
    if (paper_.OutOfPaper()) Fail(kSitePrinterWrite, "out of paper");
  }

  void EndJob() override {
    if (!unfinished_) return;
    std::string error;
    const std::optional<std::string> pdf = PrintoutPdf(paper_.Pages(), name_, error);
    if (!pdf) Fail(kSitePrinterWrite, error);
    const OutputWrite written = WriteOutputFile(path_, *pdf, WriteDurability::kSynced);
    if (!written.Ok()) Fail(kSitePrinterWrite, written.why);
    unfinished_ = false;
  }

 private:
  // The file is opened for writing where the raw printer opens it, at the
  // first byte, so it fails for the same files at the same moment. An
  // earlier file of that name stays until the first job replaces it. What
  // is no regular file (a device, a pipe) is refused before it is opened:
  // the PDF would replace it, and a pipe with no reader would hold the run.
  void CheckWritable() const {
    if (const std::string why = WhyNotOutputFile(path_); !why.empty()) Fail(kSitePrinterOpen, why);
    FileDescriptor file(
        ::open(path_.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666));
    if (file.Get() < 0) Fail(kSitePrinterOpen, std::strerror(errno));
  }

  [[noreturn]] void Fail(ErrorSite site, const std::string& why) const {
    throw RunTimeError(kErrorDeviceWriteFault, site,
                       "cannot write to the printer file " + name_ + ": " + why);
  }

  std::filesystem::path path_;
  std::string name_;
  DotMatrixPaper paper_;
  bool touched_ = false;
  bool unfinished_ = false;  // printed since the file was last written
};

}  // namespace

std::unique_ptr<Printer> MakePdfPrinter(std::filesystem::path path, std::string shown_name) {
  if (shown_name.empty()) shown_name = path.string();
  return std::make_unique<PdfPrinter>(std::move(path), std::move(shown_name));
}

}  // namespace folio
