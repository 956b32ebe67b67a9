#include "app/folio_main.h"

#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "app/usage_text.h"
#include "author/check_command.h"
#include "author/export_command.h"
#include "author/new_command.h"
#include "author/render_command.h"
#include "author/watch_hints.h"
#include "hosts/shared_module_loader.h"
#include "hosts/window_module.h"
#include "pc/headless_host.h"
#include "pc/standard_stream.h"
#include "sessions/book_refusal.h"
#include "sessions/book_watch.h"
#include "sessions/desktop_printer.h"
#include "sessions/exit_statuses.h"
#include "sessions/folio_modules.h"
#include "sessions/installed_book.h"
#include "sessions/open_book.h"
#include "sessions/print_notice.h"
#include "sessions/reading_shelf.h"
#include "sessions/run_pc.h"
#include "sessions/run_printer.h"
#include "sessions/run_setup.h"
#include "sessions/speech_loading.h"
#include "sessions/window_session.h"

namespace folio {

namespace {

int Fail(TextOutput& err, const std::string& message, int status) {
  err.Write("folio: " + message + "\n");
  return status;
}

// Words of a command that never reached standard output (a full disk, a
// closed descriptor) make the command fail, whatever it found.
int Finished(StandardStream& out, TextOutput& err, int status) {
  if (const std::optional<std::string> why = out.Finish()) {
    return Fail(err, "cannot write standard output: " + *why, kStatusIoError);
  }
  return status;
}

// The author's tools, each run by a command word; the viewer runs when
// there is none.
using CommandRunner = int (*)(const CommandLine&, const std::filesystem::path&, std::ostream&,
                              std::ostream&);
struct CommandEntry {
  Subcommand command;
  CommandRunner run;
};
constexpr std::array<CommandEntry, 4> kCommandRunners{{
    {Subcommand::kCheck, &RunCheckCommand},
    {Subcommand::kRender, &RunRenderCommand},
    {Subcommand::kExport, &RunExportCommand},
    {Subcommand::kNew, &RunNewCommand},
}};

// The runner of a command word, or null for one this build does not carry.
CommandRunner FindRunner(Subcommand command) {
  for (const CommandEntry& entry : kCommandRunners) {
    if (entry.command == command) return entry.run;
  }
  return nullptr;
}

// The window, or why there is none: no display, or no window module.
std::unique_ptr<Host> OpenWindow(const std::string& title, const WindowLook& look,
                                 WindowSpeech speech, ModuleLoader& modules, std::string& error) {
  std::string why;
  const WindowModule* window = LoadModule<WindowModule>(modules, why);
  if (window == nullptr) {
    error = "no window can be opened: folio's window module cannot be loaded (" + why + ")";
    return nullptr;
  }
  std::unique_ptr<Host> host = window->MakeWindowHost(title, look, std::move(speech), why);
  if (!host) error = "no display could be opened (" + why + ")";
  return host;
}

}  // namespace

int FolioMain(int argc, char** argv) {
  // Made as streams only where a stream is asked for: a headless run
  // writes its line or two without them.
  StandardStream out(STDOUT_FILENO);
  StandardStream err(STDERR_FILENO, &out);
  try {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const ParsedCommandLine parsed = ParseCommandLine(args);
    if (parsed.options.help) {
      out.Write(UsageText());
      return Finished(out, err, 0);
    }
    if (parsed.options.version) {
      out.Write(VersionText());
      return Finished(out, err, 0);
    }
    if (!parsed.error.empty())
      return Fail(err, parsed.error + " (folio --help lists the options)", kStatusUsage);
    if (parsed.options.command != Subcommand::kView) {
      const CommandRunner run = FindRunner(parsed.options.command);
      if (run == nullptr) {
        return Fail(err,
                    "folio " + std::string(SubcommandWord(parsed.options.command)) +
                        " is not part of this build",
                    kStatusUsage);
      }
      return Finished(
          out, err,
          run(parsed.options, std::filesystem::current_path(), out.Stream(), err.Stream()));
    }

    std::string error;
    const bool window = !parsed.options.headless;
    // With a window, a book that cannot be read is shown on its start screen.
    const std::optional<RunSetup> setup = RunSetupFromOptions(
        parsed.options, std::filesystem::current_path(), error, /*keep_book_problem=*/window);
    if (!setup) return Fail(err, error, kStatusUsage);
    // Modules are looked for where the build or the install put them, from
    // wherever the binary is; each is opened only when its part is needed.
    SharedModuleLoader modules(FolioModuleFolders(), FolioModulePackages());
    const std::optional<std::filesystem::path> sample_book =
        InstalledSampleBook(RunningBinary().parent_path());
    // The book is read before any window opens: a book that cannot be opened
    // ends a headless run with nothing opened or written.
    OpenedBook book;
    if (parsed.options.choose) {
      // The reader names the book on the start screen.
      book.status = kStatusNoInput;
    } else if (setup->book_problem.empty()) {
      book = OpenBook(setup->book_dir, parsed.options.book.value_or("."), setup->book_where,
                      StateFolder(), modules,
                      sample_book && IsSameFolder(setup->book_dir, *sample_book));
      if (book.files) {
        if (const std::optional<BookRefusal> refusal = CheckBookNames(*book.files)) {
          book.files.reset();
          book.error = refusal->message;
          book.status = refusal->status;
        }
      }
    } else {
      book.error = setup->book_problem;
      book.status = kStatusUsage;
    }
    const std::string refusal = book.files ? "" : book.error;
    if (!book.files) {
      if (!window) return Fail(err, book.error, book.status);
      book.title = "folio";
      // A window started where there is no book, as from a desktop's menu,
      // has nothing to explain: its start screen says how to open one.
      if (!parsed.options.book && book.status == kStatusNoInput) {
        book.error.clear();
        book.status = 0;
      }
    }

    // A desktop launch prints each book to a PDF of its name where the
    // reader keeps documents; a terminal's, to lpt1.prn where it started.
    std::unique_ptr<PrinterPerBook> per_book;
    std::unique_ptr<Printer> printer;
    if (window && parsed.options.desktop && !parsed.options.printer) {
      per_book = std::make_unique<PrinterPerBook>(
          DocumentsFolder(), [&modules, &error](const std::filesystem::path& file) {
            return MakeRunPrinter(file, file.string(), modules, error);
          });
      if (!per_book->ForBook(book.files ? book.name : "folio"))
        return Fail(err, error, kStatusUnavailable);
    } else {
      printer = MakeRunPrinter(setup->printer_path, setup->printer_name, modules, error);
      if (!printer) return Fail(err, error, kStatusUnavailable);
    }
    if (!window) {
      HeadlessHost host;
      return RunPc(host, *book.files, *printer, setup->pc, out, err);
    }
    std::unique_ptr<Host> host =
        OpenWindow(book.title, parsed.options.look,
                   WindowSpeechSetup(parsed.options.speak, modules, err.Stream()), modules, error);
    if (!host) {
      // With no window for the start screen, the line says why there is no
      // book.
      if (!refusal.empty())
        return Fail(err, refusal, book.status == 0 ? kStatusNoInput : book.status);
      return Fail(err, error + "; --headless needs none", kStatusUnavailable);
    }
    // The same words as without a window, for whoever reads standard error.
    if (!book.error.empty()) err.Write("folio: " + book.error + "\n");
    std::optional<BookWatch> watch;
    if (parsed.options.watch) {
      // The page on screen's first mistake, as folio check finds it, in the
      // title: a blank page is not left to explain itself.
      watch.emplace(*host, err.Stream(), FirstErrorHints());
      if (book.files) watch->Follow(book);
    }
    const std::filesystem::path state_folder = StateFolder();
    const std::unique_ptr<BookFiles> shelf =
        state_folder.empty() ? nullptr : ShelfStore(state_folder);
    WindowSessionPlaces places{state_folder, sample_book,
                               shelf.get(),  watch ? &*watch : nullptr,
                               nullptr,      parsed.options.choose};
    if (per_book) places.book_opened = [&](const std::string& name) { per_book->ForBook(name); };
    // The title says where each print-out went.
    NoticedPrinter noticed(per_book ? static_cast<Printer&>(*per_book) : *printer, *host,
                           [&]() -> std::string {
                             if (per_book) return per_book->File().string();
                             return setup->printer_path.lexically_normal().string();
                           });
    BookChoice chosen{setup->book_dir, std::nullopt, false};
    return RunWindowSession(*host, std::move(book), std::move(chosen), noticed, setup->pc, places,
                            modules, out.Stream(), err.Stream());
  } catch (const std::exception& failure) {
    return Fail(err, std::string("internal error: ") + failure.what(), kStatusSoftware);
  }
}

}  // namespace folio
