#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace folio::testing {

// A fresh folder under the system's temporary directory, removed with the
// object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }
  void Write(std::string_view name, std::string_view bytes) const;
  std::string Read(std::string_view name) const;
  bool Exists(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

// Text with LF line ends turned into DOS text with CR LF.
std::string Dos(std::string_view text);

struct RunResult {
  int status = -1;  // exit status, or 128 + signal number
  std::string out;
  std::string err;
  long peak_memory = 0;  // the program's largest resident size, in bytes
};

// Runs the folio binary under test with `args`, standard input from
// /dev/null, in `cwd` (the test's own working directory when empty).
RunResult RunFolio(const std::vector<std::string>& args, const std::filesystem::path& cwd = {});

// Runs `argv` as RunFolio does; argv[0] is looked up in PATH when it has no
// slash.
RunResult RunProgram(const std::vector<std::string>& argv, const std::filesystem::path& cwd = {});

// Starts `argv` as RunProgram does, its output going to `out` and `err`,
// and gives back its process id.
pid_t StartProgram(const std::vector<std::string>& argv, const std::filesystem::path& cwd,
                   const std::filesystem::path& out, const std::filesystem::path& err);
// The status RunResult holds for what waitpid() reported.
int StatusOf(int wait_status);

// `argv` run by tests/measured_run, which writes the program's largest
// resident size to `figure`: a program a test starts itself would count the
// test's own memory in its peak.
std::vector<std::string> Measured(const std::vector<std::string>& argv,
                                  const std::filesystem::path& figure);
// The figure measured_run wrote, in bytes.
long PeakMemoryFrom(const std::filesystem::path& figure);

// Whether an executable file `name` is in one of PATH's folders.
bool OnPath(std::string_view name);

// A PNG shot as folio writes it: 640x200, palette indexes 0/1.
struct PngShot {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> index;      // width*height palette indexes
  std::array<uint8_t, 3> lit{};    // palette entry 1
  std::array<uint8_t, 3> unlit{};  // palette entry 0
  int palette_size = 0;

  int At(int x, int y) const { return index[static_cast<std::size_t>(y) * width + x]; }
  int CountLit(int x1, int y1, int x2, int y2) const;  // inclusive rectangle
};
PngShot ReadPngShot(const std::filesystem::path& path);

// A small book for tests: pages "0".."77", "help" and "goto" each paint a
// machine-readable mark (see ShownPageMark) and a title; "parts" has 60
// numbered lines and "spokes" 25. Tests overwrite single files as needed.
inline constexpr int kHelpMark = 100;
inline constexpr int kGotoMark = 101;
void WriteTestBook(const std::filesystem::path& dir);
// The page script that paints `mark` and `title`.
std::string MarkedPage(int mark, std::string_view title);
// The mark painted by a page of the test book, or -1 when none is shown.
int ShownPageMark(const PngShot& shot);

// Folder of shots written by --shots, and the name of shot number k.
std::filesystem::path ShotPath(const std::filesystem::path& dir, int key_number,
                               std::string_view extension);

// Names the cases of a parameterised test after their `name` field (letters,
// digits and underscores only), so that gtest and ctest show the same name.
struct NameField {
  template <typename ParamInfo>
  std::string operator()(const ParamInfo& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace folio::testing
