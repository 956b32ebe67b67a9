/*
 * Runs folio check. After the setup is made and the book is opened and accepted, an optional
 * line-end rewrite runs first, and then CheckBook lists the findings. The findings go to out in
 * text or JSON form, while notices and the summary go to err. The exit status is 1 when any
 * finding is an error or any file could not be rewritten.
 */
#include "author/check_command.h"

#include <optional>
#include <string>
#include <system_error>

#include "check/book_check.h"
#include "check/findings_format.h"
#include "check/line_end_fix.h"
#include "hosts/shared_module_loader.h"
#include "sessions/book_refusal.h"
#include "sessions/exit_statuses.h"
#include "sessions/folio_modules.h"
#include "sessions/open_book.h"
#include "sessions/run_setup.h"

namespace folio {

namespace {

constexpr int kStatusFoundError = 1;

std::string Count(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string Summary(const Findings& findings, const std::string& where) {
  std::size_t counts[3] = {0, 0, 0};
  // The counts are indexed by severity cast to an integer and read back as errors, warnings and
  // notes, so severity must cast to 0, 1 and 2 in that order. Two errors and one warning give "2
  // errors, 1 warning, 0 notes in this book".
  for (const Finding& finding : findings) ++counts[static_cast<int>(finding.severity)];
  if (findings.empty()) return "no mistakes found in " + where;
  return Count(counts[0], "error", "errors") + ", " + Count(counts[1], "warning", "warnings") +
         ", " + Count(counts[2], "note", "notes") + " in " + where;
}

}  // namespace

int RunCheckCommand(const CommandLine& options, const std::filesystem::path& start_dir,
                    std::ostream& out, std::ostream& err) {
  std::string error;
  const std::optional<RunSetup> setup = RunSetupFromOptions(options, start_dir, error);
  if (!setup) {
    err << "folio: " << error << '\n';
    return kStatusUsage;
  }
  std::error_code code;
  // The error_code form gives false for a missing or unreadable path instead of throwing.
  const bool folder = std::filesystem::is_directory(setup->book_dir, code);
  if (options.fix && !folder) {
    err << "folio: --fix rewrites the files of a book's folder, and " << *options.book
        << " is an archive or disk image: unpack it first\n";
    return kStatusUsage;
  }
  // Nothing of an archive's book is written back, so no state folder.
  SharedModuleLoader modules(FolioModuleFolders(), FolioModulePackages());
  OpenedBook book =
      OpenBook(setup->book_dir, options.book.value_or("."), setup->book_where, {}, modules);
  if (!book.files) {
    err << "folio: " << book.error << '\n';
    return book.status;
  }
  if (const std::optional<BookRefusal> refusal = CheckBookMarkers(*book.files)) {
    err << "folio: " << refusal->message << '\n';
    return refusal->status;
  }
  // Files are named as a path from where folio was started.
  const std::string prefix = options.book ? setup->book_where : "";
  bool fix_failed = false;
  if (options.fix) {
    // The rewrite runs before CheckBook, so the findings describe the files as rewritten.
    const LineEndFix fix = FixLineEnds(*book.files);
    for (const std::string& name : fix.changed)
      err << "folio: " << prefix << name << ": line ends rewritten as CR LF\n";
    for (const std::string& name : fix.failed)
      err << "folio: " << prefix << name << ": line ends could not be rewritten\n";
    fix_failed = !fix.failed.empty();
  }
  const Findings findings = CheckBook(*book.files);
  const FindingsFormat format =
      options.format == CheckFormat::kJson ? FindingsFormat::kJson : FindingsFormat::kText;
  for (const Finding& finding : findings) out << FormatFinding(finding, format, prefix);
  out.flush();
  // Only text output gets the summary; with JSON, out carries nothing but one object a line.
  if (format == FindingsFormat::kText)
    err << "folio: " << Summary(findings, prefix.empty() ? "this book" : prefix) << '\n';
  return HasError(findings) || fix_failed ? kStatusFoundError : 0;
}

}  // namespace folio
