// folio render through the binary: its pictures against the headless shots
// of the same pages, the sizes of --scale, the contact sheet, the errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pc/fonts.h"
#include "support/folio_test_support.h"
#include "support/headless_command.h"
#include "support/sample_book_copies.h"

namespace folio {
namespace {

namespace fs = std::filesystem;
using testing::Dos;
using testing::PngShot;
using testing::ReadPngShot;
using testing::RunFolio;
using testing::ShotPath;
using testing::TempDir;

constexpr int kHelpShot = 79;  // keys: N 77 times, then H, then one for help

// Pages 0 to 77 by N, then help: shot k shows page k-1, shot 79 help.
std::string KeysToEveryPageAndHelp() { return std::string(77, 'n') + "hq"; }

// Compares a rendered picture with a headless shot. Width and height are fatal checks, so a size
// mismatch returns before the pixel buffers are compared; that return leaves only this helper, and
// the caller carries on. After that, it requires a two-entry palette, the same lit and unlit
// values, and an identical index buffer.
void ExpectSamePicture(const PngShot& expected, const PngShot& actual, const std::string& what) {
  ASSERT_EQ(actual.width, expected.width) << what;
  ASSERT_EQ(actual.height, expected.height) << what;
  EXPECT_EQ(actual.palette_size, 2) << what;
  EXPECT_EQ(actual.lit, expected.lit) << what;
  EXPECT_EQ(actual.unlit, expected.unlit) << what;
  EXPECT_TRUE(actual.index == expected.index) << what << " differs from the headless shot";
}

// A book in which what page 0 leaves behind shows on page 1: page 0 picks
// the solid fill pattern and remembers a box; page 1 floods a rectangle
// with no pattern of its own and clears the box.
void WriteCarryOverBook(const fs::path& dir) {
  // The folder must exist before the book is written into it. Files 0 and 1 are written after
  // WriteTestBook, so these two pages are the ones the book holds.
  fs::create_directories(dir);
  testing::WriteTestBook(dir);
  testing::WriteFileBytes(dir / "0", Dos("choose fill: 1\nKB 120/60/160/90\n"));
  testing::WriteFileBytes(dir / "1", Dos("rectangle 100/50/300/150\nflood 200/100\nKY\n"));
}

// The headless shots of every page and help, taken once for a book.
class ShotsOfBook {
 public:
  // One headless run pages through the whole book and then help, dropping numbered shots into
  // dir_. It also uses dir_ as its working folder. The check is non-fatal because gtest's fatal
  // assertions cannot be used in a constructor.
  explicit ShotsOfBook(const fs::path& book) {
    const testing::RunResult run =
        testing::HeadlessRun{.book = book, .keys = KeysToEveryPageAndHelp(), .shots = dir_.Path()}
            .Run(dir_.Path());
    EXPECT_EQ(run.status, 0) << run.err;
  }
  // The shot of page `name` ("12", "help").
  PngShot Of(const std::string& name) const {
    // Shot numbers run one ahead of page numbers: "12" is shot 13, "77" is shot 78, and "help" is
    // shot 79. Any other non-numeric name throws from std::stoi.
    const int shot = name == "help" ? kHelpShot : std::stoi(name) + 1;
    return ReadPngShot(ShotPath(dir_.Path(), shot, "png"));
  }

 private:
  // Holds the shots for as long as the object lives; it is built before the constructor body
  // writes into it.
  TempDir dir_;
};

// One page rendered alone: name becomes the test name through NameField, page is passed to folio
// render, and file is both the expected .png name and the key into the shots.
struct PageCase {
  const char* name;  // the test's
  const char* page;  // the PAGE argument
  const char* file;  // the picture's name
};

// The book and its shots are built once for the whole suite, since taking shots means a headless
// run across all 78 pages and help. Every parameter reuses them.
class RenderOfCarryOverBook : public ::testing::TestWithParam<PageCase> {
 protected:
  // The book is written before the shots are taken, because ShotsOfBook runs against that folder.
  static void SetUpTestSuite() {
    book_ = new TempDir;
    WriteCarryOverBook(book_->Path());
    shots_ = new ShotsOfBook(book_->Path());
  }
  static void TearDownTestSuite() {
    delete shots_;
    delete book_;
  }
  static TempDir* book_;
  static ShotsOfBook* shots_;
};
// Null until SetUpTestSuite fills them; only the suite's tests read them.
TempDir* RenderOfCarryOverBook::book_ = nullptr;
ShotsOfBook* RenderOfCarryOverBook::shots_ = nullptr;

// Rendering a single page must match the shot taken after paging to it from page 0. For page 1,
// this means the pattern and box set by page 0 still apply when page 1 is rendered alone. The
// output folder must then hold exactly that one picture.
TEST_P(RenderOfCarryOverBook, OnePageIsTheHeadlessShotOfThatPage) {
  TempDir out;
  const testing::RunResult run =
      RunFolio({"render", book_->Path().string(), "--out", out.Path().string(), GetParam().page});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  ExpectSamePicture(shots_->Of(GetParam().file),
                    ReadPngShot(out / (std::string(GetParam().file) + ".png")), GetParam().page);
  EXPECT_EQ(std::distance(fs::directory_iterator(out.Path()), fs::directory_iterator()), 1)
      << "only the page asked for";
}

// "HELP" is accepted in capitals but still writes help.png, hence file "help".
INSTANTIATE_TEST_SUITE_P(Pages, RenderOfCarryOverBook,
                         ::testing::Values(PageCase{"first_page", "0", "0"},
                                           PageCase{"pattern_and_box_of_page_0", "1", "1"},
                                           PageCase{"a_marked_page", "2", "2"},
                                           PageCase{"order_button_page", "57", "57"},
                                           PageCase{"last_page", "77", "77"},
                                           PageCase{"help_after_the_last_page", "help", "help"},
                                           PageCase{"help_in_capitals", "HELP", "help"}),
                         testing::NameField{});

TEST_F(RenderOfCarryOverBook, TheCarriedPatternAndBoxShow) {
  TempDir out;
  ASSERT_EQ(RunFolio({"render", book_->Path().string(), "--out", out.Path().string(), "1"}).status,
            0);
  const PngShot page = ReadPngShot(out / "1.png");
  // (200,100) lies inside the rectangle 100/50/300/150 that page 1 floods. It is lit only if page
  // 0's solid fill carried over.
  EXPECT_EQ(page.At(200, 100), 1) << "flooded with the solid pattern page 0 chose";
  EXPECT_EQ(page.CountLit(120, 60, 160, 90), 0) << "the box page 0 remembered is cleared";
}

// The sample book has pages 0 to 77 plus help: 79 pictures. Index 78 stands for help, which is
// shot 79.
TEST(Render, EverySampleBookPageIsItsHeadlessShot) {
  const ShotsOfBook shots(testing::SampleBookDir());
  TempDir out;
  const testing::RunResult run =
      RunFolio({"render", testing::SampleBookDir().string(), "--out", out.Path().string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "folio: 79 pages written to " + out.Path().string() + "\n");
  for (int page = 0; page <= 78; ++page) {
    const std::string name = page == 78 ? "help" : std::to_string(page);
    ExpectSamePicture(shots.Of(name), ReadPngShot(out / (name + ".png")), "page " + name);
  }
}

TEST(Render, AnArchivedBookGivesTheFolderPictures) {
  TempDir work;
  testing::CopySampleBook(work / "book");
  // The zip command runs inside the book folder with ../book.zip, so the archive holds the book's
  // files at its top level rather than under a book/ folder.
  testing::Shell(work / "book", "zip -q -r ../book.zip .");
  ASSERT_EQ(RunFolio({"render", "book", "--out", "from-folder", "3", "help"}, work.Path()).status,
            0);
  ASSERT_EQ(RunFolio({"render", "book.zip", "--out", "from-zip", "3", "help"}, work.Path()).status,
            0);
  // The two folders' outputs are compared byte for byte, not just as pictures.
  EXPECT_EQ(work.Read("from-zip/3.png"), work.Read("from-folder/3.png"));
  EXPECT_EQ(work.Read("from-zip/help.png"), work.Read("from-folder/help.png"));
}

struct ScaleCase {
  const char* name;
  const char* scale;
  int width;
  int height;
};

class RenderScale : public ::testing::TestWithParam<ScaleCase> {};

// Each screen pixel becomes N columns and 2.4 N rows rounded, sharp: at
// 1280x960, 2 wide and 4 or 5 tall.
TEST_P(RenderScale, IsTheScreenAtTheMonitorsShape) {
  // Page 26 is rendered once plain and once at the case's scale, and every pixel of the large
  // picture is checked against the plain one.
  const ScaleCase& c = GetParam();
  TempDir out;
  const std::string book = testing::SampleBookDir().string();
  ASSERT_EQ(RunFolio({"render", book, "--out", (out / "plain").string(), "26"}).status, 0);
  ASSERT_EQ(
      RunFolio({"render", book, "--out", (out / "big").string(), "--scale", c.scale, "26"}).status,
      0);
  const PngShot screen = ReadPngShot(out / "plain" / "26.png");
  const PngShot big = ReadPngShot(out / "big" / "26.png");
  ASSERT_EQ(big.width, c.width);
  ASSERT_EQ(big.height, c.height);
  EXPECT_EQ(big.palette_size, 2);
  // 640 screen columns: at width 1280, each screen column fills 2 picture columns, so x = 1279
  // reads screen column 639.
  const int across = c.width / 640;
  // Picture row y shows screen row y / (height / 200), rounded down: each
  // screen row a run of whole rows, 2.4 N tall on average.
  for (int y = 0; y < big.height; ++y) {
    // At height 960, rows 0 to 4 give 0 (4 * 200 / 960 = 0) and row 5 gives 1. A screen row thus
    // spans 4 or 5 picture rows, 4.8 on average.
    const int row = y * 200 / big.height;
    for (int x = 0; x < big.width; ++x)
      ASSERT_EQ(big.At(x, y), screen.At(x / across, row)) << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RenderScale,
                         ::testing::Values(ScaleCase{"one", "1", 640, 480},
                                           ScaleCase{"two", "2", 1280, 960},
                                           ScaleCase{"three", "3", 1920, 1440},
                                           ScaleCase{"six", "6", 3840, 2880}),
                         testing::NameField{});

// Sheet layout: a gap before the first cell and then after each cell. A cell is a 320x240
// thumbnail, 3 rows of space, an 8-row label, and the gap.
constexpr int kThumbWidth = 320;
constexpr int kThumbHeight = 240;
constexpr int kGap = 8;
constexpr int kCellWidth = kThumbWidth + kGap;
constexpr int kCellHeight = kThumbHeight + 3 + 8 + kGap;

TEST(RenderSheet, HasACellForEachPageInRowsOfSix) {
  TempDir out;
  const std::string book = testing::SampleBookDir().string();
  ASSERT_EQ(RunFolio({"render", book, "--sheet", (out / "all.png").string()}).status, 0);
  ASSERT_EQ(RunFolio({"render", book, "--sheet", (out / "two.png").string(), "5", "help"}).status,
            0);
  const PngShot all = ReadPngShot(out / "all.png");
  // Six cells across: 8 + 6 * 328 = 1976.
  EXPECT_EQ(all.width, kGap + 6 * kCellWidth);
  // 79 pictures in rows of six: 13 full rows hold 78, so the last picture needs a 14th row.
  EXPECT_EQ(all.height, kGap + 14 * kCellHeight) << "79 pictures: 14 rows";
  const PngShot two = ReadPngShot(out / "two.png");
  EXPECT_EQ(two.width, kGap + 2 * kCellWidth);
  EXPECT_EQ(two.height, kGap + kCellHeight);
  // Five colours: the levels 0 to 4 that a thumbnail pixel can take.
  EXPECT_EQ(two.palette_size, 5);
  EXPECT_FALSE(fs::exists(out / "5.png")) << "no --out, no pages";
}

// Thumbnail k of the sheet is page k at 640x480, two by two pixels to one:
// its level is how many of them are lit; under it, the page's name.
TEST(RenderSheet, AThumbnailIsItsPageDownscaledAndLabelled) {
  TempDir out;
  const std::string book = testing::SampleBookDir().string();
  // --scale 1 makes each page 640x480, exactly twice the thumbnail in each direction, so that 2x2
  // blocks map onto single thumbnail pixels.
  ASSERT_EQ(RunFolio({"render", book, "--out", out.Path().string(), "--scale", "1", "--sheet",
                      (out / "sheet.png").string(), "48", "help"})
                .status,
            0);
  const PngShot sheet = ReadPngShot(out / "sheet.png");
  const std::vector<std::string> names{"48", "help"};
  for (std::size_t k = 0; k < names.size(); ++k) {
    const PngShot page = ReadPngShot(out / (names[k] + ".png"));
    const int left = kGap + static_cast<int>(k) * kCellWidth;
    const int top = kGap;
    for (int y = 0; y < kThumbHeight; ++y) {
      for (int x = 0; x < kThumbWidth; ++x) {
        // Sums the 2x2 block as 0 or 1 values, giving the level 0 to 4 expected in the sheet.
        const int lit = page.At(2 * x, 2 * y) + page.At(2 * x + 1, 2 * y) +
                        page.At(2 * x, 2 * y + 1) + page.At(2 * x + 1, 2 * y + 1);
        ASSERT_EQ(sheet.At(left + x, top + y), lit) << names[k] << " at " << x << "," << y;
      }
    }
    // The label is centred under its thumbnail in 8-pixel characters: "help" is 32 wide and starts
    // 144 in, while "48" starts 152 in.
    const int label_left = left + (kThumbWidth - 8 * static_cast<int>(names[k].size())) / 2;
    const int label_top = top + kThumbHeight + 3;
    for (std::size_t c = 0; c < names[k].size(); ++c) {
      const Glyph8& glyph = Vga8Glyph(static_cast<uint8_t>(names[k][c]));
      for (int row = 0; row < 8; ++row) {
        for (int bit = 0; bit < 8; ++bit) {
          // Bit 0x80 is the glyph's leftmost pixel. A set bit must be level 4 and a clear one
          // level 0.
          const bool on = (glyph[static_cast<std::size_t>(row)] & (0x80 >> bit)) != 0;
          EXPECT_EQ(sheet.At(label_left + 8 * static_cast<int>(c) + bit, label_top + row),
                    on ? 4 : 0)
              << names[k] << " label";
        }
      }
    }
  }
}

struct ErrorCase {
  const char* name;
  std::vector<std::string> args;  // after "render"; BOOK and OUT stand for the paths
  int status;
  const char* words;  // in the one line on standard error
};

class RenderErrors : public ::testing::TestWithParam<ErrorCase> {};

// The book has no page 5, an empty folder stands in for a non-book, and a plain file blocks a
// folder path. Every error must come before anything is created: no out folder and no sheet.
TEST_P(RenderErrors, OneLineAStatusAndNothingWritten) {
  TempDir work;
  WriteCarryOverBook(work / "book");
  fs::remove(work / "book" / "5");
  fs::create_directories(work / "empty");
  work.Write("a-file", "x");
  std::vector<std::string> args{"render"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const testing::RunResult run = RunFolio(args, work.Path());
  EXPECT_EQ(run.status, GetParam().status) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(GetParam().words), std::string::npos) << run.err;
  // Exactly one line: the first newline is the last character.
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  EXPECT_FALSE(work.Exists("out")) << "nothing written";
  EXPECT_FALSE(work.Exists("sheet.png")) << "nothing written";
}

// 78 lies outside the page names 0 to 77 and help, so it is "unknown". Page 5 is a valid name but
// missing from this book, so it gets a different message. "+3" is rejected even though stoi would
// read it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderErrors,
    ::testing::Values(
        ErrorCase{"no_out", {"book", "3"}, 64, "needs --out DIR"},
        ErrorCase{"out_without_value", {"book", "--out"}, 64, "--out needs a value"},
        ErrorCase{"page_past_the_last", {"book", "--out", "out", "78"}, 64, "unknown page \"78\""},
        ErrorCase{"page_with_a_sign", {"book", "--out", "out", "2", "+3"}, 64, "unknown page"},
        ErrorCase{"word_after_the_book", {"book", "--out", "out", "hlep"}, 64, "unknown page"},
        ErrorCase{"page_the_book_lacks", {"book", "--out", "out", "4", "5"}, 64, "page 5 is not"},
        ErrorCase{"no_such_book", {"nowhere", "--out", "out"}, 64, "nowhere"},
        ErrorCase{"not_a_book", {"empty", "--out", "out"}, 66, "empty"},
        ErrorCase{"scale_zero", {"book", "--out", "out", "--scale", "0"}, 64, "--scale takes"},
        ErrorCase{"scale_too_large", {"book", "--out", "out", "--scale", "7"}, 64, "from 1 to 6"},
        ErrorCase{"scale_not_whole", {"book", "--out", "out", "--scale", "1.5"}, 64, "1.5"},
        ErrorCase{"scale_without_out", {"book", "--scale", "2"}, 64, "needs --out DIR"},
        ErrorCase{"out_under_a_file", {"book", "--out", "a-file/out"}, 73, "a-file/out"},
        ErrorCase{"sheet_in_no_folder",
                  {"book", "--sheet", "missing/sheet.png"},
                  73,
                  "missing/sheet.png"}),
    testing::NameField{});

TEST(RenderErrors, AnUnwritableFolderEndsTheRunWithStatus73) {
  TempDir work;
  WriteCarryOverBook(work / "book");
  // A folder where a picture should go cannot be replaced by it.
  fs::create_directories(work / "out" / "3.png");
  const testing::RunResult run = RunFolio({"render", "book", "--out", "out", "3"}, work.Path());
  EXPECT_EQ(run.status, 73);
  EXPECT_NE(run.err.find("3.png"), std::string::npos) << run.err;
  EXPECT_TRUE(fs::is_directory(work / "out" / "3.png"));
}

TEST(RenderErrors, TheViewerTakesNoRenderOption) {
  TempDir work;
  WriteCarryOverBook(work / "book");
  // The headless viewer refuses --out with status 64 instead of ignoring it.
  const testing::RunResult run = RunFolio({"--headless", "book", "--out", "out"}, work.Path());
  EXPECT_EQ(run.status, 64);
  EXPECT_NE(run.err.find("--out goes with folio render"), std::string::npos) << run.err;
  EXPECT_FALSE(work.Exists("out"));
}

TEST(Render, ABookFolderNamedLikeAPageIsReachedByAPath) {
  TempDir work;
  WriteCarryOverBook(work / "12");
  // With "./12", the folder named 12 is taken as the book. Only page 3 is drawn, and no 12.png
  // appears.
  const testing::RunResult run = RunFolio({"render", "./12", "--out", "out", "3"}, work.Path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(work.Exists("out/3.png"));
  EXPECT_FALSE(work.Exists("out/12.png"));
}

TEST(RenderErrors, HelpNamesTheScales) {
  // The help text, including the scale option, goes to standard output.
  const testing::RunResult run = RunFolio({"--help"});
  EXPECT_NE(run.out.find("--scale N"), std::string::npos);
  EXPECT_NE(run.out.find("--scale 2 gives 1280x960"), std::string::npos);
}

}  // namespace
}  // namespace folio
