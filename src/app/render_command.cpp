/*
 * Renders book pages to PNG files and an optional contact sheet without opening a window.
 * RunRenderCommand first turns the PAGE arguments into sorted picture numbers. It then opens the
 * book through RunSetupFromOptions and OpenBook, and fills in or checks the page list against the
 * book's files. Every page is painted into memory by PaintPictures before any destination is
 * touched, and both destinations are made or checked before the first write, so a paint failure or
 * a bad path leaves the disk as it was. Only then are the per-page PNGs and the sheet written, and
 * a one-line tally goes to err.
 */
#include "app/render_command.h"

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/book_names_check.h"
#include "app/contact_sheet.h"
#include "app/exit_statuses.h"
#include "app/folio_modules.h"
#include "app/open_book.h"
#include "app/rendered_pages.h"
#include "app/run_setup.h"
#include "platform/cga_palette.h"
#include "platform/folder_book_files.h"
#include "platform/picture_scale.h"
#include "platform/png_file.h"
#include "platform/runtime_error.h"
#include "platform/shared_module_loader.h"

namespace folio {

namespace {

constexpr int kStatusDataError = 65;
// Index into kCgaColours of the colour given to TwoColourPng for every page image.
constexpr int kWhiteColour = 15;
// One unit of --scale: PagePng asks FitFourByThree for a picture within 640N by 480N, for example
// 1280 by 960 for --scale 2.
constexpr int kMonitorWidth = 640;
constexpr int kMonitorHeight = 480;

// Writes one "folio: message" line to err and returns the status, so each caller fails in a single
// return statement.
int Fail(std::ostream& err, const std::string& message, int status) {
  err << "folio: " << message << '\n';
  return status;
}

// The PAGE arguments as picture numbers in book order, each once; an
// unknown one in `bad`.
std::vector<int> WantedPictures(const std::vector<std::string>& names, std::string& bad) {
  std::vector<int> wanted;
  for (const std::string& name : names) {
    const std::optional<int> number = PictureNumber(name);
    // The first unknown name stops the scan and the result is empty; callers test `bad`, not
    // emptiness, since an empty list also means there were no PAGE arguments at all.
    if (!number) {
      bad = name;
      return {};
    }
    wanted.push_back(*number);
  }
  // Sorting and then erasing std::unique's tail gives each number once, in ascending order: the
  // names "12 3 12" give {3, 12}.
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  return wanted;
}

std::string PagePng(const RenderedPage& page, int scale) {
  const Rgb white = kCgaColours[kWhiteColour];
  // A scale of 0 writes the page at kScreenWidth by kScreenHeight with no enlarging.
  if (scale == 0) return TwoColourPng({page.pixels.data(), kScreenWidth, kScreenHeight}, white);
  // The 4:3 picture the window would show in an area of that size.
  const PictureRect monitor = FitFourByThree(kMonitorWidth * scale, kMonitorHeight * scale);
  const int width = monitor.width;
  const int height = monitor.height;
  const std::vector<uint8_t> enlarged =
      EnlargeSharp(page.pixels.data(), kScreenWidth, kScreenHeight, width, height);
  return TwoColourPng({enlarged.data(), width, height}, white);
}

// The folder the pictures go to, made if missing; empty when it cannot be.
std::optional<std::filesystem::path> OutputFolder(const std::filesystem::path& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  // The create_directories error is ignored and is_directory decides, so an existing folder passes
  // and a file of that name fails.
  if (!std::filesystem::is_directory(dir, error)) return {};
  return dir;
}

}  // namespace

int RunRenderCommand(const CommandLine& options, const std::filesystem::path& start_dir,
                     std::ostream& /*out*/, std::ostream& err) {
  std::string bad;
  std::vector<int> wanted = WantedPictures(options.pages, bad);
  if (!bad.empty())
    return Fail(err, "unknown page \"" + bad + "\": the pages are 0 to 77 and help", kStatusUsage);

  std::string error;
  const std::optional<RunSetup> setup = RunSetupFromOptions(options, start_dir, error);
  if (!setup) return Fail(err, error, kStatusUsage);
  // Nothing of the book is written, so no state folder.
  SharedModuleLoader modules(FolioModuleFolders());
  OpenedBook book =
      OpenBook(setup->book_dir, options.book.value_or("."), setup->book_where, {}, modules);
  if (!book.files) return Fail(err, book.error, book.status);
  if (const std::optional<BookRefusal> refusal = CheckBookNames(*book.files))
    return Fail(err, refusal->message, refusal->status);

  // With no PAGE arguments, every picture number from 0 up to kPictureCount whose file exists, in
  // ascending order.
  if (wanted.empty()) {
    for (int number = 0; number < kPictureCount; ++number) {
      if (book.files->Exists(PictureName(number))) wanted.push_back(number);
    }
    if (wanted.empty())
      return Fail(err, "the book in " + setup->book_where + " has no page to render",
                  kStatusNoInput);
  }
  // Every asked-for page is checked before any is painted, so a page the book lacks is refused
  // with nothing written.
  for (const int number : wanted) {
    if (!book.files->Exists(PictureName(number))) {
      return Fail(err,
                  "page " + PictureName(number) + " is not in the book in " + setup->book_where +
                      " (no file \"" + PictureName(number) + "\")",
                  kStatusUsage);
    }
  }

  std::vector<RenderedPage> pictures;
  try {
    // All pages are painted in memory first; a run-time error in any of them stops the run before
    // a file is made.
    pictures = PaintPictures(*book.files, wanted);
  } catch (const RunTimeError& failure) {
    // The cause is shown in parentheses only when it is non-empty.
    std::string cause = failure.Cause().empty() ? "" : " (" + failure.Cause() + ")";
    return Fail(err,
                "a page ends in run-time error " + std::to_string(failure.Status()) + cause +
                    " before it is painted whole; nothing written",
                kStatusDataError);
  }

  // The destinations are made or checked before anything is written.
  std::optional<std::filesystem::path> out_dir;
  if (options.out) {
    // The path is joined to start_dir; std::filesystem's operator/ keeps an absolute --out as
    // given.
    out_dir = OutputFolder(start_dir / *options.out);
    if (!out_dir) return Fail(err, "cannot make the folder " + *options.out, kStatusCantCreate);
  }
  std::filesystem::path sheet_path;
  if (options.sheet) {
    sheet_path = start_dir / *options.sheet;
    std::error_code code;
    const std::filesystem::path parent = sheet_path.parent_path();
    // Unlike --out, the sheet's folder is not made and must already exist. A path ending in a
    // separator has an empty filename and is refused.
    if (sheet_path.filename().empty() || !std::filesystem::is_directory(parent, code))
      return Fail(err, "cannot write the sheet " + *options.sheet + ": no such folder",
                  kStatusCantCreate);
  }

  if (out_dir) {
    FolderBookFiles folder(*out_dir, *options.out, WriteDurability::kUnsynced);
    for (const RenderedPage& page : pictures) {
      const std::string name = PictureName(page.number) + ".png";
      const std::string png = PagePng(page, options.scale);
      // The first failed encode or write stops the run; pages written before it are not removed
      // here.
      if (png.empty() || folder.ReplaceWhole(name, png) != 0)
        return Fail(err, "cannot write " + (*out_dir / name).string(), kStatusCantCreate);
    }
  }
  if (options.sheet) {
    // The sheet is built from the same painted pages, so it matches the PNGs page for page.
    const ContactSheet sheet = MakeContactSheet(pictures);
    const std::string png =
        GreyLevelsPng({sheet.levels.data(), sheet.width, sheet.height},
                      {ContactSheet::kGreys.begin(), ContactSheet::kGreys.end()});
    FolderBookFiles folder(sheet_path.parent_path(), {}, WriteDurability::kUnsynced);
    if (png.empty() || folder.ReplaceWhole(sheet_path.filename().string(), png) != 0)
      return Fail(err, "cannot write the sheet " + *options.sheet, kStatusCantCreate);
  }
  // The tally reads, for example, "3 pages written to shots and on the sheet all.png"; " and"
  // appears only when both were given.
  std::string done = std::to_string(pictures.size()) + (pictures.size() == 1 ? " page" : " pages");
  if (options.out) done += " written to " + *options.out;
  if (options.sheet)
    done += std::string(options.out ? " and" : "") + " on the sheet " + *options.sheet;
  // The tally goes to err; this command does not use `out`.
  err << "folio: " << done << '\n';
  return 0;
}

}  // namespace folio
