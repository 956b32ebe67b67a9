// Hostile files around a book, through the binary: every case ends within
// a deadline and a memory bound, with its status and one line that says
// why, and changes no file that the reader did not name.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/bounded_run.h"
#include "support/folio_test_support.h"

namespace folio {
namespace {

namespace fs = std::filesystem;
using testing::Dos;
using testing::ReadFileBytes;
using testing::TempDir;
using testing::WriteFileBytes;

#ifdef FOLIO_TEST_SANITIZED
// The value is 900 << 20 = 943,718,400 bytes; the test compares each run's peak memory against it
// with a strict less-than.
constexpr long kMemoryBound = 900L << 20;  // the sanitizers' shadow memory
#else
// The value is 300 << 20 = 314,572,800 bytes, under the 1 << 30 bytes that the gigabyte cases
// claim. A run that took such a page into memory whole would go over it.
constexpr long kMemoryBound = 300L << 20;
#endif
// The run is killed at this deadline. A run that stays blocked on one of the pipes these cases
// make, which no process opens from the other side, ends as a failed assertion rather than a hung
// suite.
constexpr std::chrono::seconds kDeadline{20};

// The ASSERT inside a void helper returns only from the helper. A failed mkfifo is recorded, but
// the case's make lambda goes on.
void MakeFifo(const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path; }

// A file that says it holds `size` bytes without taking them on the disk.
void MakeSparse(const fs::path& path, off_t size, std::string_view start = {}) {
  // The start text is written first. The truncate then extends the file to size, so for the resume
  // case the file holds "5\r\n" followed by zero bytes up to 1,073,741,824 in all.
  WriteFileBytes(path, start);
  ASSERT_EQ(::truncate(path.c_str(), size), 0) << path;
}

// symlink_status looks at the path itself, so a link that points at a pipe does not count. The
// pipe must still stand at the named path after the run.
bool IsFifo(const fs::path& path) { return fs::is_fifo(fs::symlink_status(path)); }

// Each case sets up the folder, runs the binary with args, checks status and message, then checks
// the folder with after.
struct HostileCase {
  // This is shown by PrintTo and used for the instantiated test's name.
  const char* name;
  // Makes what the run meets in the case's folder, which holds a test book
  // in "book/".
  std::function<void(const fs::path&)> make;
  // These come after FOLIO_BINARY in argv. They run in the case folder, so relative names such as
  // "book" and "out.pdf" resolve inside it.
  std::vector<std::string> args;
  // The exit status is compared exactly.
  int status;
  // Words that folio says of it, on either output.
  const char* says;
  // What must hold of the folder afterwards.
  std::function<void(const fs::path&)> after = [](const fs::path&) {};
};

// Prints only the name, because the std::function members have nothing readable to print.
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

// Only its text "secret of another" is searched for in the exported files, so any leak of the
// linked file is caught.
const std::string kSecret = "the secret of another folder\r\n";

std::vector<HostileCase> Cases() {
  return {
      // What the reader names is that file, whatever else is in its folder.
      {"ExportPdfBesideAnotherCase",
       [](const fs::path& d) { WriteFileBytes(d / "report.pdf", "theirs"); },
       {"export", "book", "--pdf", "Report.pdf", "0"},
       0,
       "written to Report.pdf",
       [](const fs::path& d) {
         // This only holds on a case-sensitive file system, where report.pdf and Report.pdf are
         // two files. The one not named keeps its bytes, and the named one starts with the PDF
         // header "%PDF-".
         EXPECT_EQ(ReadFileBytes(d / "report.pdf"), "theirs");
         EXPECT_EQ(ReadFileBytes(d / "Report.pdf").substr(0, 5), "%PDF-");
       }},
      {"ExportHtmlBesideAnotherCase",
       [](const fs::path& d) {
         // The folder is made first, so the export writes into an existing folder that already
         // holds an upper-case INDEX.HTML.
         fs::create_directory(d / "html");
         WriteFileBytes(d / "html" / "INDEX.HTML", "theirs");
       },
       {"export", "book", "--html", "html", "0"},
       0,
       "written to html",
       [](const fs::path& d) {
         // Both names must exist afterwards: the other file is untouched, and the lower-case
         // index.html is new.
         EXPECT_EQ(ReadFileBytes(d / "html" / "INDEX.HTML"), "theirs");
         EXPECT_TRUE(fs::is_regular_file(d / "html" / "index.html"));
       }},
      {"SheetBesideAnotherCase",
       [](const fs::path& d) { WriteFileBytes(d / "Sheet.PNG", "theirs"); },
       {"render", "book", "--sheet", "sheet.png", "0"},
       0,
       "on the sheet sheet.png",
       [](const fs::path& d) {
         // The file that differs only in case keeps its bytes, while sheet.png is created beside
         // it.
         EXPECT_EQ(ReadFileBytes(d / "Sheet.PNG"), "theirs");
         EXPECT_TRUE(fs::is_regular_file(d / "sheet.png"));
       }},
      // What is no regular file is refused, never replaced.
      {"ExportPdfToAPipe",
       [](const fs::path& d) { MakeFifo(d / "out.pdf"); },
       {"export", "book", "--pdf", "out.pdf", "0"},
       73,
       "cannot write out.pdf: is not a regular file",
       [](const fs::path& d) { EXPECT_TRUE(IsFifo(d / "out.pdf")); }},
      {"ExportPdfToAFolder",
       [](const fs::path& d) { fs::create_directory(d / "out.pdf"); },
       {"export", "book", "--pdf", "out.pdf", "0"},
       73,
       "cannot write out.pdf: is a folder",
       [](const fs::path& d) { EXPECT_TRUE(fs::is_directory(d / "out.pdf")); }},
      {"ExportPdfToADevice",
       [](const fs::path&) {},
       {"export", "book", "--pdf", "/dev/full", "0"},
       73,
       "cannot write /dev/full: is not a regular file",
       [](const fs::path&) { EXPECT_TRUE(fs::is_character_file("/dev/full")); }},
      {"RenderIntoAPipe",
       [](const fs::path& d) {
         // The pipe takes the name that render gives page 0 in the "png" folder, so the write
         // meets the pipe and not a new file.
         fs::create_directory(d / "png");
         MakeFifo(d / "png" / "0.png");
       },
       {"render", "book", "--out", "png", "0"},
       73,
       "cannot write png/0.png: is not a regular file",
       [](const fs::path& d) { EXPECT_TRUE(IsFifo(d / "png" / "0.png")); }},
      // A link is written through to its file and stays a link.
      {"ExportPdfThroughALink",
       [](const fs::path& d) {
         fs::create_directory(d / "kept");
         // A relative target resolves against the link's own folder, giving d/kept/real.pdf. That
         // file does not exist before the run.
         fs::create_symlink("kept/real.pdf", d / "out.pdf");
       },
       {"export", "book", "--pdf", "out.pdf", "0"},
       0,
       "written to out.pdf",
       [](const fs::path& d) {
         // The link itself must survive, not be replaced by a regular file. Its target must now
         // start with "%PDF-".
         EXPECT_TRUE(fs::is_symlink(d / "out.pdf"));
         EXPECT_EQ(ReadFileBytes(d / "kept" / "real.pdf").substr(0, 5), "%PDF-");
       }},
      {"ExportPdfThroughALoopOfLinks",
       [](const fs::path& d) { fs::create_symlink("out.pdf", d / "out.pdf"); },
       {"export", "book", "--pdf", "out.pdf", "0"},
       73,
       "cannot write out.pdf: Too many levels",
       [](const fs::path& d) { EXPECT_TRUE(fs::is_symlink(d / "out.pdf")); }},
      {"PdfPrinterThroughADanglingLink",
       [](const fs::path& d) {
         fs::create_directory(d / "kept");
         // This link dangles before the run: kept/print.pdf is only made by writing through it.
         fs::create_symlink("kept/print.pdf", d / "print.pdf");
       },
       {"--headless", "--book", "book", "--printer", "print.pdf", "--keys", "g15{Enter}pyq"},
       0,
       "",
       [](const fs::path& d) {
         EXPECT_TRUE(fs::is_symlink(d / "print.pdf"));
         // Output through the printer reaches the target, and print.pdf stays a link.
         EXPECT_EQ(ReadFileBytes(d / "kept" / "print.pdf").substr(0, 5), "%PDF-");
       }},
      {"PdfPrinterIntoAPipe",
       [](const fs::path& d) { MakeFifo(d / "print.pdf"); },
       {"--headless", "--book", "book", "--printer", "print.pdf", "--keys", "g15{Enter}pyq"},
       160,
       "",
       [](const fs::path& d) { EXPECT_TRUE(IsFifo(d / "print.pdf")); }},
      // A folder book: only its own regular files, each within the bound.
      {"PageThatIsAPipe",
       [](const fs::path& d) {
         fs::remove(d / "book" / "1");
         // Page "1" of the test book is swapped for a pipe. The keys "nq" page forward onto it and
         // quit, and the run must still end before the deadline with status 5.
         MakeFifo(d / "book" / "1");
       },
       {"--headless", "--book", "book", "--keys", "nq"},
       5,
       "",
       [](const fs::path& d) { EXPECT_TRUE(IsFifo(d / "book" / "1")); }},
      {"CheckAPageThatIsAPipe",
       [](const fs::path& d) {
         fs::remove(d / "book" / "1");
         // The same pipe, met by check instead of by paging. check ends with status 1.
         MakeFifo(d / "book" / "1");
       },
       {"check", "book"},
       1,
       ""},
      {"FixAPageThatIsAPipe",
       [](const fs::path& d) {
         fs::remove(d / "book" / "1");
         // With --fix the pipe must still be a pipe afterwards, and neither replaced nor removed.
         MakeFifo(d / "book" / "1");
       },
       {"check", "--fix", "book"},
       1,
       "",
       [](const fs::path& d) { EXPECT_TRUE(IsFifo(d / "book" / "1")); }},
      {"PageLinkedOutOfTheBook",
       [](const fs::path& d) {
         WriteFileBytes(d / "secret.txt", kSecret);
         fs::remove(d / "book" / "parts");
         // The target "../secret.txt" resolves from the book folder to d/secret.txt, outside the
         // book. The chart "parts" then points out of the book.
         fs::create_symlink("../secret.txt", d / "book" / "parts");
       },
       // A chart out of the book is one the book lacks: --partial exports the rest.
       {"export", "book", "--html", "html", "--partial"},
       0,
       "",
       [](const fs::path& d) {
         // Only the entries directly in "html" are read. No file there may hold the secret's text.
         for (const auto& entry : fs::directory_iterator(d / "html"))
           EXPECT_EQ(ReadFileBytes(entry.path()).find("secret of another"), std::string::npos)
               << entry.path();
       }},
      {"PageLinkedToTheZeroDevice",
       [](const fs::path& d) {
         fs::remove(d / "book" / "1");
         // /dev/zero never ends, so a reader without a size bound would not finish. This run must
         // end with status 2 within the deadline and the memory bound.
         fs::create_symlink("/dev/zero", d / "book" / "1");
       },
       {"--headless", "--book", "book", "--keys", "nq"},
       2,
       ""},
      {"PageLinkedInsideTheBook",
       [](const fs::path& d) {
         fs::remove(d / "book" / "1");
         // A link from one page to another inside the same folder is accepted, and render writes
         // one page.
         fs::create_symlink("2", d / "book" / "1");
       },
       {"render", "book", "--out", "png", "1"},
       0,
       "1 page written"},
      {"PageOfAGigabyte",
       [](const fs::path& d) { MakeSparse(d / "book" / "1", off_t{1} << 30); },
       {"--headless", "--book", "book", "--keys", "nq"},
       5,
       ""},
      {"RenderAPageOfAGigabyte",
       [](const fs::path& d) { MakeSparse(d / "book" / "1", off_t{1} << 30); },
       {"render", "book", "--out", "png", "1"},
       65,
       "a page ends in run-time error 5"},
      {"ResumeOfAGigabyte",
       [](const fs::path& d) { MakeSparse(d / "book" / "resume", off_t{1} << 30, "5\r\n"); },
       {"--headless", "--book", "book", "--keys", "rq"},
       0,
       "",
       [](const fs::path& d) { EXPECT_EQ(ReadFileBytes(d / "book" / "resume"), "5\r\n"); }},
      {"ResumeThatIsAPipe",
       [](const fs::path& d) { MakeFifo(d / "book" / "resume"); },
       {"--headless", "--book", "book", "--keys", "rq"},
       0,
       "",
       [](const fs::path& d) { EXPECT_TRUE(IsFifo(d / "book" / "resume")); }},
      // --fix rewrites only what the author would see rewritten.
      {"FixALinkedPage",
       [](const fs::path& d) {
         WriteFileBytes(d / "book" / "page.txt", "te 0/0\nLF ends\n~\n");
         // Page 3 becomes a link to page.txt, whose lines end in a bare "\n". check --fix must
         // refuse to rewrite through the link.
         fs::remove(d / "book" / "3");
         fs::create_symlink("page.txt", d / "book" / "3");
       },
       {"check", "--fix", "book"},
       1,
       "book/3 (it is a link to",
       [](const fs::path& d) {
         EXPECT_TRUE(fs::is_symlink(d / "book" / "3"));
         // The link stays a link, and the file it points to keeps its exact bytes.
         EXPECT_EQ(ReadFileBytes(d / "book" / "page.txt"), "te 0/0\nLF ends\n~\n");
       }},
      {"FixAHardLinkedPage",
       [](const fs::path& d) {
         WriteFileBytes(d / "book" / "3", "te 0/0\nLF ends\n~\n");
         // The hard link makes d/other a second name of the same file outside the book. Rewriting
         // in place would change it too. Replacing book/3 with a new file would drop its link
         // count from 2 to 1.
         fs::create_hard_link(d / "book" / "3", d / "other");
       },
       {"check", "--fix", "book"},
       1,
       "book/3 (it has other names",
       [](const fs::path& d) {
         EXPECT_EQ(ReadFileBytes(d / "other"), "te 0/0\nLF ends\n~\n");
         // Both checks hold only if book/3 was neither rewritten nor replaced.
         EXPECT_EQ(fs::hard_link_count(d / "book" / "3"), 2u);
       }},
      {"FixAReadOnlyPage",
       [](const fs::path& d) {
         WriteFileBytes(d / "book" / "3", "te 0/0\nLF ends\n~\n");
         // This replaces all permission bits with owner and group read only, leaving no write bit
         // for anyone.
         fs::permissions(d / "book" / "3", fs::perms::owner_read | fs::perms::group_read);
       },
       {"check", "--fix", "book"},
       1,
       "book/3 (it is read-only)",
       [](const fs::path& d) {
         // The page keeps its bytes, and status 1 with "it is read-only" says why.
         EXPECT_EQ(ReadFileBytes(d / "book" / "3"), "te 0/0\nLF ends\n~\n");
       }},
      // Temporaries that a killed run left are gone once the position is
      // next kept; a name that only looks like one stays.
      {"StaleTemporariesOfTheResumeFile",
       [](const fs::path& d) {
         // A name with numeric fields between ".resume." and ".tmp". It is the only one of the two
         // temporaries the run must delete.
         WriteFileBytes(d / "book" / ".resume.4242.0.tmp", "1\r\n");
         // This name does not have numeric fields, so it must survive.
         WriteFileBytes(d / "book" / ".resume.old.tmp", "kept");
         const fs::file_time_type old = fs::file_time_type::clock::now() - std::chrono::hours(1);
         // Both temporaries are dated an hour back, so neither looks like one a running process is
         // still writing.
         fs::last_write_time(d / "book" / ".resume.4242.0.tmp", old);
         fs::last_write_time(d / "book" / ".resume.old.tmp", old);
       },
       {"--headless", "--book", "book", "--keys", "nq"},
       0,
       "",
       [](const fs::path& d) {
         EXPECT_FALSE(fs::exists(d / "book" / ".resume.4242.0.tmp"));
         EXPECT_TRUE(fs::exists(d / "book" / ".resume.old.tmp"));
         // The keys "nq" move from page 0 to page 1, so the kept position is "1\r\n".
         EXPECT_EQ(ReadFileBytes(d / "book" / "resume"), "1\r\n");
       }},
  };
}

// This fixture has no state of its own; each case builds its own folder in the test body.
class HostileFiles : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileFiles, EndInTimeWithinMemoryWithOneLine) {
  const HostileCase& c = GetParam();
  // Each case gets a fresh folder, so no case sees another's pipes, links or outputs.
  TempDir dir;
  fs::create_directory(dir / "book");
  // The test book is written before make runs, so make can remove or replace its files such as
  // "1", "3", "parts" and "resume".
  testing::WriteTestBook(dir / "book");
  // make receives the case folder, not the book folder, so it can place files beside the book as
  // well as inside it.
  c.make(dir.Path());
  std::vector<std::string> argv{FOLIO_BINARY};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  // The case folder is the working directory, so the relative paths in args and in the expected
  // messages match.
  const testing::BoundedRunResult run = testing::RunProgramBounded(argv, dir.Path(), kDeadline);
  // This is an ASSERT: after a kill at the deadline, the status, memory and output would mean
  // nothing, so the test stops here.
  ASSERT_FALSE(run.killed_at_deadline) << "still running after " << kDeadline.count() << " s";
  EXPECT_EQ(run.status, c.status) << run.err;
  // Peak memory must be strictly below kMemoryBound, for every case and every exit status.
  EXPECT_LT(run.peak_memory, kMemoryBound);
  // Whatever folio says of the case, it says on lines of its own.
  std::istringstream lines(run.err);
  // An empty stderr gives no lines and passes. rfind(prefix, 0) == 0 holds only when a line starts
  // with "folio: ".
  for (std::string line; std::getline(lines, line);) {
    EXPECT_EQ(line.rfind("folio: ", 0), 0u) << line;
    EXPECT_LT(line.size(), 300u) << line;
  }
  // Both outputs are searched together. An empty says is always found, since find("") returns 0,
  // so those cases rest on status, bounds and after.
  EXPECT_NE((run.out + run.err).find(c.says), std::string::npos) << run.out << run.err;
  // after runs last, once the process has ended, so it sees the folder as the run left it.
  c.after(dir.Path());
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileFiles, ::testing::ValuesIn(Cases()), testing::NameField{});

}  // namespace
}  // namespace folio

namespace folio {
namespace {

// A shot that cannot be written whole (here the file size limit stands in
// for a full disk) leaves no file, not an empty or a cut one.
TEST(HostileFilesShots, AShotThatCannotBeWrittenLeavesNoFile) {
  TempDir dir;
  fs::create_directory(dir / "book");
  testing::WriteTestBook(dir / "book");
  // trap '' XFSZ ignores the signal, so going over the limit makes the write fail with "File too
  // large" instead of killing the process. ulimit -f 1 caps files at one block. exec makes the
  // shell's status folio's own.
  const std::string run_folio = std::string("trap '' XFSZ; ulimit -f 1; exec ") + FOLIO_BINARY +
                                " --headless --book book --keys nq --shots shots";
  const testing::BoundedRunResult run =
      testing::RunProgramBounded({"sh", "-c", run_folio}, dir.Path(), kDeadline);
  ASSERT_FALSE(run.killed_at_deadline);
  // A shot that cannot be written ends the run with status 73, the same as the other refused
  // writes.
  EXPECT_EQ(run.status, 73) << run.err;
  // The message must start stderr, so nothing is printed before it.
  EXPECT_EQ(run.err.rfind("folio: cannot write the shot ", 0), 0u) << run.err;
  // The failing shot is the first, 0001.png, and the message carries the system's error text.
  EXPECT_NE(run.err.find("/shots/0001.png: File too large\n"), std::string::npos) << run.err;
  // fs::is_empty throws on a missing path, so "shots" must exist. It must also hold no partly
  // written 0001.png.
  EXPECT_TRUE(fs::is_empty(dir / "shots"));
}

}  // namespace
}  // namespace folio
