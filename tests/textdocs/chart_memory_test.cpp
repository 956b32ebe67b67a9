// What the chart viewer keeps in its table between charts, seen from inside
// the viewer: the table is only overwritten, holds at most 60 lines, and the
// viewer comes back in graphics mode with the default settings.

#include <gtest/gtest.h>

#include <string>

#include "pc/pc.h"
#include "pc/runtime_error.h"
#include "support/folio_test_support.h"
#include "support/memory_pc.h"
#include "textdocs/chart_viewer.h"

namespace folio {
namespace {

using testing::Dos;

std::string Numbered(std::string_view name, int line_count) {
  std::string chart;
  for (int line = 1; line <= line_count; ++line) {
    chart += std::string(name) + " " + std::to_string(line) + "\n";
  }
  return Dos(chart);
}

class ChartMemoryTest : public ::testing::Test {
 protected:
  ChartMemoryTest() { pc_.video.InitGraph(kCgaDriver, kCgaHighResMode); }

  // Opens the chart `name` and leaves it with Esc.
  void ShowAndLeave(std::string_view name) { ShowChart(name, chart_, pc_); }

  testing::MemoryPc machine_{"{Esc}{Esc}{Esc}{Esc}"};
  Pc& pc_ = machine_.pc;
  ChartMemory chart_;
};

TEST_F(ChartMemoryTest, ShorterChartOverwritesOnlyItsOwnLines) {
  machine_.files.Put("long", Numbered("long", 65));
  machine_.files.Put("short", Numbered("short", 5));
  const ChartMemory& chart = chart_;

  ShowAndLeave("long");
  EXPECT_EQ(chart.line_count, 60);
  EXPECT_EQ(chart.lines[0], "long 1");
  EXPECT_EQ(chart.lines[59], "long 60");

  ShowAndLeave("short");
  EXPECT_EQ(chart.line_count, 5);
  EXPECT_EQ(chart.bottom_line, 20);
  EXPECT_EQ(chart.file_name, "short");
  EXPECT_EQ(chart.lines[4], "short 5");
  EXPECT_EQ(chart.lines[5], "long 6");
  EXPECT_EQ(chart.lines[59], "long 60");
}

TEST_F(ChartMemoryTest, ReturnsInGraphicsModeWithDefaultSettings) {
  machine_.files.Put("parts", Numbered("parts", 25));
  Surface& screen = pc_.display.graphics;
  screen.SetColor(0);
  screen.SetLineStyle(kSolidLine, 0, kThickWidth);
  pc_.video.SetPalette(0, 4);
  screen.PutPixel(10, 10, 1);

  ShowAndLeave("parts");
  EXPECT_EQ(pc_.display.mode, VideoMode::kGraphics);
  EXPECT_EQ(screen.GetColor(), 1);
  EXPECT_EQ(screen.LineThickness(), kNormWidth);
  EXPECT_EQ(screen.LitColour(), kWhite);
  EXPECT_EQ(screen.GetPixel(10, 10), 0);
}

TEST_F(ChartMemoryTest, MissingChartFileIsError2) {
  try {
    ShowAndLeave("parts");
    FAIL() << "no run-time error";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.Status(), kErrorFileNotFound);
  }
}

}  // namespace
}  // namespace folio
