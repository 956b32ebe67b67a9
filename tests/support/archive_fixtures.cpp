/*
 * Builds tar and gzip bytes directly, for archive tests. TarHeader fills a 512-byte ustar header,
 * TarFile follows it with the data and TarPadding's zeros, and TarEnd closes the archive.
 * GzipMember deflates through zlib with a gzip wrapper, and GzipZeros repeats one compressed MiB
 * of zeros.
 */
#include "support/archive_fixtures.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace folio::testing {

namespace {

// `value` in octal, `width` digits with leading zeros, then a NUL.
void PutOctal(std::string& header, std::size_t at, std::size_t width, std::uint64_t value) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%0*llo", static_cast<int>(width),
                static_cast<unsigned long long>(value));
  // Only `width` digits are copied, not snprintf's NUL; the header's zero fill supplies the NUL
  // after them.
  header.replace(at, width, digits, width);
}

}  // namespace

std::string TarHeader(std::string_view name, std::uint64_t size, char type, std::string_view link) {
  // Each field then keeps at least one zero byte as its terminator: the name in bytes 0 to 99, the
  // link in 157 to 256.
  if (name.size() >= 100 || link.size() >= 100) throw std::invalid_argument("tar name too long");
  std::string header(512, '\0');
  header.replace(0, name.size(), name);
  header.replace(157, link.size(), link);
  PutOctal(header, 100, 7, type == '5' ? 0755 : 0644);  // mode
  PutOctal(header, 108, 7, 0);                          // uid
  PutOctal(header, 116, 7, 0);                          // gid
  // Eleven octal digits reach 8^11 = 2^33. Above that, 0x80 marks base 256 and the size goes
  // big-endian into bytes 128 to 135; for example, 2^33 puts 0x02 in byte 131.
  if (size < (std::uint64_t{1} << 33)) {
    PutOctal(header, 124, 11, size);
  } else {
    header[124] = static_cast<char>(0x80);
    for (int i = 0; i < 8; ++i) header[135 - i] = static_cast<char>((size >> (8 * i)) & 0xFF);
  }
  PutOctal(header, 136, 11, 0);  // mtime
  header[156] = type;
  // Writes the magic "ustar" with its NUL, then version "00".
  header.replace(257, 6, "ustar", 6);
  header.replace(263, 2, "00");
  // The checksum counts its own field as blanks.
  header.replace(148, 8, 8, ' ');
  // The most the sum can reach is 512 bytes × 255 = 130560, which fits in six octal digits.
  unsigned sum = 0;
  for (const char c : header) sum += static_cast<unsigned char>(c);
  PutOctal(header, 148, 6, sum);
  header[155] = ' ';
  return header;
}

// Example: 700 bytes leave 188 in the last block, so 324 zeros follow; with 1024 bytes the outer %
// gives none.
std::string TarPadding(std::uint64_t size) { return std::string((512 - size % 512) % 512, '\0'); }

std::string TarFile(std::string_view name, std::string_view bytes) {
  return TarHeader(name, bytes.size()) + std::string(bytes) + TarPadding(bytes.size());
}

std::string TarEnd() { return std::string(1024, '\0'); }

std::string GzipMember(std::string_view bytes, int level) {
  z_stream stream{};
  // windowBits 15 + 16 selects the gzip header and trailer rather than zlib's.
  if (deflateInit2(&stream, level, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflateInit2 failed");
  // The output is sized past deflateBound so that one Z_FINISH call can finish; otherwise the
  // function throws.
  std::string out(deflateBound(&stream, bytes.size()) + 64, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (status != Z_STREAM_END) throw std::runtime_error("deflate did not finish");
  return out;
}

std::string GzipZeros(std::uint64_t megabytes) {
  // One MiB is compressed once, at level 9, and copied; zero megabytes gives an empty string.
  const std::string member = GzipMember(std::string(1 << 20, '\0'), 9);
  std::string out;
  out.reserve(member.size() * megabytes);
  for (std::uint64_t i = 0; i < megabytes; ++i) out += member;
  return out;
}

}  // namespace folio::testing
