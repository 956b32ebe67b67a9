// What folio render spends on the sample book in memory: painting every
// page and help in book order, the PNGs of the pages, the contact sheet.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "author/contact_sheet.h"
#include "author/rendered_pages.h"
#include "pc/cga_palette.h"
#include "books/folder_book_files.h"
#include "pc/png_file.h"

namespace folio {
namespace {

// The numbers 0 to kPictureCount - 1 in order, so PaintPictures paints every picture of the book.
std::vector<int> EveryPicture() {
  std::vector<int> numbers;
  for (int number = 0; number < kPictureCount; ++number) numbers.push_back(number);
  return numbers;
}

FolderBookFiles SampleBook() {
  return FolderBookFiles(std::filesystem::path(FOLIO_SOURCE_DIR) / "book");
}

// The book is opened once; only painting every picture is timed.
void BM_PaintEveryPage(benchmark::State& state) {
  FolderBookFiles book = SampleBook();
  const std::vector<int> wanted = EveryPicture();
  for (auto _ : state) benchmark::DoNotOptimize(PaintPictures(book, wanted));
}
BENCHMARK(BM_PaintEveryPage)->Unit(benchmark::kMillisecond);

// The pages are painted once before the loop, so only the PNG encoding is timed. Each page is
// encoded as a two-colour image with CGA colour 15.
void BM_EncodeEveryPage(benchmark::State& state) {
  FolderBookFiles book = SampleBook();
  const std::vector<RenderedPage> pages = PaintPictures(book, EveryPicture());
  for (auto _ : state) {
    for (const RenderedPage& page : pages)
      benchmark::DoNotOptimize(
          TwoColourPng({page.pixels.data(), kScreenWidth, kScreenHeight}, kCgaColours[15]));
  }
}
BENCHMARK(BM_EncodeEveryPage)->Unit(benchmark::kMillisecond);

// Each iteration builds the contact sheet from the pages painted before the loop and encodes it as
// a grey-level PNG with the sheet's own greys.
void BM_ContactSheet(benchmark::State& state) {
  FolderBookFiles book = SampleBook();
  const std::vector<RenderedPage> pages = PaintPictures(book, EveryPicture());
  for (auto _ : state) {
    const ContactSheet sheet = MakeContactSheet(pages);
    benchmark::DoNotOptimize(
        GreyLevelsPng({sheet.levels.data(), sheet.width, sheet.height},
                      {ContactSheet::kGreys.begin(), ContactSheet::kGreys.end()}));
  }
}
BENCHMARK(BM_ContactSheet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace folio
