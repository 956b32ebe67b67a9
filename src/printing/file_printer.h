#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "pc/printer.h"
#include "pc/runtime_error.h"

namespace folio {

// The printer as a file the bytes are appended to. The file is opened at the
// first byte printed; a file that cannot be opened or written is a failing
// device.
class FilePrinter : public Printer {
 public:
  // `name` is the file as the reader gave it, for messages; by default, its
  // path.
  explicit FilePrinter(std::filesystem::path path, std::string name = {});
  ~FilePrinter() override;
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;

  void Write(std::string_view bytes) override;

 private:
  // Ends the run with the failing device's error, its cause in words.
  [[noreturn]] void Fail(ErrorSite site, int system_error) const;

  std::filesystem::path path_;
  std::string name_;
  std::FILE* file_ = nullptr;
};

}  // namespace folio
