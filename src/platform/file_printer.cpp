#include "platform/file_printer.h"

#include <utility>

#include "platform/error_sites.h"
#include "platform/runtime_error.h"

namespace folio {

FilePrinter::FilePrinter(std::filesystem::path path) : path_(std::move(path)) {}

FilePrinter::~FilePrinter() {
  if (file_ != nullptr) std::fclose(file_);
}

void FilePrinter::Write(std::string_view bytes) {
  if (bytes.empty()) return;
  if (file_ == nullptr) {
    // Opened only now, so a run that prints nothing leaves no file.
    file_ = std::fopen(path_.c_str(), "ab");
    if (file_ == nullptr) throw RunTimeError(kErrorDeviceWriteFault, kSitePrinterOpen);
  }
  // Each write goes out at once, as to the parallel port.
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size() ||
      std::fflush(file_) != 0) {
    throw RunTimeError(kErrorDeviceWriteFault, kSitePrinterWrite);
  }
}

}  // namespace folio
