/*
 * Turns a file URI into a local path in one pass. It checks the length and the scheme, takes the
 * text before the first following slash as the host, and percent-decodes everything from that
 * slash on. Any rejection gives no path at all.
 */
#include "hosts/file_uri.h"

#include <cstddef>
#include <string>

namespace folio {

namespace {

// Each byte of the longest path escaped.
constexpr std::size_t kLongestUri = 3 * 4096 + 32;
constexpr std::string_view kScheme = "file://";
constexpr std::string_view kThisMachine = "localhost";

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

bool StartsWithScheme(std::string_view uri) {
  if (uri.size() < kScheme.size()) return false;
  for (std::size_t i = 0; i < kScheme.size(); ++i) {
    const char c = uri[i];
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != kScheme[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<std::filesystem::path> PathOfFileUri(std::string_view uri) {
  if (uri.size() > kLongestUri || !StartsWithScheme(uri)) return std::nullopt;
  uri.remove_prefix(kScheme.size());
  const std::size_t slash = uri.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view host = uri.substr(0, slash);
  if (!host.empty() && host != kThisMachine) return std::nullopt;
  const std::string_view escaped = uri.substr(slash);
  std::string path;
  path.reserve(escaped.size());
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    const char c = escaped[i];
    if (c == '\0' || c == '?' || c == '#') return std::nullopt;
    if (c != '%') {
      path.push_back(c);
      continue;
    }
    if (escaped.size() - i < 3) return std::nullopt;  // the escape is cut off
    const std::optional<int> high = HexDigit(escaped[i + 1]);
    const std::optional<int> low = HexDigit(escaped[i + 2]);
    if (!high || !low) return std::nullopt;
    // "%2F" gives 2*16+15 = 47, a slash, which is kept like any other decoded byte.
    const char decoded = static_cast<char>(*high * 16 + *low);
    if (decoded == '\0') return std::nullopt;
    path.push_back(decoded);
    i += 2;
  }
  return std::filesystem::path(path);
}

}  // namespace folio
