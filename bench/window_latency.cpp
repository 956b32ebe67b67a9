// How long a key takes to reach the screen in the window: from the key event
// entering the window's queue to the return of the present that shows its
// result, for Down on a page, for a key typed into the search dialog and for
// Up and Down in the colour picker (each a new colour for the whole picture); and
// from the start of the process to the first page shown. Run it on a display
// (bench/window_latency.sh starts one); it prints medians and the 95th
// percentile of each, and of the processor time the viewer's thread spent
// between the key and the present: on a busy machine the wait for a
// processor swells the first, not the second.

#include <SDL.h>
#include <pthread.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "hosts/sdl/window_host.h"
#include "pc/memory_book_files.h"
#include "pc/memory_printer.h"
#include "pc/text_output.h"
#include "sessions/run_pc.h"

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

// A thread's processor time so far, by its clock.
Ms CpuTime(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return Ms(static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6);
}

// A key's way to the screen: the time it took, and the processor time the
// viewer's thread spent on it.
struct Took {
  Ms ms;
  Ms cpu;
};

constexpr int kPagingKeys = 200;
constexpr int kSearchKeys = 200;
constexpr int kColourKeys = 200;
constexpr std::chrono::seconds kPatience{5};

std::string Dos(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// A book whose pages draw at once, with no tune: the first present after a
// key shows its whole result.
std::map<std::string, std::string, std::less<>> LatencyBook() {
  std::map<std::string, std::string, std::less<>> book;
  for (int page = 0; page <= 77; ++page) {
    book[std::to_string(page)] = Dos("te   40/40\nPAGE " + std::to_string(page) +
                                     "\nwith a few lines of text\nto draw on the screen\n~\n");
  }
  book["help"] = Dos("te   40/40\nHELP\n~\n");
  book["goto"] = Dos("te   40/40\nGOTO\n~\n");
  book["parts"] = Dos("parts\n");
  book["spokes"] = Dos("spokes\n");
  return book;
}

// The presents the window made, counted, for the driving thread to wait on.
class Presents {
 public:
  void Seen() {
    {
      const std::lock_guard lock(mutex_);
      ++count_;
      last_ = Clock::now();
      last_cpu_ = CpuTime(CLOCK_THREAD_CPUTIME_ID);
    }
    changed_.notify_all();
  }
  int Count() {
    const std::lock_guard lock(mutex_);
    return count_;
  }
  // The time of the first present after the `seen`th, and the viewer's
  // processor time then, or none in time.
  std::optional<std::pair<Clock::time_point, Ms>> After(int seen) {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, kPatience, [&] { return count_ > seen; })) return std::nullopt;
    return std::pair(last_, last_cpu_);
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int count_ = 0;
  Clock::time_point last_{};
  Ms last_cpu_{};
};

void PushKey(SDL_Keycode sym, SDL_Scancode scancode, const char* text) {
  SDL_Event down{};
  down.type = SDL_KEYDOWN;
  down.key.state = SDL_PRESSED;
  down.key.keysym.sym = sym;
  down.key.keysym.scancode = scancode;
  SDL_PushEvent(&down);
  if (text != nullptr) {
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::snprintf(typed.text.text, sizeof typed.text.text, "%s", text);
    SDL_PushEvent(&typed);
  }
}

// Presses a key and waits for the present that follows: the time between,
// and the processor time the viewer (whose clock is `viewer`) spent.
std::optional<Took> Measure(Presents& presents, clockid_t viewer, SDL_Keycode sym,
                            SDL_Scancode scancode, const char* text) {
  const int before = presents.Count();
  const Ms cpu_before = CpuTime(viewer);
  const Clock::time_point pressed = Clock::now();
  PushKey(sym, scancode, text);
  const auto shown = presents.After(before);
  if (!shown) return std::nullopt;
  return Took{Ms(shown->first - pressed), shown->second - cpu_before};
}

void Report(const char* what, std::vector<double> ms) {
  if (ms.empty()) {
    std::printf("%-34s no measurements\n", what);
    return;
  }
  std::sort(ms.begin(), ms.end());
  const double median = ms[ms.size() / 2];
  const double p95 = ms[std::min(ms.size() - 1, (ms.size() * 95 + 99) / 100 - 1)];
  std::printf("%-34s n=%zu  median %.2f ms  95th percentile %.2f ms  max %.2f ms\n", what,
              ms.size(), median, p95, ms.back());
}

void Report(const char* what, const std::vector<Took>& took) {
  std::vector<double> ms;
  std::vector<double> cpu;
  for (const Took& one : took) {
    ms.push_back(one.ms.count());
    cpu.push_back(one.cpu.count());
  }
  Report(what, ms);
  Report("  of it the viewer's processor time", cpu);
}

}  // namespace

int main() {
  const Clock::time_point started = Clock::now();
  Presents presents;
  std::string error;
  std::unique_ptr<folio::Host> host = folio::MakeWindowHost(
      "folio latency", folio::WindowLook{}, error, [&presents] { presents.Seen(); });
  if (!host) {
    std::fprintf(stderr, "no window: %s\n", error.c_str());
    return 69;
  }
  folio::MemoryBookFiles files(LatencyBook(), "latency book");
  folio::MemoryPrinter printer;

  std::vector<Took> paging;
  std::vector<Took> typing;
  std::vector<Took> colouring;
  clockid_t viewer = CLOCK_THREAD_CPUTIME_ID;
  pthread_getcpuclockid(pthread_self(), &viewer);
  std::optional<Ms> first_page;
  bool lost = false;
  std::thread driver([&] {
    const auto first = presents.After(0);
    if (first) first_page = Ms(first->first - started);
    // Let the first page settle before pressing anything.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (int i = 0; i < kPagingKeys && !lost; ++i) {
      const bool forward = (i / 50) % 2 == 0;
      const std::optional<Took> took =
          forward ? Measure(presents, viewer, SDLK_DOWN, SDL_SCANCODE_DOWN, nullptr)
                  : Measure(presents, viewer, SDLK_UP, SDL_SCANCODE_UP, nullptr);
      if (took)
        paging.push_back(*took);
      else
        lost = true;
    }
    // The search dialog: a letter typed, then taken back.
    if (!lost && !Measure(presents, viewer, SDLK_s, SDL_SCANCODE_S, "s")) lost = true;
    for (int i = 0; i < kSearchKeys && !lost; ++i) {
      const std::optional<Took> took =
          i % 2 == 0 ? Measure(presents, viewer, SDLK_a, SDL_SCANCODE_A, "a")
                     : Measure(presents, viewer, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, nullptr);
      if (took)
        typing.push_back(*took);
      else
        lost = true;
    }
    PushKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, nullptr);
    // The colour picker, once its box is up: Down steps through the colours
    // (around to black and on), Up back.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    PushKey(SDLK_c, SDL_SCANCODE_C, "c");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (int i = 0; i < kColourKeys && !lost; ++i) {
      const std::optional<Took> took =
          (i / 8) % 2 == 0 ? Measure(presents, viewer, SDLK_DOWN, SDL_SCANCODE_DOWN, nullptr)
                           : Measure(presents, viewer, SDLK_UP, SDL_SCANCODE_UP, nullptr);
      if (took)
        colouring.push_back(*took);
      else
        lost = true;
    }
    PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN, nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  std::ostringstream out;
  std::ostringstream err;
  folio::StreamOutput out_text(out);
  folio::StreamOutput err_text(err);
  const int status = folio::RunPc(*host, files, printer, {}, out_text, err_text);
  driver.join();

  std::printf("renderer: %s\n", SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr
                                    ? SDL_GetHint(SDL_HINT_RENDER_DRIVER)
                                    : "SDL's choice");
  if (first_page) std::printf("%-34s %.1f ms\n", "start to first page shown", first_page->count());
  Report("key to present, Down on a page", paging);
  Report("key to present, search dialog", typing);
  Report("key to present, colour picker", colouring);
  if (lost)
    std::printf("a key's present never came within %lld s\n",
                static_cast<long long>(kPatience.count()));
  return lost || status != 0 ? 1 : 0;
}
