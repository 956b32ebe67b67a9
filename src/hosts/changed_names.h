#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace folio {

// The names of changed files, handed from a watching thread to the one that
// waits for keys. A name waits once however often it changes before it is
// taken: an editor's save (a temporary file written, then renamed over the
// old one) comes as several changes and asks for one repaint. Past
// kMostWaiting names, they all give way to the empty name: any file may have
// changed.
class ChangedNames {
 public:
  static constexpr std::size_t kMostWaiting = 64;

  // Any thread. Whether the name was not waiting already (the waiter then
  // needs waking).
  bool Add(const std::string& name);
  // The name that has waited longest, or nothing.
  std::optional<std::string> Take();
  // Forgets every waiting name (the folder they were in is no longer watched).
  void Clear();

 private:
  std::mutex mutex_;
  std::deque<std::string> waiting_;
};

}  // namespace folio
