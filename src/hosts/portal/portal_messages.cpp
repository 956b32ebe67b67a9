/*
 * Builds the portal's OpenFile method call, works out the object path its answer will come on, and
 * reads that answer's Response signal into a FileChooserAnswer. The call is built by nesting D-Bus
 * iterators: each helper opens a container, fills it and closes it whether or not filling worked,
 * keeping success in a flag, so a failure anywhere makes the whole call nullptr. Reading walks the
 * signal's response code and then its results dictionary, taking only the first URI found there.
 */
#include "hosts/portal/portal_messages.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hosts/file_uri.h"

namespace folio {

namespace {

// The portal's response codes.
constexpr uint32_t kResponseSuccess = 0;
// Any code other than these two counts as a failure in ReadResponse.
constexpr uint32_t kResponseCancelled = 1;
// The number put before each pattern in a filter, marking it a glob pattern rather than a MIME
// type.
constexpr uint32_t kGlobPattern = 0;

// The files a book comes in, in both cases: a filter matches as written.
constexpr std::array<const char*, 10> kBookPatterns{"*.zip",    "*.lzh", "*.lha", "*.7z",  "*.tar",
                                                    "*.tar.gz", "*.tgz", "*.iso", "*.img", "*.ima"};
// More of a URI than this is not shown.
constexpr std::size_t kShownUri = 200;

// The call takes the address of the char pointer rather than the characters, which is why `chars`
// must be a named variable.
bool AppendString(DBusMessageIter* at, const std::string& text) {
  const char* chars = text.c_str();
  return dbus_message_iter_append_basic(at, DBUS_TYPE_STRING, &chars);
}

// An option: `key` to a variant of `signature`, filled by `fill`.
template <typename Fill>
bool AppendOption(DBusMessageIter* options, const char* key, const char* signature, Fill fill) {
  DBusMessageIter entry;
  DBusMessageIter variant;
  // Builds one {sv} entry: the key, then a variant whose contained type is `signature`; `fill` has
  // to append exactly one value of that type.
  if (!dbus_message_iter_open_container(options, DBUS_TYPE_DICT_ENTRY, nullptr, &entry))
    return false;
  bool ok = dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key) &&
            dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, signature, &variant);
  if (ok) {
    ok = fill(&variant);
    // The close runs before `&& ok`, so the variant is closed even after `fill` failed, while `ok`
    // keeps that earlier failure.
    ok = dbus_message_iter_close_container(&entry, &variant) && ok;
  }
  // The entry is closed in every case because it was opened above; false from any step makes the
  // whole option false.
  return dbus_message_iter_close_container(options, &entry) && ok;
}

bool AppendBoolean(DBusMessageIter* options, const char* key, bool value) {
  return AppendOption(options, key, DBUS_TYPE_BOOLEAN_AS_STRING, [value](DBusMessageIter* at) {
    // D-Bus booleans are 32-bit dbus_bool_t values, so the C++ bool is converted before its
    // address is passed.
    const dbus_bool_t flag = value ? TRUE : FALSE;
    return dbus_message_iter_append_basic(at, DBUS_TYPE_BOOLEAN, &flag) != 0;
  });
}

// One filter of a(sa(us)): its name and glob patterns.
template <typename Patterns>
bool AppendFilter(DBusMessageIter* filters, const std::string& name, const Patterns& patterns) {
  DBusMessageIter filter;
  DBusMessageIter list;
  if (!dbus_message_iter_open_container(filters, DBUS_TYPE_STRUCT, nullptr, &filter)) return false;
  bool ok = AppendString(&filter, name) &&
            dbus_message_iter_open_container(&filter, DBUS_TYPE_ARRAY, "(us)", &list);
  if (ok) {
    for (const std::string& pattern : patterns) {
      DBusMessageIter item;
      if (!dbus_message_iter_open_container(&list, DBUS_TYPE_STRUCT, nullptr, &item)) {
        ok = false;
        break;
      }
      // Each pattern goes as a (us) pair: the glob kind, then the pattern.
      ok = dbus_message_iter_append_basic(&item, DBUS_TYPE_UINT32, &kGlobPattern) &&
           AppendString(&item, pattern);
      // Closed before `ok` is checked, as in AppendOption, so a failed append still leaves every
      // opened container closed.
      ok = dbus_message_iter_close_container(&list, &item) && ok;
      if (!ok) break;
    }
    ok = dbus_message_iter_close_container(&filter, &list) && ok;
  }
  return dbus_message_iter_close_container(filters, &filter) && ok;
}

bool AppendFilters(DBusMessageIter* options) {
  return AppendOption(options, "filters", "a(sa(us))", [](DBusMessageIter* at) {
    std::vector<std::string> books;
    for (const char* pattern : kBookPatterns) {
      books.emplace_back(pattern);
      std::string upper = pattern;
      // Upper-cases ASCII letters only, without the locale: "*.tar.gz" also goes in as "*.TAR.GZ",
      // so the 10 patterns become 20 entries.
      for (char& c : upper) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
      books.push_back(std::move(upper));
    }
    DBusMessageIter filters;
    if (!dbus_message_iter_open_container(at, DBUS_TYPE_ARRAY, "(sa(us))", &filters)) return false;
    // The books filter is appended first, then a catch-all filter whose single pattern "*" admits
    // any file.
    const bool ok = AppendFilter(&filters, "Books (archives and disk images)", books) &&
                    AppendFilter(&filters, "All files", std::array<std::string, 1>{"*"});
    return dbus_message_iter_close_container(at, &filters) && ok;
  });
}

// The URI shown to the reader: cut short, and with no control characters
// to upset the text screen.
std::string Shown(std::string_view uri) {
  // A 250-byte URI keeps its first 200 bytes and gains "..."; a URI of 200 bytes or fewer is shown
  // whole.
  std::string shown(uri.substr(0, kShownUri));
  for (char& c : shown) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes below 32 and 127 become '?'; bytes of 128 and above pass unchanged.
    if (byte < 32 || byte == 127) c = '?';
  }
  if (uri.size() > kShownUri) shown += "...";
  return shown;
}

// The first of the "uris" result's strings, if the results hold one.
std::optional<std::string> FirstUri(DBusMessageIter* results) {
  if (dbus_message_iter_get_arg_type(results) != DBUS_TYPE_ARRAY) return std::nullopt;
  DBusMessageIter entries;
  dbus_message_iter_recurse(results, &entries);
  for (; dbus_message_iter_get_arg_type(&entries) == DBUS_TYPE_DICT_ENTRY;
       dbus_message_iter_next(&entries)) {
    DBusMessageIter entry;
    dbus_message_iter_recurse(&entries, &entry);
    if (dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_STRING) continue;
    const char* key = nullptr;
    dbus_message_iter_get_basic(&entry, &key);
    if (std::string_view(key) != "uris" || !dbus_message_iter_next(&entry)) continue;
    // The first "uris" entry decides: a value that is not a variant holding an array whose first
    // element is a string ends the search with nothing, an empty array included.
    if (dbus_message_iter_get_arg_type(&entry) != DBUS_TYPE_VARIANT) return std::nullopt;
    DBusMessageIter variant;
    dbus_message_iter_recurse(&entry, &variant);
    if (dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_ARRAY) return std::nullopt;
    DBusMessageIter uris;
    dbus_message_iter_recurse(&variant, &uris);
    if (dbus_message_iter_get_arg_type(&uris) != DBUS_TYPE_STRING) return std::nullopt;
    const char* uri = nullptr;
    dbus_message_iter_get_basic(&uris, &uri);
    return std::string(uri);
  }
  return std::nullopt;
}

}  // namespace

// The call's arguments are, in order, the parent window, the title and the options dictionary; any
// append failure drops the half-built message and returns nullptr.
DBusMessagePtr NewOpenFileCall(const FileChooserRequest& request, const std::string& token) {
  DBusMessagePtr call(dbus_message_new_method_call(kPortalService, kPortalObject,
                                                   kFileChooserInterface, "OpenFile"));
  if (!call) return nullptr;
  DBusMessageIter args;
  dbus_message_iter_init_append(call.get(), &args);
  DBusMessageIter options;
  bool ok = AppendString(&args, request.parent_window) && AppendString(&args, request.title) &&
            dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &options);
  if (!ok) return nullptr;
  // handle_token fixes the last part of the request object's path, so RequestObjectPath can name
  // that path before the call is sent.
  ok = AppendOption(&options, "handle_token", DBUS_TYPE_STRING_AS_STRING,
                    [&token](DBusMessageIter* at) { return AppendString(at, token); }) &&
       AppendBoolean(&options, "modal", true) && AppendBoolean(&options, "multiple", false);
  // A book is a folder, or a file of the kinds it comes in.
  if (ok)
    ok = request.folders ? AppendBoolean(&options, "directory", true) : AppendFilters(&options);
  // The options array is closed even when an option failed; `ok` is checked only afterwards.
  ok = dbus_message_iter_close_container(&args, &options) && ok;
  if (!ok) return nullptr;
  return call;
}

// Drops every ':' and turns each '.' into '_': ":1.42" with token "t7" gives
// "/org/freedesktop/portal/desktop/request/1_42/t7".
std::string RequestObjectPath(std::string_view unique_name, std::string_view token) {
  std::string sender;
  for (char c : unique_name) {
    if (c == ':') continue;
    sender.push_back(c == '.' ? '_' : c);
  }
  return "/org/freedesktop/portal/desktop/request/" + sender + "/" + std::string(token);
}

FileChooserAnswer ReadResponse(DBusMessage* response) {
  using Outcome = FileChooserAnswer::Outcome;
  DBusMessageIter args;
  // The first argument must be the uint32 response code; a signal with no arguments or another
  // type there is a failure.
  if (!dbus_message_iter_init(response, &args) ||
      dbus_message_iter_get_arg_type(&args) != DBUS_TYPE_UINT32)
    return {Outcome::kNone, {}, "the desktop's file chooser answered in a way folio does not know"};
  uint32_t code = 0;
  dbus_message_iter_get_basic(&args, &code);
  if (code == kResponseCancelled) return {Outcome::kCancelled, {}, {}};
  // Codes other than 0 and 1 are told as kNone with a message.
  if (code != kResponseSuccess) return {Outcome::kNone, {}, "the desktop's file chooser failed"};
  // Moves on to the results dictionary; if there is none, FirstUri finds no array and returns
  // nothing.
  dbus_message_iter_next(&args);
  const std::optional<std::string> uri = FirstUri(&args);
  // Success with no URI, like a URI that is not a local file below, is told as a cancel with a
  // message rather than a failure.
  if (!uri) return {Outcome::kCancelled, {}, "the desktop's file chooser chose nothing"};
  std::optional<std::filesystem::path> path = PathOfFileUri(*uri);
  if (!path)
    return {Outcome::kCancelled, {}, "folio opens only files of this machine, not " + Shown(*uri)};
  return {Outcome::kChosen, std::move(*path), {}};
}

}  // namespace folio
