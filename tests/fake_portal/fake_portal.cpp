// A desktop portal's file chooser for the window tests, on the session bus
// the environment names: it owns the portal's name, answers each OpenFile
// with its request object and then (unless told to hold) that object's
// Response, and writes what it was asked to a record file, a line each.
//
//   fake_portal RECORD (--uri URI | --cancel | --hold)
//
// "ready" on standard output says it owns the name.

#include <dbus/dbus.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

// The reply mode that main picks from the arguments: --uri sets uri, --cancel sets cancel, --hold
// sets hold, and the other fields keep their defaults. OnMessage reads it through the filter's
// data pointer, so it must live as long as the dispatch loop in main.
struct Setup {
  FILE* record = nullptr;
  std::string uri;  // the file chosen
  bool cancel = false;
  bool hold = false;  // the dialog stays open until closed
};

// Each line is flushed at once so the test can read the record while the fake is still running.
void Record(const Setup& setup, const std::string& line) {
  std::fprintf(setup.record, "%s\n", line.c_str());
  std::fflush(setup.record);
}

// The request object, as the portal's interface names it.
std::string HandleFor(std::string_view sender, std::string_view token) {
  std::string name;
  // Drops the first character of the sender (the ':' of a unique name) and turns dots into
  // underscores: sender ":1.42" with token "t7" gives ".../request/1_42/t7". The sender must not
  // be empty, because substr(1) throws past the end.
  for (char c : sender.substr(1)) name.push_back(c == '.' ? '_' : c);
  return "/org/freedesktop/portal/desktop/request/" + name + "/" + std::string(token);
}

// The options of OpenFile this test looks at.
struct Options {
  // Stays empty when OpenFile gives no handle_token.
  std::string token;
  bool directory = false;
  // The number of filter entries, counted but not read.
  int filters = 0;
};

// Walks the a{sv} dictionary of options. An entry is used only when both its key and its value's
// type match; any other entry is skipped, and a missing key keeps its default.
Options ReadOptions(DBusMessageIter* array) {
  Options options;
  DBusMessageIter entries;
  dbus_message_iter_recurse(array, &entries);
  // The loop stops at the first item that is not a dictionary entry, so an empty array leaves
  // every default in place.
  for (; dbus_message_iter_get_arg_type(&entries) == DBUS_TYPE_DICT_ENTRY;
       dbus_message_iter_next(&entries)) {
    DBusMessageIter entry;
    DBusMessageIter value;
    dbus_message_iter_recurse(&entries, &entry);
    const char* key = nullptr;
    dbus_message_iter_get_basic(&entry, &key);
    dbus_message_iter_next(&entry);
    // The value is a variant, so the code goes into it to see the type it holds.
    dbus_message_iter_recurse(&entry, &value);
    const std::string_view name(key);
    if (name == "handle_token" && dbus_message_iter_get_arg_type(&value) == DBUS_TYPE_STRING) {
      const char* token = nullptr;
      dbus_message_iter_get_basic(&value, &token);
      options.token = token;
    } else if (name == "directory" && dbus_message_iter_get_arg_type(&value) == DBUS_TYPE_BOOLEAN) {
      dbus_bool_t flag = FALSE;
      dbus_message_iter_get_basic(&value, &flag);
      options.directory = flag != FALSE;
    } else if (name == "filters" && dbus_message_iter_get_arg_type(&value) == DBUS_TYPE_ARRAY) {
      DBusMessageIter filters;
      dbus_message_iter_recurse(&value, &filters);
      // Each struct in the array counts as one filter, and its contents are not read.
      for (; dbus_message_iter_get_arg_type(&filters) == DBUS_TYPE_STRUCT;
           dbus_message_iter_next(&filters))
        ++options.filters;
    }
  }
  return options;
}

// Sends the Request's Response signal on the handle: a uint32 code (1 for cancel, 0 otherwise),
// then an a{sv} of results. The results are empty on cancel, or else hold a single "uris" entry
// whose array has the one URI.
void SendResponse(DBusConnection* bus, const Setup& setup, const std::string& handle) {
  DBusMessage* signal =
      dbus_message_new_signal(handle.c_str(), "org.freedesktop.portal.Request", "Response");
  DBusMessageIter args;
  DBusMessageIter results;
  dbus_message_iter_init_append(signal, &args);
  const uint32_t code = setup.cancel ? 1 : 0;
  dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &code);
  // The results container is opened even on cancel, because the signal's signature needs the
  // dictionary to be there.
  dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &results);
  if (!setup.cancel) {
    DBusMessageIter entry;
    DBusMessageIter variant;
    DBusMessageIter uris;
    const char* key = "uris";
    const char* uri = setup.uri.c_str();
    dbus_message_iter_open_container(&results, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "as", &variant);
    dbus_message_iter_open_container(&variant, DBUS_TYPE_ARRAY, "s", &uris);
    dbus_message_iter_append_basic(&uris, DBUS_TYPE_STRING, &uri);
    // Containers are closed innermost first, the reverse of the order they were opened in.
    dbus_message_iter_close_container(&variant, &uris);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(&results, &entry);
  }
  dbus_message_iter_close_container(&args, &results);
  dbus_connection_send(bus, signal, nullptr);
  dbus_message_unref(signal);
}

DBusHandlerResult OnMessage(DBusConnection* bus, DBusMessage* message, void* data) {
  const Setup& setup = *static_cast<const Setup*>(data);
  // Close on any path is recorded and answered with an empty reply. No Response follows it, so in
  // hold mode this is the only thing that ends the dialog.
  if (dbus_message_is_method_call(message, "org.freedesktop.portal.Request", "Close")) {
    Record(setup, std::string("close ") + dbus_message_get_path(message));
    DBusMessage* reply = dbus_message_new_method_return(message);
    dbus_connection_send(bus, reply, nullptr);
    dbus_message_unref(reply);
    return DBUS_HANDLER_RESULT_HANDLED;
  }
  if (!dbus_message_is_method_call(message, "org.freedesktop.portal.FileChooser", "OpenFile"))
    return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
  DBusMessageIter args;
  const char* parent = nullptr;
  const char* title = nullptr;
  // Only the first argument's type is checked. The title and the options after it are read as if
  // the call had OpenFile's usual string, string, a{sv} arguments.
  if (!dbus_message_iter_init(message, &args) ||
      dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_STRING)
    return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
  dbus_message_iter_get_basic(&args, &parent);
  dbus_message_iter_next(&args);
  dbus_message_iter_get_basic(&args, &title);
  dbus_message_iter_next(&args);
  const Options options = ReadOptions(&args);
  // Builds the path the same way the client can from its own name and token. Without a
  // handle_token, the token part is empty.
  const std::string handle = HandleFor(dbus_message_get_sender(message), options.token);
  // For example: "open parent=x11:1a title=Open directory=no filters=2
  // handle=/org/freedesktop/portal/desktop/request/1_42/t7".
  Record(setup, std::string("open parent=") + parent + " title=" + title +
                    " directory=" + (options.directory ? "yes" : "no") +
                    " filters=" + std::to_string(options.filters) + " handle=" + handle);
  // The reply that carries the handle goes out before the Response, so the client has the path
  // before the signal arrives.
  DBusMessage* reply = dbus_message_new_method_return(message);
  const char* path = handle.c_str();
  dbus_message_append_args(reply, DBUS_TYPE_OBJECT_PATH, &path, DBUS_TYPE_INVALID);
  dbus_connection_send(bus, reply, nullptr);
  dbus_message_unref(reply);
  if (!setup.hold) SendResponse(bus, setup, handle);
  return DBUS_HANDLER_RESULT_HANDLED;
}

}  // namespace

// The exit codes are 64 for bad arguments, 73 when the record file cannot be created, and 69 when
// the bus or the portal's name cannot be had.
int main(int argc, char** argv) {
  if (argc < 3) return 64;
  Setup setup;
  const std::string_view answer = argv[2];
  // --uri needs exactly one more argument. --cancel and --hold ignore any extra arguments.
  if (answer == "--uri" && argc == 4) {
    setup.uri = argv[3];
  } else if (answer == "--cancel") {
    setup.cancel = true;
  } else if (answer == "--hold") {
    setup.hold = true;
  } else {
    return 64;
  }
  // Opened with "w", so each run starts with an empty record.
  setup.record = std::fopen(argv[1], "w");
  if (setup.record == nullptr) return 73;
  DBusError error;
  dbus_error_init(&error);
  // A private connection is one this process may close and release itself at the end.
  DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
  if (bus == nullptr) {
    std::fprintf(stderr, "fake_portal: %s\n", error.message);
    return 69;
  }
  // Without this, libdbus would end the process when the bus goes away, and the record would never
  // be closed below.
  dbus_connection_set_exit_on_disconnect(bus, FALSE);
  // DO_NOT_QUEUE makes the request fail at once if another process owns the name. Any reply other
  // than primary owner is treated as failure.
  if (dbus_bus_request_name(bus, "org.freedesktop.portal.Desktop", DBUS_NAME_FLAG_DO_NOT_QUEUE,
                            &error) != DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
    std::fprintf(stderr, "fake_portal: cannot own the portal's name\n");
    return 69;
  }
  dbus_connection_add_filter(bus, OnMessage, &setup, nullptr);
  // Printed only after the name is owned and the filter is installed, so the test may call
  // OpenFile as soon as it reads this.
  std::printf("ready\n");
  std::fflush(stdout);
  // Until the bus goes (the test ends it) or the fake is killed.
  while (dbus_connection_read_write_dispatch(bus, -1)) {
  }
  // The connection is closed before it is released, as a private connection requires.
  dbus_connection_close(bus);
  dbus_connection_unref(bus);
  std::fclose(setup.record);
  return 0;
}
