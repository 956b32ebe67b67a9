#include "books/fat_image.h"

#include <algorithm>
#include <set>
#include <utility>

namespace folio {

namespace {

constexpr std::size_t kEntryBytes = 32;
// DOS keeps no folder larger than this many entries; a chain that goes on
// past it loops or is corrupt.
constexpr std::size_t kMostFolderEntries = 65536;
// Far more files than any book's disk holds, and few enough that listing
// them takes little memory.
constexpr std::size_t kMostFiles = 65536;
// DOS paths stop at 64 characters, so no readable folder lies deeper.
constexpr std::size_t kDeepestFolder = 32;
// The cluster counts at which FAT12 gives way to FAT16, and FAT16 to FAT32.
constexpr std::uint32_t kFat16Clusters = 4085;
constexpr std::uint32_t kFat32Clusters = 65525;

std::uint32_t U16(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
}

std::uint32_t U32(std::string_view bytes, std::size_t at) {
  return U16(bytes, at) | U16(bytes, at + 2) << 16;
}

bool IsPowerOfTwo(std::uint32_t value) { return value != 0 && (value & (value - 1)) == 0; }

bool NotFat(std::string& error, const std::string& why) {
  error = "is not a FAT12 or FAT16 disk image (" + why + ")";
  return false;
}

std::string Corrupt(const std::string& why) { return "is a corrupt disk image (" + why + ")"; }

// The part of an 8.3 name kept in `field`, its padding blanks dropped.
std::string Trimmed(std::string_view field) {
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  return std::string(field);
}

// The 8.3 name of a directory entry as DOS shows it ("HELP", "NAME.EXT"),
// or nothing for one no DOS file could have: an empty base, or a byte that
// is a control character or a path separator.
std::optional<std::string> EntryName(std::string_view entry) {
  std::string base = Trimmed(entry.substr(0, 8));
  const std::string extension = Trimmed(entry.substr(8, 3));
  // 0x05 stands for a first byte 0xE5, which marks deleted entries.
  if (!base.empty() && base[0] == '\x05') base[0] = '\xE5';
  if (base.empty()) return std::nullopt;
  std::string name = extension.empty() ? base : base + "." + extension;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < ' ' || c == '/' || c == '\\' || c == '\x7f') return std::nullopt;
  }
  return name;
}

// A folder waiting to be listed: its first cluster (0: the root) and path.
struct PendingFolder {
  std::uint32_t cluster;
  std::vector<std::string> path;
};

// Why the first sector's fixed fields are not those of a FAT12 or FAT16 boot
// sector, or "" when they could be.
std::string BootSectorFault(std::string_view image) {
  const std::uint32_t sector = U16(image, 11);
  const std::uint32_t per_cluster = static_cast<unsigned char>(image[13]);
  const auto media = static_cast<unsigned char>(image[21]);
  if (sector < 512 || sector > 4096 || !IsPowerOfTwo(sector))
    return "bytes per sector " + std::to_string(sector);
  if (!IsPowerOfTwo(per_cluster)) return "sectors per cluster " + std::to_string(per_cluster);
  if (U16(image, 14) == 0 || image[16] == 0 || static_cast<unsigned char>(image[16]) > 4 ||
      U16(image, 17) == 0 || U16(image, 22) == 0)
    return "no reserved sector, FAT or root folder";
  if (media != 0xF0 && media < 0xF8) return "media byte " + std::to_string(media);
  return "";
}

constexpr std::size_t kPartitionTable = 446;
constexpr std::size_t kPartitionEntries = 4;
constexpr std::size_t kPartitionEntryBytes = 16;

// Whether sector 0 is a partition table rather than a volume's boot sector:
// it is signed, is no boot sector, and its entries look like entries (boot
// flag 0x00 or 0x80, at least one in use, none over sector 0 itself). A
// volume whose boot sector is damaged keeps its own reason for refusal that
// way: its boot code rarely passes for entries, and the entry some tools
// write into a floppy's boot sector covers sector 0.
bool HasPartitionTable(std::string_view image) {
  if (static_cast<unsigned char>(image[510]) != 0x55 ||
      static_cast<unsigned char>(image[511]) != 0xAA || BootSectorFault(image).empty())
    return false;
  bool used = false;
  for (std::size_t i = 0; i < kPartitionEntries; ++i) {
    const std::size_t at = kPartitionTable + i * kPartitionEntryBytes;
    const auto flag = static_cast<unsigned char>(image[at]);
    if (flag != 0x00 && flag != 0x80) return false;
    if (image[at + 4] == 0) continue;
    if (U32(image, at + 8) == 0) return false;
    used = true;
  }
  return used;
}

bool IsFatPartitionType(unsigned char type) {
  return type == 0x01 || type == 0x04 || type == 0x06 || type == 0x0E;
}

// The bytes of the first FAT12 or FAT16 partition of the table in sector 0,
// or nothing with a one-line reason.
std::optional<std::string_view> FatPartition(std::string_view image, std::string& error) {
  constexpr std::uint64_t kSector = 512;
  for (std::size_t i = 0; i < kPartitionEntries; ++i) {
    const std::size_t at = kPartitionTable + i * kPartitionEntryBytes;
    if (!IsFatPartitionType(static_cast<unsigned char>(image[at + 4]))) continue;
    const std::string name = "partition " + std::to_string(i + 1);
    const std::uint64_t start = U32(image, at + 8) * kSector;
    const std::uint64_t bytes = U32(image, at + 12) * kSector;
    if (bytes == 0) {
      error = Corrupt(name + " has no sectors");
      return std::nullopt;
    }
    if (start + bytes > image.size()) {
      error = Corrupt(name + " runs past the image's end: to byte " +
                      std::to_string(start + bytes) + " of " + std::to_string(image.size()));
      return std::nullopt;
    }
    return image.substr(start, bytes);
  }
  NotFat(error, "a partition table with no FAT12 or FAT16 partition");
  return std::nullopt;
}

}  // namespace

std::optional<FatImage> FatImage::Open(std::string_view image, std::string& error) {
  constexpr std::size_t kBootSector = 512;
  if (image.size() < kBootSector) {
    NotFat(error, "shorter than a boot sector");
    return std::nullopt;
  }
  if (!HasPartitionTable(image)) return OpenVolume(image, error);
  const std::optional<std::string_view> partition = FatPartition(image, error);
  if (!partition) return std::nullopt;
  // Opened as a bare volume, never as another table, so no image leads the
  // reader round in tables. The partition is at least one whole sector.
  return OpenVolume(*partition, error);
}

std::optional<FatImage> FatImage::OpenVolume(std::string_view image, std::string& error) {
  const std::string fault = BootSectorFault(image);
  if (!fault.empty()) {
    NotFat(error, fault);
    return std::nullopt;
  }
  const std::uint32_t sector = U16(image, 11);
  const std::uint32_t per_cluster = static_cast<unsigned char>(image[13]);
  const std::uint32_t reserved = U16(image, 14);
  const std::uint32_t fats = static_cast<unsigned char>(image[16]);
  const std::uint32_t root_entries = U16(image, 17);
  const std::uint32_t total16 = U16(image, 19);
  const std::uint32_t fat_sectors = U16(image, 22);
  const std::uint32_t total = total16 != 0 ? total16 : U32(image, 32);
  const std::uint64_t root_sectors =
      (std::uint64_t{root_entries} * kEntryBytes + sector - 1) / sector;
  const std::uint64_t data_sector = reserved + std::uint64_t{fats} * fat_sectors + root_sectors;
  if (total <= data_sector) {
    NotFat(error, "no room for data");
    return std::nullopt;
  }
  if (std::uint64_t{total} * sector > image.size()) {
    error = Corrupt("cut short: " + std::to_string(image.size()) + " bytes of " +
                    std::to_string(std::uint64_t{total} * sector));
    return std::nullopt;
  }
  const std::uint64_t clusters = (total - data_sector) / per_cluster;
  if (clusters == 0) {
    NotFat(error, "no clusters");
    return std::nullopt;
  }
  if (clusters >= kFat32Clusters) {
    NotFat(error, "FAT32");
    return std::nullopt;
  }
  FatImage fat;
  fat.image_ = image;
  fat.fat12_ = clusters < kFat16Clusters;
  fat.fat_ = image.substr(std::size_t{reserved} * sector, std::size_t{fat_sectors} * sector);
  fat.root_ = image.substr((reserved + std::size_t{fats} * fat_sectors) * sector,
                           std::size_t{root_entries} * kEntryBytes);
  fat.data_start_ = data_sector * sector;
  fat.cluster_bytes_ = per_cluster * sector;
  // Clusters are numbered from 2; a FAT too small for them all leaves the
  // last ones out of reach.
  const std::uint64_t entries = fat.fat12_ ? fat.fat_.size() * 2 / 3 : fat.fat_.size() / 2;
  if (entries < 3) {
    NotFat(error, "a FAT with no room for clusters");
    return std::nullopt;
  }
  fat.last_cluster_ = static_cast<std::uint32_t>(std::min(clusters + 1, entries - 1));
  return fat;
}

std::optional<std::uint32_t> FatImage::Next(std::uint32_t cluster, std::string& error) const {
  std::uint32_t next;
  std::uint32_t end;
  if (fat12_) {
    const std::uint32_t pair = U16(fat_, cluster + cluster / 2);
    next = cluster % 2 != 0 ? pair >> 4 : pair & 0xFFF;
    end = 0xFF8;
  } else {
    next = U16(fat_, std::size_t{cluster} * 2);
    end = 0xFFF8;
  }
  if (next >= end) return 0;
  if (next < 2 || next > last_cluster_) {
    error = Corrupt("cluster " + std::to_string(cluster) + " leads to " +
                    (next < 2 ? "a free cluster" : "cluster " + std::to_string(next)));
    return std::nullopt;
  }
  return next;
}

std::string_view FatImage::Cluster(std::uint32_t cluster) const {
  return image_.substr(data_start_ + std::uint64_t{cluster - 2} * cluster_bytes_, cluster_bytes_);
}

std::optional<std::string> FatImage::Folder(std::uint32_t cluster, std::vector<bool>& used,
                                            std::string& error) const {
  if (cluster == 0) return std::string(root_);
  std::string bytes;
  while (cluster != 0) {
    // No cluster is in two folders, or twice in one: that bounds what all
    // the folders together take by the image's size.
    if (used[cluster] || bytes.size() >= kMostFolderEntries * kEntryBytes) {
      error = Corrupt("a folder's clusters loop or are another's");
      return std::nullopt;
    }
    used[cluster] = true;
    bytes.append(Cluster(cluster));
    const std::optional<std::uint32_t> next = Next(cluster, error);
    if (!next) return std::nullopt;
    cluster = *next;
  }
  return bytes;
}

std::optional<std::vector<FatFile>> FatImage::Files(std::string& error) const {
  constexpr unsigned char kVolumeLabel = 0x08;
  constexpr unsigned char kSubfolder = 0x10;
  constexpr unsigned char kLongName = 0x0F;
  std::vector<FatFile> files;
  std::set<std::uint32_t> listed;
  std::vector<PendingFolder> pending{{0, {}}};
  std::vector<bool> used(last_cluster_ + 1);
  while (!pending.empty()) {
    PendingFolder folder = std::move(pending.back());
    pending.pop_back();
    const std::optional<std::string> bytes = Folder(folder.cluster, used, error);
    if (!bytes) return std::nullopt;
    for (std::size_t at = 0; at + kEntryBytes <= bytes->size(); at += kEntryBytes) {
      const std::string_view entry = std::string_view(*bytes).substr(at, kEntryBytes);
      const auto first = static_cast<unsigned char>(entry[0]);
      if (first == 0x00) break;  // no entries follow
      const auto attributes = static_cast<unsigned char>(entry[11]);
      if (first == 0xE5 || first == '.' || attributes == kLongName ||
          (attributes & kVolumeLabel) != 0)
        continue;
      std::optional<std::string> name = EntryName(entry);
      if (!name) continue;
      const std::uint32_t cluster = U16(entry, 26);
      if ((attributes & kSubfolder) == 0) {
        if (files.size() == kMostFiles) {
          error = "holds more than " + std::to_string(kMostFiles) + " files";
          return std::nullopt;
        }
        FatFile file{folder.path, cluster, U32(entry, 28)};
        file.path.push_back(std::move(*name));
        files.push_back(std::move(file));
        continue;
      }
      if (folder.path.size() + 1 >= kDeepestFolder) continue;
      if (cluster < 2 || cluster > last_cluster_ || !listed.insert(cluster).second) {
        error = Corrupt("folder \"" + *name + "\" starts at cluster " + std::to_string(cluster) +
                        (cluster >= 2 && cluster <= last_cluster_ ? ", already a folder" : ""));
        return std::nullopt;
      }
      PendingFolder sub{cluster, folder.path};
      sub.path.push_back(std::move(*name));
      pending.push_back(std::move(sub));
    }
  }
  return files;
}

bool FatImage::Read(const FatFile& file, std::string& bytes, std::string& error) const {
  bytes.clear();
  if (file.size == 0) return true;
  const std::string name = "\"" + (file.path.empty() ? std::string() : file.path.back()) + "\"";
  std::uint32_t cluster = file.first_cluster;
  if (cluster < 2 || cluster > last_cluster_) {
    error = Corrupt("file " + name + " starts at cluster " + std::to_string(cluster));
    return false;
  }
  std::vector<bool> seen(last_cluster_ + 1);
  bytes.reserve(file.size);
  for (;;) {
    if (seen[cluster]) {
      error = Corrupt("the clusters of file " + name + " loop");
      return false;
    }
    seen[cluster] = true;
    const std::string_view data = Cluster(cluster);
    bytes.append(data.substr(0, file.size - bytes.size()));
    if (bytes.size() == file.size) return true;
    const std::optional<std::uint32_t> next = Next(cluster, error);
    if (!next) return false;
    if (*next == 0) {
      error = Corrupt("file " + name + " ends before its size");
      return false;
    }
    cluster = *next;
  }
}

}  // namespace folio
