/*
 * Paints page scripts on a fresh PageTest machine and compares the screen with what was expected.
 * In the parameterised cases, each case's draw function replays the expected graphics calls on a
 * FreshSurface, and SameScreen compares that surface with the painted one pixel by pixel. The
 * Shapes suite covers one-line commands, the line style and the fill pattern. The Blocks suite
 * covers commands whose later lines are data until the block ends. The plain tests then check
 * single pixels, raw bytes with no CR LF conversion, a page file never written and an empty page.
 */
#include <functional>
#include <string>

#include "page_fixture.h"

namespace folio::testing {
namespace {

// A page script and the graphics calls it must come to, made by hand on a
// second screen.
struct CommandCase {
  // Handed to gtest as the case's name by NameField, so it must be unique within its suite.
  std::string name;
  // Page text with LF line ends; Paint turns these into CR LF and writes the result as page file
  // "0".
  std::string script;
  // Replays the calls the script should amount to; an empty body means the page must leave the
  // screen blank.
  std::function<void(Surface&)> draw;
};

// Each parameter gets its own PageTest, so screen and page memory start fresh for every case.
class CommandTest : public PageTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandTest, PaintsWhatTheCallsPaint) {
  Paint(GetParam().script);
  Surface expected = FreshSurface();
  GetParam().draw(expected);
  // On a mismatch the message gives how many pixels differ and the first of them.
  EXPECT_TRUE(SameScreen(Screen(), expected));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CommandTest,
    ::testing::Values(
        // Column 11 falls on the last digit of 30.
        CommandCase{"RectangleColumnInsideTheNumbers", "re 10/20/30/40",
                    [](Surface& s) { s.Rectangle(0, 40, 0, 0); }},
        CommandCase{"RectangleAfterTenCharacters", "rectangle 10/20/30/40",
                    [](Surface& s) { s.Rectangle(10, 20, 30, 40); }},
        CommandCase{"AnythingBeforeTheColumn", "re#?RE li 100/50/200/150",
                    [](Surface& s) { s.Rectangle(100, 50, 200, 150); }},
        CommandCase{"Circle", "circle 100/50/40", [](Surface& s) { s.Circle(100, 50, 40); }},
        CommandCase{"Ellipse", "ellipse 320/100/0/180/80/40",
                    [](Surface& s) { s.Ellipse(320, 100, 0, 180, 80, 40); }},
        CommandCase{"MissingNumbersAreZero", "circle 100", [](Surface& s) { s.Circle(100, 0, 0); }},
        CommandCase{"UnknownLinesAreSkipped",
                    "xx 10/10/10\nR\n\n re       1/1/50/50\nRE        1/1/50/50\n",
                    [](Surface&) {}},
        CommandCase{"ThickLines",
                    "style3\nrectangle 100/50/200/150\ncircle 400/100/50\nellipse "
                    "550/100/0/270/40/30\nli\n10/190/600/190\n",
                    [](Surface& s) {
                      // style3 makes every later shape thick, including the li block's only data
                      // line, which ends with the file rather than an empty line.
                      s.SetLineStyle(kSolidLine, 0, kThickWidth);
                      s.Rectangle(100, 50, 200, 150);
                      s.Circle(400, 100, 50);
                      s.Ellipse(550, 100, 0, 270, 40, 30);
                      s.Line(10, 190, 600, 190);
                    }},
        CommandCase{"ThinLinesAgain", "style3\nstyle1\nrectangle 100/50/200/150",
                    [](Surface& s) { s.Rectangle(100, 50, 200, 150); }},
        CommandCase{"StyleWithATrailingBlankIsIgnored", "style3 \nrectangle 100/50/200/150",
                    [](Surface& s) { s.Rectangle(100, 50, 200, 150); }},
        CommandCase{"StyleWithACapitalIsIgnored", "Style3\nrectangle 100/50/200/150",
                    [](Surface& s) { s.Rectangle(100, 50, 200, 150); }},
        CommandCase{"FloodFillBeforeAnyPatternChangesNothing",
                    "rectangle 10/10/50/50\nflood 20/20\n",
                    [](Surface& s) { s.Rectangle(10, 10, 50, 50); }},
        CommandCase{"FloodFillWithThePattern",
                    "rectangle 10/10/50/50\nchoose pat.  11\nflood 20/20\n",
                    [](Surface& s) {
                      // The digits of "choose pat.  11" start at column 14, as in the other ch
                      // lines, so the field reads 11, the pattern kCloseDotFill.
                      s.Rectangle(10, 10, 50, 50);
                      s.SetFillStyle(kCloseDotFill, 1);
                      s.SetColor(1);
                      // Fills from inside the rectangle and stops at pixels of colour 1, its
                      // outline.
                      s.FloodFill(20, 20, 1);
                    }}),
    NameField());

// Commands that read the lines after them as data: li, fa and dr blocks end at an empty line or
// the file's end, a text block at a lone "~" or the file's end.
INSTANTIATE_TEST_SUITE_P(
    Blocks, CommandTest,
    ::testing::Values(
        CommandCase{"LineBlockEndsAtTheEmptyLine",
                    "li\n10/10/100/10\n20/20/20/100\n\nrectangle 200/50/300/150",
                    [](Surface& s) {
                      // The empty line ends the li block, so the next line is read as a command
                      // again.
                      s.Line(10, 10, 100, 10);
                      s.Line(20, 20, 20, 100);
                      s.Rectangle(200, 50, 300, 150);
                    }},
        // A line of blanks is data whose numbers are all 0.
        CommandCase{"BlanksAreDataNotTheEnd", "li\n10/10/100/10\n   \n20/20/20/100\n",
                    [](Surface& s) {
                      s.Line(10, 10, 100, 10);
                      s.Line(0, 0, 0, 0);
                      s.Line(20, 20, 20, 100);
                    }},
        CommandCase{"BlockLinesAreNeverCommands", "li\n10/10/100/10\nrectangle 1/1/50/50\n",
                    [](Surface& s) {
                      // Inside a block a command line is only data: the first field takes five
                      // characters, the rest up to the slash is dropped, and 1/50/50 fill the
                      // other three numbers.
                      s.Line(10, 10, 100, 10);
                      s.Line(0, 1, 50, 50);  // "recta" reads as 0
                    }},
        CommandCase{"PixelBlock", "li\n0/9/20/9\n\nfa\n5/5/1\n7/7/1\n9/9/0\n",
                    [](Surface& s) {
                      // The empty line ends li; fa then takes x/y/colour lines, one pixel each, up
                      // to the end of the file.
                      s.Line(0, 9, 20, 9);
                      s.PutPixel(5, 5, 1);
                      s.PutPixel(7, 7, 1);
                      s.PutPixel(9, 9, 0);
                    }},
        CommandCase{"Polyline", "dr\n10/10\n50/10\n50/50\n10/50\n\ncircle 300/100/20",
                    [](Surface& s) {
                      // The first two points make one Line; each later point is joined by LineTo
                      // from the end of that segment, placed by MoveTo.
                      s.Line(10, 10, 50, 10);
                      s.MoveTo(50, 10);
                      s.LineTo(50, 50);
                      s.LineTo(10, 50);
                      s.Circle(300, 100, 20);
                    }},
        // Only the first segment is thick.
        CommandCase{"ThickPolyline", "style3\ndr\n10/10\n100/10\n100/80\n",
                    [](Surface& s) {
                      s.SetLineStyle(kSolidLine, 0, kThickWidth);
                      s.Line(10, 10, 100, 10);
                      s.MoveTo(100, 10);
                      s.LineTo(100, 80);
                    }},
        CommandCase{"PolylineOfOnePointDrawsNothing", "dr\n10/10\n\nrectangle 200/50/300/150",
                    [](Surface& s) { s.Rectangle(200, 50, 300, 150); }},
        CommandCase{"TextBlock", "text 8/16\nAB\n\nC D\n~\nrectangle 1/1/5/5",
                    [](Surface& s) {
                      // Each character is drawn alone in a 9-pixel cell: B sits at 8 + 9 = 17.
                      s.OutTextXY(8, 16, "A");
                      s.OutTextXY(17, 16, "B");
                      // The empty line is a row with nothing drawn, so the third row is at 16 + 2
                      // * 9 = 34.
                      s.OutTextXY(8, 34, "C");
                      // The blank takes the cell at 17 and draws nothing, so D lands at 8 + 2 * 9
                      // = 26.
                      s.OutTextXY(26, 34, "D");
                      s.Rectangle(1, 1, 5, 5);
                    }},
        CommandCase{"TextBlockStartingWithAnEmptyLine", "text 0/0\n\nX\n~",
                    [](Surface& s) { s.OutTextXY(0, 9, "X"); }},
        CommandCase{"TextBlockLinesAreText", "text 0/0\nli\n0/0/100/100\n",
                    [](Surface& s) {
                      // With no "~" the block runs to the end of the file, so "li" and its data
                      // are drawn as characters from (0, 0).
                      const std::string_view rows[] = {"li", "0/0/100/100"};
                      for (int row = 0; row < 2; ++row) {
                        for (std::size_t k = 0; k < rows[row].size(); ++k) {
                          s.OutTextXY(static_cast<int16_t>(9 * k), static_cast<int16_t>(9 * row),
                                      rows[row].substr(k, 1));
                        }
                      }
                    }},
        // Only "~" alone ends the block; " ~" and "~~" are text.
        CommandCase{"TextBlockEndsOnlyAtATilde", "text 100/100\n ~\n~~\n~\n~",
                    [](Surface& s) {
                      // Row 0 is " ~": the blank takes x 100, the tilde x 109; row 1 is "~~" at y
                      // 109. The lone "~" ends the block, and the last "~" is a command that draws
                      // nothing.
                      s.OutTextXY(109, 100, "~");
                      s.OutTextXY(100, 109, "~");
                      s.OutTextXY(109, 109, "~");
                    }},
        // The characters past the 80th are neither drawn nor read as a line.
        CommandCase{"LongLinesAreCut",
                    "text -200/0\n" + std::string(85, 'X') + "\n~\nrectangle 1/190/5/195",
                    [](Surface& s) {
                      // Cells step 9 pixels from x -200; those left of the screen still count
                      // among the 80.
                      for (int k = 0; k < 80; ++k) {
                        s.OutTextXY(static_cast<int16_t>(-200 + 9 * k), 0, "X");
                      }
                      s.Rectangle(1, 190, 5, 195);
                    }}),
    NameField());

// A few checks that do not lean on a second screen.
TEST_F(PageTest, RectangleColumnsLandOnConcretePixels) {
  // "re" puts column 11 in "30", so the fields 0, 40, 0, 0 make a rectangle from (0, 40) to (0,
  // 0), a stroke along x 0.
  Paint("re 10/20/30/40");
  EXPECT_EQ(Pixel(0, 0), 1);
  EXPECT_EQ(Pixel(0, 40), 1);
  EXPECT_EQ(Pixel(10, 20), 0);
  Screen().ClearDevice();
  Paint("rectangle 10/20/30/40");
  EXPECT_EQ(Pixel(10, 20), 1);
  EXPECT_EQ(Pixel(30, 40), 1);
  // (20, 20) lies on the top edge and (20, 30) inside, where the outline leaves it dark.
  EXPECT_EQ(Pixel(20, 20), 1);
  EXPECT_EQ(Pixel(20, 30), 0);
  EXPECT_EQ(Pixel(0, 0), 0);
}

TEST_F(PageTest, ThickLinesAreThreePixelsWideAndTheFloodFillFillsInside) {
  // ch reads its number at column 14 and fl at column 7, hence the runs of blanks.
  Paint("style3\nrectangle 100/50/200/150\nch           1\nfl    150/100\n");
  // The edge at x 100 grows by one pixel on each side: 99 and 101 are lit, 98 is not.
  EXPECT_EQ(Pixel(99, 100), 1);
  EXPECT_EQ(Pixel(101, 100), 1);
  EXPECT_EQ(Pixel(98, 100), 0);
  EXPECT_EQ(Pixel(150, 100), 1);
  EXPECT_EQ(Pixel(250, 100), 0);
}

TEST_F(PageTest, TextSitsOnANinePixelGrid) {
  Paint("text 0/0\nII\n\nI\n");
  // Counts the lit pixels in the 8-pixel-high column at x, starting at y0.
  auto column_lit = [&](int x, int y0) {
    int lit = 0;
    for (int y = y0; y < y0 + 8; ++y) lit += Pixel(x, y);
    return lit;
  };
  int first = -1;
  // Finds where the first I's strokes begin in its cell, so the later checks don't depend on the
  // glyph's offset.
  for (int x = 0; x < 8 && first < 0; ++x) {
    if (column_lit(x, 0) > 0) first = x;
  }
  ASSERT_GE(first, 0);
  EXPECT_GT(column_lit(first + 9, 0), 0);  // second cell of row 1
  EXPECT_EQ(column_lit(first, 9), 0);      // row 2 is empty
  EXPECT_GT(column_lit(first, 18), 0);     // row 3
}

TEST_F(PageTest, LoneLineFeedsAreCharactersAndCtrlZEndsThePage) {
  // "re\n..." is one line whose numbers are at column 11 of the whole line.
  PaintRaw("re\n.......10/20/30/40\r\nrectangle 100/50/200/150\x1arectangle 300/50/400/150\r\n");
  // PaintRaw writes the bytes as given: the lone LF stays inside the first line, and the Ctrl-Z
  // byte ends the page, so the third rectangle is never drawn.
  Surface expected = FreshSurface();
  expected.Rectangle(10, 20, 30, 40);
  expected.Rectangle(100, 50, 200, 150);
  EXPECT_TRUE(SameScreen(Screen(), expected));
}

TEST_F(PageTest, MissingPageFileIsRunTimeErrorTwo) {
  try {
    // Page "12" was never put in the machine's files, so PaintPage must throw.
    PaintPage("12", Screen(), pc_.speaker, machine_.files, memory_);
    FAIL() << "no error";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.Status(), 2);
  }
}

TEST_F(PageTest, EmptyPageDrawsNothing) {
  Paint("");
  // LitCount sums the pixel values, so 0 means no pixel was lit.
  EXPECT_EQ(LitCount(), 0);
}

}  // namespace
}  // namespace folio::testing
