#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "platform/printer.h"

namespace folio {

// The printer as a file the bytes are appended to. The file is opened at the
// first byte printed; a file that cannot be opened or written is a failing
// device.
class FilePrinter : public Printer {
 public:
  explicit FilePrinter(std::filesystem::path path);
  ~FilePrinter() override;
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;

  void Write(std::string_view bytes) override;

 private:
  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
};

}  // namespace folio
