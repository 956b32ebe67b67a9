// How long a program takes from exec to its first picture on the screen:
// each command given is started as a process, again and again, taking turns
// so that a busy machine weighs on all of them alike, and the time runs from
// just before the fork to the moment the X server reports a drawing into the
// program's window after which the window holds a lit (not black) pixel.
// The X server's own report (the Damage extension) is the witness, so the
// figure includes the loader, SDL, the sound device and the first present,
// and a program needs no hook of its own to be measured: an older folio or
// an empty SDL window are measured the same way. Each program is then ended
// with SIGTERM.
//
//   folio_start_latency [--starts N] NAME=COMMAND...
//
// COMMAND is split at blanks into the program and its arguments. Prints the
// median and maximum of each, and each median over the first command's.
// Run it on a display (bench/start_latency.sh starts one).

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// A start that shows nothing for this long is counted as failed.
constexpr std::chrono::seconds kPatience{10};

// Windows that vanish while they are looked at are no error here.
int IgnoreXError(Display* /*display*/, XErrorEvent* /*error*/) { return 0; }

// Whether the window shows any pixel that is not black.
bool ShowsLitPixel(Display* display, Window window) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) == 0 ||
      attributes.map_state != IsViewable) {
    return false;
  }
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  bool lit = false;
  for (int y = 0; y < image->height && !lit; ++y) {
    for (int x = 0; x < image->width; ++x) {
      if ((XGetPixel(image, x, y) & 0xFFFFFF) != 0) {
        lit = true;
        break;
      }
    }
  }
  XDestroyImage(image);
  return lit;
}

// Waits until the X connection has something to read, the child's pidfd
// says it ended, or the deadline passes. Returns whether the child ended.
bool WaitForX(Display* display, int pidfd, Clock::time_point deadline) {
  if (XPending(display) > 0) return false;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  if (left <= 0) return false;
  pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {pidfd, POLLIN, 0}};
  poll(fds, 2, static_cast<int>(left));
  return (fds[1].revents & POLLIN) != 0;
}

// Ends the child and waits for it, killing it if it does not end in time.
void End(pid_t child, int pidfd) {
  kill(child, SIGTERM);
  pollfd fd{pidfd, POLLIN, 0};
  if (poll(&fd, 1, static_cast<int>(std::chrono::milliseconds(kPatience).count())) <= 0) {
    kill(child, SIGKILL);
  }
  waitpid(child, nullptr, 0);
}

// One start: the time from fork to the first lit picture, or none.
std::optional<Ms> MeasureOnce(Display* display, int damage_event, const Command& command) {
  const Clock::time_point started = Clock::now();
  const pid_t child = StartCommand(command);
  if (child < 0) return std::nullopt;
  // glibc's pidfd_open is declared without C linkage for C++.
  const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
  if (pidfd < 0) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return std::nullopt;
  }
  const Clock::time_point deadline = started + kPatience;
  std::optional<Ms> shown;
  bool ended = false;
  while (!shown && !ended && Clock::now() < deadline) {
    ended = WaitForX(display, pidfd, deadline);
    while (!shown && XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify) {
        // Watched from its mapping on; it may have drawn already.
        XDamageCreate(display, event.xmap.window, XDamageReportNonEmpty);
        if (ShowsLitPixel(display, event.xmap.window)) shown = Ms(Clock::now() - started);
      } else if (event.type == damage_event + XDamageNotify) {
        // The moment the server told of the drawing, not the look that followed.
        const Clock::time_point drawn = Clock::now();
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        XDamageSubtract(display, damage.damage, None, None);
        if (ShowsLitPixel(display, damage.drawable)) shown = Ms(drawn - started);
      }
    }
  }
  End(child, pidfd);
  close(pidfd);
  // What the ended window left behind (its unmapping, late damage) is not the
  // next start's.
  XSync(display, False);
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
  }
  return shown;
}

}  // namespace

int main(int argc, char** argv) {
  int starts = 20;
  std::vector<Command> commands;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--starts" && i + 1 < argc) {
      starts = std::max(1, std::atoi(argv[++i]));
      continue;
    }
    std::optional<Command> command = ParseCommand(argument);
    if (!command) {
      std::fprintf(stderr, "usage: folio_start_latency [--starts N] NAME=COMMAND...\n");
      return 64;
    }
    commands.push_back(std::move(*command));
  }
  if (commands.empty()) {
    std::fprintf(stderr, "usage: folio_start_latency [--starts N] NAME=COMMAND...\n");
    return 64;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "folio_start_latency: no display\n");
    return 69;
  }
  int damage_event = 0;
  int damage_error = 0;
  if (!XDamageQueryExtension(display, &damage_event, &damage_error)) {
    std::fprintf(stderr, "folio_start_latency: the X server has no Damage extension\n");
    return 69;
  }
  XSetErrorHandler(&IgnoreXError);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  for (int round = 0; round < starts; ++round) {
    for (Command& command : commands) {
      if (const std::optional<Ms> took = MeasureOnce(display, damage_event, command)) {
        command.ms.push_back(took->count());
      } else {
        ++command.failures;
      }
    }
  }
  const double first_median = Median(commands.front().ms);
  for (const Command& command : commands) Report(command, first_median, "starts");
  XCloseDisplay(display);
  const bool all_shown = std::all_of(commands.begin(), commands.end(),
                                     [](const Command& command) { return command.failures == 0; });
  return all_shown ? 0 : 1;
}
