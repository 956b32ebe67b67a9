#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace folio {

// The local file a file URI names ("file:///home/me/My%20Book.zip" is
// /home/me/My Book.zip): an absolute path with its escapes decoded. None
// for any other scheme, a host other than this machine, an escape that is
// not two hex digits, a NUL, a query or fragment, or a URI longer than any
// path.
std::optional<std::filesystem::path> PathOfFileUri(std::string_view uri);

}  // namespace folio
