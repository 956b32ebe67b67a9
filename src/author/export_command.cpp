/*
 * Runs folio export: the whole book, or the pages the PAGE arguments name, as one document written
 * as a PDF, as HTML pages, or both. Each step that can refuse runs before anything is written. The
 * PDF writer is loaded before the book is read, the book is opened and checked, and ExportedBook
 * builds the document in memory. The PDF is then made in memory and its folder checked, the HTML
 * folder is made and its files written, and the PDF file is written last.
 */
#include "author/export_command.h"

#include <optional>
#include <string>
#include <vector>

#include "author/exported_book.h"
#include "author/html_export.h"
#include "author/missing_parts.h"
#include "author/rendered_pages.h"
#include "author/tool_outputs.h"
#include "hosts/shared_module_loader.h"
#include "pc/output_file.h"
#include "pc/png_file.h"
#include "pc/runtime_error.h"
#include "printing/pdf_module.h"
#include "sessions/book_refusal.h"
#include "sessions/exit_statuses.h"
#include "sessions/folio_modules.h"
#include "sessions/open_book.h"
#include "sessions/run_setup.h"

namespace folio {

namespace {

// "78 pages, the index, 2 charts and help".
std::string Contents(const BookDocument& book) {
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
  // The page count is always listed, even at zero; the other items are listed only when present.
  items.push_back(std::to_string(pages) + (pages == 1 ? " page" : " pages"));
  if (index) items.emplace_back("the index");
  if (charts > 0) items.push_back(std::to_string(charts) + (charts == 1 ? " chart" : " charts"));
  if (help) items.emplace_back("help");
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Items after the first are joined with ", ", except the last, which gets " and "; pages and
    // help alone give "3 pages and help".
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

}  // namespace

int RunExportCommand(const CommandLine& options, const std::filesystem::path& start_dir,
                     std::ostream& /*out*/, std::ostream& err) {
  std::string bad;
  const std::vector<int> wanted = WantedPictures(options.pages, bad);
  if (!bad.empty()) return FailWith(err, UnknownPage(bad), kStatusUsage);

  std::string error;
  const std::optional<RunSetup> setup = RunSetupFromOptions(options, start_dir, error);
  if (!setup) return FailWith(err, error, kStatusUsage);
  SharedModuleLoader modules(FolioModuleFolders(), FolioModulePackages());
  // The PDF's maker is found before the book is read, so that a run that
  // cannot make it reads and writes nothing.
  const PdfModule* pdf_module = nullptr;
  if (options.pdf) {
    std::string why;
    // A writer that cannot be loaded stops the run, with its reason, before the book is opened.
    pdf_module = LoadModule<PdfModule>(modules, why);
    if (pdf_module == nullptr)
      return FailWith(
          err,
          "cannot make " + *options.pdf + ": folio's PDF writer cannot be loaded (" + why + ")",
          kStatusUnavailable);
  }
  OpenedBook book =
      OpenBook(setup->book_dir, options.book.value_or("."), setup->book_where, {}, modules);
  if (!book.files) return FailWith(err, book.error, book.status);
  if (const std::optional<BookRefusal> refusal = CheckBookNames(*book.files))
    return FailWith(err, refusal->message, refusal->status);

  if (const std::optional<std::string> missing =
          MissingPicture(*book.files, wanted, setup->book_where))
    return FailWith(err, *missing, kStatusUsage);

  // The whole book is what the index promises: a part it lacks is named,
  // and only an author who asks for it gets the export without it.
  if (wanted.empty() && !options.partial) {
    if (const std::string missing = MissingParts(*book.files); !missing.empty())
      return FailWith(err,
                      "the book in " + setup->book_where + " lacks " + missing +
                          ": nothing is written (--partial exports what it has)",
                      kStatusDataError);
  }

  BookDocument document;
  try {
    document =
        ExportedBook(*book.files, book.name, wanted.empty() ? BookPictures(*book.files) : wanted);
  } catch (const RunTimeError& failure) {
    return FailWith(err, PaintFailure(failure), kStatusDataError);
  }

  // Everything is made in memory and the destinations checked before
  // anything is made or written on the disk.
  std::filesystem::path pdf_path;
  std::string pdf;
  if (options.pdf) {
    pdf_path = start_dir / *options.pdf;
    // The PDF's folder must already exist; it is not made.
    if (!HasFolder(pdf_path))
      return FailWith(err, "cannot write " + *options.pdf + ": no such folder", kStatusCantCreate);
    if (const std::string why = WhyNotOutputFile(pdf_path); !why.empty())
      return FailWith(err, "cannot write " + *options.pdf + ": " + why, kStatusCantCreate);
    // The PDF is built fully in memory before any folder is made, so a writer failure leaves the
    // disk untouched.
    std::optional<std::string> made = pdf_module->BookPdf(document, error);
    if (!made) return FailWith(err, "cannot make " + *options.pdf + ": " + error, kStatusSoftware);
    pdf = std::move(*made);
  }
  if (options.html) {
    const std::vector<ExportFile> pages = HtmlFiles(document);
    // An empty list from HtmlFiles is taken as a PNG encoding failure.
    if (pages.empty())
      return FailWith(err, "cannot write " + *options.html + ": " + PngFailure(), kStatusSoftware);
    // The HTML folder is made here. The first file that fails stops the run, and files written
    // before it are not removed here.
    const std::optional<std::filesystem::path> html_dir = MadeFolder(start_dir / *options.html);
    if (!html_dir)
      return FailWith(err, "cannot make the folder " + *options.html, kStatusCantCreate);
    for (const ExportFile& page : pages) {
      if (const OutputWrite written = WriteOutputFile(*html_dir / page.name, page.bytes);
          !written.Ok())
        return FailWith(err,
                        "cannot write " +
                            (std::filesystem::path(*options.html) / page.name).string() + ": " +
                            written.why,
                        kStatusCantCreate);
    }
  }
  if (options.pdf) {
    // The PDF is written only after every HTML file has been written.
    if (const OutputWrite written = WriteOutputFile(pdf_path, pdf); !written.Ok())
      return FailWith(err, "cannot write " + *options.pdf + ": " + written.why, kStatusCantCreate);
  }
  // The message reads, for example, "3 pages and help written to book.pdf and site".
  std::string done = Contents(document) + " written to ";
  if (options.pdf) done += *options.pdf;
  if (options.pdf && options.html) done += " and ";
  if (options.html) done += *options.html;
  err << "folio: " << done << '\n';
  return 0;
}

}  // namespace folio
