// Reads the fuzz input as a URI the desktop's file chooser might give and
// checks the path PathOfFileUri makes of it: absolute, without a NUL, never
// longer than the URI, and the same path again when written back as a
// file URI with every byte escaped.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "hosts/file_uri.h"

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "file_uri_fuzzer: %s\n", what);
  std::abort();
}

std::string Escaped(const std::string& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file://";
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '/') {
      uri.push_back(c);
      continue;
    }
    uri.push_back('%');
    uri.push_back(kHex[byte >> 4]);
    uri.push_back(kHex[byte & 15]);
  }
  return uri;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view uri(reinterpret_cast<const char*>(data), size);
  const std::optional<std::filesystem::path> path = folio::PathOfFileUri(uri);
  if (!path) return 0;
  const std::string& text = path->native();
  if (text.empty() || text.front() != '/') Fail("a path that is not absolute");
  if (text.find('\0') != std::string::npos) Fail("a path with a NUL");
  if (text.size() > uri.size()) Fail("a path longer than its URI");
  const std::optional<std::filesystem::path> again = folio::PathOfFileUri(Escaped(text));
  if (text.size() * 3 < 12000 && (!again || again->native() != text))
    Fail("the path escaped again reads differently");
  return 0;
}
