// How long `folio --watch` takes from a page saved on disk to the new
// picture on the screen: each command given is started with a page of its
// book on screen, and the page is saved again and again with one more line
// of text than before; the time runs from just before the file is opened
// for writing to the moment the X server reports a drawing into the
// program's window after which the window differs from what it showed
// before the save. The X server's own report (the Damage extension) is the
// witness, so the figure includes the folder watch, reading and painting
// the page and the present, and an older folio is measured the same way.
// Commands take turns, each started anew for its saves, so that a busy
// machine weighs on all of them alike.
//
//   folio_watch_latency [--saves N] [--rounds R] --page FILE NAME=COMMAND...
//
// FILE is the page on screen once COMMAND has started (it is put back as it
// was after each command); COMMAND is split at blanks. Prints the median
// and maximum of each, and each median over the first command's. Run it on
// a display (bench/watch_latency.sh starts one).

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "timed_commands.h"

namespace {

using folio::bench::Command;
using folio::bench::Median;
using folio::bench::ParseCommand;
using folio::bench::Report;
using folio::bench::StartCommand;

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

// A save whose picture does not change in this long is counted as failed.
constexpr std::chrono::seconds kPatience{5};
// The window is taken to be done drawing when it has drawn nothing for this long.
constexpr std::chrono::milliseconds kQuiet{300};

int IgnoreXError(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

// The window's pixels, empty when it cannot be read (not mapped yet).
std::vector<unsigned long> Picture(Display* display, Window window) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) == 0 ||
      attributes.map_state != IsViewable) {
    return {};
  }
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  std::vector<unsigned long> pixels;
  pixels.reserve(static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height));
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
  }
  XDestroyImage(image);
  return pixels;
}

bool AnyLit(const std::vector<unsigned long>& pixels) {
  return std::any_of(pixels.begin(), pixels.end(), [](unsigned long pixel) { return pixel != 0; });
}

// Waits until the X connection has something to read or the deadline passes.
void WaitForX(Display* display, Clock::time_point deadline) {
  if (XPending(display) > 0) return;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  if (left <= 0) return;
  pollfd fd{ConnectionNumber(display), POLLIN, 0};
  poll(&fd, 1, static_cast<int>(left));
}

// The window mapped from now on, watched for damage; 0 when none shows a
// lit picture in time.
Window AwaitWindow(Display* display, int damage_event) {
  const Clock::time_point deadline = Clock::now() + 2 * kPatience;
  Window window = 0;
  while (Clock::now() < deadline) {
    WaitForX(display, deadline);
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && window == 0) {
        window = event.xmap.window;
        XDamageCreate(display, window, XDamageReportNonEmpty);
      } else if (event.type == damage_event + XDamageNotify) {
        XDamageSubtract(display, reinterpret_cast<XDamageNotifyEvent&>(event).damage, None, None);
      }
    }
    if (window != 0 && AnyLit(Picture(display, window))) return window;
  }
  return 0;
}

// Reads drawing reports until none has come for kQuiet, or kPatience has
// passed.
void AwaitQuiet(Display* display, int damage_event) {
  const Clock::time_point deadline = Clock::now() + kPatience;
  Clock::time_point quiet_from = Clock::now();
  while (Clock::now() - quiet_from < kQuiet && Clock::now() < deadline) {
    WaitForX(display, quiet_from + kQuiet);
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == damage_event + XDamageNotify) {
        XDamageSubtract(display, reinterpret_cast<XDamageNotifyEvent&>(event).damage, None, None);
        quiet_from = Clock::now();
      }
    }
  }
}

bool WriteWhole(const std::string& path, const std::string& bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote <= 0) break;
    done += static_cast<std::size_t>(wrote);
  }
  return close(fd) == 0 && done == bytes.size();
}

// One save: the time from the write to the changed picture, or none.
std::optional<Ms> MeasureSave(Display* display, int damage_event, Window window,
                              const std::string& page, const std::string& bytes) {
  const std::vector<unsigned long> before = Picture(display, window);
  const Clock::time_point saved = Clock::now();
  if (!WriteWhole(page, bytes)) return std::nullopt;
  const Clock::time_point deadline = saved + kPatience;
  while (Clock::now() < deadline) {
    WaitForX(display, deadline);
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != damage_event + XDamageNotify) continue;
      // The moment the server told of the drawing, not the look that followed.
      const Clock::time_point drawn = Clock::now();
      XDamageSubtract(display, reinterpret_cast<XDamageNotifyEvent&>(event).damage, None, None);
      if (Picture(display, window) != before) return Ms(drawn - saved);
    }
  }
  return std::nullopt;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void End(Display* display, pid_t child) {
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  XSync(display, False);
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
  }
}

// One run of a command: started, `saves` saves of `page` measured, ended.
void MeasureRun(Display* display, int damage_event, Command& command, const std::string& page,
                int saves) {
  const std::string original = ReadWhole(page);
  const pid_t child = StartCommand(command);
  if (child < 0) {
    command.failures += saves;
    return;
  }
  const Window window = AwaitWindow(display, damage_event);
  if (window == 0) {
    command.failures += saves;
  } else {
    AwaitQuiet(display, damage_event);
    for (int save = 0; save < saves; ++save) {
      // One more line each time, so that every save changes the picture.
      std::string bytes = original;
      bytes += "te   20/" + std::to_string(20 + 10 * (save % 15)) + "\r\nsaved " +
               std::to_string(save) + "\r\n~\r\n";
      if (const std::optional<Ms> took = MeasureSave(display, damage_event, window, page, bytes)) {
        command.ms.push_back(took->count());
      } else {
        ++command.failures;
      }
      AwaitQuiet(display, damage_event);
    }
  }
  End(display, child);
  WriteWhole(page, original);
}

constexpr const char* kUsage =
    "usage: folio_watch_latency [--saves N] [--rounds R] --page FILE NAME=COMMAND...\n";

}  // namespace

int main(int argc, char** argv) {
  int saves = 10;
  int rounds = 2;
  std::string page;
  std::vector<Command> commands;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--saves" && i + 1 < argc) {
      saves = std::max(1, std::atoi(argv[++i]));
    } else if (argument == "--rounds" && i + 1 < argc) {
      rounds = std::max(1, std::atoi(argv[++i]));
    } else if (argument == "--page" && i + 1 < argc) {
      page = argv[++i];
    } else if (std::optional<Command> command = ParseCommand(argument)) {
      commands.push_back(std::move(*command));
    } else {
      std::fputs(kUsage, stderr);
      return 64;
    }
  }
  if (commands.empty() || page.empty()) {
    std::fputs(kUsage, stderr);
    return 64;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "folio_watch_latency: no display\n");
    return 69;
  }
  int damage_event = 0;
  int damage_error = 0;
  if (!XDamageQueryExtension(display, &damage_event, &damage_error)) {
    std::fprintf(stderr, "folio_watch_latency: the X server has no Damage extension\n");
    return 69;
  }
  XSetErrorHandler(&IgnoreXError);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  for (int round = 0; round < rounds; ++round) {
    for (Command& command : commands) MeasureRun(display, damage_event, command, page, saves);
  }
  const double first_median = Median(commands.front().ms);
  for (const Command& command : commands) Report(command, first_median, "saves");
  XCloseDisplay(display);
  const bool all_shown = std::all_of(commands.begin(), commands.end(),
                                     [](const Command& command) { return command.failures == 0; });
  return all_shown ? 0 : 1;
}
