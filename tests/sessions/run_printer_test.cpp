#include "sessions/run_printer.h"

#include <gtest/gtest.h>

#include <string>

#include "support/folio_test_support.h"

namespace folio {
namespace {

struct NameCase {
  const char* name;
  const char* path;
  bool pdf;
};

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

}  // namespace
}  // namespace folio
