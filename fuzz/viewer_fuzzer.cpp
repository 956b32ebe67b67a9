// Runs the whole viewer on the sample book, held in memory, with the fuzz
// input as the reader's keys, and checks what a run promises whatever the
// keys: it ends only by quitting, by Ctrl+Break or by running out of keys
// (the sample book is whole, so no run-time error is due); quitting leaves
// a resume file holding a page of the book and nothing else does; and the
// printer has only whole lines.
//
// Keys: a byte 0 and the byte after it are an extended key (0, scan code);
// two bytes 255 are Ctrl+Break; every other byte is a character key.

#include <dirent.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "book_format/book_pages.h"
#include "pc/headless_host.h"
#include "pc/memory_book_files.h"
#include "pc/memory_printer.h"
#include "pc/pascal_val.h"
#include "pc/text_output.h"
#include "sessions/run_pc.h"

namespace folio {
namespace {

using BookMap = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kScriptEnded = "folio: key script ended\n";
constexpr int kStatusCtrlBreak = 255;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "viewer_fuzzer: %s\n", what.c_str());
  std::abort();
}

// The sample book's files, read once from the tree.
BookMap ReadSampleBook() {
  BookMap book;
  DIR* dir = ::opendir(FOLIO_SAMPLE_BOOK);
  if (dir == nullptr) Fail(std::string("cannot open ") + FOLIO_SAMPLE_BOOK);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.empty() || name[0] == '.' || name == "resume") continue;
    std::ifstream in(std::string(FOLIO_SAMPLE_BOOK) + "/" + name, std::ios::binary);
    book[name].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ::closedir(dir);
  if (!book.contains("0") || !book.contains("help")) Fail("the sample book is not whole");
  return book;
}

std::deque<Key> KeysOf(const uint8_t* data, std::size_t size) {
  std::deque<Key> keys;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0 && i + 1 < size) {
      keys.push_back(Key::Extended(data[++i]));
    } else if (data[i] == 255 && i + 1 < size && data[i + 1] == 255) {
      keys.push_back(Key::Break());
      ++i;
    } else {
      keys.push_back(Key::Char(data[i]));
    }
  }
  return keys;
}

// A resume file as Quit writes it: a page of the book in decimal, CR LF.
bool IsResumePosition(const std::string& bytes) {
  if (bytes.size() < 3 || !bytes.ends_with("\r\n")) return false;
  const std::string number = bytes.substr(0, bytes.size() - 2);
  if (number.find_first_not_of("0123456789") != std::string::npos) return false;
  const int32_t page = PascalVal(number);
  return page >= kFirstPage && page <= kLastPage && std::to_string(page) == number;
}

// The viewer writes no book file but "resume", so one copy of the book
// serves every run once that is taken away again; a run that wrote anything
// else fails below.
void RunOnce(const BookMap& sample_book, MemoryBookFiles& files, const uint8_t* data,
             std::size_t size) {
  files.Remove("resume");
  MemoryPrinter printer;
  HeadlessHost host;
  PcSetup setup;
  setup.key_script = KeysOf(data, size);
  std::ostringstream out;
  std::ostringstream err;
  StreamOutput out_text(out);
  StreamOutput err_text(err);
  const int status = RunPc(host, files, printer, setup, out_text, err_text);

  if (!out.str().empty()) Fail("standard output holds \"" + out.str() + "\"");
  const bool script_ended = err.str() == kScriptEnded;
  if (!err.str().empty() && !script_ended) Fail("standard error holds \"" + err.str() + "\"");
  if (status != 0 && status != kStatusCtrlBreak) {
    Fail("the run ended with status " + std::to_string(status));
  }
  const bool quit = status == 0 && !script_ended;
  const auto resume = files.Files().find("resume");
  if (quit) {
    if (resume == files.Files().end()) Fail("quitting left no resume file");
    if (!IsResumePosition(resume->second)) Fail("resume holds \"" + resume->second + "\"");
  } else if (resume != files.Files().end()) {
    Fail("a run that did not quit wrote resume");
  }
  if (files.Files().size() != sample_book.size() + (quit ? 1 : 0)) Fail("a book file appeared");
  for (const auto& [name, bytes] : sample_book) {
    const auto now = files.Files().find(name);
    if (now == files.Files().end() || now->second.size() != bytes.size()) {
      Fail("the book file " + name + " changed");
    }
  }
  const std::string& printed = printer.Printed();
  if (!printed.empty() && !printed.ends_with("\r\n")) Fail("the printer holds a partial line");
}

// libFuzzer's entry point takes no context of ours: the book is read at the
// first input and kept.
struct Bench {
  BookMap sample_book = ReadSampleBook();
  MemoryBookFiles files{sample_book};
};

Bench& TheBench() {
  static Bench bench;
  return bench;
}

}  // namespace
}  // namespace folio

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  folio::Bench& bench = folio::TheBench();
  folio::RunOnce(bench.sample_book, bench.files, data, size);
  return 0;
}
