/*
 * Checks three things: which printer-file names pick the PDF printer, how a book's name becomes
 * the name of its PDF, and how PrinterPerBook makes one printer per book in its folder and sends
 * each Write to the printer of the book last chosen with ForBook.
 */
#include "sessions/run_printer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sessions/desktop_printer.h"
#include "support/folio_test_support.h"

namespace folio {
namespace {

struct NameCase {
  const char* name;
  const char* path;
  bool pdf;
};

// A path picks PDF only when its last part ends in ".pdf", in any letter case, even ".pdf" alone.
// More suffix after it ("x.pdf.prn"), a folder so named ("x.pdf/lpt1"), a trailing slash or no dot
// do not.
const NameCase kNameCases[] = {
    {"Pdf", "x.pdf", true},
    {"UpperCase", "X.PDF", true},
    {"MixedCase", "out/x.Pdf", true},
    {"OnlyTheSuffix", ".pdf", true},
    {"Raw", "lpt1.prn", false},
    {"PdfThenMore", "x.pdf.prn", false},
    {"NoDot", "xpdf", false},
    {"FolderNamedPdf", "x.pdf/lpt1", false},
    {"TrailingSlash", "x.pdf/", false},
    {"Short", "df", false},
};

class PrinterNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PrinterNameTest, OnlyANameEndingInPdfPicksThePdfPrinter) {
  EXPECT_EQ(NamesPdfFile(GetParam().path), GetParam().pdf);
}

INSTANTIATE_TEST_SUITE_P(Names, PrinterNameTest, ::testing::ValuesIn(kNameCases),
                         testing::NameField());

// Archive suffixes (.zip, .tar.gz in any case, .img) are dropped and the stem keeps its case. A
// path inside an archive is joined with '-'. Another suffix such as .txt is kept, a bare ".zip" is
// kept whole, and an empty name gives "folio.pdf".
TEST(DesktopPrinterTest, EachBookPrintsToAPdfOfItsName) {
  const std::pair<const char*, const char*> cases[] = {
      {"bike", "bike.pdf"},           {"bike.zip", "bike.pdf"},   {"Bike.TAR.GZ", "Bike.pdf"},
      {"disk.img", "disk.pdf"},       {"two.zip/B", "two-B.pdf"}, {"a.zip/x/y", "a-x-y.pdf"},
      {"notes.txt", "notes.txt.pdf"}, {".zip", ".zip.pdf"},       {"", "folio.pdf"},
  };
  for (const auto& [book, pdf] : cases) EXPECT_EQ(PdfNameForBook(book), pdf) << book;

  // Each book's print-outs go to its own printer, made for its file.
  class FilePrinterStandIn final : public Printer {
   public:
    explicit FilePrinterStandIn(std::string& file) : file_(file) {}
    void Write(std::string_view bytes) override { file_.append(bytes); }

   private:
    std::string& file_;
  };
  std::map<std::filesystem::path, std::string> files;
  std::vector<std::filesystem::path> made;
  // The maker records each file it is asked for and hands back a printer that appends to that
  // file's entry in `files`. So the test sees both which PDFs were made under "/docs" and which
  // bytes each one got.
  PrinterPerBook per_book("/docs", [&](const std::filesystem::path& file) {
    made.push_back(file);
    return std::make_unique<FilePrinterStandIn>(files[file]);
  });
  ASSERT_TRUE(per_book.ForBook("bike.zip"));
  per_book.Write("one");
  // After this switch, "two" must reach car.pdf alone, and bike.pdf must keep "one".
  ASSERT_TRUE(per_book.ForBook("car"));
  per_book.Write("two");
  EXPECT_EQ(made, (std::vector<std::filesystem::path>{"/docs/bike.pdf", "/docs/car.pdf"}));
  EXPECT_EQ(per_book.File(), "/docs/car.pdf");
  EXPECT_EQ(files, (std::map<std::filesystem::path, std::string>{{"/docs/bike.pdf", "one"},
                                                                 {"/docs/car.pdf", "two"}}));
}

}  // namespace
}  // namespace folio
