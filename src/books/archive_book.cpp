/*
 * Maps archive file names to a kind, turns entry paths into safe parts, and finds the folder that
 * is the book: the one holding a file named "0". NamesInArchiveBook and BookAmongArchiveFiles run
 * that chain. Each path goes through SafeArchivePath, all of them go through ChooseArchiveRoot,
 * then each file goes through NameInFolder. An unsafe path becomes an empty list of parts, which
 * holds no page and lies in no folder. ArchiveBookCollector counts bytes as entries are read, and
 * Begin or BeginPassedOver decides where Append puts them.
 */
#include "books/archive_book.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace folio {

namespace {

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  // The suffix is compared against the tail of the text, and each char is cast to unsigned char
  // because tolower is undefined for negative values.
  return std::equal(suffix.begin(), suffix.end(), text.end() - suffix.size(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

// A count of path.size() - 1 gives a file's folder, e.g. {"a","b","0"} gives "a/b", and {"0"}
// gives "" for the root.
std::string Join(const std::vector<std::string>& parts, std::size_t count) {
  std::string joined;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) joined += '/';
    joined += parts[i];
  }
  return joined;
}

// Whether the first `count` parts of `parts`, joined by "/", are `folder`;
// compared in place, as every entry of an archive is asked.
bool FolderIs(const std::vector<std::string>& parts, std::size_t count, std::string_view folder) {
  // Matches `folder` part by part without building a string. For parts {"a","b","0"}, a count of 2
  // and "a/b", "a", "/" and "b" are consumed, which leaves "" and so true. A count of 0 matches
  // only "".
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) {
      if (folder.empty() || folder.front() != '/') return false;
      folder.remove_prefix(1);
    }
    // A part that is only a prefix of the folder's name, e.g. "a" against "ab/c", leaves "b/c",
    // which the next '/' check or the final empty check refuses.
    if (!folder.starts_with(parts[i])) return false;
    folder.remove_prefix(parts[i].size());
  }
  return folder.empty();
}

std::string Shown(std::string_view folder, std::string_view root_in_words) {
  // The root, as the empty folder, is named in words rather than shown as a quoted "/".
  if (folder.empty()) return std::string(root_in_words);
  // Built by appending: GCC 12 at -O3 warns falsely of an overlap in "\"" + s.
  std::string shown = "\"";
  shown.append(OneLine(folder)).append("/\"");
  return shown;
}

bool HasSuffixIn(const std::filesystem::path& path, const auto& suffixes) {
  const std::string name = path.filename().string();
  return std::any_of(suffixes.begin(), suffixes.end(), [&](std::string_view suffix) {
    // The name must be longer than the suffix, so a file named just ".zip" is no archive.
    return name.size() > suffix.size() && EndsWithNoCase(name, suffix);
  });
}

}  // namespace

std::optional<ArchiveKind> ArchiveKindOf(const std::filesystem::path& path) {
  struct Suffix {
    std::string_view suffix;
    ArchiveKind kind;
  };
  // .tgz too: a file manager offers folio every gzip-compressed tar.
  constexpr std::array<Suffix, 8> kSuffixes{{{".zip", ArchiveKind::kZip},
                                             {".lzh", ArchiveKind::kLha},
                                             {".lha", ArchiveKind::kLha},
                                             {".7z", ArchiveKind::kSevenZip},
                                             {".tar", ArchiveKind::kTar},
                                             {".tar.gz", ArchiveKind::kTarGz},
                                             {".tgz", ArchiveKind::kTarGz},
                                             {".iso", ArchiveKind::kIso}}};
  for (const Suffix& suffix : kSuffixes) {
    // ".tar" is tried before ".tar.gz" without harm, because "x.tar.gz" does not end in ".tar".
    if (HasSuffixIn(path, std::array{suffix.suffix})) return suffix.kind;
  }
  return std::nullopt;
}

bool HasArchiveSuffix(const std::filesystem::path& path) { return ArchiveKindOf(path).has_value(); }

std::string UnpacksPastLimit(std::uint64_t limit) {
  // The limit is shown in whole MB, rounded down, so 64 << 20 shows as 64.
  return "would unpack to more than " + std::to_string(limit >> 20) + " MB";
}

bool HasDiskImageSuffix(const std::filesystem::path& path) {
  constexpr std::array<std::string_view, 2> kSuffixes{".img", ".ima"};
  return HasSuffixIn(path, kSuffixes);
}

std::optional<std::vector<std::string>> SafeArchivePath(std::string_view path) {
  if (path.empty() || path.front() == '/') return std::nullopt;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
    return std::nullopt;
  std::vector<std::string> parts;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    // Any ".." refuses the whole path, even "a/../b", which would stay inside.
    if (part == "..") return std::nullopt;
    // Empty parts from doubled or trailing slashes are dropped, and so are "." parts, so "./a//b/"
    // gives {"a","b"}.
    if (!part.empty() && part != ".") parts.emplace_back(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  // A path made only of "." parts and slashes, such as "./", names no file and is refused.
  if (parts.empty()) return std::nullopt;
  return parts;
}

ArchiveRoot ChooseArchiveRoot(const std::vector<std::vector<std::string>>& files,
                              std::string_view root_in_words,
                              const std::optional<std::string>& chosen) {
  // Sorted once rather than searched per entry: an archive may hold a
  // hundred thousand folders, each with a page 0.
  std::vector<std::string> holders;
  for (const std::vector<std::string>& path : files) {
    // Unsafe paths are empty and are skipped here, and a page "0" at the root adds "".
    if (!path.empty() && path.back() == "0") holders.push_back(Join(path, path.size() - 1));
  }
  std::sort(holders.begin(), holders.end());
  // Duplicate entries of one folder count once, so two copies of "a/0" are still one book.
  holders.erase(std::unique(holders.begin(), holders.end()), holders.end());
  if (holders.size() > 1) {
    // `chosen` is consulted only when there are two books or more; with one book it is ignored,
    // even when it names another folder.
    if (chosen && std::binary_search(holders.begin(), holders.end(), *chosen))
      return {*chosen, "", {}};
    std::string error = chosen ? "holds no book in " + Shown(*chosen, root_in_words)
                               : "holds two books, in " + Shown(holders[0], root_in_words) +
                                     " and " + Shown(holders[1], root_in_words);
    return {"", std::move(error), std::move(holders)};
  }
  // With no page "0" anywhere, the book is the root.
  return {holders.empty() ? "" : holders.front(), "", {}};
}

std::optional<std::string> NameInFolder(const std::vector<std::string>& path,
                                        std::string_view folder) {
  // A file lies directly in the folder when all of its parts but the last spell the folder; an
  // empty, unsafe path never does.
  if (path.empty() || !FolderIs(path, path.size() - 1, folder)) return std::nullopt;
  return path.back();
}

std::string JoinArchivePath(const std::vector<std::string>& parts) {
  return Join(parts, parts.size());
}

ArchiveBookNames NamesInArchiveBook(const std::vector<std::string_view>& paths,
                                    std::string_view root_in_words,
                                    const std::optional<std::string>& chosen) {
  std::vector<std::vector<std::string>> files;
  files.reserve(paths.size());
  // A path that could lead out of the book has no parts: it holds no page
  // and lies in no folder.
  for (const std::string_view path : paths)
    files.push_back(SafeArchivePath(path).value_or(std::vector<std::string>{}));
  ArchiveRoot root = ChooseArchiveRoot(files, root_in_words, chosen);
  ArchiveBookNames book;
  if (!root.error.empty()) {
    book.error = root.error;
    book.books = std::move(root.books);
    return book;
  }
  book.names.reserve(files.size());
  for (const std::vector<std::string>& file : files)
    book.names.push_back(NameInFolder(file, root.folder).value_or(""));
  return book;
}

ArchiveBookNames NamesInArchiveBookList(std::string_view nul_ended_paths) {
  std::vector<std::string_view> paths;
  while (!nul_ended_paths.empty()) {
    // The last path is taken even without its NUL, and a NUL at the very end adds no empty path.
    const std::size_t end = nul_ended_paths.find('\0');
    paths.push_back(nul_ended_paths.substr(0, end));
    if (end == std::string_view::npos) break;
    nul_ended_paths.remove_prefix(end + 1);
  }
  return NamesInArchiveBook(paths);
}

ArchiveBook BookAmongArchiveFiles(std::map<std::string, std::string, std::less<>> files,
                                  const std::optional<std::string>& chosen) {
  std::vector<std::string_view> paths;
  paths.reserve(files.size());
  // The paths are taken in the map's order, and the loop below walks the map in that same order,
  // so names[i] belongs to the i-th file.
  for (const auto& [path, bytes] : files) paths.push_back(path);
  ArchiveBookNames names = NamesInArchiveBook(paths, "the archive's root", chosen);
  ArchiveBook book;
  if (!names.error.empty()) {
    book.error = names.error;
    book.books = std::move(names.books);
    return book;
  }
  std::size_t i = 0;
  for (auto& [path, bytes] : files) {
    const std::string& name = names.names[i++];
    if (!name.empty()) book.files.emplace(name, std::move(bytes));
  }
  return book;
}

void ArchiveBookCollector::Begin(const std::string& name) {
  // operator[] finds or inserts the name, and clear() restarts a repeated name from no bytes;
  // current_ points into the map, whose nodes stay put.
  current_ = &files_[name];
  current_->clear();
}

bool ArchiveBookCollector::Append(std::string_view bytes) {
  // The check subtracts so it cannot overflow, and read_ never passes limit_. Passed-over entries,
  // where current_ is null, are counted too.
  if (bytes.size() > limit_ - read_) return false;
  read_ += bytes.size();
  if (current_ != nullptr) current_->append(bytes);
  return true;
}

}  // namespace folio
