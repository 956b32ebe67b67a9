/*
 * Test helpers that run programs and check what they leave behind. RunProgram wraps argv with
 * Measured so measured_run records peak memory, and starts it through StartProgram with stdout and
 * stderr sent to files in a throwaway TempDir. It then waits for the program and reads back its
 * status, the peak figure and both output files; RunFolio only puts the folio binary in front of
 * the args. ReadPngShot decodes an indexed PNG shot. MarkedPage and ShownPageMark are a pair: the
 * first writes a page script whose pixels encode a number, the second reads that number back from
 * a shot.
 */
#include "support/folio_test_support.h"

#include <fcntl.h>
#include <png.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "support/memory_pc.h"

// The parent's environment, handed unchanged to every program StartProgram spawns.
extern char** environ;

namespace folio::testing {

namespace fs = std::filesystem;

TempDir::TempDir() {
  // Shared by every TempDir in the process, so two folders made by one process differ even when
  // the random part repeats.
  static std::atomic<int> counter{0};
  std::random_device random;
  // create_directory fails on a name that already exists, so a clash just leads to another
  // attempt; after 100 failed attempts the constructor throws and no TempDir is made.
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = fs::temp_directory_path() /
                         ("folio-test-" + std::to_string(getpid()) + "-" +
                          std::to_string(counter++) + "-" + std::to_string(random() % 100000));
    std::error_code error;
    if (fs::create_directory(candidate, error)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
  // Errors are collected in `error` rather than thrown, since a destructor must not throw; a
  // failure part way simply leaves the rest behind.
  std::error_code error;
  // A test may have made files read-only; make them removable again.
  for (auto it = fs::recursive_directory_iterator(path_, error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
  }
  // The top folder gets owner rights too, or remove_all could not enter or empty it.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
  fs::remove_all(path_, error);
}

void TempDir::Write(std::string_view name, std::string_view bytes) const {
  WriteFileBytes(path_ / name, bytes);
}

std::string TempDir::Read(std::string_view name) const { return ReadFileBytes(path_ / name); }

bool TempDir::Exists(std::string_view name) const { return fs::exists(path_ / name); }

// Binary mode keeps CR LF bytes as they are; a missing or unreadable file throws rather than
// giving an empty string.
std::string ReadFileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFileBytes(const fs::path& path, std::string_view bytes) {
  // An existing file is truncated; the stream is checked only after writing, so both a failed open
  // and a failed write throw.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Each LF gets a CR in front of it whatever came before, so the input is expected to hold bare
// LFs: "a\nb" becomes "a\r\nb".
std::string Dos(std::string_view text) {
  std::string result;
  // Room for one CR per eight characters is a guess; with more line ends than that the string
  // simply grows.
  result.reserve(text.size() + text.size() / 8);
  for (char c : text) {
    if (c == '\n') result += '\r';
    result += c;
  }
  return result;
}

RunResult RunFolio(const std::vector<std::string>& args, const fs::path& cwd) {
  std::vector<std::string> argv{FOLIO_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  return RunProgram(argv, cwd);
}

pid_t StartProgram(const std::vector<std::string>& argv_text, const fs::path& cwd,
                   const fs::path& out_path, const fs::path& err_path) {
  // An empty argv throws before any spawn action is set up, so nothing needs destroying.
  if (argv_text.empty()) throw std::invalid_argument("RunProgram needs a program");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // These actions run in the child: stdin reads /dev/null, and stdout and stderr are created or
  // truncated at the given paths with mode 0644.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  const std::string cwd_text = cwd.string();
  // An empty cwd adds no chdir action, so the child keeps the caller's working directory.
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd_text.c_str());

  // posix_spawnp takes non-const char*, so pointers are taken into private copies that outlive the
  // call; the list ends in the null pointer exec expects.
  std::vector<std::string> arg_copies = argv_text;
  std::vector<char*> argv;
  for (auto& arg : arg_copies) argv.push_back(arg.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  // posix_spawnp searches PATH when argv[0] has no slash; the actions are destroyed before the
  // error check so both paths free them.
  const int spawn_error =
      posix_spawnp(&pid, argv_text.front().c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawn_error != 0) throw std::runtime_error("cannot start " + argv_text.front());
  return pid;
}

// For example, exit(3) gives 3 and SIGKILL (signal 9) gives 137; a status that is neither an exit
// nor a signal gives -1.
int StatusOf(int wait_status) {
  if (WIFEXITED(wait_status)) return WEXITSTATUS(wait_status);
  if (WIFSIGNALED(wait_status)) return 128 + WTERMSIG(wait_status);
  return -1;
}

std::vector<std::string> Measured(const std::vector<std::string>& argv,
                                  const fs::path& figure_path) {
  // measured_run takes the figure path first and the real command after it: {MEASURED_RUN_BINARY,
  // figure, argv...}.
  std::vector<std::string> measured{MEASURED_RUN_BINARY, figure_path.string()};
  measured.insert(measured.end(), argv.begin(), argv.end());
  return measured;
}

long PeakMemoryFrom(const fs::path& figure_path) {
  std::ifstream figure(figure_path);
  long bytes = 0;
  // Throws when the file is missing or does not start with a number, so a run that left no figure
  // fails loudly rather than reporting 0.
  if (!(figure >> bytes))
    throw std::runtime_error("no peak memory figure in " + figure_path.string());
  return bytes;
}

RunResult RunProgram(const std::vector<std::string>& argv_text, const fs::path& cwd) {
  // The capture folder exists only for this call, so every file is read into the result before it
  // is removed at return.
  TempDir capture;
  const fs::path out_path = capture / "stdout";
  const fs::path err_path = capture / "stderr";
  const fs::path figure_path = capture / "peak_memory";
  const pid_t pid = StartProgram(Measured(argv_text, figure_path), cwd, out_path, err_path);
  int wait_status = 0;
  // A wait cut short by a signal is retried; any other waitpid failure throws. The files are read
  // only after the child is reaped.
  while (waitpid(pid, &wait_status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  }
  RunResult result;
  result.status = StatusOf(wait_status);
  result.peak_memory = PeakMemoryFrom(figure_path);
  result.out = ReadFileBytes(out_path);
  result.err = ReadFileBytes(err_path);
  return result;
}

// Walks PATH one colon-separated entry at a time; an empty entry, as in "a::b", is skipped rather
// than taken as the current folder.
bool OnPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::string_view folders = path;
  while (true) {
    const std::size_t colon = folders.find(':');
    const fs::path folder{std::string(folders.substr(0, colon))};
    if (!folder.empty() && ::access((folder / name).c_str(), X_OK) == 0) return true;
    // The last entry has no colon after it, so it is tested before the loop gives up.
    if (colon == std::string_view::npos) return false;
    folders.remove_prefix(colon + 1);
  }
}

// Both corners are inclusive, so (0, 0, 1, 1) looks at four pixels; At indexes the vector
// directly, so the rectangle must lie inside the image.
int PngShot::CountLit(int x1, int y1, int x2, int y2) const {
  int lit_count = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) lit_count += At(x, y) != 0 ? 1 : 0;
  }
  return lit_count;
}

// Uses libpng's simplified API: begin_read reads the header and a non-indexed PNG is refused. The
// format is then set so finish_read writes one palette index per pixel into `index` and the
// palette as RGB triples.
PngShot ReadPngShot(const fs::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  const std::string name = path.string();
  if (!png_image_begin_read_from_file(&image, name.c_str())) {
    throw std::runtime_error("cannot read PNG " + name + ": " + image.message);
  }
  if ((image.format & PNG_FORMAT_FLAG_COLORMAP) == 0) {
    png_image_free(&image);
    throw std::runtime_error("PNG is not indexed: " + name);
  }
  PngShot shot;
  shot.width = static_cast<int>(image.width);
  shot.height = static_cast<int>(image.height);
  shot.palette_size = static_cast<int>(image.colormap_entries);
  // With this format PNG_IMAGE_SIZE counts one byte per pixel, 640 * 200 = 128000 for a folio
  // shot, and the colormap three bytes per entry.
  image.format = PNG_FORMAT_RGB_COLORMAP;
  shot.index.resize(PNG_IMAGE_SIZE(image));
  std::vector<uint8_t> colormap(PNG_IMAGE_COLORMAP_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, shot.index.data(), 0, colormap.data())) {
    throw std::runtime_error("cannot decode PNG " + name + ": " + image.message);
  }
  // Entry 0 is bytes 0..2 and entry 1 bytes 3..5; with a one-entry palette, `lit` keeps its zero
  // default.
  if (shot.palette_size >= 1) shot.unlit = {colormap[0], colormap[1], colormap[2]};
  if (shot.palette_size >= 2) shot.lit = {colormap[3], colormap[4], colormap[5]};
  return shot;
}

namespace {

// The mark: a lit pixel at (596, 2) says "marked page", and bit i of the
// number lights (600 + 2i, 2).
constexpr int kMarkX = 596;
constexpr int kMarkY = 2;
// Seven bits carry marks 0..127, enough for pages 0..77 and for kHelpMark (100) and kGotoMark
// (101); higher bits of a mark are not painted.
constexpr int kMarkBits = 7;

}  // namespace

// The script lists one x/y/1 line per lit pixel: the marker at 596/2 always, plus 600+2*bit for
// each set bit. For example, mark 5 (binary 101) adds 600/2/1 and 604/2/1. The title follows the
// te line and ends with ~.
std::string MarkedPage(int mark, std::string_view title) {
  std::string page = "fa pixels\n";
  page += std::to_string(kMarkX) + "/" + std::to_string(kMarkY) + "/1\n";
  for (int bit = 0; bit < kMarkBits; ++bit) {
    if ((mark >> bit) & 1) {
      page += std::to_string(600 + 2 * bit) + "/" + std::to_string(kMarkY) + "/1\n";
    }
  }
  page += "\nte   10/10\n";
  page += std::string(title) + "\n~\n";
  return Dos(page);
}

// Only a 640x200 shot with the marker pixel lit counts as a marked page. The bits are read from
// the same x positions MarkedPage lights, so mark 5 reads back as 5.
int ShownPageMark(const PngShot& shot) {
  if (shot.width != 640 || shot.height != 200 || shot.At(kMarkX, kMarkY) == 0) return -1;
  int mark = 0;
  for (int bit = 0; bit < kMarkBits; ++bit) {
    if (shot.At(600 + 2 * bit, kMarkY) != 0) mark |= 1 << bit;
  }
  return mark;
}

void WriteTestBook(const fs::path& dir) {
  // Files already in `dir` under the same names are overwritten; other files there are left alone.
  for (const auto& [name, bytes] : TestBookFiles()) WriteFileBytes(dir / name, bytes);
}

fs::path ShotPath(const fs::path& dir, int key_number, std::string_view extension) {
  char name[16];
  // Zero-padded to four digits, so key 7 with extension "png" gives "0007.png"; larger numbers
  // just use more digits.
  std::snprintf(name, sizeof name, "%04d", key_number);
  return dir / (std::string(name) + "." + std::string(extension));
}

}  // namespace folio::testing
