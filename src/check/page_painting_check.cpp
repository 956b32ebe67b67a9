#include "check/page_painting_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "book_format/big_text_columns.h"
#include "book_format/index_frame.h"
#include "book_format/menu_bar_rows.h"
#include "book_format/number_field.h"
#include "page/paint_page.h"
#include "pc/headless_host.h"
#include "pc/memory_book_files.h"
#include "pc/memory_printer.h"
#include "pc/pc.h"

namespace folio {

namespace {

constexpr int kScreenPixels = kScreenWidth * kScreenHeight;
constexpr int kMenuBarPixels = (kScreenHeight - kMenuBarTop) * kScreenWidth;
constexpr const char* kPieceName = "piece";
// Each piece is painted by itself, which costs more than the viewer's one
// pass; a page with more pieces than any book needs is painted this far.
constexpr std::size_t kMostPiecesPainted = 5000;

using MenuBarRows = std::array<uint8_t, kMenuBarPixels>;

MenuBarRows RowsUnderTheMenuBar(const Surface& screen) {
  MenuBarRows rows{};
  std::copy_n(screen.Pixels().end() - kMenuBarPixels, kMenuBarPixels, rows.begin());
  return rows;
}

int CountChanged(const Surface& before, const Surface& after) {
  int changed = 0;
  for (int at = 0; at < kScreenPixels; ++at) changed += before.Pixels()[at] != after.Pixels()[at];
  return changed;
}

// The pixels under the menu bar, in the rows it covers.
std::span<const uint8_t> UnderTheMenuBar(const Surface& screen) {
  return std::span<const uint8_t>(screen.Pixels().data(), screen.Pixels().size())
      .last(kMenuBarPixels);
}

int CountLit(const MenuBarRows& before, const Surface& after) {
  const std::span<const uint8_t> now = UnderTheMenuBar(after);
  int lit = 0;
  for (int at = 0; at < kMenuBarPixels; ++at) lit += before[at] == 0 && now[at] != 0;
  return lit;
}

}  // namespace

// A screen and a PC that paints on it, with no window, sound or waiting,
// and the screen where a fill's reach is tried, kept from one fill to the
// next so that trying costs no allocation.
struct PaintingRoom::Bench {
  Bench() : pc(host, pieces, printer, PcSetup{}) { pc.display.mode = VideoMode::kGraphics; }

  Surface& Screen() { return pc.display.graphics; }

  // A cleared screen and an empty page memory, as a new page has.
  void Start() {
    Surface& screen = Screen();
    screen.Reset();
    screen.SetFillStyle(kSolidFill, 0);
    screen.SetColor(1);
    memory = PageMemory{};
  }

  void Paint(const std::string& script) {
    pieces.Put(kPieceName, script);
    PaintPage(kPieceName, Screen(), pc.speaker, pieces, memory);
  }

  HeadlessHost host;
  MemoryBookFiles pieces;
  MemoryPrinter printer;
  Pc pc;
  PageMemory memory;
  Surface probe;
};

namespace {

class PaintingCheck {
 public:
  PaintingCheck(const BookText& text, PageKind kind, Findings& findings, PaintingRoom::Bench& bench)
      : text_(text), kind_(kind), findings_(findings), bench_(bench), probe_(bench.probe) {
    bench_.Start();
    if (kind == PageKind::kIndex) {
      // The index is painted inside the double frame the viewer draws first.
      DrawIndexFrame(bench_.Screen());
    }
    bar_before_ = RowsUnderTheMenuBar(bench_.Screen());
  }

  void Run(const std::vector<PageSegment>& segments) {
    for (std::size_t n = 0; n < segments.size(); ++n) {
      if (findings_.size() >= kMostFindingsOfAFile) return;
      if (n == kMostPiecesPainted) {
        Add(segments[n], Severity::kNote,
            "the page is not painted in memory from here on: it has more than " +
                std::to_string(kMostPiecesPainted) + " commands");
        return;
      }
      Piece(segments[n]);
    }
  }

 private:
  void Add(const PageSegment& segment, Severity severity, std::string message) {
    findings_.push_back(
        text_.At(segment.report_line, segment.report_column, severity, std::move(message)));
  }

  void Piece(const PageSegment& segment) {
    using C = PageCommand;
    const PageCommand command = segment.layout->command;
    if (command == C::kThickLines) thick_ = true;
    if (command == C::kThinLines) thick_ = false;
    // Each piece is painted by itself: thick lines set earlier on the page
    // are set again for it.
    std::string script = thick_ ? "style3\r\n" : "";
    for (const std::size_t line : segment.lines) script += text_.lines[line - 1] + "\r\n";

    if (command == C::kFloodFill) FloodFillReach(segment);
    if (command == C::kBigText) BigTextReach(segment);
    bench_.Paint(script);
    // Text rows are placed by their grid, which the script says outright.
    const std::span<const uint8_t> bar_now = UnderTheMenuBar(bench_.Screen());
    const bool changed = !std::equal(bar_before_.begin(), bar_before_.end(), bar_now.begin());
    const bool lit = changed && CountLit(bar_before_, bench_.Screen()) > 0;
    if (changed) std::copy(bar_now.begin(), bar_now.end(), bar_before_.begin());
    if (kind_ == PageKind::kPage && !segment.quiet && command != C::kTextBlock &&
        command != C::kFloodFill && lit) {
      Add(segment, Severity::kWarning,
          "this draws under the menu bar, which covers rows " + std::to_string(kMenuBarTop) +
              " to " + std::to_string(kMenuBarBottom) + " of every page");
    }
  }

  // How much a solid fill from the seed would cover, whatever pattern the
  // fill takes from earlier pages.
  void FloodFillReach(const PageSegment& segment) {
    const std::string& line = text_.lines[segment.report_line - 1];
    const Numbers n =
        ReadNumbers(line, segment.layout->number_column, segment.layout->number_count);
    probe_ = bench_.Screen();
    Surface& probe = probe_;
    probe.SetFillStyle(kSolidFill, 1);
    probe.SetColor(1);
    probe.FloodFill(n[0], n[1], 1);
    const int covered = CountChanged(bench_.Screen(), probe);
    if (covered * 2 > kScreenPixels) {
      Add(segment, Severity::kWarning,
          "this flood fill would paint " + std::to_string(covered * 100 / kScreenPixels) +
              " % of the screen: is the seed (" + std::to_string(n[0]) + ", " +
              std::to_string(n[1]) + ") outside its shape, or the shape not closed?");
    } else if (kind_ == PageKind::kPage &&
               CountLit(RowsUnderTheMenuBar(bench_.Screen()), probe) > 0) {
      Add(segment, Severity::kWarning,
          "this flood fill reaches under the menu bar, which covers rows " +
              std::to_string(kMenuBarTop) + " to " + std::to_string(kMenuBarBottom) +
              " of every page: is its shape open at the bottom?");
    } else if (covered == 0 && n[0] >= 0 && n[0] < kScreenWidth && n[1] >= 0 &&
               n[1] < kScreenHeight) {
      Add(segment, Severity::kWarning,
          "the seed (" + std::to_string(n[0]) + ", " + std::to_string(n[1]) +
              ") is on a drawn pixel: this flood fill paints nothing");
    }
  }

  // Where big text lands, measured with the screen's own fonts.
  void BigTextReach(const PageSegment& segment) {
    if (segment.lines.size() < 2) return;
    const std::string& command = text_.lines[segment.lines[0] - 1];
    const std::string& words = text_.lines[segment.lines[1] - 1];
    const Numbers n =
        ReadNumbers(command, segment.layout->number_column, segment.layout->number_count);
    Surface& measure = bench_.Screen();
    if (const int size = BigTextSize(command); size != 0)
      measure.SetTextStyle(kTriplexFont, kHorizDir, size);
    const int width = measure.TextWidth(words);
    measure.SetTextStyle(kDefaultFont, kHorizDir, 1);
    // Left unless asked: each "bi" sets the alignment back to left after it.
    const int align = BigTextAlignment(command);
    const int left = align == kCenterText  ? n[0] - width / 2
                     : align == kRightText ? n[0] - width
                                           : n[0];
    if (left < 0 || left + width > kScreenWidth) {
      Add(segment, Severity::kWarning,
          "the big text is " + std::to_string(width) + " pixels wide and runs from x " +
              std::to_string(left) + " to " + std::to_string(left + width - 1) +
              ", past the edge of the screen");
    }
  }

  const BookText& text_;
  PageKind kind_;
  Findings& findings_;
  PaintingRoom::Bench& bench_;
  // The rows under the menu bar as the pieces painted so far left them:
  // most pieces leave them alone, which one comparison tells.
  MenuBarRows bar_before_{};
  Surface& probe_;
  bool thick_ = false;
};

}  // namespace

PaintingRoom::PaintingRoom() : bench_(std::make_unique<Bench>()) {}

PaintingRoom::~PaintingRoom() = default;

void CheckPagePainting(const BookText& text, PageKind kind,
                       const std::vector<PageSegment>& segments, Findings& findings,
                       PaintingRoom& room) {
  PaintingCheck(text, kind, findings, room.bench()).Run(segments);
}

}  // namespace folio
