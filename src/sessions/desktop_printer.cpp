/*
 * Finds the folder print-outs go to and names each book's PDF. PrinterPerBook holds one inner
 * printer at a time: each ForBook ends the current job and makes a new printer, and Write and
 * EndJob go to it or do nothing when none could be made.
 */
#include "sessions/desktop_printer.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace folio {

namespace {

// The most of the tool's answer read: a path, and nothing like this long.
constexpr std::size_t kAnswerLimit = 4096;

// Cut off `suffix`, in any case, when `name` ends in it after more.
bool CutSuffix(std::string& name, std::string_view suffix) {
  // The name must be longer than the suffix, so ".zip" alone is kept; only the name is lowered, so
  // suffixes must be given in lower case.
  if (name.size() <= suffix.size()) return false;
  for (std::size_t i = 0; i < suffix.size(); ++i) {
    const char c = name[name.size() - suffix.size() + i];
    if (static_cast<char>(std::tolower(static_cast<unsigned char>(c))) != suffix[i]) return false;
  }
  name.resize(name.size() - suffix.size());
  return true;
}

}  // namespace

std::filesystem::path DocumentsFolder() {
  std::string answer;
  if (FILE* tool = ::popen("xdg-user-dir DOCUMENTS 2>/dev/null", "r")) {
    char buffer[256];
    std::size_t got = 0;
    // Reading stops once the limit is reached; such an answer is then refused below.
    while (answer.size() < kAnswerLimit && (got = std::fread(buffer, 1, sizeof buffer, tool)) > 0)
      answer.append(buffer, got);
    ::pclose(tool);
  }
  while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
  std::error_code error;
  if (answer.size() < kAnswerLimit && answer.starts_with('/') &&
      std::filesystem::is_directory(answer, error))
    return answer;
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return home;
  return std::filesystem::current_path(error);
}

std::string PdfNameForBook(std::string_view book_name) {
  // One of several books in an archive is named after both: "two-BIKE".
  const std::size_t slash = book_name.find('/');
  std::string name(book_name.substr(0, slash));
  // Only the first suffix that matches is cut: "a.tar.zip" becomes "a.tar".
  for (std::string_view suffix :
       {".zip", ".lzh", ".lha", ".7z", ".tar.gz", ".tgz", ".tar", ".iso", ".img", ".ima"}) {
    if (CutSuffix(name, suffix)) break;
  }
  // For "two.zip/BIKE": the slash is at 7, "two.zip" becomes "two", and the result is
  // "two-BIKE.pdf".
  if (slash != std::string_view::npos) {
    std::string folder(book_name.substr(slash + 1));
    for (char& c : folder)
      if (c == '/') c = '-';
    name += "-" + folder;
  }
  // A name that is empty or only dots falls back to "folio".
  if (name.empty() || name == "." || name == "..") name = "folio";
  return name + ".pdf";
}

bool PrinterPerBook::ForBook(std::string_view book_name) {
  // The previous book's job is ended before its printer is replaced.
  if (printer_) printer_->EndJob();
  file_ = folder_ / PdfNameForBook(book_name);
  printer_ = make_(file_);
  return printer_ != nullptr;
}

void PrinterPerBook::Write(std::string_view bytes) {
  if (printer_) printer_->Write(bytes);
}

void PrinterPerBook::EndJob() {
  if (printer_) printer_->EndJob();
}

}  // namespace folio
