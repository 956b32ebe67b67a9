// How long SEARCH takes to scan the whole book for a phrase that is on no
// page (every page read, every progress figure drawn), next to grep -c over
// the same files.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "book_format/book_pages.h"
#include "books/folder_book_files.h"
#include "pc/headless_host.h"
#include "pc/memory_printer.h"
#include "pc/pc.h"
#include "search/phrase_match.h"
#include "search/scan_pages.h"

// Declared so that posix_spawnp can hand this process's environment to grep.
extern char** environ;

namespace folio {
namespace {

namespace fs = std::filesystem;

// Neither word is in the word list of RealisticPage, so no page holds the phrase and a scan must
// read every page.
constexpr const char* kAbsentPhrase = "ZEPHYR QUOKKA";

// A page as a book's author writes them: a few KB of drawing commands with
// their numbers, then screens of prose on the text grid.
std::string RealisticPage(int page) {
  static constexpr const char* kWords[] = {"the",    "wheel", "spoke",   "rim",  "hub",  "tension",
                                           "lacing", "cross", "nipple",  "true", "dish", "flange",
                                           "valve",  "tyre",  "bearing", "axle"};
  // The seed depends on the page number, so pages differ from each other while every run writes
  // the same bytes.
  uint32_t seed = 2166136261u ^ static_cast<uint32_t>(page);
  const auto next = [&seed] {
    // This is a linear congruential step. The shift drops the low 8 bits, which are the least
    // random bits of such a generator.
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  };
  std::string script = "style3\r\nrectangle 5/5/634/185\r\nstyle1\r\n";
  for (int shape = 0; shape < 20; ++shape) {
    script += "circle " + std::to_string(next() % 640) + "/" + std::to_string(next() % 200) + "/" +
              std::to_string(next() % 60) + "\r\n";
  }
  script += "li\r\n";
  for (int line = 0; line < 20; ++line) {
    script += std::to_string(next() % 640) + "/" + std::to_string(next() % 200) + "/" +
              std::to_string(next() % 640) + "/" + std::to_string(next() % 200) + "\r\n";
  }
  script += "\r\ntext 20/20\r\n";
  for (int row = 0; row < 40; ++row) {
    std::string text;
    // The length bound is drawn anew at each test, so a row grows until it reaches somewhere
    // between 60 and 79 characters.
    while (text.size() < 60 + next() % 20) {
      std::string word = kWords[next() % 16];
      // About one word in five is capitalised by subtracting 32 from its first ASCII letter, which
      // gives case-insensitive matching mixed case to handle.
      if (next() % 5 == 0) word[0] = static_cast<char>(word[0] - 32);
      text += word + " ";
    }
    // The last word can run past 80 characters, so the row is cut to 80 columns.
    script += text.substr(0, 80) + "\r\n";
  }
  return script + "~\r\n";
}

// Writes pages 0 to kLastPage into a temporary directory named after the process id, and totals
// their sizes for the throughput figures.
class RealisticBook {
 public:
  RealisticBook()
      : dir_(fs::temp_directory_path() / ("folio-search-bench-" + std::to_string(::getpid()))) {
    fs::create_directories(dir_);
    for (int page = 0; page <= kLastPage; ++page) {
      const std::string bytes = RealisticPage(page);
      bytes_ += static_cast<int64_t>(bytes.size());
      std::ofstream(dir_ / std::to_string(page), std::ios::binary) << bytes;
    }
  }
  ~RealisticBook() {
    std::error_code error;
    fs::remove_all(dir_, error);
  }
  const fs::path& Dir() const { return dir_; }
  int64_t Bytes() const { return bytes_; }

 private:
  fs::path dir_;
  int64_t bytes_ = 0;
};

// This function-local static builds the book on first use. Every benchmark here then shares it,
// and it is removed when the program exits.
const RealisticBook& Book() {
  static const RealisticBook book;
  return book;
}

void BM_ScanWholeBookAbsentPhrase(benchmark::State& bench) {
  HeadlessHost host;
  FolderBookFiles files(Book().Dir());
  MemoryPrinter printer;
  Pc pc(host, files, printer, PcSetup{});
  PageMemory memory;
  pc.display.graphics.SetFillStyle(kSolidFill, 0);
  for (auto _ : bench) {
    // A fresh session each iteration keeps one scan's state from carrying into the next.
    SearchSession session;
    ScanPages(kAbsentPhrase, session, memory, pc);
    benchmark::DoNotOptimize(session.scan_page);
  }
  // Bytes processed is the iteration count times the book's size, so the result reads as
  // throughput alongside the grep benchmarks.
  bench.SetBytesProcessed(bench.iterations() * Book().Bytes());
}
BENCHMARK(BM_ScanWholeBookAbsentPhrase)->Unit(benchmark::kMillisecond);

// grep over the same 78 files, started as a process each time as a reader
// at a shell would.
void RunGrep(benchmark::State& bench, std::vector<std::string> options) {
  // The arguments are built once. The `argv` pointers point into these strings, so `args` must
  // outlive every spawn in the loop.
  std::vector<std::string> args{"grep"};
  args.insert(args.end(), options.begin(), options.end());
  args.push_back(kAbsentPhrase);
  for (int page = 0; page <= kLastPage; ++page) {
    args.push_back((Book().Dir() / std::to_string(page)).string());
  }
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // grep's standard output goes to /dev/null, so its counts stay out of the benchmark's output.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  for (auto _ : bench) {
    pid_t pid = 0;
    // When grep cannot be started, the benchmark stops with an error instead of timing nothing.
    if (posix_spawnp(&pid, "grep", &actions, nullptr, argv.data(), environ) != 0) {
      bench.SkipWithError("cannot start grep");
      break;
    }
    int status = 0;
    // Waiting for each grep makes an iteration cover the whole life of the process. Its exit
    // status is not checked.
    waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
  bench.SetBytesProcessed(bench.iterations() * Book().Bytes());
}

void BM_GrepCount(benchmark::State& bench) { RunGrep(bench, {"-c", "-F"}); }
// Real time is used because the work runs in a child process, whose CPU time this process's clock
// would not count.
BENCHMARK(BM_GrepCount)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GrepCountIgnoreCase(benchmark::State& bench) { RunGrep(bench, {"-c", "-F", "-i"}); }
BENCHMARK(BM_GrepCountIgnoreCase)->Unit(benchmark::kMillisecond)->UseRealTime();

// An 80-column line of mixed-case words that does not hold the phrase, so the matcher is timed
// over a whole line.
void BM_LineHoldsPhraseEightyColumns(benchmark::State& bench) {
  const std::string line =
      "The spoke tension of a Wheel is TRUE when the rim runs between the pads at once";
  for (auto _ : bench) benchmark::DoNotOptimize(LineHoldsPhrase(line, kAbsentPhrase));
}
BENCHMARK(BM_LineHoldsPhraseEightyColumns);

}  // namespace
}  // namespace folio
