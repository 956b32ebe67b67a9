// Watching a book's folder: the kernel's notifications read into names,
// the names handed from the watch's thread to the waiting one, and a real
// watch on a temporary folder told of the changes an editor makes.

#include <gtest/gtest.h>
#include <sys/inotify.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "hosts/changed_names.h"
#include "hosts/linux/inotify_events.h"
#include "hosts/linux/inotify_folder_watch.h"
#include "support/folio_test_support.h"

namespace folio::testing {
namespace {

namespace fs = std::filesystem;

// One record as the kernel lays it out, its name padded to `name_room`.
std::vector<uint8_t> Record(uint32_t mask, const std::string& name, uint32_t name_room) {
  // The header carries a fixed watch descriptor of 1 and a `len` equal to the padded room, not the
  // name's length, as the kernel reports it; a name longer than the room is cut to fit.
  inotify_event header{};
  header.wd = 1;
  header.mask = mask;
  header.len = name_room;
  // Zero-filled, so every byte after the name reads as NUL padding; with Record(IN_CREATE, "abcd",
  // 4) no byte is left over and the name has no terminator.
  std::vector<uint8_t> bytes(sizeof header + name_room, 0);
  std::memcpy(bytes.data(), &header, sizeof header);
  std::memcpy(bytes.data() + sizeof header, name.data(),
              std::min<std::size_t>(name.size(), name_room));
  return bytes;
}

// Lays the records end to end, as one read of the watch's descriptor returns several at once.
std::vector<uint8_t> Join(const std::vector<std::vector<uint8_t>>& records) {
  std::vector<uint8_t> bytes;
  for (const auto& record : records) bytes.insert(bytes.end(), record.begin(), record.end());
  return bytes;
}

TEST(InotifyEventsTest, RecordsAreReadIntoNamesLostChangesAndTheFolderGone) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::vector<std::string> names;
    bool lost;
    bool folder_gone;
  };
  // Shared by two cut cases below. Its first five bytes are fewer than a header's fields need.
  // Dropping its last byte leaves "12" whole but runs the second record's name past the end, which
  // keeps "12" and marks the rest lost.
  const std::vector<uint8_t> two =
      Join({Record(IN_MOVED_TO, "12", 16), Record(IN_CLOSE_WRITE, "help", 16)});
  // The reader keeps repeats ("goto" twice) and drops changes outside its mask. An overflow or a
  // cut record sets `lost`, and the folder's own deletion sets `folder_gone` without giving a
  // name.
  const std::vector<Case> cases{
      {"nothing", {}, {}, false, false},
      {"a rename into the folder, then a write", two, {"12", "help"}, false, false},
      {"created and deleted",
       Join({Record(IN_CREATE, "goto", 8), Record(IN_DELETE, "goto", 8)}),
       {"goto", "goto"},
       false,
       false},
      {"renamed away", Record(IN_MOVED_FROM, "3", 4), {"3"}, false, false},
      {"a name that fills its room, no NUL", Record(IN_CREATE, "abcd", 4), {"abcd"}, false, false},
      {"a change not watched for", Record(IN_ACCESS, "0", 4), {}, false, false},
      {"the queue overflowed", Record(IN_Q_OVERFLOW, "", 0), {}, true, false},
      {"the folder deleted",
       Join({Record(IN_DELETE_SELF, "", 0), Record(IN_IGNORED, "", 0)}),
       {},
       false,
       true},
      {"a header cut short", std::vector<uint8_t>(two.begin(), two.begin() + 5), {}, true, false},
      {"a name running past the end",
       std::vector<uint8_t>(two.begin(), two.end() - 1),
       {"12"},
       true,
       false},
  };
  for (const Case& c : cases) {
    // Tags each failure with the case's description.
    SCOPED_TRACE(c.what);
    const InotifyEvents events = ReadInotifyEvents(c.bytes);
    EXPECT_EQ(events.names, c.names);
    EXPECT_EQ(events.lost, c.lost);
    EXPECT_EQ(events.folder_gone, c.folder_gone);
  }
}

// Add returns true only when the name was not already waiting, so its caller wakes the waiting
// thread once per new name. Take hands names back oldest first, and nullopt when none wait.
TEST(ChangedNamesTest, EachNameWaitsOnceInTheOrderFirstTold) {
  ChangedNames names;
  EXPECT_TRUE(names.Add("12"));
  EXPECT_FALSE(names.Add("12")) << "waiting already: no new wakeup";
  EXPECT_TRUE(names.Add("help"));
  EXPECT_EQ(names.Take(), "12");
  // Taking "12" lets it wait again, now behind "help".
  EXPECT_TRUE(names.Add("12")) << "taken, so it waits again";
  EXPECT_EQ(names.Take(), "help");
  EXPECT_EQ(names.Take(), "12");
  EXPECT_EQ(names.Take(), std::nullopt);
  names.Add("goto");
  names.Clear();
  EXPECT_EQ(names.Take(), std::nullopt);
}

// Past kMostWaiting names, Add returns false and the waiting names collapse into one empty name,
// taken once, that stands for any file of the folder.
TEST(ChangedNamesTest, TooManyNamesGiveWayToTheEmptyNameForAnyFile) {
  ChangedNames names;
  for (std::size_t i = 0; i < ChangedNames::kMostWaiting; ++i)
    EXPECT_TRUE(names.Add(std::to_string(i)));
  EXPECT_FALSE(names.Add("one too many"));
  EXPECT_FALSE(names.Add("and another"));
  EXPECT_EQ(names.Take(), "");
  EXPECT_EQ(names.Take(), std::nullopt);
}

// What a watch has told, waited for on its own thread's behalf.
class ToldNames {
 public:
  // The lambda runs on the watch's thread and keeps `this`, so ToldNames must outlive the watch;
  // the tests declare it first, so it is destroyed last. Each name is appended under the lock, and
  // every waiter is woken.
  FolderChanged Listener() {
    return [this](const std::string& name) {
      const std::lock_guard<std::mutex> lock(mutex_);
      told_.push_back(name);
      arrived_.notify_all();
    };
  }
  // Waits (generously) until `name` has been told; whether it was.
  bool WaitFor(const std::string& name) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate is checked before the first wait and after each wakeup, so a name told before
    // WaitFor is called still counts; after 30 seconds the result is the predicate's last value.
    return arrived_.wait_for(lock, std::chrono::seconds(30), [&] {
      return std::find(told_.begin(), told_.end(), name) != told_.end();
    });
  }
  // Returns a copy taken under the lock, so the caller reads it without racing the watch's thread.
  std::vector<std::string> Told() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return told_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<std::string> told_;
};

TEST(InotifyFolderWatchTest, AnEditorsSaveADeletionAndAWriteInPlaceAreEachTold) {
  TempDir book;
  book.Write("12", "old");
  ToldNames told;
  std::string error;
  std::unique_ptr<FolderWatch> watch = StartInotifyWatch(book.Path(), told.Listener(), error);
  ASSERT_TRUE(watch) << error;

  // An editor's save: write a side file, then rename it over the book's file, which must be
  // reported under the final name.
  book.Write("12.swp", "new");
  fs::rename(book / "12.swp", book / "12");
  EXPECT_TRUE(told.WaitFor("12"));
  fs::remove(book / "help.txt");  // nothing there: nothing told
  book.Write("help", "written in place");
  EXPECT_TRUE(told.WaitFor("help"));
  // A subfolder's files must not be reported; "inside" is checked once the watch has stopped.
  fs::create_directory(book / "pictures");
  WriteFileBytes(book / "pictures" / "inside", "only the folder's own files are watched");
  // "goto" does not exist yet, so this removal does nothing; creating and then deleting it must
  // still be told.
  fs::remove(book / "goto");
  book.Write("goto", "");
  fs::remove(book / "goto");
  // "goto" is changed after "inside" is written, so waiting for it gives any report of "inside"
  // time to arrive first.
  EXPECT_TRUE(told.WaitFor("goto"));
  // After the join no more names can arrive, so Told() below sees the final list.
  watch.reset();  // joins its thread
  for (const std::string& name : told.Told()) EXPECT_NE(name, "inside");
}

TEST(InotifyFolderWatchTest, AFolderThatIsNotThereCannotBeWatched) {
  TempDir book;
  ToldNames told;
  std::string error;
  EXPECT_EQ(StartInotifyWatch(book / "missing", told.Listener(), error), nullptr);
  // The error carries the system's own words for the failed call.
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
  book.Write("a file", "");
  // `error` is reused here, and only the null result is checked for a plain file.
  EXPECT_EQ(StartInotifyWatch(book / "a file", told.Listener(), error), nullptr)
      << "a file is no folder";
}

}  // namespace
}  // namespace folio::testing
