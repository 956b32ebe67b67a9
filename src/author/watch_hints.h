#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace folio {

// --watch's hint about the page script `name` on screen (a page, "help" or
// "goto", holding `bytes`): its first error as folio check finds it, on one
// line ("4:1:4: error: the lines end with LF alone"); empty when it has none.
std::string FirstErrorHint(std::string_view name, std::string_view bytes);

// The same, as a finder that paints every page it looks at in one room made
// once, so that a save costs the check and not the making of a screen.
std::function<std::string(std::string_view name, std::string_view bytes)> FirstErrorHints();

}  // namespace folio
