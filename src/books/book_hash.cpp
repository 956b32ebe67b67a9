#include "books/book_hash.h"

#include <cstdint>
#include <cstdio>

namespace folio {

namespace {

// FNV-1a, 64 bits: enough to tell a reader's books apart, and no library.
class Fnv1a {
 public:
  void Add(std::string_view bytes) {
    for (const char c : bytes) {
      hash_ ^= static_cast<unsigned char>(c);
      hash_ *= 0x100000001b3u;
    }
  }
  // A length before each string keeps ("ab", "c") apart from ("a", "bc").
  void AddField(std::string_view bytes) {
    Add(std::to_string(bytes.size()) + ":");
    Add(bytes);
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325u;
};

}  // namespace

std::string BookContentsHash(const std::map<std::string, std::string, std::less<>>& files,
                             std::string_view left_out) {
  Fnv1a hash;
  for (const auto& [name, bytes] : files) {
    if (name == left_out) continue;
    hash.AddField(name);
    hash.AddField(bytes);
  }
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash.Value()));
  return digits;
}

}  // namespace folio
