#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "books/folder_book_files.h"
#include "pc/book_files.h"

namespace folio {

// A book that cannot be written (one read out of an archive) with its
// position kept in a folder of its own elsewhere: the file named
// `resume_name` is read from and written to `state_dir`, created when the
// position is first written; every other file comes from `book`. Until the
// position has been written there, the book's own copy, if it has one, is
// read. With an empty `state_dir` the position cannot be written.
class StateResumeFiles : public BookFiles {
 public:
  StateResumeFiles(std::unique_ptr<BookFiles> book, std::filesystem::path state_dir,
                   std::string resume_name);

  FileReadOutcome Read(std::string_view name, std::string& bytes) const override;
  FileReadOutcome ReadStart(std::string_view name, std::string& bytes,
                            std::size_t most) const override;
  int ReplaceWhole(std::string_view name, std::string_view bytes) override;
  bool Exists(std::string_view name) const override;
  std::string WhyNotRewritable(std::string_view name) const override {
    return book_->WhyNotRewritable(name);
  }
  // The book's own names and place: the state folder is no part of the book.
  std::vector<std::string> Names() const override { return book_->Names(); }
  std::string Where() const override { return book_->Where(); }

 private:
  bool HasState(std::string_view name) const;

  std::unique_ptr<BookFiles> book_;
  FolderBookFiles state_;
  std::string resume_name_;
};

}  // namespace folio
