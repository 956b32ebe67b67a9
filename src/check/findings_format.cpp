#include "check/findings_format.h"

#include <array>
#include <cstdio>

#include "pc/cp437_text.h"

namespace folio {

namespace {

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    const auto byte = static_cast<uint8_t>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20) {
      std::array<char, 8> escaped{};
      std::snprintf(escaped.data(), escaped.size(), "\\u%04x", byte);
      json += escaped.data();
    } else {
      json += c;
    }
  }
  return json + "\"";
}

// The line as the screen shows its bytes, a tab kept as a tab so that the
// caret line can follow it.
std::string ShownLine(std::string_view line) {
  std::string shown;
  std::size_t from = 0;
  for (std::size_t tab = line.find('\t'); tab != std::string_view::npos;
       tab = line.find('\t', from)) {
    shown += Cp437ToUtf8(line.substr(from, tab - from)) + "\t";
    from = tab + 1;
  }
  return shown + Cp437ToUtf8(line.substr(from));
}

// Blanks up to the column (tabs where the line has them), then the caret.
std::string CaretLine(std::string_view line, int column) {
  std::string caret;
  for (int k = 1; k < column; ++k) {
    const std::size_t at = static_cast<std::size_t>(k - 1);
    caret += at < line.size() && line[at] == '\t' ? '\t' : ' ';
  }
  return caret + "^";
}

}  // namespace

std::string FindingAsText(const Finding& finding, std::string_view prefix) {
  std::string text = std::string(prefix) + finding.file;
  if (finding.line > 0)
    text += ":" + std::to_string(finding.line) + ":" + std::to_string(finding.column);
  text += ": " + std::string(SeverityName(finding.severity)) + ": " + finding.message + "\n";
  if (finding.line > 0) {
    text += ShownLine(finding.source_line) + "\n" + CaretLine(finding.source_line, finding.column) +
            "\n";
  }
  return text;
}

std::string FindingAsJson(const Finding& finding, std::string_view prefix) {
  return "{\"file\":" + JsonString(std::string(prefix) + finding.file) +
         ",\"line\":" + std::to_string(finding.line) +
         ",\"column\":" + std::to_string(finding.column) +
         ",\"severity\":" + JsonString(SeverityName(finding.severity)) +
         ",\"message\":" + JsonString(finding.message) +
         ",\"source\":" + JsonString(Cp437ToUtf8(finding.source_line)) + "}\n";
}

std::string FormatFinding(const Finding& finding, FindingsFormat format, std::string_view prefix) {
  return format == FindingsFormat::kJson ? FindingAsJson(finding, prefix)
                                         : FindingAsText(finding, prefix);
}

}  // namespace folio
