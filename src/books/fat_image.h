#pragma once

// Our own reader: Debian has no well-kept library that reads FAT images from
// memory, and read-only FAT12/FAT16 takes little code.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace folio {

// One file of a FAT image: its folder names and 8.3 name as DOS shows them
// ("BOOK", "HELP", "NAME.EXT"), where its bytes start and how many there are.
struct FatFile {
  std::vector<std::string> path;
  std::uint32_t first_cluster = 0;
  std::uint32_t size = 0;
};

// A FAT12 or FAT16 volume (a floppy or a hard-disk partition image) read
// from bytes in memory, which must outlive it. The image is untrusted: every
// count and offset it gives is checked before use, and nothing is read
// outside it.
class FatImage {
 public:
  // The volume, or nothing with a one-line reason when the boot sector is
  // not that of a FAT12 or FAT16 volume or the image is shorter than it says.
  // A hard-disk image with a partition table in sector 0 gives its first
  // FAT12 or FAT16 partition, which must lie wholly within the image.
  static std::optional<FatImage> Open(std::string_view image, std::string& error);

  // Every plain file in every folder, deleted entries, volume labels and
  // long-name entries left out, "." and ".." never followed. Nothing, with a
  // one-line reason, for a corrupt folder (a loop in its clusters, a cluster
  // or folder reached twice, a chain that leaves the FAT) or far too many
  // files.
  std::optional<std::vector<FatFile>> Files(std::string& error) const;

  // The bytes of `file`, or false with a one-line reason when its chain of
  // clusters is broken, loops or ends before its size.
  bool Read(const FatFile& file, std::string& bytes, std::string& error) const;

  bool IsFat12() const { return fat12_; }

 private:
  FatImage() = default;

  // The bare volume whose boot sector starts `image` (at least one sector).
  static std::optional<FatImage> OpenVolume(std::string_view image, std::string& error);

  // The cluster after `cluster` in its chain: 0 at the chain's end, nothing
  // (with `error` set) when the entry is free, bad or past the last cluster.
  std::optional<std::uint32_t> Next(std::uint32_t cluster, std::string& error) const;
  std::string_view Cluster(std::uint32_t cluster) const;
  // The bytes of the folder starting at `cluster` (0: the root folder);
  // `used` marks the clusters of the folders read so far.
  std::optional<std::string> Folder(std::uint32_t cluster, std::vector<bool>& used,
                                    std::string& error) const;

  std::string_view image_;
  std::string_view fat_;
  std::string_view root_;
  std::uint64_t data_start_ = 0;  // in bytes
  std::uint32_t cluster_bytes_ = 0;
  std::uint32_t last_cluster_ = 0;  // the highest cluster number in use
  bool fat12_ = true;
};

}  // namespace folio
