/*
 * Reads a book out of a FAT disk image held in memory. FatImage lists its files, and
 * ChooseArchiveRoot picks the book's folder as it does for archives. Only files directly in that
 * folder are read, and their bytes are counted against the limit. FatImage::Open, Files and Read
 * report failures into book.error, which is returned as is.
 */
#include "books/disk_image_book.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "books/fat_image.h"

namespace folio {

DiskImageBook ReadDiskImageBookFromBytes(std::string_view image, std::uint64_t limit,
                                         const std::optional<std::string>& chosen) {
  DiskImageBook book;
  const std::optional<FatImage> fat = FatImage::Open(image, book.error);
  if (!fat) return book;
  const std::optional<std::vector<FatFile>> files = fat->Files(book.error);
  if (!files) return book;
  std::vector<std::vector<std::string>> paths;
  paths.reserve(files->size());
  for (const FatFile& file : *files) paths.push_back(file.path);
  ArchiveRoot root = ChooseArchiveRoot(paths, "the image's root", chosen);
  if (!root.error.empty()) {
    book.error = root.error;
    book.books = std::move(root.books);
    return book;
  }
  std::map<std::string, std::string, std::less<>> read;
  std::uint64_t total = 0;
  for (const FatFile& file : *files) {
    const std::optional<std::string> name = NameInFolder(file.path, root.folder);
    if (!name) continue;
    // A size past the limit is refused before anything is read; entries may
    // share clusters, so what is read counts, not the image's size.
    if (file.size > limit - total) {
      book.error = "would unpack to more than " + std::to_string(limit >> 20) + " MB";
      return book;
    }
    std::string bytes;
    if (!fat->Read(file, bytes, book.error)) return book;
    // What counts is the bytes Read returned, not the size the directory claimed.
    total += bytes.size();
    // A name met twice in the folder keeps the later file's bytes.
    read[*name] = std::move(bytes);
  }
  book.files = std::move(read);
  return book;
}

DiskImageBook ReadDiskImageBook(const std::filesystem::path& path, std::uint64_t limit,
                                const std::optional<std::string>& chosen) {
  DiskImageBook book;
  std::error_code error;
  // The size is checked before reading, so an oversized file is never loaded.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) {
    book.error = "cannot be read (" + OneLine(error.message()) + ")";
    return book;
  }
  if (size > kDiskImageLimit) {
    book.error =
        "is larger than a disk image may be (" + std::to_string(kDiskImageLimit >> 20) + " MB)";
    return book;
  }
  std::ifstream in(path, std::ios::binary);
  std::string image;
  image.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // The size is checked again after reading, because the file may have grown since file_size.
  if (!in || image.size() > kDiskImageLimit) {
    book.error = "cannot be read";
    return book;
  }
  return ReadDiskImageBookFromBytes(image, limit, chosen);
}

}  // namespace folio
