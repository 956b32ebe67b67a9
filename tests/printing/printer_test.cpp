/*
 * Checks that FilePrinter appends each write straight to its file, creates no file when only empty
 * bytes are written, and turns any failure to open or write into a RunTimeError with the device
 * write fault status. It also checks the text RunTimeError::Report builds and that a printer
 * failure and a book file failure report different places.
 */
#include <gtest/gtest.h>

#include "printing/file_printer.h"
#include "books/folder_book_files.h"
#include "pc/runtime_error.h"
#include "support/folio_test_support.h"

namespace folio {
namespace {

using testing::TempDir;

TEST(PrinterTest, NothingPrintedLeavesNoFile) {
  TempDir dir;
  {
    // The printer exists only inside this block, so the check below runs after it is destroyed and
    // still finds no file.
    FilePrinter printer(dir / "lpt1.prn");
    printer.Write("");
  }
  EXPECT_FALSE(dir.Exists("lpt1.prn"));
}

TEST(PrinterTest, AppendsBytesAndLinesAsTheyGo) {
  TempDir dir;
  dir.Write("lpt1.prn", "earlier\r\n");
  // The earlier contents must survive: the printer adds to the end of an existing file rather than
  // replacing it.
  FilePrinter printer(dir / "lpt1.prn");
  printer.Write("\x1BM");
  printer.WriteLine("row 1");
  // WriteLine with no text still writes the CR LF, which gives the second "\r\n" in the expected
  // bytes.
  printer.WriteLine();
  // Already on disk while the printer is still open.
  EXPECT_EQ(dir.Read("lpt1.prn"), "earlier\r\n\x1BMrow 1\r\n\r\n");
}

TEST(PrinterTest, AFileThatCannotBeOpenedIsADeviceFault) {
  TempDir dir;
  dir.Write("plain", "");
  // The three paths fail differently: the first is a folder, the second has a plain file as its
  // parent, and the third has a parent that does not exist.
  for (const auto& path : {dir.Path(), dir / "plain" / "lpt1.prn", dir / "missing" / "x"}) {
    FilePrinter printer(path);
    try {
      printer.WriteLine("x");
      ADD_FAILURE() << path << " accepted";
    } catch (const RunTimeError& error) {
      EXPECT_EQ(error.Status(), kErrorDeviceWriteFault);
    }
  }
}

TEST(PrinterTest, AFullDeviceIsADeviceFault) {
  // /dev/full accepts the open but fails every write, so this covers a failure after the file is
  // open; the test is skipped where that device is absent.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  FilePrinter printer("/dev/full");
  EXPECT_THROW(printer.Write("x"), RunTimeError);
}

TEST(RunTimeErrorTest, ReportFormat) {
  EXPECT_EQ(RunTimeError(2, {0x0001, 0x00A0}).Report(), "Runtime error 002 at 0001:00A0.\r\n");
  EXPECT_EQ(RunTimeError(160, {0xBEEF, 0x0c4f}).Report(), "Runtime error 160 at BEEF:0C4F.\r\n");
  EXPECT_EQ(RunTimeError(203, {0, 0}).Report(), "Runtime error 203 at 0000:0000.\r\n");
}

TEST(RunTimeErrorTest, DifferentOperationsReportDifferentPlaces) {
  TempDir dir;
  auto site_of = [](auto&& operation) {
    try {
      operation();
    } catch (const RunTimeError& error) {
      // Dropping 18 characters removes "Runtime error NNN " (7 + 1 + 5 + 1 + 3 + 1), which leaves
      // only the "at SSSS:OOOO.\r\n" part that names the place.
      return error.Report().substr(18);
    }
    return std::string("no error");
  };
  FilePrinter printer(dir.Path());
  const std::string printer_site = site_of([&] { printer.Write("x"); });
  const std::string file_site =
      site_of([&] { FolderBookFiles(dir.Path()).OpenText("none", "page file"); });
  EXPECT_NE(printer_site, "no error");
  EXPECT_NE(file_site, "no error");
  EXPECT_NE(printer_site, file_site);
}

}  // namespace
}  // namespace folio
