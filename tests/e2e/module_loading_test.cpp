// A run loads the libraries of a window or of archives only when it opens
// one: what the binary links, what the system's loader brings into a
// headless run, and what a copy of folio with no modules beside it does.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/folio_test_support.h"
#include "support/headless_command.h"
#include "support/sample_book_copies.h"
#include "support/scoped_env.h"

namespace folio::testing {
namespace {

namespace fs = std::filesystem;

// Parts of the names of the libraries a window, an archive, a PDF printout
// or speech brings: SDL and what Debian's SDL pulls in, libarchive with its
// own, cairo, and speech-dispatcher's library.
constexpr const char* kWindowAndArchiveLibraries[] = {
    "SDL",     "libX",     "libxcb", "wayland",      "pulse",        "asound",
    "dbus",    "libdecor", "libGL",  "libdrm",       "libgbm",       "samplerate",
    "archive", "xml2",     "icu",    "nettle",       "libacl",       "zstd",
    "lz4",     "lzma",     "bz2",    "folio-window", "folio-archive", "cairo", "folio-pdf",
    "speechd", "folio-speech"};

std::vector<std::string> Unwanted(const std::string& libraries) {
  std::vector<std::string> found;
  for (const char* name : kWindowAndArchiveLibraries)
    if (libraries.find(name) != std::string::npos) found.emplace_back(name);
  return found;
}

// The libraries the system's loader brought into a run of folio, as its
// debugging output names them.
class LoadedLibraries : public ::testing::Test {
 protected:
  RunResult Run(const std::vector<std::string>& args) {
    const ScopedEnv debug("LD_DEBUG", "libs");
    const ScopedEnv output("LD_DEBUG_OUTPUT", (log_ / "ld").string());
    return RunFolio(args);
  }

  // Every library the run opened: the "calling init" lines of its log.
  std::string Opened() const {
    std::string opened;
    for (const auto& entry : fs::directory_iterator(log_.Path())) {
      const std::string text = ReadFileBytes(entry.path());
      for (std::size_t at = text.find("calling init: "); at != std::string::npos;
           at = text.find("calling init: ", at + 1))
        opened += text.substr(at + 14, text.find('\n', at) - at - 14) + "\n";
    }
    return opened;
  }

  TempDir log_;
};

TEST_F(LoadedLibraries, AHeadlessRunLoadsNothingOfTheWindowOrOfArchives) {
  TempDir book;
  WriteTestBook(book.Path());
  const RunResult result = HeadlessRun{.book = book.Path(), .keys = "{Down}q"}.Run();
  ASSERT_EQ(result.status, 0) << result.err;
  // Run again with the loader's log: the same run.
  const RunResult logged = Run(HeadlessRun{.book = book.Path(), .keys = "{Down}q"}.Args());
  ASSERT_EQ(logged.status, 0) << logged.err;
  const std::string opened = Opened();
  ASSERT_NE(opened.find("libc.so"), std::string::npos) << "no loader log read:\n" << opened;
  EXPECT_EQ(Unwanted(opened), std::vector<std::string>{}) << opened;
}

TEST_F(LoadedLibraries, AHeadlessRunAskedToSpeakLoadsNoSpeech) {
  TempDir book;
  WriteTestBook(book.Path());
  std::vector<std::string> args = HeadlessRun{.book = book.Path(), .keys = "{Down}q"}.Args();
  args.emplace_back("--speak");
  const RunResult logged = Run(args);
  ASSERT_EQ(logged.status, 0) << logged.err;
  EXPECT_EQ(logged.err, "");
  const std::string opened = Opened();
  ASSERT_NE(opened.find("libc.so"), std::string::npos) << "no loader log read:\n" << opened;
  EXPECT_EQ(Unwanted(opened), std::vector<std::string>{}) << opened;
}

TEST_F(LoadedLibraries, VersionLoadsNothingOfTheWindowOrOfArchives) {
  const RunResult result = Run({"--version"});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string opened = Opened();
  ASSERT_NE(opened.find("libc.so"), std::string::npos) << "no loader log read:\n" << opened;
  EXPECT_EQ(Unwanted(opened), std::vector<std::string>{}) << opened;
}

TEST_F(LoadedLibraries, AnArchiveBookLoadsTheArchiveModuleAndNothingOfTheWindow) {
  TempDir dir;
  fs::create_directory(dir / "book");
  WriteTestBook(dir / "book");
  Shell(dir / "book", "zip -q ../book.zip *");
  const RunResult result = Run(HeadlessRun{.book = dir / "book.zip", .keys = "q"}.Args());
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string opened = Opened();
  EXPECT_NE(opened.find("folio-archive.so"), std::string::npos) << opened;
  EXPECT_NE(opened.find("libarchive"), std::string::npos) << opened;
  for (const char* window : {"SDL", "libX", "wayland", "pulse", "asound", "dbus", "folio-window"})
    EXPECT_EQ(opened.find(window), std::string::npos) << window << " in\n" << opened;
}

TEST_F(LoadedLibraries, PrintingToAPdfLoadsThePdfModuleOnly) {
  TempDir dir;
  fs::create_directory(dir / "book");
  WriteTestBook(dir / "book");
  const RunResult result = Run(HeadlessRun{.book = dir / "book",
                                           .keys = "q",
                                           .printer = dir / "out.pdf"}
                                   .Args());
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string opened = Opened();
  EXPECT_NE(opened.find("folio-pdf.so"), std::string::npos) << opened;
  EXPECT_NE(opened.find("cairo"), std::string::npos) << opened;
  for (const char* other : {"SDL", "wayland", "pulse", "folio-window", "folio-archive"})
    EXPECT_EQ(opened.find(other), std::string::npos) << other << " in\n" << opened;
}

TEST(LinkedLibraries, TheBinaryLinksNothingOfTheWindowOrOfArchives) {
  const std::string linked = RunProgram({"ldd", FOLIO_BINARY}).out;
  ASSERT_NE(linked.find("libc.so"), std::string::npos) << "no ldd output:\n" << linked;
  EXPECT_EQ(Unwanted(linked), std::vector<std::string>{}) << linked;
}

// folio copied where no module is, as on a machine where they were left
// out: headless runs of folders work; a window or an archive book ends
// with one line and the status of a part that is unavailable.
class NoModules : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(FOLIO_BINARY, bin_ / "folio");
    fs::create_directory(dir_ / "book");
    WriteTestBook(dir_ / "book");
  }

  RunResult RunCopy(const std::vector<std::string>& args) const {
    std::vector<std::string> argv{(bin_ / "folio").string()};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunProgram(argv);
  }

  // The last place the copy looks for a module.
  std::string LastPlace(const char* module) const {
    return (bin_.Path() / FOLIO_TEST_MODULE_FOLDER / module).lexically_normal().string();
  }

  TempDir bin_;
  TempDir dir_;
};

TEST_F(NoModules, AHeadlessRunOfAFolderWorks) {
  TempDir shots;
  const RunResult alone =
      RunCopy(HeadlessRun{.book = dir_ / "book", .keys = "{Down}", .shots = shots.Path()}.Args());
  EXPECT_EQ(alone.status, 0) << alone.err;
  EXPECT_EQ(alone.err, "folio: key script ended\n");
  EXPECT_EQ(ShownPageMark(ReadPngShot(shots / "final.png")), 1);
}

TEST_F(NoModules, AWindowEndsWithStatus69AndTheLoadersWords) {
  const ScopedEnv display("DISPLAY", ":0");
  const RunResult result = RunCopy({"--book", (dir_ / "book").string()});
  EXPECT_EQ(result.status, 69);
  EXPECT_EQ(result.err, "folio: no window can be opened: folio's window module cannot be loaded (" +
                            LastPlace("folio-window.so") +
                            ": cannot open shared object file: No such file or directory); "
                            "--headless needs none\n");
  EXPECT_EQ(result.out, "");
  EXPECT_FALSE(fs::exists(dir_ / "book" / "resume"));
}

TEST_F(NoModules, AnArchiveBookEndsWithStatus69AndTheLoadersWords) {
  Shell(dir_ / "book", "zip -q ../book.zip *");
  const std::string zip = (dir_ / "book.zip").string();
  const RunResult result = RunCopy(HeadlessRun{.book = zip, .keys = "q"}.Args());
  EXPECT_EQ(result.status, 69);
  EXPECT_EQ(result.err, "folio: " + zip +
                            " cannot be read: folio's archive reader cannot be loaded (" +
                            LastPlace("folio-archive.so") +
                            ": cannot open shared object file: No such file or directory)\n");
  EXPECT_EQ(result.out, "");
}

TEST_F(NoModules, APdfPrinterEndsWithStatus69BeforeAnythingIsShown) {
  const fs::path pdf = dir_ / "out.pdf";
  const RunResult result =
      RunCopy(HeadlessRun{.book = dir_ / "book", .keys = "q", .printer = pdf}.Args());
  EXPECT_EQ(result.status, 69);
  EXPECT_EQ(result.err, "folio: cannot print to " + pdf.string() +
                            ": folio's PDF printer cannot be loaded (" + LastPlace("folio-pdf.so") +
                            ": cannot open shared object file: No such file or directory)\n");
  EXPECT_EQ(result.out, "");
  EXPECT_FALSE(fs::exists(pdf));
  EXPECT_FALSE(fs::exists(dir_ / "book" / "resume"));
}

}  // namespace
}  // namespace folio::testing
