#include "printing/file_printer.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "pc/error_sites.h"

namespace folio {

FilePrinter::FilePrinter(std::filesystem::path path, std::string name)
    : path_(std::move(path)), name_(std::move(name)) {
  if (name_.empty()) name_ = path_.string();
}

void FilePrinter::Fail(ErrorSite site, int system_error) const {
  std::string cause = "cannot write to the printer file " + name_;
  if (system_error != 0) cause.append(": ").append(std::strerror(system_error));
  throw RunTimeError(kErrorDeviceWriteFault, site, std::move(cause));
}

FilePrinter::~FilePrinter() {
  if (file_ != nullptr) std::fclose(file_);
}

void FilePrinter::Write(std::string_view bytes) {
  if (bytes.empty()) return;
  if (file_ == nullptr) {
    // Opened only now, so a run that prints nothing leaves no file.
    file_ = std::fopen(path_.c_str(), "ab");
    if (file_ == nullptr) Fail(kSitePrinterOpen, errno);
  }
  // Each write goes out at once, as to the parallel port.
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size() ||
      std::fflush(file_) != 0) {
    Fail(kSitePrinterWrite, errno);
  }
}

}  // namespace folio
