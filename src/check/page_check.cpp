#include "check/page_check.h"

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "book_format/big_text_columns.h"
#include "book_format/block_ends.h"
#include "book_format/fill_pattern_choice.h"
#include "book_format/menu_bar_rows.h"
#include "book_format/text_grid.h"
#include "check/command_typos.h"
#include "check/number_fields_check.h"
#include "check/text_pieces.h"
#include "pc/cp437_text.h"
#include "pc/speaker.h"
#include "pc/surface.h"

namespace folio {

namespace {

using K = FieldKind;
constexpr std::array kXyXyXy{K::kX, K::kY, K::kX, K::kY, K::kX, K::kY};
constexpr std::array kCircle{K::kX, K::kY, K::kOther};
constexpr std::array kEllipse{K::kX, K::kY, K::kOther, K::kOther, K::kOther, K::kOther};
constexpr std::array kOthers{K::kOther, K::kOther, K::kOther};
constexpr std::array kDot{K::kX, K::kY, K::kOther};

using C = PageCommand;

const FieldKind* KindsOf(PageCommand command) {
  switch (command) {
    case C::kCircle:
      return kCircle.data();
    case C::kEllipse:
      return kEllipse.data();
    case C::kFillPattern:
    case C::kPause:
    case C::kSoundBlock:
      return kOthers.data();
    case C::kPixelBlock:
      return kDot.data();
    default:
      return kXyXyXy.data();  // every other command's numbers are points
  }
}

// Where the author's numbers may begin on a command line: past the code, or
// for "bi" past its size and alignment columns.
std::size_t FirstNumberAt(PageCommand command) {
  return command == C::kBigText ? kBigTextAlignColumn + 1 : 3;
}

// Pauses and tones longer than this are taken for typing mistakes.
constexpr unsigned kLongestPauseMs = 10000;
// Above this, nobody hears a tone.
constexpr unsigned kHighestAudibleHz = 20000;

std::string Seconds(unsigned ms) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.1f s", ms / 1000.0);
  return text.data();
}

// Lines and dots are painted one by one to tell which one strays.
bool PaintedLineByLine(PageCommand command) {
  return command == C::kLineBlock || command == C::kPixelBlock;
}

class PageWalk {
 public:
  PageWalk(const BookText& text, PageKind kind, Findings& findings)
      : text_(text), kind_(kind), findings_(findings) {}

  std::vector<PageSegment> Run() {
    while (next_ <= Count() && !Full()) {
      const std::size_t line = next_++;
      const CommandLayout* layout = SelectedCommand(Line(line));
      if (layout == nullptr) {
        if (const auto why = MistypedCommand(Line(line))) Add(line, 1, Severity::kWarning, *why);
        continue;
      }
      Command(line, *layout);
    }
    return std::move(segments_);
  }

 private:
  std::size_t Count() const { return text_.lines.size(); }
  const std::string& Line(std::size_t line) const { return text_.lines[line - 1]; }
  // Enough findings about the file: the walk stops, and its pieces are
  // not painted.
  bool Full() const { return findings_.size() >= kMostFindingsOfAFile; }
  void Add(std::size_t line, std::size_t column, Severity severity, std::string message) {
    if (Full()) return;
    findings_.push_back(text_.At(line, column, severity, std::move(message)));
  }
  void Segment(const CommandLayout& layout, std::vector<std::size_t> lines, std::size_t line,
               std::size_t column, bool quiet = false) {
    segments_.push_back(PageSegment{&layout, std::move(lines), line, column, quiet});
  }

  static FieldLayout FieldsOf(const CommandLayout& layout, std::size_t column, int count,
                              const std::string& what) {
    FieldLayout fields;
    fields.what = what;
    fields.column = column;
    fields.first_number_at = column == 1 ? 1 : FirstNumberAt(layout.command);
    fields.count = count;
    fields.kinds = KindsOf(layout.command);
    // "ch" with no number is the close dots on purpose.
    fields.trailing_may_be_missing = layout.command == C::kFillPattern;
    return fields;
  }

  Numbers Fields(std::size_t line, const CommandLayout& layout, std::size_t column, int count,
                 const std::string& what) {
    return CheckNumberFields(text_, line, FieldsOf(layout, column, count, what), findings_);
  }

  void Command(std::size_t line, const CommandLayout& layout) {
    const std::string code(layout.code);
    const PageCommand command = layout.command;
    if (layout.whole_line) {
      Segment(layout, {line}, line, 1);
      return;
    }
    if (layout.block_numbers > 0) {
      NumberBlock(line, layout);
      return;
    }
    // "KY" reads no numbers: whatever follows its code is not looked at.
    const Numbers n = layout.number_count == 0 ? Numbers{}
                                               : Fields(line, layout, layout.number_column,
                                                        layout.number_count, QuotedAsShown(code));
    const std::size_t at = layout.number_column;
    if (command == C::kTextBlock) {
      TextBlock(line, layout, n);
      return;
    }
    if (command == C::kBigText) {
      BigText(line, layout);
      return;
    }
    if (command == C::kRememberBox) box_remembered_ = true;
    if (command == C::kClearBox && !box_remembered_) {
      Add(line, 1, Severity::kWarning,
          "no \"KB\" on this page before it: \"KY\" clears the box remembered on a page shown "
          "earlier (the pixel 0,0 if none)");
    }
    if (command == C::kCopyArea || command == C::kMoveArea) AreaCopy(line, n);
    if (command == C::kFillPattern) {
      pattern_chosen_ = true;
      const int pattern = ChosenFillPattern(n[0]);
      if (pattern > kCloseDotFill)
        Add(line, at, Severity::kWarning,
            "fill pattern " + std::to_string(pattern) + " does not exist (0 to " +
                std::to_string(kCloseDotFill) + "): the fill style stays as it was");
    }
    if (command == C::kFloodFill && !pattern_chosen_) {
      Add(line, 1, Severity::kWarning,
          "no \"ch\" on this page before this fill: it takes the pattern of whichever page was "
          "shown before (the empty one, which paints nothing, if none)");
    }
    if (command == C::kPause) Pause(line, at, static_cast<uint16_t>(n[0]), "a pause");
    Segment(layout, {line}, line, at);
  }

  void AreaCopy(std::size_t line, const Numbers& n) {
    if (n[0] > n[2] || n[1] > n[3]) {
      Add(line, 4, Severity::kWarning,
          "the corners of the area are the wrong way round: give the top left one first");
      return;
    }
    if (n[4] < 0 || n[5] < 0 || n[4] + (n[2] - n[0]) >= kScreenWidth) {
      Add(line, 4, Severity::kWarning,
          "the copy would begin left of or above the screen or pass its right edge, and then "
          "nothing of it is put down");
    }
  }

  void Pause(std::size_t line, std::size_t column, uint16_t ms, std::string_view what) {
    if (ms > kLongestPauseMs)
      Add(line, column, Severity::kWarning,
          std::string(what) + " of " + std::to_string(ms) + " ms (" + Seconds(ms) +
              ") is longer than 10 s");
  }

  void Tone(std::size_t line, const Numbers& n) {
    const auto hz = static_cast<uint16_t>(n[0]);
    // The speaker does nothing for these.
    if (hz >= 1 && hz <= Speaker::kHighestIgnoredHz)
      Add(line, 1, Severity::kWarning,
          "a tone of " + std::to_string(hz) +
              " Hz changes nothing: the tone or silence before it goes on (0 is silence)");
    if (hz > kHighestAudibleHz)
      Add(line, 1, Severity::kWarning,
          "a tone of " + std::to_string(hz) + " Hz is too high to be heard");
    Pause(line, 1, static_cast<uint16_t>(n[1]), "a tone");
  }

  // "so", "fa", "dr", "li": data lines up to the first empty line. After a
  // line that keeps the block going against the author's plan (blanks, or a
  // command read as numbers), the lines that follow are read as the block's
  // too, and what is wrong with them only follows from that one mistake.
  void NumberBlock(std::size_t line, const CommandLayout& layout) {
    const std::string code(layout.code);
    const std::string what = "a " + QuotedAsShown(code) + " line";
    std::vector<std::size_t> lines{line};
    bool ended = false;
    bool broken = false;
    while (next_ <= Count() && !Full()) {
      const std::size_t data = next_++;
      if (EndsNumberBlock(Line(data))) {
        ended = true;
        break;
      }
      lines.push_back(data);
      if (broken) {
        Findings scratch;
        CheckNumberFields(text_, data, FieldsOf(layout, 1, layout.block_numbers, what), scratch);
        if (PaintedLineByLine(layout.command)) Segment(layout, {line, data}, data, 1, true);
        continue;
      }
      if (IsBlanks(Line(data))) {
        Add(data, 1, Severity::kError,
            "a line of blanks does not end the " + QuotedAsShown(code) + " block begun at line " +
                std::to_string(line) +
                ": it is read as numbers that are all 0 (only an empty line ends a block)");
        broken = true;
        continue;
      }
      if (SelectedCommand(Line(data)) != nullptr) {
        Add(data, 1, Severity::kError,
            "this line is read as numbers of the " + QuotedAsShown(code) + " block begun at line " +
                std::to_string(line) +
                ", not as a command: end the block with an empty line before it");
        broken = true;
        continue;
      }
      const Numbers n = Fields(data, layout, 1, layout.block_numbers, what);
      if (layout.command == C::kSoundBlock) Tone(data, n);
      if (PaintedLineByLine(layout.command)) Segment(layout, {line, data}, data, 1);
    }
    if (!ended && !broken) {
      Add(line, 1, Severity::kNote,
          "the " + QuotedAsShown(code) +
              " block runs to the end of the file (no empty line ends it)");
    }
    if (!PaintedLineByLine(layout.command)) Segment(layout, std::move(lines), line, 1, broken);
  }

  // A "~" with blanks after it, which looks like the end of a text block
  // and is not: the column of its first blank, or 0 for any other line. (A
  // "~" after blanks is drawn on purpose, in a lesson about blocks.)
  static std::size_t BlankAfterTilde(std::string_view row) {
    if (row == kTextBlockEnd || !row.starts_with(kTextBlockEnd)) return 0;
    return IsBlanks(row.substr(kTextBlockEnd.size())) ? kTextBlockEnd.size() + 1 : 0;
  }

  // A text block runs to the line that is exactly "~". When it runs on over
  // command lines the author meant to be carried out, one finding says so,
  // where the plan went wrong: at a "~" with a blank beside it, or at the
  // first command line drawn as text. What its rows after that line do on
  // the screen only follows from it and is not reported.
  void TextBlock(std::size_t line, const CommandLayout& layout, const Numbers& n) {
    std::vector<std::size_t> lines{line};
    int row = 0;
    bool closed = false;
    std::vector<std::size_t> commands_inside;
    std::size_t tilde_line = 0;
    std::size_t tilde_column = 0;
    // A text command inside the block with rows of its own after it: a new
    // block begun where the "~" of this one is missing.
    bool new_block_inside = false;
    Findings row_findings;
    while (next_ <= Count() && findings_.size() + row_findings.size() < kMostFindingsOfAFile) {
      const std::size_t data = next_++;
      lines.push_back(data);
      if (Line(data) == kTextBlockEnd) {
        closed = true;
        break;
      }
      TextRow(data, n[0], n[1] + kTextGrid * row, row_findings);
      if (const std::size_t blank = BlankAfterTilde(Line(data)); blank != 0 && tilde_line == 0) {
        tilde_line = data;
        tilde_column = blank;
      }
      if (!commands_inside.empty() &&
          SelectedCommand(Line(commands_inside.back()))->command == C::kTextBlock)
        new_block_inside = true;
      if (SelectedCommand(Line(data)) != nullptr && ReadsCleanly(data))
        commands_inside.push_back(data);
      ++row;
    }
    const std::string begun = "the text block begun at line " + std::to_string(line);
    std::size_t lost = 0;
    if (tilde_line != 0) {
      lost = tilde_line;
      const std::size_t after = lines.back() - tilde_line - (closed ? 1 : 0);
      Add(tilde_line, tilde_column, Severity::kWarning,
          "this \"~\" has a blank after it, so it does not end " + begun + ": it is drawn as text" +
              (after == 0
                   ? std::string()
                   : ", and so " +
                         std::string(after == 1 ? "is the line"
                                                : "are the " + std::to_string(after) + " lines") +
                         " after it") +
              " (only a line that is exactly \"~\" ends a block)");
    } else if (!commands_inside.empty() &&
               (!closed || commands_inside.size() > 1 || new_block_inside)) {
      lost = commands_inside.front();
      const std::size_t more = commands_inside.size() - 1;
      Add(lost, 1, closed ? Severity::kWarning : Severity::kError,
          "this line is drawn as text, not carried out" +
              (more == 0 ? std::string()
                         : ", and so " +
                               std::string(more == 1 ? "is the command line"
                                                     : "are the " + std::to_string(more) +
                                                           " command lines") +
                               " after it") +
              ": " +
              (closed ? "is the \"~\" of " + begun + " missing?"
                      : begun + " is never closed with \"~\""));
    } else {
      // A closed block may well show a command on purpose, as a lesson.
      for (const std::size_t inside : commands_inside)
        Add(inside, 1, Severity::kNote,
            "this line is drawn as text, not carried out: is the \"~\" of " + begun + " missing?");
    }
    for (Finding& finding : row_findings) {
      if (lost == 0 || static_cast<std::size_t>(finding.line) < lost) {
        if (!Full()) findings_.push_back(std::move(finding));
      }
    }
    if (!closed && lost == 0) {
      Add(line, 1, Severity::kWarning,
          "the text block has no \"~\": it runs to the end of the file and draws every line as "
          "text");
    }
    Segment(layout, std::move(lines), line, layout.number_column, lost != 0);
  }

  // Whether a "bi" line has words after its numbers, where its text was
  // meant to go.
  static bool WordsAfterNumbers(std::string_view command) {
    const std::size_t slash = command.find('/');
    return slash != std::string_view::npos &&
           command.find_first_not_of("0123456789 $+-", slash + 1) != std::string_view::npos;
  }

  // Whether a line, were it a command, would give its numbers with no fault.
  bool ReadsCleanly(std::size_t line) const {
    const CommandLayout* layout = SelectedCommand(Line(line));
    if (layout->whole_line) return true;
    // A block's command line is one word ("lines"), not prose.
    if (layout->block_numbers > 0) return Line(line).find(' ') == std::string::npos;
    Findings scratch;
    FieldLayout fields;
    fields.what = layout->code;
    fields.column = layout->number_column;
    fields.first_number_at = FirstNumberAt(layout->command);
    fields.count = layout->number_count;
    CheckNumberFields(text_, line, fields, scratch);
    return scratch.empty() && Line(line).size() >= layout->number_column;
  }

  // One row of a text block: where its characters land on the screen.
  void TextRow(std::size_t line, int x, int y, Findings& out) {
    const auto Add = [&](std::size_t at_line, std::size_t column, Severity severity,
                         std::string message) {
      out.push_back(text_.At(at_line, column, severity, std::move(message)));
    };
    const std::string& row = Line(line);
    const std::size_t first = row.find_first_not_of(' ');
    if (first == std::string::npos) return;
    if (y < 0 || y + kTextGlyphSize > kScreenHeight) {
      Add(line, first + 1, Severity::kWarning,
          "this row of text is drawn at y " + std::to_string(y) + ", off the screen");
      return;
    }
    if (kind_ == PageKind::kPage && y + kTextGlyphSize > kMenuBarTop) {
      Add(line, first + 1, Severity::kWarning,
          "this row of text (y " + std::to_string(y) + " to " +
              std::to_string(y + kTextGlyphSize - 1) +
              ") is drawn under the menu bar, which covers rows " + std::to_string(kMenuBarTop) +
              " to " + std::to_string(kMenuBarBottom));
    }
    for (std::size_t k = 0; k < row.size(); ++k) {
      const int left = x + kTextGrid * static_cast<int>(k);
      if (row[k] == ' ') continue;
      if (left < 0) {
        Add(line, k + 1, Severity::kWarning,
            "this character is drawn at x " + std::to_string(left) + ", left of the screen");
        return;
      }
      if (left + kTextGlyphSize > kScreenWidth) {
        Add(line, k + 1, Severity::kWarning,
            "the text runs past the right edge: from this character on (x " + std::to_string(left) +
                ") it is not shown");
        return;
      }
    }
  }

  void BigText(std::size_t line, const CommandLayout& layout) {
    const std::string& command = Line(line);
    // A blank in either column asks for nothing, on purpose.
    const std::size_t size_at = kBigTextSizeColumn - 1;
    if (command.size() > size_at && command[size_at] != ' ' && BigTextSize(command) == 0) {
      Add(line, kBigTextSizeColumn, Severity::kWarning,
          "size " + QuotedAsShown(command.substr(size_at, 1)) +
              " is neither 2 nor 5: the text is drawn in the 8x8 font");
    }
    const std::size_t align_at = kBigTextAlignColumn - 1;
    if (command.size() > align_at && command[align_at] != ' ' && BigTextAlignment(command) < 0) {
      Add(line, kBigTextAlignColumn, Severity::kWarning,
          "alignment " + QuotedAsShown(command.substr(align_at, 1)) +
              " is not C, L or R: the alignment stays as it was");
    }
    if (next_ > Count()) {
      Add(line, 1, Severity::kError,
          "\"bi\" needs the line after it for its text, and the file ends");
      Segment(layout, {line}, line, layout.number_column);
      return;
    }
    const std::size_t words = next_++;
    if (SelectedCommand(Line(words)) != nullptr &&
        (ReadsCleanly(words) || WordsAfterNumbers(command))) {
      const bool words_on_command_line = WordsAfterNumbers(command);
      Add(words, 1, words_on_command_line ? Severity::kError : Severity::kWarning,
          "this line is the text of the \"bi\" on line " + std::to_string(line) +
              ", so it is drawn, not carried out" +
              (words_on_command_line
                   ? ": the big text goes on the line after \"bi\", not on the \"bi\" line"
                   : ""));
    }
    Segment(layout, {line, words}, line, layout.number_column);
  }

  const BookText& text_;
  PageKind kind_;
  Findings& findings_;
  std::vector<PageSegment> segments_;
  std::size_t next_ = 1;
  bool pattern_chosen_ = false;
  bool box_remembered_ = false;
};

}  // namespace

std::vector<PageSegment> CheckPageScript(const BookText& text, PageKind kind, Findings& findings) {
  return PageWalk(text, kind, findings).Run();
}

}  // namespace folio
