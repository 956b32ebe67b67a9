#include "hosts/changed_names.h"

#include <algorithm>

namespace folio {

bool ChangedNames::Add(const std::string& name) {
  const std::lock_guard<std::mutex> lock(mutex_);
  const auto waits = [this](const std::string& wanted) {
    return std::find(waiting_.begin(), waiting_.end(), wanted) != waiting_.end();
  };
  // The empty name waiting already stands for every file.
  if (waits(name) || waits(std::string())) return false;
  if (waiting_.size() >= kMostWaiting) {
    // Too many to tell apart: one empty name stands for them all. The waiter
    // was woken by the first of them.
    waiting_.assign(1, std::string());
    return false;
  }
  waiting_.push_back(name);
  return true;
}

std::optional<std::string> ChangedNames::Take() {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (waiting_.empty()) return std::nullopt;
  std::string name = std::move(waiting_.front());
  waiting_.pop_front();
  return name;
}

void ChangedNames::Clear() {
  const std::lock_guard<std::mutex> lock(mutex_);
  waiting_.clear();
}

}  // namespace folio
