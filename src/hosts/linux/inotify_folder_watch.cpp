/*
 * Watches one folder through inotify on a thread of its own. StartInotifyWatch makes a nonblocking
 * inotify descriptor, adds the folder's watch, opens a wake pipe and hands all three descriptors
 * to InotifyFolderWatch, whose constructor starts the thread last. The thread sleeps in poll() on
 * the inotify descriptor and the pipe, parses each read with ReadInotifyEvents and tells the named
 * changes, then an empty name for lost ones. Destruction writes one byte to the pipe and joins, so
 * `changed` is not called once the destructor returns.
 */
#include "hosts/linux/inotify_folder_watch.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <span>
#include <thread>
#include <utility>

#include "pc/file_descriptor.h"
#include "hosts/linux/inotify_events.h"

namespace folio {

namespace {

// IN_ONLYDIR makes inotify_add_watch fail when the path is not a directory, and the two self
// events let the thread see the folder itself go.
constexpr uint32_t kWatchedChanges = IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_TO |
                                     IN_MOVED_FROM | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

class InotifyFolderWatch final : public FolderWatch {
 public:
  InotifyFolderWatch(int inotify, int wake_read, int wake_write, FolderChanged changed)
      : inotify_(inotify),
        wake_read_(wake_read),
        wake_write_(wake_write),
        changed_(std::move(changed)),
        thread_([this] { Run(); }) {}

  ~InotifyFolderWatch() override {
    // One byte in the pipe wakes the thread from poll() to end.
    const char stop = 0;
    while (::write(wake_write_.Get(), &stop, 1) < 0 && errno == EINTR) {
    }
    thread_.join();
  }

  InotifyFolderWatch(const InotifyFolderWatch&) = delete;
  InotifyFolderWatch& operator=(const InotifyFolderWatch&) = delete;

 private:
  void Run() {
    // Room for many records at once; the kernel never splits one.
    alignas(inotify_event) std::array<uint8_t, 16384> buffer;
    std::array<pollfd, 2> waits{{{inotify_.Get(), POLLIN, 0}, {wake_read_.Get(), POLLIN, 0}}};
    for (;;) {
      if (::poll(waits.data(), waits.size(), -1) < 0) {
        if (errno == EINTR) continue;
        return;
      }
      // The pipe is checked first, so a stop wins over inotify data arriving in the same poll.
      if (waits[1].revents != 0) return;
      if ((waits[0].revents & POLLIN) == 0) return;  // the descriptor failed
      const ssize_t got = ::read(inotify_.Get(), buffer.data(), buffer.size());
      if (got < 0) {
        if (errno == EINTR || errno == EAGAIN) continue;
        return;
      }
      const InotifyEvents events =
          ReadInotifyEvents(std::span<const uint8_t>(buffer.data(), static_cast<size_t>(got)));
      for (const std::string& name : events.names) changed_(name);
      // Named changes from a read are told before the empty name for lost ones from that same
      // read.
      if (events.lost) changed_(std::string());
      // After this the thread has ended, but the object lives on; its destructor's write still
      // lands in the open pipe and the join returns at once.
      if (events.folder_gone) return;
    }
  }

  FileDescriptor inotify_;
  FileDescriptor wake_read_;
  FileDescriptor wake_write_;
  FolderChanged changed_;
  std::thread thread_;  // last: it starts once everything it uses is there
};

std::string SystemError(const char* what, int error) {
  return std::string(what) + ": " + std::strerror(error);
}

}  // namespace

std::unique_ptr<FolderWatch> StartInotifyWatch(const std::filesystem::path& folder,
                                               FolderChanged changed, std::string& error) {
  FileDescriptor inotify(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
  if (inotify.Get() < 0) {
    error = SystemError("no file notification", errno);
    return nullptr;
  }
  if (::inotify_add_watch(inotify.Get(), folder.c_str(), kWatchedChanges) < 0) {
    error = SystemError("cannot watch the folder", errno);
    return nullptr;
  }
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    error = SystemError("no pipe to end the watch with", errno);
    return nullptr;
  }
  // The descriptors pass to the watch, which closes them.
  return std::make_unique<InotifyFolderWatch>(inotify.Release(), pipe[0], pipe[1],
                                              std::move(changed));
}

}  // namespace folio
