#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace folio {

// Every way the program ends unwinds to main as a ProgramExit; main writes
// what the ending calls for and returns Status(). Nothing calls exit().
class ProgramExit {
 public:
  explicit ProgramExit(int status) : status_(status) {}
  virtual ~ProgramExit() = default;
  int Status() const { return status_; }

 private:
  int status_;
};

// The viewer quit normally (resume position already recorded).
class QuitExit : public ProgramExit {
 public:
  QuitExit() : ProgramExit(0) {}
};

// Ctrl+Break: status 255, no report.
class CtrlBreakExit : public ProgramExit {
 public:
  CtrlBreakExit() : ProgramExit(255) {}
};

// A headless run asked for a key after the last scripted one.
class KeyScriptEnded : public ProgramExit {
 public:
  KeyScriptEnded() : ProgramExit(0) {}
};

// The reader closed the window: main records the resume position as Quit
// does and ends with status 0.
class WindowClosed : public ProgramExit {
 public:
  WindowClosed() : ProgramExit(0) {}
};

// Where a checked operation failed, shown as SSSS:OOOO in the report.
struct ErrorSite {
  uint16_t segment = 0;
  uint16_t offset = 0;
};

// Run-time error numbers used by the platform.
inline constexpr int kErrorFileNotFound = 2;
inline constexpr int kErrorPathNotFound = 3;
inline constexpr int kErrorAccessDenied = 5;
inline constexpr int kErrorDiskRead = 100;
inline constexpr int kErrorDiskWrite = 101;
inline constexpr int kErrorDeviceWriteFault = 160;
inline constexpr int kErrorHeapOverflow = 203;

// A checked operation failed: the report goes to standard output and the
// status is the error number. The report alone never said which file or
// why, so the error also carries its cause in words for standard error.
class RunTimeError : public ProgramExit {
 public:
  RunTimeError(int code, ErrorSite site, std::string cause = {})
      : ProgramExit(code), site_(site), cause_(std::move(cause)) {}
  ErrorSite Site() const { return site_; }
  // "Runtime error 002 at 0001:00A0." followed by CR LF.
  std::string Report() const;
  // `page file "6" not found in bike/`; empty when not known.
  const std::string& Cause() const { return cause_; }

 private:
  ErrorSite site_;
  std::string cause_;
};

}  // namespace folio
