#pragma once

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace folio {

// LPT1 as a byte sink appended to a file. The file is opened at the first
// byte printed; a file that cannot be opened or written is a failing device
// (run-time error 160).
class Printer {
 public:
  explicit Printer(std::filesystem::path path);
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  void Write(std::string_view bytes);
  void WriteLine(std::string_view bytes = {});  // bytes, then CR LF

 private:
  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
};

}  // namespace folio
