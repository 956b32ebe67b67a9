// folio in a real window on a virtual X server: real key presses (xdotool),
// screenshots of the window (ImageMagick's import), and the window closed the
// way a window manager closes it. Skipped where Xvfb cannot run.

#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "author/watch_hints.h"
#include "books/book_shelf.h"
#include "books/folder_book_files.h"
#include "hosts/fatal_screen.h"
#include "hosts/sdl/window_host.h"
#include "hosts/speech.h"
#include "hosts/window/screen_picture.h"
#include "hosts/window_speech.h"
#include "hosts/words_in_reading_order.h"
#include "pc/book_dropped.h"
#include "pc/book_file_changed.h"
#include "pc/display.h"
#include "pc/key_script.h"
#include "pc/memory_printer.h"
#include "pc/pc.h"
#include "pc/runtime_error.h"
#include "sessions/reading_shelf.h"
#include "sessions/start_screen.h"
#include "shell/startup.h"
#include "support/folio_test_support.h"
#include "support/headless_command.h"
#include "support/install_tree.h"
#include "support/memory_folder_watch.h"
#include "support/memory_pc.h"
#include "support/private_bus.h"
#include "support/sample_book_copies.h"

extern char** environ;

namespace folio::testing {

// Sends the window the message a window manager sends when its close button
// is clicked (defined at the end, away from Xlib's macros).
bool CloseLikeAWindowManager(const std::string& display, unsigned long window);

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::seconds;
using Clock = std::chrono::steady_clock;

// Generous: a loaded CI machine may take its time; nothing here measures speed.
constexpr seconds kPatience{30};

bool OnPath(const std::string& program) {
  const std::string command = "command -v " + program + " >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Waits up to `patience` for the child to end: its exit status (128 + the
// signal when killed), or nullopt while it still runs.
std::optional<int> WaitForExit(pid_t pid, Clock::duration patience) {
  const auto give_up = Clock::now() + patience;
  for (;;) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      if (WIFEXITED(status)) return WEXITSTATUS(status);
      if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    }
    if (Clock::now() > give_up) return std::nullopt;
    std::this_thread::sleep_for(milliseconds(50));
  }
}

void Stop(pid_t& pid, int signal) {
  if (pid <= 0) return;
  kill(pid, signal);
  if (!WaitForExit(pid, seconds(5))) {
    kill(pid, SIGKILL);
    WaitForExit(pid, seconds(5));
  }
  pid = 0;
}

// A virtual X server on a display number it picks itself.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    // The server writes its display number to this descriptor when ready.
    const int ready_fd = fds[1] == 9 ? 10 : 9;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], ready_fd);
    std::vector<std::string> args{"Xvfb",      "-displayfd", std::to_string(ready_fd),
                                  "-screen",   "0",          "1280x1024x24",
                                  "-nolisten", "tcp"};
    const int error =
        posix_spawnp(&pid_, "Xvfb", &actions, nullptr, Pointers(args).data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (error != 0) {
      pid_ = 0;
      close(fds[0]);
      return;
    }
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    const auto give_up = Clock::now() + kPatience;
    while (Clock::now() < give_up && number.find('\n') == std::string::npos) {
      if (poll(&ready, 1, 200) <= 0) continue;
      char buffer[16];
      const ssize_t got = read(fds[0], buffer, sizeof buffer);
      if (got <= 0) break;  // the server ended without a display
      number.append(buffer, static_cast<std::size_t>(got));
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) {
      Stop(pid_, SIGTERM);
      return;
    }
    name_ = ":";
    name_ += number.substr(0, number.find('\n'));
  }
  ~VirtualDisplay() { Stop(pid_, SIGTERM); }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool Ready() const { return !name_.empty(); }
  const std::string& Name() const { return name_; }

 private:
  pid_t pid_ = 0;
  std::string name_;
};

// An RGB screenshot.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
  int Brightness(int x, int y) const {
    const uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    return (p[0] + p[1] + p[2]) / 3;
  }
};

// Reads a binary PPM (P6) file; an empty image when it is not one.
Image ReadPpm(const fs::path& path) {
  Image image;
  std::string bytes;
  try {
    bytes = ReadFileBytes(path);
  } catch (const std::exception&) {
    return image;
  }
  std::istringstream in(bytes);
  std::string magic;
  int max_value = 0;
  in >> magic >> image.width >> image.height >> max_value;
  if (magic != "P6" || max_value != 255 || image.width <= 0 || image.height <= 0) return {};
  in.get();  // the one blank before the pixels
  const auto size = static_cast<std::size_t>(image.width) * image.height * 3;
  const auto start = static_cast<std::size_t>(in.tellg());
  if (bytes.size() < start + size) return {};
  image.rgb.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                   bytes.begin() + static_cast<std::ptrdiff_t>(start + size));
  return image;
}

struct Area {
  int x, y, width, height;
};

// Where a 640x200 screen shown at 4:3 must sit in a window of this size: as
// large as fits, centred.
Area FourByThreeIn(int width, int height) {
  Area area{0, 0, width, height};
  if (width * 3 > height * 4) {
    area.width = height * 4 / 3;
  } else {
    area.height = width * 3 / 4;
  }
  area.x = (width - area.width) / 2;
  area.y = (height - area.height) / 2;
  return area;
}

// The 640x200 screen read back from a window screenshot, sampling each
// screen pixel at the window pixel nearest its centre: lit when brighter
// than `lit_above` (half a lit pixel's brightness).
PngShot ScreenFromWindow(const Image& image, int lit_above = 127) {
  const Area area = FourByThreeIn(image.width, image.height);
  PngShot shot;
  shot.width = 640;
  shot.height = 200;
  shot.palette_size = 2;
  shot.index.resize(640 * 200);
  for (int y = 0; y < 200; ++y) {
    const int window_y = area.y + static_cast<int>((y + 0.5) * area.height / 200);
    for (int x = 0; x < 640; ++x) {
      const int window_x = area.x + static_cast<int>((x + 0.5) * area.width / 640);
      shot.index[static_cast<std::size_t>(y) * 640 + x] =
          image.Brightness(window_x, window_y) > lit_above ? 1 : 0;
    }
  }
  return shot;
}

// Lit window pixels outside the 4:3 picture (one pixel of slack at its edges).
int LitOutsidePicture(const Image& image) {
  const Area area = FourByThreeIn(image.width, image.height);
  int lit = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const bool inside = x >= area.x - 1 && x <= area.x + area.width && y >= area.y - 1 &&
                          y <= area.y + area.height;
      if (!inside && image.Brightness(x, y) > 16) ++lit;
    }
  }
  return lit;
}

int Differences(const PngShot& a, const PngShot& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.index.size() && i < b.index.size(); ++i) {
    count += (a.index[i] != 0) != (b.index[i] != 0) ? 1 : 0;
  }
  return count;
}

// Which pixels of a text screen are lit, at 640x400.
using TextPixels = std::vector<bool>;

TextPixels TextScreenFromWindow(const Image& image) {
  const Area area = FourByThreeIn(image.width, image.height);
  TextPixels lit(640 * 400);
  for (int y = 0; y < 400; ++y) {
    const int window_y = area.y + static_cast<int>((y + 0.5) * area.height / 400);
    for (int x = 0; x < 640; ++x) {
      const int window_x = area.x + static_cast<int>((x + 0.5) * area.width / 640);
      lit[static_cast<std::size_t>(y) * 640 + x] = image.Brightness(window_x, window_y) > 80;
    }
  }
  return lit;
}

// The text screen as folio draws it, with its blinking cursor off or on.
TextPixels TextScreenPixels(const TextConsole& console, bool cursor_on) {
  Display display;
  display.mode = VideoMode::kText;
  display.text = console;
  ScreenPicture picture;
  picture.Update(display, cursor_on);
  TextPixels lit;
  for (uint32_t pixel : picture.Pixels()) lit.push_back((pixel & 0xFFFFFF) != 0);
  return lit;
}

int TextDifferences(const TextPixels& a, const TextPixels& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) count += a[i] != b[i] ? 1 : 0;
  return a.size() == b.size() ? count : -1;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "import"}) {
      if (!OnPath(tool)) GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh)";
    }
    x_server_ = std::make_unique<VirtualDisplay>();
    if (!x_server_->Ready()) GTEST_SKIP() << "Xvfb cannot start here";
    WriteTestBook(book_.Path());
  }

  void TearDown() override { Stop(folio_, SIGKILL); }

  // Starts folio in a window on the virtual display and waits for it.
  void StartFolio(std::vector<std::string> extra_args = {}) {
    std::vector<std::string> args{FOLIO_BINARY, "--book", book_.Path().string()};
    args.insert(args.end(), extra_args.begin(), extra_args.end());
    StartFolioWith(std::move(args), {});
  }

  // Starts the folio binary args[0] with exactly `args`, in `cwd` (the test's own folder when
  // empty), and waits for its window.
  void StartFolioWith(std::vector<std::string> args, const fs::path& cwd) {
    // In a sanitizer build, a leak inside the system's D-Bus library (which
    // SDL opens for input methods) is not folio's to answer for; nor is the
    // text of a failed connection that speech-dispatcher's client library
    // keeps (its frames have no frame pointers, so the report ends at
    // vasprintf, which folio never calls).
    work_.Write("lsan.supp", "leak:libdbus-1.so\nleak:libspeechd.so\nleak:__vasprintf_internal\n");
    // The report of suppressions used would otherwise land on standard error,
    // which the tests compare.
    std::string leak_options =
        "suppressions=" + (work_ / "lsan.supp").string() + ":print_suppressions=0";
    // The reader's own state folder (positions, the shelf) is never touched.
    // No session bus unless the test gives one: no desktop's file chooser
    // opens from the start screen.
    std::vector<std::string> env{
        "DISPLAY=" + x_server_->Name(), "SDL_AUDIODRIVER=dummy",
        "XDG_STATE_HOME=" + state_home_.Path().string(),
        "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (work_ / "no-bus").string()};
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string_view text(*entry);
      if (text.starts_with("LSAN_OPTIONS=")) {
        leak_options = std::string(text.substr(13)) + ":" + leak_options;
      } else if (!text.starts_with("DISPLAY=") && !text.starts_with("SDL_AUDIODRIVER=") &&
                 !text.starts_with("XDG_STATE_HOME=") &&
                 !text.starts_with("DBUS_SESSION_BUS_ADDRESS=")) {
        env.emplace_back(text);
      }
    }
    env.push_back("LSAN_OPTIONS=" + leak_options);
    // A test's own settings win over those inherited.
    for (const std::string& setting : extra_env_) {
      const std::string name = setting.substr(0, setting.find('=') + 1);
      std::erase_if(env, [&](const std::string& e) { return e.starts_with(name); });
      env.push_back(setting);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    const std::string out = (work_ / "stdout").string();
    const std::string err = (work_ / "stderr").string();
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int error = posix_spawn(&folio_, args.front().c_str(), &actions, nullptr,
                                  Pointers(args).data(), Pointers(env).data());
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(error, 0) << "cannot start folio";

    const std::string found =
        Tool("xdotool search --sync --onlyvisible --pid " + std::to_string(folio_));
    window_ = found.substr(0, found.find('\n'));
    ASSERT_FALSE(window_.empty()) << "no window appeared; stderr: " << work_.Read("stderr");
    Tool("xdotool windowfocus --sync " + window_);
  }

  // Runs an X client on the virtual display; its standard output.
  std::string Tool(const std::string& command) {
    const std::string line = "DISPLAY=" + x_server_->Name() + " timeout " +
                             std::to_string(kPatience.count()) + " " + command + " 2>/dev/null";
    std::string output;
    if (FILE* pipe = popen(line.c_str(), "r")) {
      char buffer[256];
      size_t got = 0;
      while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
      pclose(pipe);
    }
    return output;
  }

  void Press(const std::string& keys) { Tool("xdotool key --delay 30 " + keys); }

  Image Screenshot() {
    const fs::path path = work_ / "window.ppm";
    fs::remove(path);
    Tool("import -silent -window " + window_ + " -depth 8 ppm:" + path.string());
    return ReadPpm(path);
  }

  // Takes screenshots until the window shows the page with `mark`; the last
  // screenshot.
  Image WaitForPage(int mark) {
    const auto give_up = Clock::now() + kPatience;
    Image image;
    int shown = -1;
    while (Clock::now() < give_up) {
      image = Screenshot();
      if (image.width > 0) {
        shown = ShownPageMark(ScreenFromWindow(image));
        if (shown == mark) return image;
      }
      std::this_thread::sleep_for(milliseconds(100));
    }
    ADD_FAILURE() << "the window never showed page mark " << mark << " (last seen: " << shown
                  << ", window " << image.width << "x" << image.height << ")";
    return image;
  }

  // Takes screenshots until the window has this size (any size for 0x0)
  // and shows `screen` (see ScreenFromWindow for `lit_above`).
  Image WaitForPicture(int width, int height, const PngShot& screen, int lit_above = 127) {
    const auto give_up = Clock::now() + kPatience;
    Image image;
    int differences = -1;
    while (Clock::now() < give_up) {
      image = Screenshot();
      const bool sized =
          width == 0 ? image.width > 0 : image.width == width && image.height == height;
      if (sized) {
        differences = Differences(ScreenFromWindow(image, lit_above), screen);
        if (differences == 0) return image;
      }
      std::this_thread::sleep_for(milliseconds(100));
    }
    ADD_FAILURE() << "the " << width << "x" << height << " window never showed the screen ("
                  << differences << " pixels differ, window " << image.width << "x" << image.height
                  << "); stderr: " << work_.Read("stderr");
    return image;
  }

  // Takes screenshots until the window shows the text screen `console`.
  Image WaitForText(const TextConsole& console) {
    const TextPixels off = TextScreenPixels(console, false);
    const TextPixels on = TextScreenPixels(console, true);
    const auto give_up = Clock::now() + kPatience;
    Image image;
    int differences = -1;
    while (Clock::now() < give_up) {
      image = Screenshot();
      if (image.width > 0) {
        const TextPixels shown = TextScreenFromWindow(image);
        differences = std::min(TextDifferences(shown, off), TextDifferences(shown, on));
        if (differences == 0) return image;
      }
      std::this_thread::sleep_for(milliseconds(100));
    }
    std::string rows;
    for (int row = 1; row <= TextConsole::kRows; ++row) rows += console.RowText(row) + "\n";
    ADD_FAILURE() << "the window never showed the text screen (" << differences
                  << " pixels differ):\n"
                  << rows << "stderr: " << work_.Read("stderr");
    return image;
  }

  std::string Title() {
    const std::string name = Tool("xdotool getwindowname " + window_);
    return name.substr(0, name.find('\n'));
  }

  // Reads the title until it is `title`; the last one read.
  std::string WaitForTitle(const std::string& title) {
    const auto give_up = Clock::now() + kPatience;
    std::string shown;
    while (Clock::now() < give_up) {
      shown = Title();
      if (shown == title) return shown;
      std::this_thread::sleep_for(milliseconds(100));
    }
    ADD_FAILURE() << "the title never became \"" << title << "\" (last: \"" << shown
                  << "\"); stderr: " << work_.Read("stderr");
    return shown;
  }

  // Whether folio still runs (without waiting for it).
  bool Running() {
    int status = 0;
    return folio_ > 0 && waitpid(folio_, &status, WNOHANG) == 0;
  }

  // Asks the window to close and waits for folio to end: its status.
  std::optional<int> CloseWindow() {
#ifdef FOLIO_TEST_HAVE_X11
    if (!CloseLikeAWindowManager(x_server_->Name(), std::stoul(window_))) return std::nullopt;
    const std::optional<int> status = WaitForExit(folio_, kPatience);
    if (status) folio_ = 0;
    return status;
#else
    return std::nullopt;
#endif
  }

  // Waits for folio to end by itself: its status.
  std::optional<int> WaitForEnd() {
    const std::optional<int> status = WaitForExit(folio_, kPatience);
    if (status) folio_ = 0;
    return status;
  }

  std::unique_ptr<VirtualDisplay> x_server_;
  TempDir book_;
  TempDir work_;
  TempDir state_home_;
  std::vector<std::string> extra_env_;  // NAME=value, for the next start
  pid_t folio_ = 0;
  std::string window_;
};

TEST_F(WindowTest, RealKeysTurnPagesInAFourByThreePictureAndClosingRecordsThePage) {
  // The same page as a headless run shows it, to compare the picture with.
  TempDir shots;
  const RunResult reference =
      HeadlessRun{.book = book_.Path(), .keys = "{Down}{Down}", .shots = shots.Path()}.Run();
  ASSERT_EQ(reference.status, 0) << reference.err;
  const PngShot page_two = ReadPngShot(shots / "final.png");

  StartFolio();
  const Image first = WaitForPage(0);
  EXPECT_EQ(first.width * 3, first.height * 4) << "the window opens at 4:3";

  Press("Down");
  WaitForPage(1);
  Press("F1");
  WaitForPage(kHelpMark);
  Press("Escape");
  WaitForPage(1);
  Press("alt+F9");  // Alt+F9 is NEXT
  WaitForPage(2);
  // Alt+Enter and F11 are the window's own (full screen on, then off again:
  // the virtual display has no window manager to keep a full-screen window).
  // Were Alt+Enter passed on, its Enter would run NEXT before the n (NEXT)
  // and b (BACK) typed after it, and the help page would be left for page 3.
  Press("alt+Return F11 n b F1");
  WaitForPage(kHelpMark);
  Press("Escape");
  WaitForPage(2);

  // A wide window: the picture keeps its shape, centred between black bars,
  // and shows just what the headless screen holds.
  Tool("xdotool windowmove --sync " + window_ + " 0 0");
  Tool("xdotool windowsize --sync " + window_ + " 1280 600");
  const Image wide = WaitForPicture(1280, 600, page_two);
  EXPECT_EQ(LitOutsidePicture(wide), 0);

  const std::optional<int> status = CloseWindow();
  if (!status) GTEST_SKIP() << "cannot send the window a close message";
  EXPECT_EQ(*status, 0) << work_.Read("stderr");
  EXPECT_EQ(book_.Read("resume"), "2\r\n");
  EXPECT_EQ(work_.Read("stdout"), "");
}

// A click, a turn of the wheel, as a reader's pointer gives them, at a point
// of the 640x200 picture shown in the window.
TEST_F(WindowTest, ThePointerPressesTheKeysOfWhatItPointsAtAndTheTitleSaysWhereTheReaderIs) {
  // An index whose entries can be clicked; the rest is the test book.
  book_.Write("goto",
              "text 30/42\r\n 1  Welcome ....  0\r\n 2  Anatomy ....  5\r\n"
              "14  Chart of commands\r\n~\r\n");
  TempDir shots;
  const RunResult reference =
      HeadlessRun{.book = book_.Path(), .keys = "{Down}", .shots = shots.Path()}.Run();
  ASSERT_EQ(reference.status, 0) << reference.err;
  const PngShot page_one = ReadPngShot(shots / "final.png");

  StartFolio();
  const Image first = WaitForPage(0);
  const std::string book = "folio - " + book_.Path().filename().string();
  WaitForTitle(book + " - page 0 of 77");
  const Area area = FourByThreeIn(first.width, first.height);
  const auto point = [&](int x, int y) {
    return std::to_string(area.x + static_cast<int>((x + 0.5) * area.width / 640)) + " " +
           std::to_string(area.y + static_cast<int>((y + 0.5) * area.height / 200));
  };
  const auto click = [&](int x, int y) {
    Tool("xdotool mousemove --window " + window_ + " --sync " + point(x, y) + " click 1");
  };

  click(200, 193);  // NEXT
  WaitForPicture(0, 0, page_one);
  WaitForTitle(book + " - page 1 of 77");
  Tool("xdotool click 5");  // the wheel towards the reader: on
  WaitForPage(2);
  Tool("xdotool click 4");  // and away: back
  WaitForPage(1);
  click(40, 193);  // HELP
  WaitForPage(kHelpMark);
  WaitForTitle(book + " - help");
  click(320, 100);  // any key leaves help
  WaitForPage(1);
  click(440, 193);  // GOTO
  WaitForTitle(book + " - index");
  click(60, 53);  // entry 2
  WaitForPage(5);
  WaitForTitle(book + " - page 5 of 77");
  // The highlight stayed on GOTO: Enter opens the index again.
  Press("Return");
  WaitForTitle(book + " - index");
  click(100, 62);  // entry 14, a chart on the text screen
  WaitForTitle(book + " - chart parts");
  click(56 * 8 + 2, 180);  // its "<Esc>"
  WaitForTitle(book + " - index");
  Press("Return");
  WaitForPage(5);

  const std::optional<int> status = CloseWindow();
  if (!status) GTEST_SKIP() << "cannot send the window a close message";
  EXPECT_EQ(*status, 0) << work_.Read("stderr");
  EXPECT_EQ(book_.Read("resume"), "5\r\n");
}

// The virtual display runs no window manager: full screen is the window
// covering the screen, the picture at 4:3 in its middle.
TEST_F(WindowTest, FullScreenKeepsTheFourByThreePictureWithoutAWindowManager) {
  TempDir shots;
  const RunResult reference =
      HeadlessRun{.book = book_.Path(), .keys = "", .shots = shots.Path()}.Run();
  ASSERT_EQ(reference.status, 0) << reference.err;
  const PngShot page_zero = ReadPngShot(shots / "final.png");

  StartFolio({"--fullscreen"});
  const Image full = WaitForPicture(1280, 1024, page_zero);
  EXPECT_EQ(LitOutsidePicture(full), 0);
  Press("F11");
  const Image window = WaitForPicture(960, 720, page_zero);
  EXPECT_EQ(LitOutsidePicture(window), 0);
  Press("alt+Return");
  WaitForPicture(1280, 1024, page_zero);
  Press("Down");
  WaitForPage(1);

  const std::optional<int> status = CloseWindow();
  if (!status) GTEST_SKIP() << "cannot send the window a close message";
  EXPECT_EQ(*status, 0) << work_.Read("stderr");
  EXPECT_EQ(book_.Read("resume"), "1\r\n");
}

TEST_F(WindowTest, AnAmberMonitorShowsTheHeadlessPageInAmberWithSharpPixels) {
  TempDir shots;
  const RunResult reference =
      HeadlessRun{.book = book_.Path(), .keys = "", .shots = shots.Path()}.Run();
  ASSERT_EQ(reference.status, 0) << reference.err;
  const PngShot page_zero = ReadPngShot(shots / "final.png");

  // Amber at full is (255 + 176 + 0) / 3 = 143 bright.
  constexpr int kHalfAmber = 71;
  StartFolio({"--monitor", "amber", "--scaling", "sharp"});
  const Image window = WaitForPicture(0, 0, page_zero, kHalfAmber);
  ASSERT_GT(window.width, 0);
  EXPECT_EQ(LitOutsidePicture(window), 0);

  // Every window pixel is black, amber, or a shade between (at the edges of
  // lit pixels): nothing of another hue.
  constexpr int kAmberRed = 0xFF, kAmberGreen = 0xB0;
  int off_hue = 0;
  for (std::size_t i = 0; i + 2 < window.rgb.size(); i += 3) {
    const int red = window.rgb[i], green = window.rgb[i + 1], blue = window.rgb[i + 2];
    off_hue += blue > 2 || std::abs(green * kAmberRed - red * kAmberGreen) > 3 * kAmberRed;
  }
  EXPECT_EQ(off_hue, 0);

  // A lit pixel of the shot with lit neighbours all round is amber at full in
  // the middle of its place in the window: sharp scaling blends only edges.
  const Area area = FourByThreeIn(window.width, window.height);
  int inside = 0;
  int not_amber = 0;
  for (int y = 1; y < 199; ++y) {
    for (int x = 1; x < 639; ++x) {
      bool surrounded = true;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          surrounded =
              surrounded && page_zero.index[static_cast<std::size_t>(y + dy) * 640 + x + dx] != 0;
        }
      }
      if (!surrounded) continue;
      ++inside;
      const int window_x = area.x + static_cast<int>((x + 0.5) * area.width / 640);
      const int window_y = area.y + static_cast<int>((y + 0.5) * area.height / 200);
      const uint8_t* p =
          &window.rgb[(static_cast<std::size_t>(window_y) * window.width + window_x) * 3];
      not_amber += p[0] != kAmberRed || p[1] != kAmberGreen || p[2] != 0;
    }
  }
  EXPECT_GT(inside, 100) << "the page has solid lit areas to look at";
  EXPECT_EQ(not_amber, 0) << "of " << inside;

  // The same page smoothed: at this size (1.5 x 3.6 a pixel) smoothing blends
  // a good deal more window pixels at the edges of the lit ones.
  Stop(folio_, SIGTERM);
  StartFolio({"--monitor", "amber"});
  const Image smooth = WaitForPicture(window.width, window.height, page_zero, kHalfAmber);
  const auto blended = [](const Image& image) {
    int count = 0;
    for (std::size_t i = 0; i < image.rgb.size(); i += 3)
      count += image.rgb[i] > 16 && image.rgb[i] < 240;
    return count;
  };
  EXPECT_LT(blended(window) * 4, blended(smooth) * 3)
      << blended(window) << " blended sharp, " << blended(smooth) << " smooth";
}

TEST_F(WindowTest, ScriptedKeysComeFirstThenTheKeyboard) {
  StartFolio({"--keys", "{Down}{Down}{Down}"});
  WaitForPage(3);
  Press("Up");
  WaitForPage(2);
  const std::optional<int> status = CloseWindow();
  if (!status) GTEST_SKIP() << "cannot send the window a close message";
  EXPECT_EQ(*status, 0);
  EXPECT_EQ(book_.Read("resume"), "2\r\n");
}

TEST_F(WindowTest, CtrlBreakEndsTheRunWithStatus255) {
  StartFolio();
  WaitForPage(0);
  Press("Down");
  WaitForPage(1);
  Press("ctrl+Pause");
  const std::optional<int> status = WaitForExit(folio_, kPatience);
  ASSERT_TRUE(status.has_value()) << "folio did not end";
  folio_ = 0;
  EXPECT_EQ(*status, 255);
  EXPECT_FALSE(book_.Exists("resume"));
  EXPECT_EQ(work_.Read("stdout"), "");
}

// The words of a screen as the viewer in-process has them after `keys`.
std::string WordsAfter(const fs::path& book, std::string_view keys) {
  FolderBookFiles files(book);
  RecordingHost host;
  MemoryPrinter printer;
  PcSetup setup;
  setup.key_script = ParseKeyScript(keys).keys;
  Pc pc(host, files, printer, setup);
  EXPECT_THROW(RunViewer(pc), KeyScriptEnded);
  return WordsOnScreenUtf8(pc.display);
}

TEST_F(WindowTest, CtrlShiftCPutsTheWordsOfTheScreenOnTheClipboardAndNotInTheViewer) {
  if (!OnPath("xclip")) GTEST_SKIP() << "xclip is not installed (scripts/install-deps.sh)";
  TempDir sample;
  CopySampleBook(sample.Path());
  StartFolioWith({FOLIO_BINARY, "--book", sample.Path().string()}, {});
  // Asks until the clipboard holds `words`: the copy is made when folio
  // next reads its events.
  const auto expect_clipboard = [&](const std::string& words) {
    const auto give_up = Clock::now() + kPatience;
    std::string held;
    while (Clock::now() < give_up) {
      held = Tool("xclip -o -selection clipboard");
      if (held == words) return;
      std::this_thread::sleep_for(milliseconds(100));
    }
    ADD_FAILURE() << "the clipboard holds\n" << held << "\nnot\n" << words;
  };
  const std::string page_words = WordsAfter(sample.Path(), "");
  ASSERT_NE(page_words.find("The folio Book\n"), std::string::npos) << page_words;
  Press("ctrl+shift+c");
  expect_clipboard(page_words);
  // In the search dialog a Ctrl+C that reached the viewer would be typed.
  Press("s ctrl+shift+c");
  expect_clipboard(WordsAfter(sample.Path(), "s"));
  Press("w ctrl+shift+c e");
  expect_clipboard(WordsAfter(sample.Path(), "sw"));
  Press("ctrl+shift+c");
  expect_clipboard(WordsAfter(sample.Path(), "swe"));
  EXPECT_TRUE(Running());
  EXPECT_EQ(work_.Read("stderr"), "");
}

// Where speech-dispatcher is not installed it cannot be started: each time
// speech is asked for, one line says so, and the viewer goes on as ever.
TEST_F(WindowTest, WithoutSpeechDispatcherSpeakingIsOneLineOfNoticeEachTimeAndNothingElse) {
  if (fs::exists("/usr/bin/speech-dispatcher"))
    GTEST_SKIP() << "speech-dispatcher is installed: it would be started";
  StartFolio({"--speak"});
  WaitForPage(0);
  Press("Down");
  WaitForPage(1);
  Press("ctrl+shift+s Down");
  WaitForPage(2);
  const std::optional<int> status = CloseWindow();
  if (!status) GTEST_SKIP() << "cannot send the window a close message";
  EXPECT_EQ(*status, 0);
  EXPECT_EQ(book_.Read("resume"), "2\r\n");
  EXPECT_EQ(work_.Read("stdout"), "");
  const std::string err = work_.Read("stderr");
  const std::string notice = "folio: nothing is read aloud: speech-dispatcher cannot be reached (";
  ASSERT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
  EXPECT_EQ(err.find(notice), 0u) << err;
  EXPECT_EQ(err.find(notice, err.find('\n') + 1), err.find('\n') + 1) << err;
}

TEST_F(WindowTest, WithNoBookTheStartScreenShowsUntilEsc) {
  // Started where there is no book, as from a desktop's menu.
  StartFolioWith({FOLIO_BINARY}, work_.Path());
  TextConsole expected;
  WriteStartScreen("", false, expected);
  WaitForText(expected);
  EXPECT_EQ(Title(), "folio");
  Press("x Return Down");
  WaitForText(expected);
  Press("Escape");
  const std::optional<int> status = WaitForExit(folio_, kPatience);
  ASSERT_TRUE(status.has_value()) << "folio did not end";
  folio_ = 0;
  EXPECT_EQ(*status, 0);
  EXPECT_EQ(work_.Read("stdout"), "");
  EXPECT_EQ(work_.Read("stderr"), "");
}

// A book that cannot be opened is explained on the start screen in the
// words of a run without a window, which standard error also gets; closing
// it ends with the status such a run has.
TEST_F(WindowTest, ABookThatCannotBeOpenedIsExplainedOnTheStartScreen) {
  work_.Write("notes.txt", "hello");
  work_.Write("broken.zip", "PK\x03\x04 not really");
  fs::create_directories(work_ / "empty");
  for (const char* book : {"gone.zip", "notes.txt", "broken.zip", "empty"}) {
    const RunResult reference = HeadlessRun{.book = work_ / book, .keys = "q"}.Run(work_.Path());
    ASSERT_TRUE(reference.err.starts_with("folio: ") && reference.err.ends_with("\n"))
        << reference.err;
    ASSERT_NE(reference.status, 0) << book;
    StartFolioWith({FOLIO_BINARY, "--book", (work_ / book).string()}, work_.Path());
    TextConsole expected;
    WriteStartScreen(StartScreen{reference.err.substr(7, reference.err.size() - 8), "", {}}, 0,
                     std::nullopt, expected);
    WaitForText(expected);
    EXPECT_EQ(Title(), "folio") << book;
    Press("Escape");
    const std::optional<int> status = WaitForEnd();
    ASSERT_TRUE(status.has_value()) << "folio did not end";
    EXPECT_EQ(*status, reference.status) << book;
    EXPECT_EQ(work_.Read("stderr"), reference.err) << book;
  }
}

// A book read and left is on the start screen's shelf with its page, and
// Enter takes the reader back to that page as R would.
TEST_F(WindowTest, TheStartScreenListsABookReadBeforeAndEnterOpensItAtItsPage) {
  StartFolio();
  WaitForPage(0);
  Press("Down Down Escape");
  const std::optional<int> quit = WaitForEnd();
  ASSERT_EQ(quit, 0) << work_.Read("stderr");

  StartFolioWith({FOLIO_BINARY}, work_.Path());
  const std::unique_ptr<BookFiles> shelf = ShelfStore(state_home_ / "folio");
  const std::vector<ShelfBook> books = LoadShelf(*shelf);
  ASSERT_EQ(books.size(), 1u);
  EXPECT_EQ(books[0], (ShelfBook{book_.Path().string(), "", 2}));
  TextConsole expected;
  WriteStartScreen(ShelfScreen("", ShelfItems(books), std::nullopt), 0, std::nullopt, expected);
  WaitForText(expected);
  Press("Return");
  WaitForPage(2);
  WaitForTitle("folio - " + book_.Path().filename().string() + " - page 2 of 77");
}

// A zip with two books offers both; the one chosen is read.
TEST_F(WindowTest, AZipWithTwoBooksOffersBoth) {
  TempDir books;
  fs::create_directories(books / "A");
  fs::create_directories(books / "B");
  WriteTestBook(books / "A");
  WriteTestBook(books / "B");
  books.Write("B/0", MarkedPage(7, "B"));
  Shell(books.Path(), "zip -qr " + (work_ / "two.zip").string() + " A B");
  const RunResult reference = HeadlessRun{.book = work_ / "two.zip", .keys = "q"}.Run();
  ASSERT_EQ(reference.status, 64) << reference.err;

  StartFolioWith({FOLIO_BINARY, "--book", (work_ / "two.zip").string()}, work_.Path());
  StartScreen offered{reference.err.substr(7, reference.err.size() - 8),
                      "Choose one of its books:",
                      {{"A/", {}}, {"B/", {}}}};
  TextConsole expected;
  WriteStartScreen(offered, 0, std::nullopt, expected);
  WaitForText(expected);
  Press("Down");
  TextConsole second;
  WriteStartScreen(offered, 1, std::nullopt, second);
  WaitForText(second);
  Press("Return");
  WaitForPage(7);
  WaitForTitle("folio - two.zip/B - page 0 of 77");

  // A click on the other book opens it, as Up and Enter would.
  ASSERT_TRUE(CloseWindow().has_value());
  StartFolioWith({FOLIO_BINARY, "--book", (work_ / "two.zip").string()}, work_.Path());
  WaitForText(expected);
  const Image shown = Screenshot();
  // Row 12 of 25 (the second book), column 9 of 80.
  Tool("xdotool mousemove --window " + window_ + " --sync " +
       std::to_string(shown.width * 17 / 160) + " " + std::to_string(shown.height * 23 / 50) +
       " click 1");
  WaitForPage(7);
}

// Started by the desktop, folio prints to a PDF named after the book in
// the documents folder, and the title says so for a while.
TEST_F(WindowTest, ADesktopLaunchPrintsToAPdfInTheDocumentsFolderAndTheTitleSaysSo) {
  TempDir home;
  fs::create_directories(home / ".config");
  home.Write(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
  fs::create_directories(home / "Papers");
  extra_env_ = {"HOME=" + home.Path().string(), "XDG_CONFIG_HOME=" + (home / ".config").string()};
  StartFolio({"--desktop"});
  WaitForPage(0);
  Press("g 1 4 Return");
  const std::string book = "folio - " + book_.Path().filename().string();
  WaitForTitle(book + " - chart parts");
  // Printed, the chart goes back to the index; the notice follows the place.
  Press("p y");
  const fs::path pdf = home / "Papers" / (book_.Path().filename().string() + ".pdf");
  const std::string title = book + " - index";
  WaitForTitle(title + " - printed to " + pdf.string());
  EXPECT_TRUE(fs::is_regular_file(pdf));
  EXPECT_EQ(ReadFileBytes(pdf).substr(0, 5), "%PDF-");
  EXPECT_FALSE(fs::exists(work_ / "lpt1.prn"));
  // The notice goes; the title is the book's again.
  WaitForTitle(title);
}

// With --watch, a page left blank by its LF line ends names its first
// mistake in the title and once on standard error; the picture stays the
// viewer's.
TEST_F(WindowTest, WatchNamesThePagesFirstErrorInTheTitle) {
  const std::string lf_page = "* 10/10/page one\n";
  book_.Write("1", lf_page);
  TempDir shots;
  const RunResult reference =
      HeadlessRun{.book = book_.Path(), .keys = "{Down}", .shots = shots.Path()}.Run();
  ASSERT_EQ(reference.status, 0) << reference.err;
  const std::string hint = FirstErrorHint("1", lf_page);
  ASSERT_NE(hint.find("error: "), std::string::npos) << hint;

  StartFolio({"--watch"});
  WaitForPage(0);
  Press("Down");
  WaitForPicture(0, 0, ReadPngShot(shots / "final.png"));
  const std::string title = "folio - " + book_.Path().filename().string() + " - page 1 of 77";
  WaitForTitle(title + " - " + hint);
  Press("Up Down");
  WaitForTitle(title + " - " + hint);
  // Mended, the title is the book's again.
  book_.Write("1", MarkedPage(1, "MENDED"));
  WaitForTitle(title);
  const std::optional<int> status = CloseWindow();
  if (!status) GTEST_SKIP() << "cannot send the window a close message";
  EXPECT_EQ(work_.Read("stderr"), "folio: " + hint + "\n");
}

// Installed as the package installs it, then moved elsewhere: the start
// screen offers the sample book found beside the binary, and Enter opens it.
TEST_F(WindowTest, TheInstalledFolioOpensItsSampleBookFromTheStartScreen) {
  TempDir install;
  ASSERT_TRUE(InstallBuildInto(install / "first"));
  const fs::path prefix = install / "moved";
  fs::rename(install / "first", prefix);
  const fs::path book = prefix / "share/folio/book";

  TempDir shots;
  const RunResult reference = HeadlessRun{.book = book, .shots = shots.Path()}.Run();
  ASSERT_EQ(reference.status, 0) << reference.err;
  const PngShot first_page = ReadPngShot(shots / "final.png");

  StartFolioWith({(prefix / "bin/folio").string()}, work_.Path());
  TextConsole expected;
  WriteStartScreen("", true, expected);
  WaitForText(expected);
  Press("Return");
  WaitForPicture(0, 0, first_page);
  EXPECT_EQ(Title(), "folio - book - page 0 of 77");
}

TEST_F(WindowTest, ARunTimeErrorStaysOnTheTextScreenUntilAKey) {
  fs::remove(book_ / "help");
  // The report and its cause as a headless run gives them.
  const RunResult reference = HeadlessRun{.book = book_.Path(), .keys = "{F1}"}.Run();
  ASSERT_EQ(reference.status, 2);
  ASSERT_TRUE(reference.err.starts_with("folio: ") && reference.err.ends_with("\n"))
      << reference.err;
  const std::string cause = reference.err.substr(7, reference.err.size() - 8);

  StartFolio();
  WaitForPage(0);
  WaitForTitle("folio - " + book_.Path().filename().string() + " - page 0 of 77");
  Press("F1");
  TextConsole expected;
  WriteFatalScreen(reference.out, cause, expected);
  WaitForText(expected);
  EXPECT_TRUE(Running()) << "folio ended before a key was pressed";
  Press("space");
  const std::optional<int> status = WaitForExit(folio_, kPatience);
  ASSERT_TRUE(status.has_value()) << "folio did not end";
  folio_ = 0;
  EXPECT_EQ(*status, 2);
  EXPECT_EQ(work_.Read("stdout"), reference.out);
  EXPECT_EQ(work_.Read("stderr"), reference.err);
}

TEST_F(WindowTest, WatchPaintsThePageOnScreenAgainWhenItsFileIsSavedWithoutAKey) {
  // The page as it will be saved, as a headless run shows it.
  const std::string edited = MarkedPage(51, "EDITED");
  TempDir edited_book;
  WriteTestBook(edited_book.Path());
  edited_book.Write("1", edited);
  TempDir shots;
  const RunResult reference =
      HeadlessRun{.book = edited_book.Path(), .keys = "{Down}", .shots = shots.Path()}.Run();
  ASSERT_EQ(reference.status, 0) << reference.err;
  const PngShot edited_page = ReadPngShot(shots / "final.png");

  StartFolio({"--watch"});
  WaitForPage(0);
  Press("Down");
  WaitForPage(1);
  const std::string title = Title();
  // Saved as editors save: a new file renamed over the old one.
  book_.Write("1.new", edited);
  fs::rename(book_ / "1.new", book_ / "1");
  WaitForPicture(0, 0, edited_page);

  // A page gone: the title says so, and the window stays.
  fs::remove(book_ / "1");
  const std::string problem = "page file \"1\" not found in " + book_.Path().string() + "/";
  WaitForTitle(title + " - " + problem);
  EXPECT_TRUE(Running());
  // Written in place this time.
  book_.Write("1", MarkedPage(52, "BACK"));
  WaitForPage(52);
  WaitForTitle(title);
  // The keys work on as before.
  Press("Down");
  WaitForPage(2);
  const std::optional<int> status = CloseWindow();
  if (!status) GTEST_SKIP() << "cannot send the window a close message";
  EXPECT_EQ(*status, 0);
  EXPECT_EQ(work_.Read("stdout"), "");
  EXPECT_EQ(work_.Read("stderr"), "folio: " + problem + "\n");
  EXPECT_EQ(book_.Read("resume"), "2\r\n");
}

// A change reaches the window host from its folder watch, here one in
// memory, with the host's window on the virtual display.
TEST_F(WindowTest, AChangeInTheWatchedFolderEndsTheWaitForAKeyWithItsName) {
  setenv("DISPLAY", x_server_->Name().c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MemoryFolderWatches watches;
  std::string error;
  std::unique_ptr<Host> host =
      MakeWindowHost("folio - test", WindowLook{}, error, nullptr, {}, watches.Starter());
  ASSERT_TRUE(host) << error;
  const Display display;
  ASSERT_TRUE(host->WatchFolder("/books/first", error)) << error;
  // An editor's save tells one name several times before folio looks.
  for (const char* name : {"12", "12", "help", "12"}) ASSERT_TRUE(watches.Change(name));
  std::vector<std::string> told;
  for (int wait = 0; wait < 2; ++wait) {
    try {
      host->WaitKey(display);
    } catch (const BookFileChanged& change) {
      told.push_back(change.Name());
    }
  }
  EXPECT_EQ(told, (std::vector<std::string>{"12", "help"}));
  // Another folder watched: what the first one told and folio did not take
  // yet is forgotten.
  ASSERT_TRUE(watches.Change("goto"));
  ASSERT_TRUE(host->WatchFolder("/books/second", error)) << error;
  EXPECT_EQ(watches.Folders(), (std::vector<fs::path>{"/books/first", "/books/second"}));
  // No folder: watching ends.
  ASSERT_TRUE(host->WatchFolder({}, error)) << error;
  EXPECT_FALSE(watches.Change("12")) << "no watch is alive";
  EXPECT_EQ(watches.Folders().size(), 2u);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  EXPECT_THROW(host->WaitKey(display), WindowClosed);
}

// A drop reaches the window host as SDL's drop event; pushed here, in this
// process, with the host's window on the virtual display.
TEST_F(WindowTest, ADroppedFileEndsTheWaitForAKeyWithItsPath) {
  setenv("DISPLAY", x_server_->Name().c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  std::unique_ptr<Host> host = MakeWindowHost("folio - test", WindowLook{}, error);
  ASSERT_TRUE(host) << error;
  const Display display;
  // Two drops before folio looks: the later is the book chosen.
  for (const char* path : {"/books/first.zip", "/books/second dir"}) {
    SDL_Event event{};
    event.type = SDL_DROPFILE;
    event.drop.file = SDL_strdup(path);
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }
  std::optional<fs::path> dropped;
  try {
    host->WaitKey(display);
  } catch (const BookDropped& drop) {
    dropped = drop.Path();
  }
  ASSERT_TRUE(dropped.has_value()) << "the drop gave no BookDropped";
  EXPECT_EQ(*dropped, "/books/second dir");
  // A drop is acted on once: after it, the window waits for keys again, and
  // a dropped text is no book.
  SDL_Event text{};
  text.type = SDL_DROPTEXT;
  text.drop.file = SDL_strdup("some words");
  ASSERT_EQ(SDL_PushEvent(&text), 1);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  EXPECT_THROW(host->WaitKey(display), WindowClosed);
}

// The start screen's O and F open the desktop portal's file chooser, here
// a fake one on a session bus of the test's own.
class ChooserTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    if (!OnPath("dbus-daemon")) GTEST_SKIP() << "dbus-daemon is not installed";
    bus_ = std::make_unique<PrivateBus>();
    ASSERT_TRUE(bus_->Ready()) << "dbus-daemon did not start";
    extra_env_ = {"DBUS_SESSION_BUS_ADDRESS=" + bus_->Address()};
  }

  void StartPortal(const std::vector<std::string>& answer) {
    std::vector<std::string> args{(work_ / "portal.log").string()};
    args.insert(args.end(), answer.begin(), answer.end());
    portal_ = std::make_unique<BusService>(*bus_, FAKE_PORTAL_BINARY, args);
    ASSERT_TRUE(portal_->Ready()) << "the fake portal did not start";
  }

  // Started where there is no book: the start screen, as it first shows.
  void StartOnTheStartScreen() {
    StartFolioWith({FOLIO_BINARY}, work_.Path());
    TextConsole expected;
    WriteStartScreen("", false, expected);
    WaitForText(expected);
  }

  // Reads the portal's record until it holds `count` lines; its lines.
  std::vector<std::string> PortalLines(std::size_t count) {
    const auto give_up = Clock::now() + kPatience;
    std::vector<std::string> lines;
    while (Clock::now() < give_up) {
      lines.clear();
      std::istringstream record(work_.Read("portal.log"));
      for (std::string line; std::getline(record, line);) lines.push_back(line);
      if (lines.size() >= count) return lines;
      std::this_thread::sleep_for(milliseconds(100));
    }
    ADD_FAILURE() << "the portal was asked " << lines.size() << " things, not " << count;
    return lines;
  }

  std::string ParentWindow() {
    std::ostringstream hex;
    hex << "x11:" << std::hex << std::stoul(window_);
    return hex.str();
  }

  std::unique_ptr<PrivateBus> bus_;
  std::unique_ptr<BusService> portal_;
};

// The file chosen opens, its name's escapes decoded; the dialog was asked
// for a book's file over folio's window.
TEST_F(ChooserTest, OOpensTheBookChosenInTheDesktopsFileChooser) {
  Shell(book_.Path(), "zip -q '" + (work_ / "A book 100%.zip").string() + "' *");
  StartPortal({"--uri", "file://" + work_.Path().string() + "/A%20book%20100%25.zip"});
  StartOnTheStartScreen();
  Press("o");
  WaitForPage(0);
  WaitForTitle("folio - A book 100%.zip - page 0 of 77");
  const std::vector<std::string> lines = PortalLines(1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("open parent=" + ParentWindow() +
                                   " title=Open a book directory=no filters=2 handle="))
      << lines[0];
}

// Cancelled, the chooser leaves the start screen as it was: Esc then ends
// folio, as on the list (with the chooser open it would only close it).
TEST_F(ChooserTest, ACancelledChooserLeavesTheStartScreen) {
  StartPortal({"--cancel"});
  StartOnTheStartScreen();
  Press("o");
  PortalLines(1);
  TextConsole expected;
  WriteStartScreen("", false, expected);
  WaitForText(expected);
  Press("Escape");
  EXPECT_EQ(WaitForEnd(), 0) << work_.Read("stderr");
  EXPECT_EQ(work_.Read("stderr"), "");
}

// While the reader takes their time in the dialog, the window goes on
// drawing and answering: Esc closes the dialog and goes back to the list,
// and closing the window ends folio.
TEST_F(ChooserTest, EscClosesTheOpenDialogAndTheWindowStillCloses) {
  StartPortal({"--hold"});
  StartOnTheStartScreen();
  Press("f");
  const std::vector<std::string> opened = PortalLines(1);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(opened[0].find(" title=Open a book's folder directory=yes filters=0 ") !=
              std::string::npos)
      << opened[0];
  const StartScreen screen = ShelfScreen("", {}, std::nullopt);
  TextConsole choosing;
  WriteStartScreen(screen, 0, std::nullopt, true, choosing);
  WaitForText(choosing);
  Press("Escape");
  TextConsole listed;
  WriteStartScreen(screen, 0, std::nullopt, false, listed);
  WaitForText(listed);
  const std::vector<std::string> closed = PortalLines(2);
  ASSERT_EQ(closed.size(), 2u);
  EXPECT_EQ(closed[1], "close " + opened[0].substr(opened[0].find("handle=") + 7));
  Press("f");
  WaitForText(choosing);
  EXPECT_EQ(CloseWindow(), 0);
}

// With a session bus and no portal on it, O asks for the path to be typed.
TEST_F(ChooserTest, WithoutAPortalOAsksForATypedPath) {
  StartOnTheStartScreen();
  Press("o");
  TextConsole prompt;
  WriteStartScreen(ShelfScreen("", {}, std::nullopt), 0, std::string(), prompt);
  WaitForText(prompt);
  Tool("xdotool type --delay 30 '" + book_.Path().string() + "'");
  Press("Return");
  WaitForPage(0);
}

// Speech for the window host in this process: it keeps what it is asked,
// and closes the window once something is said, which ends the wait for a
// key that said it.
class SpeechThatClosesTheWindow final : public Speech {
 public:
  explicit SpeechThatClosesTheWindow(std::vector<std::string>& heard) : heard_(heard) {}
  void Say(std::string_view utf8) override {
    heard_.push_back("say " + std::string(utf8));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
  void SayCharacter(std::string_view utf8) override {
    heard_.push_back("character " + std::string(utf8));
  }
  void Cancel() override { heard_.push_back("cancel"); }

 private:
  std::vector<std::string>& heard_;
};

// The window reads the screen aloud from the start (--speak), or from the
// first Ctrl+Shift+S, opening the speech only then.
void ExpectTheScreenReadAloud(const VirtualDisplay& x_server, bool from_start) {
  setenv("DISPLAY", x_server.Name().c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Display display;
  display.mode = VideoMode::kGraphics;
  display.graphics.Words().AddDrawn("The page ......... 3");
  display.graphics.Words().selected_button = "NEXT";
  std::vector<std::string> heard;
  int opened = 0;
  WindowSpeech speech{from_start, [&]() -> std::unique_ptr<Speech> {
                        ++opened;
                        return std::make_unique<SpeechThatClosesTheWindow>(heard);
                      }};
  std::string error;
  std::unique_ptr<Host> host =
      MakeWindowHost("folio - test", WindowLook{}, error, nullptr, std::move(speech));
  ASSERT_TRUE(host) << error;
  EXPECT_EQ(opened, from_start ? 1 : 0);
  if (!from_start) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_s;
    key.key.keysym.mod = KMOD_LCTRL | KMOD_LSHIFT;
    ASSERT_EQ(SDL_PushEvent(&key), 1) << SDL_GetError();
  }
  EXPECT_THROW(host->WaitKey(display), WindowClosed);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"cancel", "say The page   3", "say NEXT"}));
}

TEST_F(WindowTest, WithSpeakTheWindowReadsTheScreenItWaitsOn) {
  ExpectTheScreenReadAloud(*x_server_, true);
}

TEST_F(WindowTest, CtrlShiftSOpensSpeechAndReadsTheScreenItWaitsOn) {
  ExpectTheScreenReadAloud(*x_server_, false);
}

}  // namespace
}  // namespace folio::testing

#ifdef FOLIO_TEST_HAVE_X11
// Last, and alone: Xlib's macros (None, Status, Bool...) would clash with
// the names above.
#include <X11/Xlib.h>

bool folio::testing::CloseLikeAWindowManager(const std::string& display, unsigned long window) {
  ::Display* x = XOpenDisplay(display.c_str());
  if (x == nullptr) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const bool sent = XSendEvent(x, window, False, NoEventMask, &event) != 0;
  XFlush(x);
  XCloseDisplay(x);
  return sent;
}
#endif

// The drop test runs the window host in this process: in a sanitizer build,
// the same leak inside the system's D-Bus library is not ours to answer for
// here either.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
