/*
 * Turns a book file's bytes into BookText and reports what is wrong with its text. Line ends are
 * counted up to the Ctrl-Z. A file with lone LFs is looked at as FixedLineEnds rewrites it, so
 * places match an editor. Lines are split on CR as the viewer splits them, each kept whole and cut
 * to the viewer's width, up to kMostLinesChecked. ReadBookText then reports line-end problems,
 * text after Ctrl-Z, and each line's bytes through CheckLineBytes. WithCrLf and FixedLineEnds also
 * serve as the rewrite that --fix writes.
 */
#include "check/book_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "pc/cp437_text.h"
#include "pc/dos_string.h"
#include "pc/text_file.h"

namespace folio {

namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kTab = 9;

// How a file ends its lines, up to its Ctrl-Z.
struct LineEnds {
  // LFs preceded by CR. A lone CR is counted in neither field.
  std::size_t cr_lf = 0;
  std::size_t lone_lf = 0;
  std::size_t first_lone_lf = std::string_view::npos;  // its offset
};

LineEnds CountLineEnds(std::string_view bytes) {
  LineEnds ends;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // For example, "a\nb\r\n" gives lone_lf 1 with first_lone_lf 1, and cr_lf 1.
    if (bytes[i] == kLf && (i == 0 || bytes[i - 1] != kCr)) {
      if (ends.lone_lf++ == 0) ends.first_lone_lf = i;
    } else if (bytes[i] == kLf) {
      ++ends.cr_lf;
    }
  }
  return ends;
}

// The line (from 1) and column (from 1) of byte `offset` of text whose lines
// end in CR LF.
std::pair<std::size_t, std::size_t> PlaceOf(std::string_view text, std::size_t offset) {
  // Only LF moves to a new line: callers pass text already written with CR LF ends. An offset past
  // the end still yields a column past the last line's end.
  std::size_t line = 1;
  std::size_t line_start = 0;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == kLf) {
      ++line;
      line_start = i + 1;
    }
  }
  return {line, offset - line_start + 1};
}

// What an author should write instead of typographic punctuation.
std::string_view AsciiFor(char32_t code_point) {
  // Gives empty for every other code point. "a blank" is a phrase, not text, and the caller does
  // not quote it.
  switch (code_point) {
    case U'\u2018':
    case U'\u2019':
      return "'";
    case U'\u201C':
    case U'\u201D':
      return "\"";
    case U'\u2013':
    case U'\u2014':
      return "-";
    case U'\u2026':
      return "...";
    case U'\u00A0':
      return "a blank";
    default:
      return {};
  }
}

std::string CodePointName(char32_t code_point) {
  std::array<char, 16> name{};
  // At least four hex digits, for example "U+2019".
  std::snprintf(name.data(), name.size(), "U+%04X", static_cast<unsigned>(code_point));
  return name.data();
}

void CheckLineBytes(const BookText& text, std::size_t line_number, Findings& findings) {
  const std::string& line = text.raw_lines[line_number - 1];
  bool tab_seen = false;
  bool control_seen = false;
  // Every UTF-8 sequence is reported, as each shows wrong; repeats of one
  // are folded later.
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<uint8_t>(line[i]);
    if (byte == kTab) {
      // std::exchange returns the old flag, so only the first tab of each line is reported;
      // control bytes work the same way.
      if (!std::exchange(tab_seen, true))
        findings.push_back(text.At(line_number, i + 1, Severity::kWarning,
                                   "a tab shows as the symbol \"\u25CB\" on the screen and counts "
                                   "as one column: write blanks instead"));
    } else if (byte < 32 || byte == 127) {
      if (!std::exchange(control_seen, true))
        findings.push_back(text.At(line_number, i + 1, Severity::kWarning,
                                   "control byte " + std::to_string(byte) +
                                       " shows as the symbol \"" +
                                       Cp437ToUtf8(std::string(1, line[i])) + "\""));
    } else if (const Utf8Sequence utf8 = MultiByteUtf8At(line, i); utf8.length != 0) {
      {
        std::string message = "UTF-8 for " + CodePointName(utf8.code_point) + ": folio reads its " +
                              std::to_string(utf8.length) + " bytes as code page 437 and shows \"" +
                              Cp437ToUtf8(std::string_view(line).substr(i, utf8.length)) + "\"";
        if (const std::string_view ascii = AsciiFor(utf8.code_point); !ascii.empty()) {
          // The phrase reads "; write a blank", and other replacements are quoted, as in "; write
          // \"-\"".
          message += "; write " + std::string(ascii == "a blank" ? "" : "\"") + std::string(ascii) +
                     std::string(ascii == "a blank" ? "" : "\"");
        } else if (const uint8_t byte437 = Cp437ForCodePoint(utf8.code_point); byte437 != 0) {
          message += "; write the code page 437 byte " + std::to_string(byte437);
        }
        findings.push_back(text.At(line_number, i + 1, Severity::kWarning, std::move(message)));
      }
      // Skips the rest of the sequence; the loop adds the last one. A 3-byte sequence at 5 leaves
      // i at 7, and the next byte looked at is 8.
      i += utf8.length - 1;
    }
  }
  // The column just past the last character the viewer reads.
  if (line.size() > kMaxStringLength) {
    findings.push_back(text.At(line_number, kMaxStringLength + 1, Severity::kWarning,
                               "the line is " + std::to_string(line.size()) +
                                   " characters long: folio reads only its first " +
                                   std::to_string(kMaxStringLength)));
  }
}

}  // namespace

Finding BookText::At(std::size_t line, std::size_t column, Severity severity,
                     std::string message) const {
  Finding finding;
  finding.file = file;
  finding.line = static_cast<int>(line);
  finding.column = static_cast<int>(column);
  finding.severity = severity;
  finding.message = std::move(message);
  // A line outside the text leaves the finding without a source line.
  if (line >= 1 && line <= raw_lines.size()) {
    const SourcePiece piece = SourceAround(raw_lines[line - 1], column);
    finding.source_line = piece.text;
    finding.source_cut_before = piece.cut_before;
    finding.source_cut_after = piece.cut_after;
  }
  return finding;
}

std::string WithCrLf(std::string_view bytes) {
  std::string text;
  // Extra room for CRs added before lone LFs.
  text.reserve(bytes.size() + bytes.size() / 16);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == kCr) {
      text += "\r\n";
      // A CR followed by LF is copied as one line end, not two.
      if (i + 1 < bytes.size() && bytes[i + 1] == kLf) ++i;
    } else if (c == kLf) {
      text += "\r\n";
    } else {
      text.push_back(c);
    }
  }
  return text;
}

std::optional<std::string> FixedLineEnds(std::string_view bytes) {
  // find gives npos when there is no Ctrl-Z; min turns that into the whole length, leaving nothing
  // after it.
  const std::size_t ctrl_z = std::min(bytes.find(kDosTextEnd), bytes.size());
  // Only a lone LF calls for fixing. A file whose only odd ends are lone CRs is left alone.
  if (CountLineEnds(bytes.substr(0, ctrl_z)).lone_lf == 0) return std::nullopt;
  return WithCrLf(bytes.substr(0, ctrl_z)) + std::string(bytes.substr(ctrl_z));
}

BookText ReadBookText(std::string file, std::string_view bytes) {
  BookText text;
  text.file = std::move(file);
  const std::size_t ctrl_z = bytes.find(kDosTextEnd);
  const LineEnds ends = CountLineEnds(bytes.substr(0, ctrl_z));
  // A file with LF line ends is looked at as it will be once fixed.
  const std::optional<std::string> fixed = FixedLineEnds(bytes);
  // content may view into fixed, which lives to the end of this function.
  const std::string_view content = fixed ? std::string_view(*fixed) : bytes;
  const std::size_t end = std::min(content.find(kDosTextEnd), content.size());

  // Split as TextReader splits, the viewer's line being the first 80
  // characters of the file's.
  for (std::size_t pos = 0; pos < end; ++text.line_count) {
    const std::size_t cr = std::min(content.find(kCr, pos), end);
    if (text.line_count < kMostLinesChecked) {
      const std::string_view line = content.substr(pos, cr - pos);
      text.raw_lines.emplace_back(line);
      text.lines.emplace_back(line.substr(0, kMaxStringLength));
    }
    pos = cr + 1;
    if (pos < end && content[pos] == kLf) ++pos;
  }
  // Strictly greater, so a file of exactly kMostLinesChecked lines loses nothing and gets no
  // finding.
  if (text.line_count > kMostLinesChecked) {
    text.findings.push_back(WholeFileFinding(text.file, Severity::kError,
                                             "the file has " + std::to_string(text.line_count) +
                                                 " lines: folio check looks at the first " +
                                                 std::to_string(kMostLinesChecked) +
                                                 " only (a page of a book has a few hundred)"));
  }

  if (ends.lone_lf > 0 && ends.cr_lf == 0) {
    // Line ends before the first lone LF are already CR LF in content, so the rewritten prefix's
    // length is that LF's offset there: just past the end of its line.
    const auto [line, column] =
        PlaceOf(content, WithCrLf(bytes.substr(0, ends.first_lone_lf)).size());
    text.findings.push_back(
        text.At(line, column, Severity::kError,
                "the lines end with LF alone: folio reads the whole file as one line (" +
                    std::to_string(ends.lone_lf) + " line ends; folio check --fix writes CR LF)"));
  } else if (ends.lone_lf > 0) {
    const auto [line, column] =
        PlaceOf(content, WithCrLf(bytes.substr(0, ends.first_lone_lf)).size());
    text.findings.push_back(text.At(
        line, column, Severity::kError,
        "this line ends with LF alone, the others with CR LF: folio reads a lone LF as a "
        "character and joins the lines (" +
            std::to_string(ends.lone_lf) + " such line ends; folio check --fix writes CR LF)"));
  }
  // end is short of the size only when a Ctrl-Z was found.
  if (end < content.size()) {
    const std::string_view after = content.substr(end + 1);
    // CR, LF, Ctrl-Z and blanks after the Ctrl-Z are not reported.
    const bool text_after = after.find_first_not_of("\r\n\x1a ") != std::string_view::npos;
    if (text_after) {
      const auto [line, column] = PlaceOf(content, end);
      text.findings.push_back(text.At(line, column, Severity::kError,
                                      "Ctrl-Z ends the file here: the " +
                                          std::to_string(after.size()) +
                                          " bytes after it are never read"));
    }
  }
  // The cap is checked before each line, so the last line checked may push the count past it.
  for (std::size_t line = 1;
       line <= text.raw_lines.size() && text.findings.size() < kMostFindingsOfAFile; ++line)
    CheckLineBytes(text, line, text.findings);
  return text;
}

}  // namespace folio
