#include "app/folio_main.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/book_names_check.h"
#include "app/command_line.h"
#include "app/exit_statuses.h"
#include "app/run_pc.h"
#include "app/run_setup.h"
#include "platform/file_printer.h"
#include "platform/folder_book_files.h"
#include "platform/headless/headless_host.h"
#include "platform/sdl/window_host.h"

namespace folio {

namespace {

int Fail(const std::string& message, int status) {
  std::cerr << "folio: " << message << '\n';
  return status;
}

// The window is named after the book's folder, so that two open books can be
// told apart.
std::string WindowTitle(const std::filesystem::path& book_dir) {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::weakly_canonical(book_dir, error);
  if (error) folder = book_dir;
  std::string name = folder.filename().string();
  if (name.empty()) name = folder.string();
  return "folio - " + name;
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

    FolderBookFiles files(setup->book_dir, setup->book_where);
    // Refused before a window opens or anything is written.
    if (const std::optional<BookRefusal> refusal = CheckBookNames(files)) {
      return Fail(refusal->message, refusal->status);
    }

    std::unique_ptr<Host> host;
    if (parsed.options.headless) {
      host = std::make_unique<HeadlessHost>();
    } else {
      host = MakeWindowHost(WindowTitle(setup->book_dir), error);
      if (!host) {
        return Fail("no display could be opened (" + error + "); --headless needs none",
                    kStatusUnavailable);
      }
    }
    FilePrinter printer(setup->printer_path, setup->printer_name);
    return RunPc(*host, files, printer, setup->pc, std::cout, std::cerr);
  } catch (const std::exception& failure) {
    return Fail(std::string("internal error: ") + failure.what(), kStatusSoftware);
  }
}

}  // namespace folio
