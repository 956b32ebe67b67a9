#include "books/state_resume_files.h"

#include <sys/stat.h>

#include <system_error>
#include <utility>

#include "pc/runtime_error.h"

namespace folio {

StateResumeFiles::StateResumeFiles(std::unique_ptr<BookFiles> book, std::filesystem::path state_dir,
                                   std::string resume_name)
    : book_(std::move(book)), state_(std::move(state_dir)), resume_name_(std::move(resume_name)) {}

bool StateResumeFiles::HasState(std::string_view name) const {
  return !state_.Dir().empty() && state_.Exists(name);
}

FileReadOutcome StateResumeFiles::Read(std::string_view name, std::string& bytes) const {
  if (name == resume_name_ && HasState(name)) return state_.Read(name, bytes);
  return book_->Read(name, bytes);
}

FileReadOutcome StateResumeFiles::ReadStart(std::string_view name, std::string& bytes,
                                            std::size_t most) const {
  if (name == resume_name_ && HasState(name)) return state_.ReadStart(name, bytes, most);
  return book_->ReadStart(name, bytes, most);
}

int StateResumeFiles::ReplaceWhole(std::string_view name, std::string_view bytes) {
  // The book itself is never written: anything else it is asked to replace
  // fails as on a write-protected disk.
  if (name != resume_name_) return kErrorAccessDenied;
  // With no state folder the position cannot be kept, as on a
  // write-protected disk, and the viewer says so when it quits.
  if (state_.Dir().empty()) return kErrorAccessDenied;
  std::error_code error;
  // The position is the reader's own: the folder is made for no one else.
  if (std::filesystem::create_directories(state_.Dir(), error)) ::chmod(state_.Dir().c_str(), 0700);
  if (error) return kErrorPathNotFound;
  return state_.ReplaceWhole(name, bytes);
}

bool StateResumeFiles::Exists(std::string_view name) const {
  return (name == resume_name_ && HasState(name)) || book_->Exists(name);
}

}  // namespace folio
