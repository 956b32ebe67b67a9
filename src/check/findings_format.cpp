#include "check/findings_format.h"

#include <algorithm>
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

// Marks where a long line is cut: no byte of code page 437 shows as it.
constexpr std::string_view kCut = "\u2026";

// The part of the finding's line that is shown and the column within it
// (from 1). A finding keeps only kSourceWidth characters of a long line; one
// made otherwise, holding such a line whole, is cut here the same way.
struct ShownSource {
  std::string_view piece;
  bool cut_before = false;
  bool cut_after = false;
  std::size_t column = 1;
};

ShownSource SourceOf(const Finding& finding) {
  const std::size_t column = static_cast<std::size_t>(std::max(finding.column, 1));
  const std::size_t in_kept =
      column > finding.source_cut_before ? column - finding.source_cut_before : 1;
  const SourcePiece piece = SourceAround(finding.source_line, in_kept);
  return {piece.text, finding.source_cut_before + piece.cut_before > 0,
          finding.source_cut_after + piece.cut_after > 0, in_kept - piece.cut_before};
}

// Every finding is given as FILE:LINE:COL; one about a whole file at 1:1.
int LineOf(const Finding& finding) { return std::max(finding.line, 1); }
int ColumnOf(const Finding& finding) { return finding.line > 0 ? std::max(finding.column, 1) : 1; }
bool ShowsLine(const Finding& finding) { return finding.shows_line && finding.line > 0; }

}  // namespace

std::string FindingAsText(const Finding& finding, std::string_view prefix) {
  std::string text = std::string(prefix) + finding.file + ":" + std::to_string(LineOf(finding)) +
                     ":" + std::to_string(ColumnOf(finding)) + ": " +
                     std::string(SeverityName(finding.severity)) + ": " + finding.message + "\n";
  if (ShowsLine(finding)) {
    const ShownSource source = SourceOf(finding);
    const std::string_view before = source.cut_before ? kCut : "";
    const std::string_view after = source.cut_after ? kCut : "";
    // The mark before the line takes one column, which the caret line
    // keeps with a blank.
    text += std::string(before) + ShownLine(source.piece) + std::string(after) + "\n" +
            (source.cut_before ? " " : "") +
            CaretLine(source.piece, static_cast<int>(source.column)) + "\n";
  }
  return text;
}

// "column" stays the column in the file, which an editor goes to. "source"
// is the line in UTF-8 as the screen shows it, a long one cut around the
// column as the text format cuts it, with "…" marks; "source_column" says
// which of its characters the column is (from 1; the same as "column"
// unless the line is cut before it). "count" is how many findings of its
// kind the file has, folded into this one.
std::string FindingAsJson(const Finding& finding, std::string_view prefix) {
  const ShownSource source = SourceOf(finding);
  const std::string shown = std::string(source.cut_before ? kCut : "") + Cp437ToUtf8(source.piece) +
                            std::string(source.cut_after ? kCut : "");
  const int source_column = ShowsLine(finding)
                                ? static_cast<int>(source.column + (source.cut_before ? 1 : 0))
                                : ColumnOf(finding);
  return "{\"file\":" + JsonString(std::string(prefix) + finding.file) +
         ",\"line\":" + std::to_string(LineOf(finding)) +
         ",\"column\":" + std::to_string(ColumnOf(finding)) +
         ",\"severity\":" + JsonString(SeverityName(finding.severity)) +
         ",\"message\":" + JsonString(finding.message) + ",\"source\":" + JsonString(shown) +
         ",\"source_column\":" + std::to_string(source_column) +
         ",\"count\":" + std::to_string(finding.count) + "}\n";
}

std::string FormatFinding(const Finding& finding, FindingsFormat format, std::string_view prefix) {
  return format == FindingsFormat::kJson ? FindingAsJson(finding, prefix)
                                         : FindingAsText(finding, prefix);
}

}  // namespace folio
