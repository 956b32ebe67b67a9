#include "hosts/portal/portal_file_chooser.h"

#include <dbus/dbus.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "hosts/portal/portal_messages.h"
#include "pc/file_descriptor.h"

namespace folio {

namespace {

using Clock = std::chrono::steady_clock;
using Outcome = FileChooserAnswer::Outcome;

// A portal answers the call at once and opens its dialog after: one that
// has not answered by then is taken for none (it may have to be started).
constexpr std::chrono::seconds kAnswerTime{20};
// How long the reader may take to choose before the dialog is closed.
constexpr std::chrono::hours kChoosingTime{1};
// The token that names the portal's request object for the call.
constexpr const char* kToken = "folio_book";

struct ConnectionClose {
  void operator()(DBusConnection* connection) const {
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
  }
};
using ConnectionPtr = std::unique_ptr<DBusConnection, ConnectionClose>;

struct PendingUnref {
  void operator()(DBusPendingCall* pending) const {
    dbus_pending_call_cancel(pending);
    dbus_pending_call_unref(pending);
  }
};
using PendingPtr = std::unique_ptr<DBusPendingCall, PendingUnref>;

// The session bus's address: as the session says, or the reader's own bus
// socket where a service manager runs one. Never a bus started for the
// asking (libdbus's autolaunch would start one).
std::string SessionBusAddress() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address != nullptr && address[0] != '\0') return address;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || runtime[0] != '/') return {};
  const std::string socket = std::string(runtime) + "/bus";
  struct stat found {};
  if (::stat(socket.c_str(), &found) != 0 || !S_ISSOCK(found.st_mode)) return {};
  char* escaped = dbus_address_escape_value(socket.c_str());
  if (escaped == nullptr) return {};
  std::string result = std::string("unix:path=") + escaped;
  dbus_free(escaped);
  return result;
}

FileChooserAnswer None(std::string why) { return {Outcome::kNone, {}, std::move(why)}; }

std::string Said(const DBusError& error) {
  return std::string(error.name != nullptr ? error.name : "") + ": " +
         (error.message != nullptr ? error.message : "");
}

// What the waiting thread learns from the bus: the request object the
// portal answers on, and its answer.
struct Waiting {
  std::string handle;    // as the portal's reply names it; empty until then
  std::string expected;  // as the portal's interface names it before the reply
  std::optional<FileChooserAnswer> answer;
};

DBusHandlerResult OnMessage(DBusConnection* /*connection*/, DBusMessage* message, void* data) {
  auto* waiting = static_cast<Waiting*>(data);
  if (!dbus_message_is_signal(message, kRequestInterface, "Response"))
    return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
  const char* path = dbus_message_get_path(message);
  const std::string_view on = path != nullptr ? path : "";
  const bool ours = waiting->handle.empty() ? on == waiting->expected : on == waiting->handle;
  if (ours && !waiting->answer) waiting->answer = ReadResponse(message);
  return DBUS_HANDLER_RESULT_HANDLED;
}

class PortalFileChooser final : public FileChooser {
 public:
  PortalFileChooser(FileChooserRequest request, FileChooserAnswered answered, int wake_read,
                    int wake_write)
      : request_(std::move(request)),
        answered_(std::move(answered)),
        wake_read_(wake_read),
        wake_write_(wake_write),
        thread_([this] { Run(); }) {}

  ~PortalFileChooser() override {
    // One byte in the pipe wakes the thread from poll() to end.
    const char stop = 0;
    while (::write(wake_write_.Get(), &stop, 1) < 0 && errno == EINTR) {
    }
    thread_.join();
  }

  PortalFileChooser(const PortalFileChooser&) = delete;
  PortalFileChooser& operator=(const PortalFileChooser&) = delete;

 private:
  void Run() {
    std::optional<FileChooserAnswer> answer = Ask();
    if (answer) answered_(std::move(*answer));
  }

  // The chooser's answer; none when told to stop first.
  std::optional<FileChooserAnswer> Ask() {
    const std::string address = SessionBusAddress();
    if (address.empty()) return None("there is no session bus");
    DBusError error;
    dbus_error_init(&error);
    ConnectionPtr bus(dbus_connection_open_private(address.c_str(), &error));
    if (!bus || !dbus_bus_register(bus.get(), &error)) {
      FileChooserAnswer none = None("the session bus cannot be reached (" + Said(error) + ")");
      dbus_error_free(&error);
      return none;
    }
    dbus_connection_set_exit_on_disconnect(bus.get(), FALSE);
    Waiting waiting;
    waiting.expected = RequestObjectPath(dbus_bus_get_unique_name(bus.get()), kToken);
    // Without an error to fill, the match is only sent, ahead of the call.
    dbus_bus_add_match(bus.get(),
                       "type='signal',interface='org.freedesktop.portal.Request',member='Response'",
                       nullptr);
    if (!dbus_connection_add_filter(bus.get(), OnMessage, &waiting, nullptr))
      return None("out of memory");
    const struct FilterRemoval {
      DBusConnection* bus;
      Waiting* waiting;
      ~FilterRemoval() { dbus_connection_remove_filter(bus, OnMessage, waiting); }
    } removal{bus.get(), &waiting};
    DBusMessagePtr call = NewOpenFileCall(request_, kToken);
    DBusPendingCall* sent = nullptr;
    if (!call ||
        !dbus_connection_send_with_reply(bus.get(), call.get(), &sent, DBUS_TIMEOUT_INFINITE) ||
        sent == nullptr)
      return None("the session bus closed");
    PendingPtr pending(sent);
    dbus_connection_flush(bus.get());

    const Clock::time_point answer_by = Clock::now() + kAnswerTime;
    const Clock::time_point chosen_by = Clock::now() + kChoosingTime;
    int descriptor = -1;
    if (!dbus_connection_get_unix_fd(bus.get(), &descriptor)) return None("the session bus closed");
    for (;;) {
      while (dbus_connection_dispatch(bus.get()) == DBUS_DISPATCH_DATA_REMAINS) {
      }
      if (pending && dbus_pending_call_get_completed(pending.get())) {
        DBusMessagePtr reply(dbus_pending_call_steal_reply(pending.get()));
        pending.reset();
        if (!reply) return None("the desktop portal did not answer");
        if (dbus_set_error_from_message(&error, reply.get())) {
          FileChooserAnswer none = None("no desktop portal answers (" + Said(error) + ")");
          dbus_error_free(&error);
          return none;
        }
        const char* handle = nullptr;
        if (!dbus_message_get_args(reply.get(), &error, DBUS_TYPE_OBJECT_PATH, &handle,
                                   DBUS_TYPE_INVALID)) {
          dbus_error_free(&error);
          return None("the desktop portal answered in a way folio does not know");
        }
        waiting.handle = handle;
      }
      // Told before the reply (which it never is) it is the expected object's.
      if (waiting.answer) return std::move(*waiting.answer);
      if (!dbus_connection_get_is_connected(bus.get())) return None("the session bus closed");
      const Clock::time_point now = Clock::now();
      const Clock::time_point deadline = pending ? answer_by : chosen_by;
      if (now >= deadline) {
        if (pending) return None("the desktop portal did not answer");
        CloseRequest(bus.get(), waiting.handle);
        return FileChooserAnswer{Outcome::kCancelled, {}, "the file chooser was open for an hour"};
      }
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
      std::array<pollfd, 2> waits{{{descriptor, POLLIN, 0}, {wake_read_.Get(), POLLIN, 0}}};
      if (::poll(waits.data(), waits.size(), static_cast<int>(std::min<long long>(left, 60000))) <
          0) {
        if (errno == EINTR) continue;
        return None("cannot wait for the session bus");
      }
      if (waits[1].revents != 0) {
        CloseRequest(bus.get(), waiting.handle);
        return std::nullopt;
      }
      if (waits[0].revents != 0) dbus_connection_read_write(bus.get(), 0);
    }
  }

  // Asks the portal to close the dialog of the request `handle` (none
  // before the portal's reply: the call is then only forgotten).
  static void CloseRequest(DBusConnection* bus, const std::string& handle) {
    if (handle.empty()) return;
    DBusMessagePtr close(
        dbus_message_new_method_call(kPortalService, handle.c_str(), kRequestInterface, "Close"));
    if (!close) return;
    dbus_message_set_no_reply(close.get(), TRUE);
    if (dbus_connection_send(bus, close.get(), nullptr)) dbus_connection_flush(bus);
  }

  FileChooserRequest request_;
  FileChooserAnswered answered_;
  FileDescriptor wake_read_;
  FileDescriptor wake_write_;
  std::thread thread_;  // last: it starts once everything it uses is there
};

// A chooser that has nothing to run: it tells its answer at once.
class AnsweredChooser final : public FileChooser {};

}  // namespace

std::unique_ptr<FileChooser> StartPortalFileChooser(const FileChooserRequest& request,
                                                    FileChooserAnswered answered) {
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    answered(None("no pipe to end the wait with"));
    return std::make_unique<AnsweredChooser>();
  }
  // The descriptors pass to the chooser, which closes them.
  return std::make_unique<PortalFileChooser>(request, std::move(answered), pipe[0], pipe[1]);
}

}  // namespace folio
