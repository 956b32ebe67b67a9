#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

#include "pc/host.h"

namespace folio {

// The --events log: one JSON object a line, stamped with the host's clock.
// Without a file every call does nothing.
class EventLog {
 public:
  // `append`: the file already holds the events of an earlier book of the
  // same run, which are kept.
  EventLog(const Host& host, const std::optional<std::filesystem::path>& path, bool append = false);

  void Tone(int hz);
  void Silence();
  void Pause(uint16_t ms);
  void Palette(int colour);
  void Mode(VideoMode mode);

 private:
  void Write(const std::string& fields);

  const Host& host_;
  std::optional<std::ofstream> out_;
};

}  // namespace folio
