#include "sessions/run_setup.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "books/archive_book.h"
#include "pc/key_script.h"

namespace folio {

namespace {

bool IsReadableFolder(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error) && ::access(path.c_str(), R_OK | X_OK) == 0;
}

// A folder as messages name it: "bike/".
std::string FolderInWords(std::string folder) {
  if (!folder.ends_with('/')) folder += '/';
  return folder;
}

// An archive or disk image is taken by its name; whether it can be read is
// found out when it is opened.
bool IsArchiveFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) &&
         (HasArchiveSuffix(path) || HasDiskImageSuffix(path)) && ::access(path.c_str(), R_OK) == 0;
}

bool ReadFile(const std::filesystem::path& path, std::string& bytes) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool AddKeys(std::string_view script, std::string_view where, std::deque<Key>& keys,
             std::string& error) {
  KeyScript parsed = ParseKeyScript(script);
  if (!parsed.error.empty()) {
    error = "bad key script " + std::string(where) + ": " + parsed.error;
    return false;
  }
  keys.insert(keys.end(), parsed.keys.begin(), parsed.keys.end());
  return true;
}

}  // namespace

std::optional<RunSetup> RunSetupFromOptions(const CommandLine& options,
                                            const std::filesystem::path& start_dir,
                                            std::string& error) {
  RunSetup setup;
  setup.book_dir = options.book ? start_dir / *options.book : start_dir;
  if (!IsReadableFolder(setup.book_dir) && !IsArchiveFile(setup.book_dir)) {
    error = (options.book_is_plain ? "the book \"" + *options.book + "\""
                                   : "--book " + options.book.value_or(".")) +
            " is not a readable folder";
    return std::nullopt;
  }
  setup.book_where = FolderInWords(options.book ? *options.book : start_dir.string());
  if (options.keys && !AddKeys(*options.keys, "in --keys", setup.pc.key_script, error)) {
    return std::nullopt;
  }
  if (options.keys_file) {
    std::string script;
    if (!ReadFile(start_dir / *options.keys_file, script)) {
      error = "--keys-file " + *options.keys_file + " cannot be read";
      return std::nullopt;
    }
    // Line ends only split a long script over lines.
    std::erase_if(script, [](char c) { return c == '\r' || c == '\n'; });
    if (!AddKeys(script, "in " + *options.keys_file, setup.pc.key_script, error)) {
      return std::nullopt;
    }
  }
  setup.printer_name = options.printer.value_or("lpt1.prn");
  setup.printer_path = start_dir / setup.printer_name;
  if (options.shots) setup.pc.shots_dir = start_dir / *options.shots;
  if (options.events) setup.pc.events_path = start_dir / *options.events;
  return setup;
}

}  // namespace folio
