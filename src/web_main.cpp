#include <filesystem>
#include <iostream>
#include <memory>

#include "sessions/web_session.h"
#include "pc/memory_module_loader.h"
#include "hosts/web/download_printer.h"
#include "hosts/web/page_calls.h"
#include "hosts/web/web_host.h"

namespace {

// Where the page puts things in the browser's file system: the built-in
// sample book, and the folder it keeps in the browser's storage.
constexpr const char* kSampleBook = "/book";
constexpr const char* kStateFolder = "/state";

}  // namespace

// The page names the book to open first (one given by URL), or none for
// the sample book.
int main(int argc, char** argv) {
  const std::filesystem::path book = argc > 1 ? argv[1] : kSampleBook;
  const std::unique_ptr<folio::Host> host = folio::MakeWebHost();
  folio::DownloadPrinter printer;
  // Nothing is loaded in a browser: the page unpacks archives itself.
  folio::MemoryModuleLoader modules;
  const int status = folio::RunWebSession(*host, book, printer, kStateFolder, kSampleBook, modules,
                                          std::cout, std::cerr);
  folio_page_ended(status);
  return status;
}
