#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace folio {

// Paces pauses against a deadline that accumulates, so that a run of
// Delays (the notes of a tune) keeps its tempo however late each wake-up
// comes: the next pause ends `ms` after the previous one was due to end, not
// `ms` after it actually ended. A pause that begins well after the previous
// one was due (the viewer did other work, or waited for a key) starts a new
// run from the moment it is asked for. No pause ever ends before its
// deadline.
class PauseSchedule {
 public:
  using Clock = std::chrono::steady_clock;

  // How late a pause may begin and still continue the run before it.
  static constexpr std::chrono::milliseconds kRunGap{50};

  // The moment a pause of `ms` milliseconds asked for at `now` ends.
  Clock::time_point Begin(Clock::time_point now, uint32_t ms) {
    if (!deadline_ || now - *deadline_ > kRunGap) deadline_ = now;
    *deadline_ += std::chrono::milliseconds(ms);
    return *deadline_;
  }

 private:
  std::optional<Clock::time_point> deadline_;
};

}  // namespace folio
