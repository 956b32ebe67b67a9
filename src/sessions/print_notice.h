#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "pc/host.h"
#include "pc/printer.h"

namespace folio {

// How long the window's title says where a print-out went.
inline constexpr uint32_t kPrintNoticeMs = 5000;

// The words after the title once a print-out has gone to `where`.
std::string PrintedNotice(std::string_view where);

// The run's printer in a window: each print-out, once whole, is told in the
// window's title for a few seconds, with where it went as `where` says then.
// Nothing the printer is sent changes.
class NoticedPrinter final : public Printer {
 public:
  NoticedPrinter(Printer& printer, Host& host, std::function<std::string()> where)
      : printer_(printer), host_(host), where_(std::move(where)) {}

  void Write(std::string_view bytes) override { printer_.Write(bytes); }
  void EndJob() override;

 private:
  Printer& printer_;
  Host& host_;
  std::function<std::string()> where_;
};

}  // namespace folio
