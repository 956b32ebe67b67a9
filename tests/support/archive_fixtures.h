#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace folio::testing {

// Archives made by the tests' own code, in sizes no archiver makes quickly:
// tar entries by hand, and gigabytes of zeros as a gzip stream of a few
// megabytes.

// A ustar header for an entry `name` (under 100 bytes) of `size` bytes and
// type `type` ('0' a file, '5' a folder, '1' a hard link, '2' a symbolic
// link, '3' a device, '6' a FIFO) leading to `link`; sizes past 8 GB are
// written in base 256, as GNU tar does.
std::string TarHeader(std::string_view name, std::uint64_t size, char type = '0',
                      std::string_view link = "");
// A whole tar entry of a file: header, bytes and the padding to a block.
std::string TarFile(std::string_view name, std::string_view bytes);
// The zeros after `size` bytes of an entry's data that fill its last block.
std::string TarPadding(std::uint64_t size);
// The two zero blocks that end a tar.
std::string TarEnd();

// `bytes` as one gzip member, compressed at zlib's `level`.
std::string GzipMember(std::string_view bytes, int level = 1);
// `megabytes` MiB of zeros as gzip members of one MiB each, a kilobyte or so
// apiece: a gzip reader unpacks members one after another as one stream.
std::string GzipZeros(std::uint64_t megabytes);

}  // namespace folio::testing
