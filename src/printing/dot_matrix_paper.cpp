#include "printing/dot_matrix_paper.h"

#include <algorithm>
#include <array>

namespace folio {

namespace {

constexpr uint8_t kBackspace = 8;
constexpr uint8_t kTab = 9;
constexpr uint8_t kLineFeed = 10;
constexpr uint8_t kVerticalTab = 11;
constexpr uint8_t kFormFeed = 12;
constexpr uint8_t kCarriageReturn = 13;
constexpr uint8_t kEscape = 27;
constexpr uint8_t kDelete = 127;
constexpr uint8_t kSpace = 32;
constexpr int kTabColumns = 8;  // the power-on tab stops: every 8 characters
// A list of tab stops ends with NUL; a printer stops reading it after this
// many values even without one.
constexpr long kLongestStopList = 32;

// The parameter bytes each ESC/P command takes before any data, so that no
// byte of a command the model does not act on is printed. Commands not
// listed take none.
constexpr std::string_view kOneParameter = "!-3AJjNQlRSUWakpstwxIimr/%q Cb";
constexpr std::string_view kTwoParameters = "$\\efc?KLYZ";
constexpr std::string_view kThreeParameters = "*^(:&X";

int ParameterCount(uint8_t command) {
  const char c = static_cast<char>(command);
  if (kOneParameter.find(c) != std::string_view::npos) return 1;
  if (kTwoParameters.find(c) != std::string_view::npos) return 2;
  if (kThreeParameters.find(c) != std::string_view::npos) return 3;
  return 0;
}

// The columns an inch of a bit image at the density ESC * names, 0 for a
// density the printer does not have: 0 to 7 with a byte a column, 32 to 40
// with three.
constexpr std::array<int, 8> kEightDotDensities = {60, 120, 120, 240, 80, 72, 90, 144};
constexpr std::array<int, 9> kTwentyFourDotDensities = {60, 120, 0, 0, 0, 0, 90, 180, 360};

int BitImageColumnsPerInch(uint8_t density) {
  if (density < kEightDotDensities.size()) return kEightDotDensities[density];
  if (density >= 32 && density - 32u < kTwentyFourDotDensities.size())
    return kTwentyFourDotDensities[density - 32u];
  return 0;
}

int BytesPerBitImageColumn(uint8_t density) { return density < 32 ? 1 : 3; }

int Word(uint8_t low, uint8_t high) { return low + 256 * high; }

}  // namespace

int CharacterWidth(int pitch) { return kDotsPerInch / pitch; }

void DotMatrixPaper::Feed(std::string_view bytes) {
  for (const char byte : bytes) {
    if (out_of_paper_) return;
    Byte(static_cast<uint8_t>(byte));
  }
}

std::vector<PrintedPage> DotMatrixPaper::Pages() const {
  return {pages_.begin(), pages_.begin() + static_cast<std::ptrdiff_t>(inked_pages_)};
}

void DotMatrixPaper::Byte(uint8_t byte) {
  switch (escape_) {
    case Escape::kNone:
      if (byte < kSpace || byte == kDelete) {
        Control(byte);
      } else {
        Print(byte);
      }
      return;
    case Escape::kCommand:
      StartCommand(byte);
      return;
    case Escape::kParameters:
      parameters_[static_cast<std::size_t>(parameters_read_++)] = byte;
      if (parameters_read_ == parameters_wanted_) EndParameters();
      return;
    case Escape::kData:
      if (--data_left_ <= 0) escape_ = Escape::kNone;
      return;
    case Escape::kUntilNul:
      if (byte == 0 || --data_left_ <= 0) escape_ = Escape::kNone;
      return;
  }
}

// Control codes act on the head and the paper. Those that choose a print
// mode this model does not draw (SO, SI, DC2, DC4, ...) and those a printer
// ignores are passed over.
void DotMatrixPaper::Control(uint8_t byte) {
  const int width = CharacterWidth(pitch_);
  switch (byte) {
    case kBackspace:
      x_ = std::max(0, x_ - width);
      return;
    case kTab:
      // The power-on stops of both pitches meet the 8-inch margin exactly.
      x_ = (x_ / (kTabColumns * width) + 1) * kTabColumns * width;
      return;
    case kLineFeed:
    case kVerticalTab:  // with no vertical tab stops set, a line feed
      LineFeed();
      return;
    case kFormFeed:
      NewPage();
      return;
    case kCarriageReturn:
      x_ = 0;
      return;
    case kEscape:
      escape_ = Escape::kCommand;
      return;
    default:
      return;
  }
}

void DotMatrixPaper::StartCommand(uint8_t command) {
  command_ = command;
  escape_ = Escape::kNone;
  switch (command) {
    case '@':  // initialise: back to pica; the paper stays where it is
      pitch_ = kPicaPitch;
      return;
    case 'M':
      pitch_ = kElitePitch;
      return;
    case 'P':
      pitch_ = kPicaPitch;
      return;
    case 'D':  // horizontal tab stops
    case 'B':  // vertical tab stops
      escape_ = Escape::kUntilNul;
      data_left_ = kLongestStopList;
      return;
    default:
      break;
  }
  parameters_wanted_ = ParameterCount(command);
  parameters_read_ = 0;
  if (parameters_wanted_ > 0) escape_ = Escape::kParameters;
}

// The command's parameters are in: act on those that move the head, and
// pass over the data that follows some.
void DotMatrixPaper::EndParameters() {
  escape_ = Escape::kNone;
  const uint8_t* p = parameters_.data();
  long data = 0;
  switch (command_) {
    case '$':  // absolute position in 1/60 inch; past the margin, ignored
      if (Word(p[0], p[1]) * 2 <= kLineWidthDots) MoveTo(Word(p[0], p[1]) * 2);
      break;
    case '\\': {  // relative position in 1/120 inch, signed
      const int to = x_ + static_cast<int16_t>(Word(p[0], p[1]));
      if (to >= 0 && to <= kLineWidthDots) MoveTo(to);
      break;
    }
    case 'K':
    case 'L':
    case 'Y':
    case 'Z': {
      // Bit images at 60, 120, 120 and 240 columns an inch. The picture is
      // not kept, but the head passes over it.
      const int columns = Word(p[0], p[1]);
      const int per_inch = command_ == 'K' ? 60 : command_ == 'Z' ? 240 : 120;
      MoveTo(std::min(kLineWidthDots, x_ + columns * kDotsPerInch / per_inch));
      data = columns;
      break;
    }
    case '*': {
      const int columns = Word(p[1], p[2]);
      const int per_inch = BitImageColumnsPerInch(p[0]);
      if (per_inch > 0) MoveTo(std::min(kLineWidthDots, x_ + columns * kDotsPerInch / per_inch));
      data = static_cast<long>(columns) * BytesPerBitImageColumn(p[0]);
      break;
    }
    case '^':  // 9-pin bit image: two bytes a column
      data = 2L * Word(p[1], p[2]);
      break;
    case '(':  // ESC ( c nL nH and its data
      data = Word(p[1], p[2]);
      break;
    case '&':  // user characters n to m, 12 bytes each on a 9-pin printer
      data = p[2] >= p[1] ? 12L * (p[2] - p[1] + 1) : 0;
      break;
    case 'C':  // page length in lines, or ESC C NUL n in inches
      if (p[0] == 0) data = 1;
      break;
    case 'b':  // vertical tab stops of one channel
      escape_ = Escape::kUntilNul;
      data_left_ = kLongestStopList;
      return;
    default:
      break;
  }
  if (data > 0) {
    escape_ = Escape::kData;
    data_left_ = data;
  }
}

// A character past the 8-inch line is printed at the start of the next
// one: the printer's line buffer is full, so it prints the line and feeds,
// as the printers of the time did rather than drop what they were sent.
void DotMatrixPaper::Print(uint8_t byte) {
  const int width = CharacterWidth(pitch_);
  if (x_ + width > kLineWidthDots) {
    LineFeed();
    if (out_of_paper_) return;
  }
  PrintedPage& page = pages_.back();
  const bool follows =
      !page.runs.empty() && page.runs.back().line == line_ && page.runs.back().pitch == pitch_ &&
      page.runs.back().x + static_cast<int>(page.runs.back().text.size()) * width == x_;
  if (follows) {
    page.runs.back().text.push_back(static_cast<char>(byte));
  } else if (byte != kSpace) {
    // A blank puts no ink on the paper: it only joins the characters around it.
    page.runs.push_back({line_, x_, pitch_, std::string(1, static_cast<char>(byte))});
  }
  if (!page.runs.empty()) inked_pages_ = pages_.size();
  x_ += width;
}

void DotMatrixPaper::MoveTo(int x) { x_ = x; }

// On an ESC/P printer a line feed also returns the head to the margin.
void DotMatrixPaper::LineFeed() {
  x_ = 0;
  if (++line_ == kLinesPerPage) NewPage();
}

void DotMatrixPaper::NewPage() {
  x_ = 0;
  line_ = 0;
  if (pages_.size() == static_cast<std::size_t>(kSheetsInBox)) {
    out_of_paper_ = true;
    return;
  }
  pages_.emplace_back();
}

}  // namespace folio
