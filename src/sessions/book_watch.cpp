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
}

void BookWatch::Failed(const RunTimeError& error) {
  const std::string problem = Problem(error);
  // An editor's save can bring the same failure more than once.
  if (problem == failure_) return;
  failure_ = problem;
  err_ << "folio: " << problem << '\n' << std::flush;
  host_.NameBook(title_ + " - " + problem);
}

void BookWatch::Loaded() {
  if (failure_.empty()) return;
  failure_.clear();
  host_.NameBook(title_);
}

}  // namespace folio
