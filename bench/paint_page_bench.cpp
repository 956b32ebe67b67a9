// How long one page takes to paint, file reading included, on a headless PC.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "page/paint_page.h"
#include "books/folder_book_files.h"
#include "pc/headless_host.h"
#include "pc/memory_printer.h"
#include "pc/pc.h"

namespace folio {
namespace {

namespace fs = std::filesystem;

// A page that uses every command of the script format.
std::string BusyPage() {
  // Every line ends in CRLF. The point lists after li, fa, dr and so each close with an empty
  // line, and "text" is followed by its lines up to "~".
  std::string page =
      "style3\r\n"
      "rectangle 5/5/634/150\r\n"
      "style1\r\n"
      "circle 100/75/60\r\n"
      "ellipse 320/75/0/360/120/50\r\n"
      "ellipse 520/75/45/300/80/40\r\n"
      "li\r\n10/160/630/160\r\n10/165/630/195\r\n630/165/10/195\r\n\r\n"
      "fa\r\n20/20/1\r\n22/22/1\r\n24/24/1\r\n26/26/0\r\n\r\n"
      "style3\r\n"
      "dr\r\n200/20/260/20\r\n260/60\r\n200/60\r\n200/20\r\n\r\n"
      "style1\r\n"
      "ch           9\r\n"
      "flood 100/75\r\n"
      "ch           11\r\n"
      "flood 230/40\r\n"
      "so\r\n440/20\r\n0/10\r\n880/20\r\n\r\n"
      "delay 10\r\n"
      "KB 20/100/120/140\r\n"
      "KC 20/20/120/140/500/20\r\n"
      "KV 300/40/400/110/330/50\r\n"
      "KY\r\n"
      "bi 2C 320/120\r\nA page of the book\r\n"
      "bi 5L 20/175\r\nFOLIO\r\n"
      "text 300/160\r\n";
  // Four lines of text follow "text 300/160". The row number makes each line differ.
  for (int row = 0; row < 4; ++row) {
    page += "Lines of text on the nine-pixel grid, " + std::to_string(row) + "\r\n";
  }
  page += "~\r\n";
  return page;
}

// A page that is one screen of text: 22 rows of 70 characters.
std::string TextPage() {
  std::string page = "text 0/0\r\n";
  for (int row = 0; row < 22; ++row) {
    // The characters run through the 90 codes from '!' to 'z', and each row starts 7 codes further
    // on. For example, row 1 with k = 0 gives '!' + 7 = '('.
    for (int k = 0; k < 70; ++k) page += static_cast<char>('!' + (row * 7 + k) % 90);
    page += "\r\n";
  }
  return page + "~\r\n";
}

// Holds the script as the single page file "0" in a fresh temporary directory. The directory is
// made when the object is built and removed with it.
class BookOfOnePage {
 public:
  explicit BookOfOnePage(const std::string& script)
      : dir_(fs::temp_directory_path() / ("folio-bench-" + std::to_string(::getpid()) + "-" +
                                          std::to_string(reinterpret_cast<uintptr_t>(this)))) {
    fs::create_directories(dir_);
    std::ofstream(dir_ / "0", std::ios::binary) << script;
  }
  ~BookOfOnePage() {
    // This overload of remove_all reports failure in `error` instead of throwing from the
    // destructor.
    std::error_code error;
    fs::remove_all(dir_, error);
  }
  const fs::path& Dir() const { return dir_; }

 private:
  fs::path dir_;
};

// All setup is done once, outside the loop. Each iteration clears the screen and paints page "0"
// again, so reading the file is part of every timed paint.
void PaintRepeatedly(benchmark::State& bench, const std::string& script) {
  const BookOfOnePage book(script);
  HeadlessHost host;
  FolderBookFiles files(book.Dir());
  MemoryPrinter printer;
  Pc pc(host, files, printer, PcSetup{});
  PageMemory memory;
  // The display is put in graphics mode and reset once before the loop; PaintPage draws into
  // `pc.display.graphics`.
  pc.display.mode = VideoMode::kGraphics;
  pc.display.graphics.Reset();
  for (auto _ : bench) {
    // Clearing first makes each paint start from the same blank screen.
    pc.display.graphics.ClearDevice();
    PaintPage("0", pc.display.graphics, pc.speaker, files, memory);
    // Passing the pixels to DoNotOptimize keeps the compiler from discarding the painting.
    benchmark::DoNotOptimize(pc.display.graphics.Pixels().data());
  }
}

void BM_PaintBusyPage(benchmark::State& bench) { PaintRepeatedly(bench, BusyPage()); }
void BM_PaintTextPage(benchmark::State& bench) { PaintRepeatedly(bench, TextPage()); }

BENCHMARK(BM_PaintBusyPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintTextPage)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace folio
