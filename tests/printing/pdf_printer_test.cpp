// The PDF printer file: touched at the first byte like the raw one,
// replaced whole at the end of each job, and failing as a device does.

#include "printing/pdf/pdf_printer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "pc/runtime_error.h"
#include "support/folio_test_support.h"

namespace folio {
namespace {

using testing::TempDir;

bool IsPdf(const std::string& bytes) {
  return bytes.rfind("%PDF-", 0) == 0 && bytes.find("%%EOF") != std::string::npos;
}

TEST(PdfPrinterTest, NothingPrintedLeavesNoFile) {
  TempDir dir;
  {
    const auto printer = MakePdfPrinter(dir / "x.pdf", "x.pdf");
    printer->Write("");
    printer->EndJob();
  }
  EXPECT_FALSE(dir.Exists("x.pdf"));
}

TEST(PdfPrinterTest, AnEarlierFileStaysUntilTheFirstJobEnds) {
  TempDir dir;
  dir.Write("x.pdf", "earlier");
  const auto printer = MakePdfPrinter(dir / "x.pdf", "x.pdf");
  printer->WriteLine("row 1");
  EXPECT_EQ(dir.Read("x.pdf"), "earlier");
  printer->EndJob();
  const std::string first = dir.Read("x.pdf");
  EXPECT_TRUE(IsPdf(first));
  // The next job's lines are in the file only once that job ends.
  printer->WriteLine("row 2");
  EXPECT_EQ(dir.Read("x.pdf"), first);
  printer->EndJob();
  EXPECT_TRUE(IsPdf(dir.Read("x.pdf")));
  EXPECT_NE(dir.Read("x.pdf"), first);
}

TEST(PdfPrinterTest, AJobCutShortIsKeptWhenThePrinterGoes) {
  TempDir dir;
  {
    const auto printer = MakePdfPrinter(dir / "x.pdf", "x.pdf");
    printer->WriteLine("row 1");
  }
  EXPECT_TRUE(IsPdf(dir.Read("x.pdf")));
}

TEST(PdfPrinterTest, AFileThatCannotBeOpenedFailsAtTheFirstByte) {
  TempDir dir;
  dir.Write("plain", "");
  std::filesystem::create_directory(dir / "folder.pdf");
  for (const auto& path :
       {dir / "folder.pdf", dir / "plain" / "x.pdf", dir / "missing" / "x.pdf"}) {
    SCOPED_TRACE(path);
    const auto printer = MakePdfPrinter(path, path.filename().string());
    try {
      printer->Write("x");
      ADD_FAILURE() << "accepted";
    } catch (const RunTimeError& error) {
      EXPECT_EQ(error.Status(), kErrorDeviceWriteFault);
      EXPECT_NE(error.Cause().find(path.filename().string()), std::string::npos) << error.Cause();
    }
  }
}

TEST(PdfPrinterTest, RunningOutOfPaperIsADeviceFault) {
  TempDir dir;
  const auto printer = MakePdfPrinter(dir / "x.pdf", "x.pdf");
  EXPECT_THROW(printer->Write("x" + std::string(3000, '\f')), RunTimeError);
}

}  // namespace
}  // namespace folio
