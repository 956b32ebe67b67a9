#include "books/archive_book.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace folio {

namespace {

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), text.end() - suffix.size(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

std::string Join(const std::vector<std::string>& parts, std::size_t count) {
  std::string joined;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) joined += '/';
    joined += parts[i];
  }
  return joined;
}

std::string Shown(std::string_view folder, std::string_view root_in_words) {
  if (folder.empty()) return std::string(root_in_words);
  // Built by appending: GCC 12 at -O3 warns falsely of an overlap in "\"" + s.
  std::string shown = "\"";
  shown.append(OneLine(folder)).append("/\"");
  return shown;
}

bool HasSuffixIn(const std::filesystem::path& path, const auto& suffixes) {
  const std::string name = path.filename().string();
  return std::any_of(suffixes.begin(), suffixes.end(), [&](std::string_view suffix) {
    return name.size() > suffix.size() && EndsWithNoCase(name, suffix);
  });
}

}  // namespace

bool HasArchiveSuffix(const std::filesystem::path& path) {
  // .tgz too: a file manager offers folio every gzip-compressed tar.
  constexpr std::array<std::string_view, 8> kSuffixes{".zip", ".lzh",    ".lha", ".7z",
                                                      ".tar", ".tar.gz", ".tgz", ".iso"};
  return HasSuffixIn(path, kSuffixes);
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
    if (part == "..") return std::nullopt;
    if (!part.empty() && part != ".") parts.emplace_back(part);
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  if (parts.empty()) return std::nullopt;
  return parts;
}

ArchiveRoot ChooseArchiveRoot(const std::vector<std::vector<std::string>>& files,
                              std::string_view root_in_words) {
  std::vector<std::string> holders;
  for (const std::vector<std::string>& path : files) {
    if (path.empty() || path.back() != "0") continue;
    std::string folder = Join(path, path.size() - 1);
    if (std::find(holders.begin(), holders.end(), folder) == holders.end())
      holders.push_back(std::move(folder));
  }
  if (holders.size() > 1) {
    std::sort(holders.begin(), holders.end());
    return {"", "holds two books, in " + Shown(holders[0], root_in_words) + " and " +
                    Shown(holders[1], root_in_words)};
  }
  return {holders.empty() ? "" : holders.front(), ""};
}

std::optional<std::string> NameInFolder(const std::vector<std::string>& path,
                                        std::string_view folder) {
  if (path.empty() || Join(path, path.size() - 1) != folder) return std::nullopt;
  return path.back();
}

void ArchiveBookCollector::Begin(const std::string& name) {
  current_ = &files_[name];
  current_->clear();
}

bool ArchiveBookCollector::Append(std::string_view bytes) {
  if (bytes.size() > limit_ - read_) return false;
  read_ += bytes.size();
  if (current_ != nullptr) current_->append(bytes);
  return true;
}

}  // namespace folio
