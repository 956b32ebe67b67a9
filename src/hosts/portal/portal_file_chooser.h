#pragma once

#include <memory>

#include "hosts/file_chooser.h"

namespace folio {

// The desktop portal's file chooser over the session bus (D-Bus): a thread
// of its own connects, asks the portal's FileChooser to open a file, and
// sleeps in poll() on the bus and a wake pipe until the portal's Response
// comes, telling `answered` what was chosen. No session bus, no portal
// answering within moments, or a portal that fails are told as kNone; the
// reader has an hour to choose before the dialog is closed. Destroying the
// chooser closes the dialog and tells nothing.
std::unique_ptr<FileChooser> StartPortalFileChooser(const FileChooserRequest& request,
                                                    FileChooserAnswered answered);

}  // namespace folio
