#include "app/folio_main.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/book_names_check.h"
#include "app/command_line.h"
#include "app/exit_statuses.h"
#include "app/installed_book.h"
#include "app/open_book.h"
#include "app/run_pc.h"
#include "app/run_printer.h"
#include "app/run_setup.h"
#include "app/window_session.h"
#include "platform/headless/headless_host.h"
#include "platform/sdl/window_host.h"

namespace folio {

namespace {

int Fail(const std::string& message, int status) {
  std::cerr << "folio: " << message << '\n';
  return status;
}

}  // namespace

int FolioMain(int argc, char** argv) {
  try {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const ParsedCommandLine parsed = ParseCommandLine(args);
    if (parsed.options.help) {
      std::cout << UsageText() << std::flush;
      return 0;
    }
    if (parsed.options.version) {
      std::cout << VersionText() << std::flush;
      return 0;
    }
    if (!parsed.error.empty())
      return Fail(parsed.error + " (folio --help lists the options)", kStatusUsage);

    std::string error;
    const std::optional<RunSetup> setup =
        RunSetupFromOptions(parsed.options, std::filesystem::current_path(), error);
    if (!setup) return Fail(error, kStatusUsage);
    // The book is read before any window opens: a book that cannot be opened
    // ends the run with nothing opened or written...
    const std::optional<std::filesystem::path> sample_book = InstalledSampleBook(ProgramFolder());
    OpenedBook book = OpenBook(setup->book_dir, parsed.options.book.value_or("."),
                               setup->book_where, StateFolder(),
                               sample_book && IsSameFolder(setup->book_dir, *sample_book));
    if (!book.files) return Fail(book.error, book.status);
    std::optional<BookRefusal> refusal = CheckBookNames(*book.files);
    if (refusal) {
      // ...except a window started where there is no book, as from a
      // desktop's menu: its start screen says how to open one.
      const bool start_screen =
          !parsed.options.headless && !parsed.options.book && refusal->status == kStatusNoInput;
      if (!start_screen) return Fail(refusal->message, refusal->status);
      book.files.reset();
      book.title = "folio";
    }

    const std::unique_ptr<Printer> printer =
        MakeRunPrinter(setup->printer_path, setup->printer_name);
    if (parsed.options.headless) {
      HeadlessHost host;
      return RunPc(host, *book.files, *printer, setup->pc, std::cout, std::cerr);
    }
    std::unique_ptr<Host> host = MakeWindowHost(book.title, error);
    if (!host) {
      // With no window for the start screen, the line says there is no book.
      if (refusal) return Fail(refusal->message, refusal->status);
      return Fail("no display could be opened (" + error + "); --headless needs none",
                  kStatusUnavailable);
    }
    return RunWindowSession(*host, std::move(book.files), *printer, setup->pc, StateFolder(),
                            sample_book, std::cout, std::cerr);
  } catch (const std::exception& failure) {
    return Fail(std::string("internal error: ") + failure.what(), kStatusSoftware);
  }
}

}  // namespace folio
