#include "sessions/book_watch.h"

namespace folio {

namespace {

// The cause in words, or the report itself when it has none.
std::string Problem(const RunTimeError& error) {
  if (!error.Cause().empty()) return error.Cause();
  std::string report = error.Report();
  while (!report.empty() && (report.back() == '\r' || report.back() == '\n')) report.pop_back();
  return report;
}

}  // namespace

void BookWatch::Follow(const OpenedBook& book) {
  title_ = book.title;
  failure_.clear();
  hint_.clear();
  files_ = book.files.get();
  const std::string where = book.files ? book.files->Where() : book.title;
  std::string error;
  if (book.folder.empty()) {
    // The folder of a book read before is no longer the one shown.
    host_.WatchFolder({}, error);
    err_ << "folio: --watch: " << where
         << " was read whole when opened: changes to it are not shown\n"
         << std::flush;
    return;
  }
  if (!host_.WatchFolder(book.folder, error))
    err_ << "folio: --watch: cannot watch " << where << ": " << error << '\n' << std::flush;
}

void BookWatch::Stop() {
  std::string error;
  host_.WatchFolder({}, error);
  failure_.clear();
  hint_.clear();
  files_ = nullptr;
}

void BookWatch::Failed(const RunTimeError& error) {
  const std::string problem = Problem(error);
  // An editor's save can bring the same failure more than once.
  if (problem == failure_) return;
  failure_ = problem;
  hint_.clear();
  err_ << "folio: " << problem << '\n' << std::flush;
  host_.NameBook(title_ + " - " + problem);
}

void BookWatch::Loaded() {
  if (failure_.empty()) return;
  failure_.clear();
  host_.NameBook(title_);
}

void BookWatch::Shown(std::string_view file) {
  if (!hints_ || files_ == nullptr) return;
  std::string bytes;
  std::string hint;
  if (files_->Read(file, bytes).code == 0) hint = hints_(file, bytes);
  if (hint == hint_) return;
  hint_ = hint;
  if (hint_.empty()) {
    host_.NameBook(title_);
    return;
  }
  // Said once, however often the page is shown again or saved unchanged.
  if (told_.insert(hint_).second) err_ << "folio: " << hint_ << '\n' << std::flush;
  host_.NameBook(title_ + " - " + hint_);
}

}  // namespace folio
