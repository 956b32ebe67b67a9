// What folio check spends on the sample book in memory, past reading the
// files: every finding of every file, as `folio check book` makes them.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "books/folder_book_files.h"
#include "check/book_check.h"

namespace folio {
namespace {

void BM_CheckSampleBook(benchmark::State& state) {
  const FolderBookFiles book(std::filesystem::path(FOLIO_SOURCE_DIR) / "book");
  for (auto _ : state) benchmark::DoNotOptimize(CheckBook(book));
}
BENCHMARK(BM_CheckSampleBook)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace folio
