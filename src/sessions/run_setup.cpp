/*
 * Turns the command line's options into a RunSetup and checks them against the disk. The book must
 * be a readable folder, or a readable file named as an archive or image. Scripts from --keys and
 * then --keys-file are parsed into one key queue. A book problem fails at once, or, when kept, is
 * stored and put into error ahead of any later failure. Relative paths are joined to the start
 * folder.
 */
#include "sessions/run_setup.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "books/archive_book.h"
#include "pc/key_script.h"

namespace folio {

namespace {

// A folder as messages name it: "bike/".
std::string FolderInWords(std::string folder) {
  // So "bike" and "bike/" both give "bike/".
  if (!folder.ends_with('/')) folder += '/';
  return folder;
}

// Why `path` is no book folio can read, in words after its name; empty when
// it is a readable folder, or a readable file named as an archive or image
// (whether that can be read is found out when it is opened).
std::string WhyNotABook(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code form does not throw; a status that cannot be read counts as not existing.
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  const bool named_as_file = HasArchiveSuffix(path) || HasDiskImageSuffix(path);
  if (!std::filesystem::exists(status)) {
    return named_as_file ? "does not exist"
                         : "is not a readable folder: there is none by that name";
  }
  if (std::filesystem::is_directory(status)) {
    // Listing a folder needs both read and execute permission, and errno from access gives the
    // reason when it fails.
    if (::access(path.c_str(), R_OK | X_OK) == 0) return {};
    return "is not a readable folder (" + std::string(std::strerror(errno)) + ")";
  }
  if (!std::filesystem::is_regular_file(status)) return "is not a folder, archive or disk image";
  if (!named_as_file) {
    return "is a file but not an archive (.zip .lzh .lha .7z .tar .tar.gz .iso) or disk image "
           "(.img .ima)";
  }
  if (::access(path.c_str(), R_OK) != 0)
    return "cannot be read (" + std::string(std::strerror(errno)) + ")";
  return {};
}

bool ReadFile(const std::filesystem::path& path, std::string& bytes) {
  std::error_code error;
  // A folder is refused before it is opened, rather than read as a file.
  if (std::filesystem::is_directory(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // Only a bad stream counts as failure, so an empty file reads as empty bytes.
  return !in.bad();
}

bool AddKeys(std::string_view script, std::string_view where, std::deque<Key>& keys,
             std::string& error) {
  KeyScript parsed = ParseKeyScript(script);
  if (!parsed.error.empty()) {
    error = "bad key script " + std::string(where) + ": " + parsed.error;
    return false;
  }
  // Keys are appended, so those of --keys come before those of --keys-file; a failed parse adds
  // none.
  keys.insert(keys.end(), parsed.keys.begin(), parsed.keys.end());
  return true;
}

}  // namespace

std::optional<RunSetup> RunSetupFromOptions(const CommandLine& options,
                                            const std::filesystem::path& start_dir,
                                            std::string& error, bool keep_book_problem) {
  RunSetup setup;
  // Without --book the start folder itself is the book; an absolute book path replaces start_dir
  // in the join.
  setup.book_dir = options.book ? start_dir / *options.book : start_dir;
  if (const std::string why = WhyNotABook(setup.book_dir); !why.empty()) {
    // A book given on its own is quoted, as in the book "x"; otherwise it is named as --book x,
    // with "." when none was given.
    setup.book_problem = (options.book_is_plain ? "the book \"" + *options.book + "\""
                                                : "--book " + options.book.value_or(".")) +
                         " " + why;
    if (!keep_book_problem) {
      error = setup.book_problem;
      return std::nullopt;
    }
  }
  // The book is named first, as when it alone is wrong.
  const auto fail = [&]() -> std::optional<RunSetup> {
    if (!setup.book_problem.empty()) error = setup.book_problem;
    return std::nullopt;
  };
  setup.book_where = FolderInWords(options.book ? *options.book : start_dir.string());
  if (options.keys && !AddKeys(*options.keys, "in --keys", setup.pc.key_script, error)) {
    return fail();
  }
  if (options.keys_file) {
    std::string script;
    if (!ReadFile(start_dir / *options.keys_file, script)) {
      error = "--keys-file " + *options.keys_file + " cannot be read";
      return fail();
    }
    // Line ends only split a long script over lines.
    std::erase_if(script, [](char c) { return c == '\r' || c == '\n'; });
    if (!AddKeys(script, "in " + *options.keys_file, setup.pc.key_script, error)) {
      return fail();
    }
  }
  // With no --printer, output goes to lpt1.prn in the start folder.
  setup.printer_name = options.printer.value_or("lpt1.prn");
  setup.printer_path = start_dir / setup.printer_name;
  if (options.shots) setup.pc.shots_dir = start_dir / *options.shots;
  if (options.events) setup.pc.events_path = start_dir / *options.events;
  return setup;
}

}  // namespace folio
