#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace folio {

// Where the head of a 9-pin dot-matrix printer puts its characters on
// continuous US-letter paper: 66 lines a page at 6 lines an inch, an 8-inch
// line, pica (10 characters an inch) after power-on and ESC @, elite (12)
// after ESC M. Only what reaches the paper is kept: control codes and
// escape sequences act on the head and are never printed.
//
// Horizontal positions are in 1/120 inch, the head's finest step: a pica
// character is 12 of them, an elite one 10.
inline constexpr int kDotsPerInch = 120;
inline constexpr int kLineWidthDots = 8 * kDotsPerInch;
inline constexpr int kLinesPerPage = 66;
inline constexpr int kLinesPerInch = 6;
inline constexpr int kPicaPitch = 10;
inline constexpr int kElitePitch = 12;
// A box of continuous paper. Feeding past its last sheet runs out of paper,
// which the printer reports like any other failing device.
inline constexpr int kSheetsInBox = 3000;

// Characters printed side by side on one line at one pitch.
struct PrintedRun {
  int line = 0;            // from the top of the page, 0 to kLinesPerPage - 1
  int x = 0;               // left edge of the first character, in 1/120 inch from the margin
  int pitch = kPicaPitch;  // characters an inch
  std::string text;        // code page 437 bytes, one character each

  bool operator==(const PrintedRun&) const = default;
};

struct PrintedPage {
  std::vector<PrintedRun> runs;  // in the order they were printed

  bool operator==(const PrintedPage&) const = default;
};

// The width of one character at `pitch`, in 1/120 inch.
int CharacterWidth(int pitch);

class DotMatrixPaper {
 public:
  // The next bytes sent to the printer; an escape sequence may be split
  // over two calls. Once the paper has run out, nothing more is printed.
  void Feed(std::string_view bytes);

  // The sheets the printout covers: every page up to the last with ink on
  // it, blank ones fed in between included (blank paper after the last is
  // torn off). Nothing printed gives no page.
  std::vector<PrintedPage> Pages() const;
  bool OutOfPaper() const { return out_of_paper_; }

 private:
  // Where the bytes after an ESC stand.
  enum class Escape : uint8_t { kNone, kCommand, kParameters, kData, kUntilNul };

  void Byte(uint8_t byte);
  void Control(uint8_t byte);
  void StartCommand(uint8_t command);
  void EndParameters();
  void Print(uint8_t byte);
  void MoveTo(int x);
  void LineFeed();
  void NewPage();

  std::vector<PrintedPage> pages_{1};
  std::size_t inked_pages_ = 0;  // pages up to the last with ink
  bool out_of_paper_ = false;
  int line_ = 0;
  int x_ = 0;
  int pitch_ = kPicaPitch;

  Escape escape_ = Escape::kNone;
  uint8_t command_ = 0;  // the command byte of the sequence being read
  std::array<uint8_t, 3> parameters_{};
  int parameters_wanted_ = 0;
  int parameters_read_ = 0;
  long data_left_ = 0;  // data bytes still to pass over, or list bytes before giving up
};

}  // namespace folio
