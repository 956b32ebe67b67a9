// The window loop over a platform of its own: a clock that moves only when
// the loop waits, and the reader's events scripted at moments of it.

#include "hosts/window/window_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "hosts/fatal_screen.h"
#include "hosts/window/window_platform.h"
#include "hosts/words_in_reading_order.h"
#include "pc/book_dropped.h"
#include "pc/book_file_changed.h"
#include "pc/display.h"
#include "pc/file_chooser_closed.h"
#include "pc/runtime_error.h"
#include "support/memory_file_chooser.h"
#include "support/memory_folder_watch.h"
#include "support/recording_speech.h"

namespace folio {
namespace {

using Clock = WindowPlatform::Clock;
using WaitFor = WindowPlatform::WaitFor;
using std::chrono::milliseconds;

// Something the reader does at `at` milliseconds into the run.
struct Scripted {
  int at = 0;
  std::function<void(WindowEvents&)> tell;
};

Scripted Type(int at, char c) {
  return {at, [c](WindowEvents& events) {
            KeyPress press;
            press.name = KeyName::kCharacter;
            press.character = static_cast<char32_t>(c);
            events.KeyDown(press, false);
            events.TextInput(std::string(1, c));
          }};
}

Scripted Press(int at, KeyPress press, bool repeat = false) {
  return {at, [press, repeat](WindowEvents& events) { events.KeyDown(press, repeat); }};
}

Scripted Close(int at) {
  return {at, [](WindowEvents& events) { events.Closed(); }};
}

Scripted Drop(int at, std::filesystem::path path) {
  return {at, [path](WindowEvents& events) { events.Dropped(path); }};
}

KeyPress CtrlShift(char c) {
  KeyPress press;
  press.name = KeyName::kCharacter;
  press.character = static_cast<char32_t>(c);
  press.modifiers.ctrl = true;
  press.modifiers.shift = true;
  return press;
}

KeyPress AltEnter() {
  KeyPress press;
  press.name = KeyName::kEnter;
  press.modifiers.left_alt = true;
  return press;
}

// A wait the loop asked of the platform: when, for how long at most (none:
// without limit) and why.
struct Waited {
  int at = 0;
  std::optional<int> longest;
  WaitFor purpose = WaitFor::kKey;
};

// A picture the loop showed that differs from the one before it.
struct Shown {
  int at = 0;
  std::vector<uint32_t> pixels;
};

// Whatever the loop's platform saw, and the reader's script.
struct World {
  const Clock::time_point start = Clock::time_point{} + std::chrono::hours(1);
  Clock::time_point now = start;
  std::deque<Scripted> script;  // in order of time
  // How late a wait that runs to its limit wakes.
  milliseconds late{0};
  // How long drawing a new picture takes.
  milliseconds draw{0};
  // What the platform's Idle answers, as moments of the run (none: nothing).
  std::optional<int> idle_until;
  std::vector<int> idle_calls;
  bool woken = false;
  // Done by another thread, as it were, while the loop next sleeps.
  std::function<void()> during_wait;
  std::vector<Waited> waits;
  std::vector<Shown> shown;
  // The other calls, in order: "tone 440", "stop", "beep", "show", "title T",
  // "full screen", "copy T", "hide", "wake".
  std::vector<std::string> calls;

  int Ms() const {
    return static_cast<int>(std::chrono::duration_cast<milliseconds>(now - start).count());
  }
};

// Thrown where the loop would wait forever with nothing to come, or goes
// round without end: each a hang of the real window.
struct Hang : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class FakePlatform final : public WindowPlatform {
 public:
  explicit FakePlatform(World& world) : world_(world) {}

  Clock::time_point Now() const override { return world_.now; }

  void TakeEvents(WindowEvents& events) override {
    if (++takes_ > 100000) throw Hang("the loop goes round without waiting");
    world_.woken = false;  // a wake is an event too, and taken with them
    while (!world_.script.empty() && world_.script.front().at <= world_.Ms()) {
      const Scripted next = std::move(world_.script.front());
      world_.script.pop_front();
      next.tell(events);
    }
  }

  void WaitForEvent(std::optional<Clock::duration> longest, WaitFor purpose) override {
    std::optional<int> limit;
    if (longest) {
      if (*longest <= Clock::duration::zero()) throw std::logic_error("a wait of no time");
      limit = static_cast<int>(std::chrono::ceil<milliseconds>(*longest).count());
    }
    world_.waits.push_back({world_.Ms(), limit, purpose});
    if (world_.during_wait) std::exchange(world_.during_wait, nullptr)();
    if (std::exchange(world_.woken, false)) return;
    const bool due = !world_.script.empty() && world_.script.front().at <= world_.Ms();
    if (due) return;
    if (world_.script.empty() && !longest) throw Hang("waits for an event that never comes");
    if (world_.waits.size() > 10000) throw Hang("wakes without end");
    const std::optional<Clock::time_point> event =
        world_.script.empty()
            ? std::nullopt
            : std::optional(world_.start + milliseconds(world_.script.front().at));
    if (longest && (!event || world_.now + *longest < *event)) {
      world_.now += *longest + world_.late;
    } else {
      world_.now = *event;
    }
  }

  void Wake() override {
    world_.woken = true;
    world_.calls.push_back("wake");
  }

  void Present(const ScreenPicture& picture, bool changed) override {
    if (!changed) return;
    world_.shown.push_back({world_.Ms(), picture.Pixels()});
    world_.calls.push_back("show");
    world_.now += world_.draw;
  }

  void StartTone(int hz) override { world_.calls.push_back("tone " + std::to_string(hz)); }
  void StopTone() override { world_.calls.push_back("stop"); }
  void Beep() override { world_.calls.push_back("beep"); }
  std::optional<Clock::time_point> Idle(Clock::time_point now) override {
    world_.idle_calls.push_back(world_.Ms());
    if (!world_.idle_until) return std::nullopt;
    const Clock::time_point until = world_.start + milliseconds(*world_.idle_until);
    if (now >= until) world_.idle_until.reset();  // done: the device is closed
    return world_.idle_until ? std::optional(until) : std::nullopt;
  }
  void SetTitle(const std::string& title) override { world_.calls.push_back("title " + title); }
  void ToggleFullScreen() override { world_.calls.push_back("full screen"); }
  void CopyText(const std::string& utf8) override { world_.calls.push_back("copy " + utf8); }
  void Hide() override { world_.calls.push_back("hide"); }

 private:
  World& world_;
  int takes_ = 0;
};

std::unique_ptr<WindowLoop> MakeLoop(World& world, WindowLoopSetup setup = {}) {
  return std::make_unique<WindowLoop>(std::make_unique<FakePlatform>(world), std::move(setup));
}

std::unique_ptr<Display> GraphicsScreen() {
  auto display = std::make_unique<Display>();
  display->mode = VideoMode::kGraphics;
  display->graphics.PutPixel(10, 20, 1);
  return display;
}

std::unique_ptr<Display> TextScreen() {
  auto display = std::make_unique<Display>();
  display->mode = VideoMode::kText;
  display->text.Write("Reading");
  return display;
}

// The picture of `display`, with the text cursor on or off.
std::vector<uint32_t> PictureOf(const Display& display, bool cursor_on) {
  ScreenPicture picture;
  picture.Update(display, cursor_on);
  return picture.Pixels();
}

// The characters of the next `count` keys WaitKey gives.
std::string KeysRead(WindowLoop& loop, const Display& display, std::size_t count) {
  std::string read;
  for (std::size_t i = 0; i < count; ++i) read += static_cast<char>(loop.WaitKey(display).bytes[0]);
  return read;
}

TEST(WindowLoop, PausesEndOnTheirDeadlinesAndKeepTheKeysPressedMeanwhile) {
  struct Case {
    const char* name;
    std::vector<uint32_t> pauses;  // one after the other
    int late_ms;
    std::vector<Scripted> script;
    std::vector<int> ends;  // when each pause returned
    std::string keys;       // what WaitKey then reads
  };
  const std::vector<Case> cases{
      {"keys pressed during a pause", {500}, 0, {Type(100, 'a'), Type(200, 'b')}, {500}, "ab"},
      {"a key just before the end", {300}, 0, {Type(299, 'z')}, {300}, "z"},
      {"no pause at all", {0}, 0, {Type(10, 'q')}, {0}, "q"},
      // The notes of a tune: each wake-up comes 7 ms late, and the run of
      // pauses still ends at 300 ms and 7 ms.
      {"a run of pauses through late wake-ups",
       {100, 100, 100},
       7,
       {Type(900, 'x')},
       {107, 207, 307},
       "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    world.late = milliseconds(c.late_ms);
    world.script.assign(c.script.begin(), c.script.end());
    const auto display = GraphicsScreen();
    auto loop = MakeLoop(world);
    std::vector<int> ends;
    for (uint32_t ms : c.pauses) {
      loop->Wait(ms, *display);
      ends.push_back(world.Ms());
    }
    EXPECT_EQ(ends, c.ends);
    for (const Waited& wait : world.waits) {
      EXPECT_EQ(wait.purpose, WaitFor::kPause) << "at " << wait.at;
      EXPECT_TRUE(wait.longest.has_value()) << "a pause has an end, at " << wait.at;
    }
    const std::size_t pause_waits = world.waits.size();
    EXPECT_EQ(KeysRead(*loop, *display, c.keys.size()), c.keys);
    for (std::size_t i = pause_waits; i < world.waits.size(); ++i)
      EXPECT_EQ(world.waits[i].purpose, WaitFor::kKey);
    EXPECT_THROW(loop->WaitKey(*display), Hang) << "no key is read twice";
  }
}

TEST(WindowLoop, AWaitForAKeySleepsUntilTheNextThingDueAndNoLonger) {
  struct Case {
    const char* name;
    bool text;
    int begins;                     // when WaitKey is called
    std::optional<int> idle_until;  // what the platform puts off until then
    int draw_ms;
    int key_at;
    std::vector<std::optional<int>> waits;  // each wait's limit; none: no limit
  };
  const std::vector<Case> cases{
      {"graphics: nothing but the key", false, 0, std::nullopt, 0, 5000, {std::nullopt}},
      {"text: each turn of the cursor", true, 0, std::nullopt, 0, 1000, {266, 266, 266, 266}},
      // The cursor's turns are counted from the start of the run.
      {"text, from later on", true, 400, std::nullopt, 0, 700, {132, 266}},
      // Drawing runs past the cursor's turn at 266: it turns at once.
      {"text, drawing slowly", true, 260, std::nullopt, 10, 600, {252, 256}},
      {"graphics, the platform idle later", false, 0, 2000, 0, 5000, {2000, std::nullopt}},
      {"text, the platform idle sooner than the cursor", true, 0, 100, 0, 300, {100, 166, 266}},
      {"a key already there", true, 0, std::nullopt, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    world.idle_until = c.idle_until;
    world.draw = milliseconds(c.draw_ms);
    world.script.push_back(Type(c.key_at, 'k'));
    const auto display = c.text ? TextScreen() : GraphicsScreen();
    auto loop = MakeLoop(world);
    world.now += milliseconds(c.begins);
    EXPECT_EQ(loop->WaitKey(*display), Key::Char('k'));
    EXPECT_EQ(world.Ms(), std::max(c.key_at, c.begins));
    std::vector<std::optional<int>> limits;
    for (const Waited& wait : world.waits) limits.push_back(wait.longest);
    EXPECT_EQ(limits, c.waits);
    if (c.idle_until && !c.waits.empty()) {
      ASSERT_FALSE(world.idle_calls.empty());
      EXPECT_EQ(world.idle_calls.front(), c.begins);
      EXPECT_GE(world.idle_calls.back(), *c.idle_until) << "told again when it asked";
    }
  }
}

TEST(WindowLoop, TheTextCursorBlinksOnTheClockOfTheRunWhileItWaits) {
  struct Case {
    const char* name;
    bool text;
    std::optional<uint32_t> pause;  // none: a wait for a key at 1000 ms
    std::vector<int> changes;       // when a new picture was shown
  };
  const std::vector<Case> cases{
      {"text, waiting for a key", true, std::nullopt, {0, 266, 532, 798}},
      {"text, pausing", true, 600, {0, 266, 532}},
      {"graphics, waiting for a key", false, std::nullopt, {0}},
      {"graphics, pausing", false, 600, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    world.script.push_back(Type(1000, 'k'));
    const auto display = c.text ? TextScreen() : GraphicsScreen();
    auto loop = MakeLoop(world);
    if (c.pause) {
      loop->Wait(*c.pause, *display);
      EXPECT_EQ(world.Ms(), static_cast<int>(*c.pause)) << "the cursor does not end a pause";
    } else {
      loop->WaitKey(*display);
    }
    std::vector<int> changes;
    for (const Shown& shown : world.shown) changes.push_back(shown.at);
    EXPECT_EQ(changes, c.changes);
    // On for the first 266 ms, then off, then on...
    for (const Shown& shown : world.shown) {
      const bool on = c.text && (shown.at / 266) % 2 == 0;
      EXPECT_TRUE(shown.pixels == PictureOf(*display, on)) << "at " << shown.at;
    }
  }
  // A cursor on and off draws a different picture, or the test above
  // would see nothing.
  EXPECT_FALSE(PictureOf(*TextScreen(), true) == PictureOf(*TextScreen(), false));
}

TEST(WindowLoop, TheFatalScreenShowsUntilAKeyPressedAfterItOrTheWindowCloses) {
  struct Case {
    const char* name;
    std::vector<Scripted> script;  // a pause runs to 100 ms first, then the report
    int ends;                      // when the report returns; -1: the pause is closed
    bool hidden;
  };
  const std::vector<Case> cases{
      {"a key", {Type(2000, 'k')}, 2000, false},
      {"a key read before does not close it", {Type(50, 'a'), Type(3000, 'b')}, 3000, false},
      {"a drop does not close it", {Drop(500, "/books/other"), Type(900, 'k')}, 900, false},
      {"a close", {Close(2500)}, 2500, true},
      {"closed before it", {Close(50)}, -1, true},
  };
  const std::string report = "Runtime error 200 at 0000:0042.\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    world.script.assign(c.script.begin(), c.script.end());
    const auto display = GraphicsScreen();
    auto loop = MakeLoop(world);
    if (c.ends < 0) {
      EXPECT_THROW(loop->Wait(100, *display), WindowClosed);
    } else {
      loop->Wait(100, *display);
    }
    const std::size_t shown_before = world.shown.size();
    const std::size_t calls_before = world.calls.size();
    loop->ShowFatalReport(report, "division by zero");
    ASSERT_GT(world.calls.size(), calls_before);
    EXPECT_EQ(world.calls[calls_before], "stop") << "the speaker is silent first";
    EXPECT_EQ(std::count(world.calls.begin(), world.calls.end(), "hide"), c.hidden ? 1 : 0);
    if (c.ends < 0) {
      EXPECT_EQ(world.shown.size(), shown_before) << "nothing is shown after a close";
      continue;
    }
    EXPECT_EQ(world.Ms(), c.ends);
    Display fatal;
    fatal.mode = VideoMode::kText;
    WriteFatalScreen(report, "division by zero", fatal.text);
    ASSERT_GT(world.shown.size(), shown_before);
    EXPECT_TRUE(world.shown[shown_before].pixels == PictureOf(fatal, true));
    // It blinks as it waits, and waits no longer than a blink at a time.
    EXPECT_GT(world.shown.size(), shown_before + 1);
    for (const Waited& wait : world.waits) EXPECT_LE(wait.longest.value_or(999), 266);
  }
}

TEST(WindowLoop, AWaitForAKeyEndsWithTheCloseTheDropTheKeysAndTheChangesInThatOrder) {
  MemoryFolderWatches watches;
  World world;
  const auto display = GraphicsScreen();
  WindowLoopSetup setup;
  setup.start_watch = watches.Starter();
  auto loop = MakeLoop(world, std::move(setup));
  std::string error;
  ASSERT_TRUE(loop->WatchFolder("/books/first", error)) << error;

  // Keys pressed before a drop were meant for the book being left; of two
  // drops the later is the book chosen.
  world.script = {Type(10, 'a'), Drop(20, "/books/one.zip"), Drop(30, "/books/two"), Type(60, 'b')};
  world.now += milliseconds(50);
  try {
    loop->WaitKey(*display);
    ADD_FAILURE() << "no drop";
  } catch (const BookDropped& drop) {
    EXPECT_EQ(drop.Path(), "/books/two");
  }
  EXPECT_EQ(KeysRead(*loop, *display, 1), "b");

  // A change is told once the keys are read, and wakes a wait for a key.
  ASSERT_TRUE(watches.Change("12"));
  ASSERT_TRUE(watches.Change("12"));
  EXPECT_EQ(std::count(world.calls.begin(), world.calls.end(), "wake"), 1);
  world.script = {Type(50, 'c')};
  EXPECT_EQ(KeysRead(*loop, *display, 1), "c");
  try {
    loop->WaitKey(*display);
    ADD_FAILURE() << "no change";
  } catch (const BookFileChanged& change) {
    EXPECT_EQ(change.Name(), "12");
  }
  // Told while the loop sleeps with nothing else to come.
  world.during_wait = [&]() { ASSERT_TRUE(watches.Change("help")); };
  EXPECT_THROW(loop->WaitKey(*display), BookFileChanged) << "the wake ends a wait";

  // A close beats everything, once and for all: pauses no longer wait and
  // the speaker stays silent.
  world.script = {Type(60, 'd'), Drop(60, "/books/three"), Close(60)};
  world.now += milliseconds(100);
  EXPECT_THROW(loop->WaitKey(*display), WindowClosed);
  const std::size_t waits = world.waits.size();
  const int closed_at = world.Ms();
  loop->Wait(1000, *display);
  loop->StartTone(440);
  EXPECT_EQ(world.Ms(), closed_at);
  EXPECT_EQ(world.waits.size(), waits);
  EXPECT_EQ(std::count(world.calls.begin(), world.calls.end(), "tone 440"), 0);
  EXPECT_EQ(std::count(world.calls.begin(), world.calls.end(), "hide"), 1);
  EXPECT_THROW(loop->WaitKey(*display), WindowClosed);
}

TEST(WindowLoop, WatchingAFolderNeedsAWatchAndEndsWithAnEmptyFolder) {
  World world;
  auto without = MakeLoop(world);
  std::string error;
  EXPECT_FALSE(without->WatchFolder("/books/first", error));
  EXPECT_EQ(error, "only a window shows changes");

  MemoryFolderWatches watches;
  WindowLoopSetup setup;
  setup.start_watch = watches.Starter();
  auto loop = MakeLoop(world, std::move(setup));
  ASSERT_TRUE(loop->WatchFolder("/books/first", error));
  ASSERT_TRUE(watches.Change("goto"));
  // Another folder: what the first told and was not taken is forgotten.
  ASSERT_TRUE(loop->WatchFolder("/books/second", error));
  world.script = {Type(10, 'k')};
  const auto display = GraphicsScreen();
  EXPECT_EQ(KeysRead(*loop, *display, 1), "k");
  EXPECT_THROW(loop->WaitKey(*display), Hang) << "no change is told";
  ASSERT_TRUE(loop->WatchFolder({}, error));
  EXPECT_FALSE(watches.Change("12")) << "no watch is alive";
}

// The desktop's file chooser answers on a thread of its own: the answer
// wakes the wait for a key and ends it, a book chosen as a dropped one.
TEST(WindowLoop, TheFileChoosersAnswerEndsAWaitForAKeyAsADropOrAClose) {
  World world;
  auto without = MakeLoop(world);
  std::string error;
  EXPECT_FALSE(without->OpenFileChooser(false, error));
  EXPECT_EQ(error, "no file chooser here");

  MemoryFileChoosers choosers;
  WindowLoopSetup setup;
  setup.start_chooser = choosers.Starter();
  setup.parent_window = "x11:2a";
  auto loop = MakeLoop(world, std::move(setup));
  const auto display = TextScreen();
  using Outcome = FileChooserAnswer::Outcome;

  ASSERT_TRUE(loop->OpenFileChooser(true, error));
  ASSERT_EQ(choosers.Requests().size(), 1u);
  EXPECT_TRUE(choosers.Requests()[0].folders);
  EXPECT_EQ(choosers.Requests()[0].parent_window, "x11:2a");
  world.during_wait = [&]() { ASSERT_TRUE(choosers.Answer({Outcome::kChosen, "/books/a b", ""})); };
  try {
    loop->WaitKey(*display);
    ADD_FAILURE() << "no book chosen";
  } catch (const BookDropped& chosen) {
    EXPECT_EQ(chosen.Path(), "/books/a b");
  }
  EXPECT_FALSE(choosers.Open()) << "a chooser that answered is gone";
  world.during_wait = nullptr;

  const std::pair<Outcome, bool> closes[] = {{Outcome::kCancelled, false}, {Outcome::kNone, true}};
  for (const auto& [outcome, unavailable] : closes) {
    ASSERT_TRUE(loop->OpenFileChooser(false, error));
    ASSERT_TRUE(choosers.Answer({outcome, {}, "why"}));
    try {
      loop->WaitKey(*display);
      ADD_FAILURE() << "no close";
    } catch (const FileChooserClosed& closed) {
      EXPECT_EQ(closed.Unavailable(), unavailable);
      EXPECT_EQ(closed.Why(), "why");
    }
  }

  // Closed by the reader, the chooser goes and what it told is forgotten.
  ASSERT_TRUE(loop->OpenFileChooser(false, error));
  ASSERT_TRUE(choosers.Answer({Outcome::kChosen, "/books/late", ""}));
  loop->CloseFileChooser();
  EXPECT_FALSE(choosers.Open());
  world.script = {Type(10, 'k')};
  EXPECT_EQ(KeysRead(*loop, *display, 1), "k");
  // Left open, it goes with the window.
  ASSERT_TRUE(loop->OpenFileChooser(false, error));
  loop.reset();
  EXPECT_FALSE(choosers.Open());
}

TEST(WindowLoop, TheWindowsOwnKeysAreActedOnOnceAndNeverReachTheViewer) {
  struct Case {
    const char* name;
    std::vector<Scripted> keys;
    std::vector<std::string> calls;
  };
  KeyPress f11;
  f11.name = KeyName::kF11;
  const auto display = GraphicsScreen();
  display->graphics.Words().AddDrawn("The page ......... 3");
  const std::string words = WordsOnScreenUtf8(*display);
  const std::vector<Case> cases{
      {"Alt+Enter, held", {Press(5, AltEnter()), Press(6, AltEnter(), true)}, {"full screen"}},
      {"F11", {Press(5, f11)}, {"full screen"}},
      {"Ctrl+Shift+C", {Press(5, CtrlShift('c'))}, {"copy " + words}},
      {"Ctrl+Shift+S, with no speech to be had", {Press(5, CtrlShift('s'))}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    world.script.assign(c.keys.begin(), c.keys.end());
    world.script.push_back(Type(10, 'x'));
    auto loop = MakeLoop(world);
    EXPECT_EQ(KeysRead(*loop, *display, 1), "x");
    std::vector<std::string> calls;
    for (const std::string& call : world.calls)
      if (call != "show") calls.push_back(call);
    EXPECT_EQ(calls, c.calls);
  }
}

TEST(WindowLoop, SpeechReadsTheScreenWaitedOnFromItsFirstAskingAndStopsWhenAskedAgain) {
  for (const bool from_start : {true, false}) {
    SCOPED_TRACE(from_start ? "from the start" : "from Ctrl+Shift+S");
    World world;
    const auto display = GraphicsScreen();
    display->graphics.Words().AddDrawn("The page ......... 3");
    RecordingSpeech* speech = nullptr;
    int opened = 0;
    WindowLoopSetup setup;
    setup.speech.from_start = from_start;
    setup.speech.open = [&]() -> std::unique_ptr<Speech> {
      ++opened;
      if (!from_start && opened == 1) return nullptr;  // the service is not there yet
      auto made = std::make_unique<RecordingSpeech>();
      speech = made.get();
      return made;
    };
    auto loop = MakeLoop(world, std::move(setup));
    EXPECT_EQ(opened, from_start ? 1 : 0);
    if (!from_start) {
      // Failing, then tried again at the next asking.
      world.script = {Press(5, CtrlShift('s')), Type(6, 'a')};
      EXPECT_EQ(KeysRead(*loop, *display, 1), "a");
      ASSERT_EQ(speech, nullptr);
      world.script = {Press(10, CtrlShift('s'))};
    }
    world.script.push_back(Type(20, 'b'));
    EXPECT_EQ(KeysRead(*loop, *display, 1), "b");
    EXPECT_EQ(opened, from_start ? 1 : 2);
    ASSERT_NE(speech, nullptr);
    EXPECT_EQ(speech->Heard(), (std::vector<std::string>{"cancel", "say The page   3"}));
    // Off: cut short, and nothing said of the screens after.
    speech->Clear();
    world.script = {Press(30, CtrlShift('s')), Type(31, 'c')};
    EXPECT_EQ(KeysRead(*loop, *display, 1), "c");
    display->graphics.Words().AddDrawn("Another line");
    world.script = {Type(40, 'd')};
    EXPECT_EQ(KeysRead(*loop, *display, 1), "d");
    EXPECT_EQ(speech->Heard(), (std::vector<std::string>{"cancel"}));
  }
}

TEST(WindowLoop, TheShownWordsAreToldWhatIsNewWhetherOrNotTheScreenIsReadAloud) {
  World world;
  const auto display = GraphicsScreen();
  display->graphics.Words().AddDrawn("The page ......... 3");
  auto made = std::make_unique<RecordingSpeech>();
  RecordingSpeech& words = *made;
  WindowLoopSetup setup;
  setup.shown_words = std::move(made);
  RecordingSpeech* aloud = nullptr;
  setup.speech.open = [&]() -> std::unique_ptr<Speech> {
    auto speech = std::make_unique<RecordingSpeech>();
    aloud = speech.get();
    return speech;
  };
  auto loop = MakeLoop(world, std::move(setup));
  world.script = {Type(5, 'a')};
  EXPECT_EQ(KeysRead(*loop, *display, 1), "a");
  EXPECT_EQ(words.Heard(), (std::vector<std::string>{"cancel", "say The page   3"}));
  // Switching speech on and off reads aloud without touching the words shown.
  words.Clear();
  world.script = {Press(10, CtrlShift('s')), Type(11, 'b'), Press(12, CtrlShift('s')),
                  Type(13, 'c')};
  EXPECT_EQ(KeysRead(*loop, *display, 2), "bc");
  ASSERT_NE(aloud, nullptr);
  EXPECT_EQ(aloud->Heard(), (std::vector<std::string>{"cancel", "say The page   3", "cancel"}));
  EXPECT_EQ(words.Heard(), std::vector<std::string>{}) << "nothing on the screen is new";
  display->graphics.Words().AddDrawn("Another line");
  world.script = {Type(20, 'd')};
  EXPECT_EQ(KeysRead(*loop, *display, 1), "d");
  EXPECT_NE(std::find_if(words.Heard().begin(), words.Heard().end(),
                         [](const std::string& said) {
                           return said.find("Another line") != std::string::npos;
                         }),
            words.Heard().end())
      << "the new line is told";
  EXPECT_EQ(aloud->Heard().size(), 3U) << "speech is off";
}

TEST(WindowLoop, ATonePresentsWhatWasPaintedBeforeItAndAFullBufferBeeps) {
  World world;
  const auto display = GraphicsScreen();
  auto loop = MakeLoop(world);
  // Sixteen keys at once: the PC's buffer held fifteen.
  for (int i = 0; i < 16; ++i) world.script.push_back(Type(10, static_cast<char>('a' + i)));
  EXPECT_EQ(KeysRead(*loop, *display, 15), "abcdefghijklmno");
  EXPECT_EQ(std::count(world.calls.begin(), world.calls.end(), "beep"), 1);

  display->graphics.PutPixel(30, 40, 1);
  world.calls.clear();
  loop->StartTone(440);
  loop->StopTone();
  EXPECT_EQ(world.calls, (std::vector<std::string>{"show", "tone 440", "stop"}));
  EXPECT_TRUE(world.shown.back().pixels == PictureOf(*display, false));
  loop->NameBook("folio - book");
  EXPECT_EQ(world.calls.back(), "title folio - book");
  EXPECT_THROW(loop->WaitKey(*display), Hang) << "the sixteenth key was lost";
}

}  // namespace
}  // namespace folio

namespace folio {
namespace {

// A notice after the title lasts its time whatever the loop waits for, and
// a title given meanwhile keeps it to its end.
TEST(WindowLoop, ANoticeInTheTitleGoesAtItsTimeWhileTheLoopWaits) {
  World world;
  WindowLoopSetup setup;
  setup.title = "folio - bike";
  auto loop = MakeLoop(world, std::move(setup));
  const auto display = GraphicsScreen();
  loop->NoteInTitle("printed to lpt1.prn", 4000);
  world.script.push_back(Type(1000, 'a'));
  EXPECT_EQ(loop->WaitKey(*display), Key::Char('a'));
  loop->NameBook("folio - bike - page 3");
  world.script.push_back(Type(9000, 'b'));
  loop->Wait(2000, *display);  // ends at 3000, with the notice still there
  EXPECT_EQ(loop->WaitKey(*display), Key::Char('b'));
  std::vector<std::string> titles;
  for (const std::string& call : world.calls)
    if (call.starts_with("title ")) titles.push_back(call.substr(6));
  EXPECT_EQ(titles, (std::vector<std::string>{"folio - bike - printed to lpt1.prn",
                                              "folio - bike - page 3 - printed to lpt1.prn",
                                              "folio - bike - page 3"}));
  // The loop woke for the notice's end, not later.
  const bool woke_at_end = std::any_of(world.waits.begin(), world.waits.end(), [](const Waited& w) {
    return w.longest && w.at + *w.longest == 4000;
  });
  EXPECT_TRUE(woke_at_end);
}

}  // namespace
}  // namespace folio
