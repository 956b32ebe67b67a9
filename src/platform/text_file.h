#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace folio {

inline constexpr std::size_t kMaxLineLength = 80;

// Reads DOS text: a line ends at CR and a LF right after it is skipped (a
// lone LF is an ordinary character); the file ends at its last byte or at a
// Ctrl-Z; a line keeps at most 80 characters and the rest is skipped.
class TextReader {
 public:
  explicit TextReader(std::string bytes);

  bool Eof() const;
  // The next line; past the end, an empty line.
  std::string ReadLine();
  // The same into `line`, whose storage is reused from line to line.
  void ReadLine(std::string& line);

 private:
  std::string bytes_;
  std::size_t position_ = 0;
  std::size_t end_ = 0;
};

// The book's folder: every file the viewer opens or writes by name.
class BookFolder {
 public:
  explicit BookFolder(std::filesystem::path dir);

  const std::filesystem::path& Dir() const { return dir_; }

  // Checked open for reading: a failure is a run-time error (2 for a
  // missing file).
  TextReader OpenText(std::string_view name) const;

  // Unchecked forms: a failure comes back as the DOS error code (0 for
  // success), the way IOResult reports it.
  int ReadWhole(std::string_view name, std::string& bytes) const;
  // Replaces the file's contents all at once: it ends holding either its
  // old bytes or the new ones, and no temporary file is left behind.
  int ReplaceWhole(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path dir_;
};

}  // namespace folio
