#pragma once

#include <dbus/dbus.h>

#include <memory>
#include <string>
#include <string_view>

#include "hosts/file_chooser.h"

namespace folio {

struct DBusMessageUnref {
  void operator()(DBusMessage* message) const { dbus_message_unref(message); }
};
using DBusMessagePtr = std::unique_ptr<DBusMessage, DBusMessageUnref>;

inline constexpr const char* kPortalService = "org.freedesktop.portal.Desktop";
inline constexpr const char* kPortalObject = "/org/freedesktop/portal/desktop";
inline constexpr const char* kFileChooserInterface = "org.freedesktop.portal.FileChooser";
inline constexpr const char* kRequestInterface = "org.freedesktop.portal.Request";

// The portal's OpenFile call for `request`, its answer to come on the
// request object that `token` names; nullptr when out of memory.
DBusMessagePtr NewOpenFileCall(const FileChooserRequest& request, const std::string& token);

// The request object the portal answers a call on, as its interface
// defines it from the caller's unique name (":1.42") and the call's token.
std::string RequestObjectPath(std::string_view unique_name, std::string_view token);

// What the portal's Response signal says: the local file chosen, the
// reader's cancel, or a failure.
FileChooserAnswer ReadResponse(DBusMessage* response);

}  // namespace folio
