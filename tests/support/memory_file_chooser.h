#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "hosts/file_chooser.h"

namespace folio {

// The desktop's file choosers of a run in memory, for tests: each request
// is noted, and Answer tells the chooser still open, on the caller's
// thread, as the desktop would on a thread of its own.
class MemoryFileChoosers {
 public:
  FileChooserStarter Starter() {
    return [this](const FileChooserRequest& request,
                  FileChooserAnswered answered) -> std::unique_ptr<FileChooser> {
      requests_.push_back(request);
      return std::make_unique<Chooser>(*this, std::move(answered));
    };
  }

  // Tells the open chooser's answer; false when none is open.
  bool Answer(FileChooserAnswer answer) const {
    if (open_ == nullptr) return false;
    open_->answered(std::move(answer));
    return true;
  }

  bool Open() const { return open_ != nullptr; }
  const std::vector<FileChooserRequest>& Requests() const { return requests_; }

 private:
  struct Chooser final : FileChooser {
    Chooser(MemoryFileChoosers& set, FileChooserAnswered told)
        : owner(set), answered(std::move(told)) {
      owner.open_ = this;
    }
    ~Chooser() override {
      if (owner.open_ == this) owner.open_ = nullptr;
    }
    MemoryFileChoosers& owner;
    FileChooserAnswered answered;
  };

  std::vector<FileChooserRequest> requests_;
  Chooser* open_ = nullptr;
};

}  // namespace folio
