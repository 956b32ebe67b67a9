/*
 * Runs folio export. It reads the run's setup, loads the PDF writer when --pdf asks for one, opens
 * the book and checks its names, then paints the whole book in memory with ExportedBook. The steps
 * are ordered so that every check that can fail comes before the first file is written: the
 * writer, the book, a page's run-time error, the destinations and the PDF's bytes. The web pages
 * are written first, then the PDF. A summary of what was exported goes to the error stream, and
 * the output stream is not used.
 */
#include "app/export_command.h"

#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/book_names_check.h"
#include "app/exit_statuses.h"
#include "app/exported_book.h"
#include "app/folio_modules.h"
#include "app/html_export.h"
#include "app/open_book.h"
#include "app/run_setup.h"
#include "platform/folder_book_files.h"
#include "platform/pdf_module.h"
#include "platform/runtime_error.h"
#include "platform/shared_module_loader.h"

namespace folio {

namespace {

// The exit status returned when a page's script stops with a run-time error before the book is
// painted.
constexpr int kStatusDataError = 65;

// Every message goes to err behind "folio: ", and the status passes straight through, so a caller
// can write return Fail(...).
int Fail(std::ostream& err, const std::string& message, int status) {
  err << "folio: " << message << '\n';
  return status;
}

// "78 pages, the index, 2 charts and help".
std::string Contents(const BookDocument& book) {
  // Pages are always listed, even when there are none ("0 pages"). The index, charts and help
  // appear only when present. For 78 pages, the index, 2 charts and help the items are "78 pages",
  // "the index", "2 charts", "help".
  int pages = 0;
  int charts = 0;
  bool index = false;
  bool help = false;
  for (const DocumentPart& part : book.parts) {
    pages += part.kind == DocumentPart::Kind::kPage ? 1 : 0;
    charts += part.kind == DocumentPart::Kind::kChart ? 1 : 0;
    index = index || part.kind == DocumentPart::Kind::kIndex;
    help = help || part.kind == DocumentPart::Kind::kHelp;
  }
  std::vector<std::string> items;
  items.push_back(std::to_string(pages) + (pages == 1 ? " page" : " pages"));
  if (index) items.emplace_back("the index");
  if (charts > 0) items.push_back(std::to_string(charts) + (charts == 1 ? " chart" : " charts"));
  if (help) items.emplace_back("help");
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The last item is joined by " and " and the others by ", ". For the four items above, i = 1
    // and 2 add ", " and i = 3 adds " and ". A single item gets no separator.
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

// The folder of the web pages, made if missing; empty when it cannot be.
std::optional<std::filesystem::path> OutputFolder(const std::filesystem::path& dir) {
  std::error_code error;
  // The error from create_directories is not read. A folder that already exists is accepted, and
  // the is_directory check alone decides, so a plain file of that name gives empty.
  std::filesystem::create_directories(dir, error);
  if (!std::filesystem::is_directory(dir, error)) return {};
  return dir;
}

}  // namespace

int RunExportCommand(const CommandLine& options, const std::filesystem::path& start_dir,
                     std::ostream& /*out*/, std::ostream& err) {
  std::string error;
  const std::optional<RunSetup> setup = RunSetupFromOptions(options, start_dir, error);
  // A setup that cannot be made from the options ends the run as a usage error, before any module
  // is loaded.
  if (!setup) return Fail(err, error, kStatusUsage);
  SharedModuleLoader modules(FolioModuleFolders());
  // The PDF's maker is found before the book is read, so that a run that
  // cannot make it reads and writes nothing.
  const PdfModule* pdf_module = nullptr;
  if (options.pdf) {
    std::string why;
    pdf_module = LoadModule<PdfModule>(modules, why);
    if (pdf_module == nullptr)
      return Fail(
          err,
          "cannot make " + *options.pdf + ": folio's PDF writer cannot be loaded (" + why + ")",
          kStatusUnavailable);
  }
  // The book's name is --book as typed, or "." when there is none.
  OpenedBook book =
      OpenBook(setup->book_dir, options.book.value_or("."), setup->book_where, {}, modules);
  if (!book.files) return Fail(err, book.error, book.status);
  if (const std::optional<BookRefusal> refusal = CheckBookNames(*book.files))
    return Fail(err, refusal->message, refusal->status);

  BookDocument document;
  try {
    document = ExportedBook(*book.files, book.name);
  } catch (const RunTimeError& failure) {
    // The script's cause is added in parentheses only when it is non-empty.
    std::string cause = failure.Cause().empty() ? "" : " (" + failure.Cause() + ")";
    return Fail(err,
                "a page ends in run-time error " + std::to_string(failure.Status()) + cause +
                    " before it is painted whole; nothing written",
                kStatusDataError);
  }

  // The destinations are made or checked, and the PDF made, before
  // anything is written.
  std::optional<std::filesystem::path> html_dir;
  if (options.html) {
    // --html is taken relative to start_dir. An absolute path replaces start_dir, as
    // std::filesystem's operator/ does.
    html_dir = OutputFolder(start_dir / *options.html);
    if (!html_dir) return Fail(err, "cannot make the folder " + *options.html, kStatusCantCreate);
  }
  std::filesystem::path pdf_path;
  std::string pdf;
  if (options.pdf) {
    pdf_path = start_dir / *options.pdf;
    std::error_code code;
    // Unlike the web folder, the PDF's folder is never made and must already exist. A path that
    // ends in a separator has no file name and is refused here too.
    if (pdf_path.filename().empty() || !std::filesystem::is_directory(pdf_path.parent_path(), code))
      return Fail(err, "cannot write " + *options.pdf + ": no such folder", kStatusCantCreate);
    std::optional<std::string> made = pdf_module->BookPdf(document, error);
    if (!made) return Fail(err, "cannot make " + *options.pdf + ": " + error, kStatusSoftware);
    pdf = std::move(*made);
  }

  if (html_dir) {
    const std::vector<ExportFile> files = HtmlFiles(document);
    // An empty list from HtmlFiles is taken to mean that a picture could not be encoded.
    if (files.empty()) return Fail(err, "cannot encode the pictures", kStatusSoftware);
    FolderBookFiles folder(*html_dir, *options.html, WriteDurability::kUnsynced);
    // Files are replaced one at a time. The run stops at the first that cannot be written, and the
    // files written before it stay.
    for (const ExportFile& file : files) {
      if (folder.ReplaceWhole(file.name, file.bytes) != 0)
        return Fail(err, "cannot write " + (*html_dir / file.name).string(), kStatusCantCreate);
    }
  }
  if (options.pdf) {
    FolderBookFiles folder(pdf_path.parent_path(), {}, WriteDurability::kUnsynced);
    if (folder.ReplaceWhole(pdf_path.filename().string(), pdf) != 0)
      return Fail(err, "cannot write " + *options.pdf, kStatusCantCreate);
  }
  // For example: "folio: 78 pages, the index, 2 charts and help written to book.pdf and site".
  std::string done = Contents(document) + " written to ";
  if (options.pdf) done += *options.pdf;
  if (options.pdf && options.html) done += " and ";
  if (options.html) done += *options.html;
  err << "folio: " << done << '\n';
  return 0;
}

}  // namespace folio
