/*
 * Logs player events as one JSON object per line, each prefixed with the host's clock; for
 * example, Tone(440) writes {"t":<ms>,"e":"tone","hz":440}. With no path, every call writes
 * nothing.
 */
#include "pc/events.h"

#include <string>

#include "pc/output_failure.h"

namespace folio {

EventLog::EventLog(const Host& host, const std::optional<std::filesystem::path>& path, bool append)
    : host_(host) {
  if (!path) return;
  // Append keeps an earlier run's lines; otherwise the file starts empty.
  out_.emplace(*path, std::ios::binary | (append ? std::ios::app : std::ios::trunc));
  if (!*out_) throw OutputFailure("cannot write events to " + path->string());
}

void EventLog::Tone(int hz) { Write(R"("e":"tone","hz":)" + std::to_string(hz)); }

void EventLog::Silence() { Write(R"("e":"silence")"); }

void EventLog::Pause(uint16_t ms) { Write(R"("e":"pause","ms":)" + std::to_string(ms)); }

void EventLog::Palette(int colour) { Write(R"("e":"palette","colour":)" + std::to_string(colour)); }

void EventLog::Mode(VideoMode mode) {
  Write(mode == VideoMode::kGraphics ? R"("e":"mode","mode":"graphics")"
                                     : R"("e":"mode","mode":"text")");
}

void EventLog::Write(const std::string& fields) {
  if (!out_) return;
  // Flushed line by line: however the run ends, what happened is on disk.
  *out_ << "{\"t\":" << host_.NowMs() << ',' << fields << "}\n" << std::flush;
  // A failed write ends the run with OutputFailure rather than losing events silently.
  if (!*out_) throw OutputFailure("cannot write events");
}

}  // namespace folio
