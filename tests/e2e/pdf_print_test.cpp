// Printing to a .pdf printer file through the real binary, read back with
// poppler's tools: the sheets, where the lines fall on them, the two
// pitches, and the file after a run-time error or when it cannot be written.

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "e2e/chart_screens.h"
#include "support/folio_test_support.h"
#include "support/headless_command.h"
#include "support/pdf_tools.h"
#include "support/sample_book_copies.h"

namespace folio::testing {
namespace {

using namespace chart_screens;
namespace fs = std::filesystem;

constexpr double kLineHeight = 12;  // points: 6 lines an inch
constexpr double kPicaWidth = 7.2;  // points: 10 characters an inch
constexpr double kEliteWidth = 6;   // points: 12 characters an inch

// Raw printer bytes made of CR LF lines and the charts' ESC M and ESC @, as
// the pages a printer fills with them, 66 lines each: the text expected
// back from the PDF.
std::vector<std::vector<std::string>> ExpectedPages(const std::string& raw) {
  std::vector<std::vector<std::string>> pages;
  int line_number = 0;
  std::size_t start = 0;
  for (std::size_t end = raw.find("\r\n"); end != std::string::npos;
       start = end + 2, end = raw.find("\r\n", start), ++line_number) {
    std::string line = raw.substr(start, end - start);
    for (const char* command : {"\x1bM", "\x1b@"}) {
      if (line.rfind(command, 0) == 0) line.erase(0, 2);
    }
    if (Squeezed(line).empty()) continue;
    const std::size_t page = static_cast<std::size_t>(line_number / 66);
    pages.resize(std::max(pages.size(), page + 1));
    pages[page].push_back(Squeezed(line));
  }
  return pages;
}

// One word of `pdftotext -bbox`: its text and box in points.
struct Word {
  std::string text;
  double x_min, y_min, x_max, y_max;
  int page;
};

std::vector<Word> Words(const fs::path& pdf) {
  const std::string html = ToolOutput("pdftotext -bbox " + Quoted(pdf) + " -");
  std::vector<Word> words;
  int page = -1;
  const std::regex tag(
      "<page |<word xMin=\"(-?[0-9.]+)\" yMin=\"(-?[0-9.]+)\" xMax=\"(-?[0-9.]+)\" "
      "yMax=\"(-?[0-9.]+)\">([^<]*)</word>");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), tag); it != std::sregex_iterator();
       ++it) {
    const std::smatch& m = *it;
    if (m[0].str().rfind("<page ", 0) == 0) {
      ++page;
      continue;
    }
    words.push_back(
        {m[5], std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), page});
  }
  return words;
}

// The line of the page a word stands on, from 0.
int LineOf(const Word& word) {
  return static_cast<int>((word.y_min + word.y_max) / 2 / kLineHeight);
}

bool IsPdf(const fs::path& path) { return ReadFileBytes(path).rfind("%PDF-", 0) == 0; }

// The sample book: the order form, then the chart of entry 14.
constexpr const char* kFormThenChart =
    "oyAnn Example{Enter}12 Elm Row{Enter}Springfield{Enter}{Enter}{Enter}{Enter}5g14{Enter}py";

TEST(PdfPrintTest, TheSampleBooksFormAndChartComeBackAsText) {
  TempDir book;
  CopySampleBook(book.Path());
  TempDir out;
  // The same keys with the raw printer give the bytes the sheets must show.
  const RunResult raw =
      HeadlessRun{.book = book.Path(), .keys = kFormThenChart, .printer = out / "x.prn"}.Run();
  ASSERT_EQ(raw.status, 0) << raw.err;
  const RunResult pdf =
      HeadlessRun{.book = book.Path(), .keys = kFormThenChart, .printer = out / "x.pdf"}.Run();
  ASSERT_EQ(pdf.status, 0) << pdf.err;
  EXPECT_EQ(pdf.out, raw.out);
  EXPECT_EQ(pdf.err, raw.err);

  // 42 lines of the form, then the chart's blank line, 49 lines and the
  // reset: 93 lines, so two sheets.
  const PdfInfo info = ReadPdfInfo(out / "x.pdf");
  EXPECT_EQ(info.pages, 2);
  EXPECT_EQ(info.page_size.rfind("612 x 792 pts", 0), 0u) << info.page_size;
  EXPECT_EQ(PageTexts(out / "x.pdf"), ExpectedPages(out.Read("x.prn")));
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(out.Path()), fs::directory_iterator()), 2);
}

// Opens the chart "spokes" and prints it, to `printer`.
RunResult PrintSpokes(const ChartRun& run, const fs::path& printer) {
  return HeadlessRun{
      .book = run.book.Path(), .keys = Join(Concat(kOpenSpokes, {"p", "y"})), .printer = printer}
      .Run();
}

// 70 lines after the chart's first blank line: lines 1 to 65 fill the
// first sheet, 66 to 70 start the second at its top.
TEST(PdfPrintTest, TheSixtySeventhLineStartsTheNextSheet) {
  ChartRun run;
  run.book.Write("spokes", NumberedChart("spokes", 70));
  const fs::path pdf = run.out / "chart.pdf";
  const RunResult result = PrintSpokes(run, pdf);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(ReadPdfInfo(pdf).pages, 2);
  const std::vector<std::vector<std::string>> pages = PageTexts(pdf);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], NumberedLines("spokes", 1, 65));
  EXPECT_EQ(pages[1], NumberedLines("spokes", 66, 70));

  // Each "line" word on its line of the paper: chart line N on line N of
  // the first sheet, from 66 on at line N - 66 of the second.
  int checked = 0;
  for (const Word& word : Words(pdf)) {
    if (word.text != "line") continue;
    ++checked;
    const int chart_line = checked;
    EXPECT_EQ(word.page, chart_line < 66 ? 0 : 1) << chart_line;
    EXPECT_EQ(LineOf(word), chart_line % 66) << chart_line;
  }
  EXPECT_EQ(checked, 70);
}

// The chart in elite, the order form after ESC @ in pica: the same word is
// narrower in the chart, by 10 to 12.
TEST(PdfPrintTest, EscMPrintsNarrowerCharacters) {
  ChartRun run;
  run.book.Write("parts", Dos("Product\n"));
  const fs::path pdf = run.out / "x.pdf";
  const RunResult result = HeadlessRun{.book = run.book.Path(),
                                       .keys = "oy{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}3" +
                                               Join(Concat(kOpenParts, {"p", "y"})),
                                       .printer = pdf}
                               .Run();
  ASSERT_EQ(result.status, 0) << result.err;
  std::vector<Word> products;
  for (const Word& word : Words(pdf)) {
    if (word.text == "Product") products.push_back(word);
  }
  ASSERT_EQ(products.size(), 2u);
  // The form's heading "  Qty.   Product" puts it in column 10; the chart's
  // line starts it at the margin.
  EXPECT_NEAR(products[0].x_max - products[0].x_min, 7 * kPicaWidth, 0.5);
  EXPECT_NEAR(products[1].x_max - products[1].x_min, 7 * kEliteWidth, 0.5);
  EXPECT_NEAR(products[1].x_min - products[0].x_min, -9 * kPicaWidth, 0.5);
}

TEST(PdfPrintTest, AFormFeedInAChartStartsTheNextSheet) {
  ChartRun run;
  run.book.Write("spokes", Dos("first sheet\n\fsecond sheet\nmore\n"));
  const fs::path pdf = run.out / "x.pdf";
  const RunResult result = PrintSpokes(run, pdf);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(ReadPdfInfo(pdf).pages, 2);
  EXPECT_EQ(PageTexts(pdf),
            (std::vector<std::vector<std::string>>{{"first sheet"}, {"second sheet", "more"}}));
  for (const Word& word : Words(pdf)) {
    if (word.text == "second") {
      EXPECT_EQ(LineOf(word), 0);
    } else if (word.text == "more") {
      EXPECT_EQ(LineOf(word), 1);
    }
  }
}

// The chart is printed, then the other chart is missing: run-time error 2,
// and the PDF holds the finished print-out.
TEST(PdfPrintTest, AFinishedJobSurvivesALaterRunTimeError) {
  ChartRun run;
  fs::remove(run.book / "spokes");
  const fs::path pdf = run.out / "x.pdf";
  const RunResult result =
      HeadlessRun{.book = run.book.Path(),
                  .keys = Join(Concat(kOpenParts, {"p", "y", "1", "5", "{Enter}"})),
                  .printer = pdf}
          .Run();
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out.rfind("Runtime error 002 at ", 0), 0u) << result.out;
  EXPECT_EQ(ReadPdfInfo(pdf).pages, 1);
  EXPECT_EQ(PageTexts(pdf), (std::vector<std::vector<std::string>>{NumberedLines("parts", 1, 60)}));
}

TEST(PdfPrintTest, NothingPrintedLeavesNoFile) {
  ChartRun run;
  const fs::path pdf = run.out / "x.pdf";
  const RunResult result = HeadlessRun{.book = run.book.Path(),
                                       .keys = Join(Concat(kOpenParts, {"p", "n", "{Enter}"})),
                                       .printer = pdf}
                               .Run();
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_FALSE(fs::exists(pdf));
}

// Any name ending in .pdf, in any case, gets a PDF; any other the raw bytes.
TEST(PdfPrintTest, OnlyAPdfNameGetsAPdf) {
  for (const auto& [name, pdf] :
       {std::pair{"X.PDF", true}, {"x.Pdf", true}, {"x.pdf.prn", false}, {"xpdf", false}}) {
    SCOPED_TRACE(name);
    ChartRun run;
    run.book.Write("spokes", NumberedChart("spokes", 2));
    const RunResult result = PrintSpokes(run, run.out / name);
    ASSERT_EQ(result.status, 0) << result.err;
    if (pdf) {
      EXPECT_TRUE(IsPdf(run.out / name));
    } else {
      EXPECT_EQ(run.out.Read(name), PrintOut(NumberedLines("spokes", 1, 2)));
    }
  }
}

// A .pdf file that cannot be written fails as the raw file does: the same
// report and status at the first byte.
TEST(PdfPrintFailureTest, AnUnwritablePdfIsRunTimeError160AsForRaw) {
  ChartRun run;
  fs::create_directory(run.out / "folder.pdf");
  const std::vector<std::string> keys = Concat(kOpenParts, {"p", "y", "{Esc}"});
  for (const auto& [raw, pdf] :
       {std::pair{run.out / "missing" / "x.prn", run.out / "missing" / "x.pdf"},
        {run.out / "folder.pdf", run.out / "folder.pdf"}}) {
    SCOPED_TRACE(pdf);
    const RunResult raw_run =
        HeadlessRun{.book = run.book.Path(), .keys = Join(keys), .printer = raw}.Run();
    const RunResult pdf_run =
        HeadlessRun{.book = run.book.Path(), .keys = Join(keys), .printer = pdf}.Run();
    EXPECT_EQ(raw_run.status, 160);
    EXPECT_EQ(pdf_run.status, 160);
    EXPECT_EQ(pdf_run.out, raw_run.out);
    EXPECT_EQ(pdf_run.out.rfind("Runtime error 160 at ", 0), 0u) << pdf_run.out;
  }
}

// A name the file system takes, but too long for the temporary file beside
// it: the first byte goes through, the rewrite at the end of the job fails,
// and that is 160 too.
TEST(PdfPrintFailureTest, AFailedRewriteIsRunTimeError160) {
  ChartRun run;
  const fs::path pdf = run.out / (std::string(245, 'x') + ".pdf");
  const RunResult result =
      HeadlessRun{
          .book = run.book.Path(), .keys = Join(Concat(kOpenParts, {"p", "y"})), .printer = pdf}
          .Run();
  EXPECT_EQ(result.status, 160);
  EXPECT_EQ(result.out.rfind("Runtime error 160 at ", 0), 0u) << result.out;
  EXPECT_NE(result.err.find("File name too long"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace folio::testing
