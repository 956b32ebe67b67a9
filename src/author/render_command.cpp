/*
 * RunRenderCommand parses the wanted page names, opens and checks the book, defaults to every
 * picture it has, and paints them all in memory before touching any output. It then makes or
 * checks the output folder and the sheet's path, writes each page's PNG, then the contact sheet,
 * and prints a single summary line on err. Errors return at once through FailWith with the
 * matching exit status, so any file written before a failure stays on disk.
 */
#include "author/render_command.h"

#include <optional>
#include <string>
#include <vector>

#include "author/contact_sheet.h"
#include "author/rendered_pages.h"
#include "author/tool_outputs.h"
#include "hosts/picture_area.h"
#include "hosts/shared_module_loader.h"
#include "pc/cga_palette.h"
#include "pc/output_file.h"
#include "pc/png_file.h"
#include "pc/runtime_error.h"
#include "sessions/book_refusal.h"
#include "sessions/exit_statuses.h"
#include "sessions/folio_modules.h"
#include "sessions/open_book.h"
#include "sessions/run_setup.h"

namespace folio {

namespace {

constexpr int kWhiteColour = 15;
constexpr int kMonitorWidth = 640;
constexpr int kMonitorHeight = 480;

// Scale 0 writes the screen's own 640x200 pixels; a scale N fits a 4:3 picture into a 640N by 480N
// area, for example 1280 by 960 at scale 2, and enlarges the pixels sharply to that size.
std::string PagePng(const RenderedPage& page, int scale) {
  const Rgb white = kCgaColours[kWhiteColour];
  if (scale == 0) return TwoColourPng({page.pixels.data(), kScreenWidth, kScreenHeight}, white);
  // The 4:3 picture the window would show in an area of that size.
  const PictureRect monitor = FitFourByThree(kMonitorWidth * scale, kMonitorHeight * scale);
  const int width = monitor.width;
  const int height = monitor.height;
  const std::vector<uint8_t> enlarged =
      EnlargeSharp(page.pixels.data(), kScreenWidth, kScreenHeight, width, height);
  return TwoColourPng({enlarged.data(), width, height}, white);
}

}  // namespace

int RunRenderCommand(const CommandLine& options, const std::filesystem::path& start_dir,
                     std::ostream& /*out*/, std::ostream& err) {
  std::string bad;
  // A bad name leaves its text in bad and an empty list; an empty list with no bad name means no
  // page was named.
  std::vector<int> wanted = WantedPictures(options.pages, bad);
  if (!bad.empty()) return FailWith(err, UnknownPage(bad), kStatusUsage);

  std::string error;
  const std::optional<RunSetup> setup = RunSetupFromOptions(options, start_dir, error);
  if (!setup) return FailWith(err, error, kStatusUsage);
  // Nothing of the book is written, so no state folder.
  SharedModuleLoader modules(FolioModuleFolders(), FolioModulePackages());
  OpenedBook book =
      OpenBook(setup->book_dir, options.book.value_or("."), setup->book_where, {}, modules);
  if (!book.files) return FailWith(err, book.error, book.status);
  // A book whose file names are refused stops here with the refusal's own message and status.
  if (const std::optional<BookRefusal> refusal = CheckBookNames(*book.files))
    return FailWith(err, refusal->message, refusal->status);

  // When no page is named, every picture file the book has is rendered; a book with none is a
  // no-input error.
  if (wanted.empty()) {
    wanted = BookPictures(*book.files);
    if (wanted.empty())
      return FailWith(err, "the book in " + setup->book_where + " has no page to render",
                      kStatusNoInput);
  }
  if (const std::optional<std::string> missing =
          MissingPicture(*book.files, wanted, setup->book_where))
    return FailWith(err, *missing, kStatusUsage);

  std::vector<RenderedPage> pictures;
  // All pages are painted before anything is written, so a script's run-time error leaves no
  // output at all.
  try {
    pictures = PaintPictures(*book.files, wanted);
  } catch (const RunTimeError& failure) {
    return FailWith(err, PaintFailure(failure), kStatusDataError);
  }

  // The destinations are made or checked before anything is written.
  std::optional<std::filesystem::path> out_dir;
  if (options.out) {
    out_dir = MadeFolder(start_dir / *options.out);
    if (!out_dir) return FailWith(err, "cannot make the folder " + *options.out, kStatusCantCreate);
  }
  std::filesystem::path sheet_path;
  if (options.sheet) {
    sheet_path = start_dir / *options.sheet;
    // The sheet's folder must already exist; unlike --out, it is never created.
    if (!HasFolder(sheet_path))
      return FailWith(err, "cannot write the sheet " + *options.sheet + ": no such folder",
                      kStatusCantCreate);
    if (const std::string why = WhyNotOutputFile(sheet_path); !why.empty())
      return FailWith(err, "cannot write the sheet " + *options.sheet + ": " + why,
                      kStatusCantCreate);
  }

  // Each PNG is written whole by WriteOutputFile; a failure stops the loop, and earlier pages stay
  // written.
  if (out_dir) {
    for (const RenderedPage& page : pictures) {
      const std::string name = PictureName(page.number) + ".png";
      // Named in messages as the reader named the folder.
      const std::string shown = (std::filesystem::path(*options.out) / name).string();
      const std::string png = PagePng(page, options.scale);
      if (png.empty())
        return FailWith(err, "cannot write " + shown + ": " + PngFailure(), kStatusCantCreate);
      if (const OutputWrite written = WriteOutputFile(*out_dir / name, png); !written.Ok())
        return FailWith(err, "cannot write " + shown + ": " + written.why, kStatusCantCreate);
    }
  }
  if (options.sheet) {
    const ContactSheet sheet = MakeContactSheet(pictures);
    // The sheet is grey levels rather than two colours, encoded with the sheet's own grey table.
    const std::string png =
        GreyLevelsPng({sheet.levels.data(), sheet.width, sheet.height},
                      {ContactSheet::kGreys.begin(), ContactSheet::kGreys.end()});
    if (png.empty())
      return FailWith(err, "cannot write the sheet " + *options.sheet + ": " + PngFailure(),
                      kStatusCantCreate);
    if (const OutputWrite written = WriteOutputFile(sheet_path, png); !written.Ok())
      return FailWith(err, "cannot write the sheet " + *options.sheet + ": " + written.why,
                      kStatusCantCreate);
  }
  // For example, "3 pages written to out and on the sheet s.png"; with neither option it is just
  // "3 pages".
  std::string done = std::to_string(pictures.size()) + (pictures.size() == 1 ? " page" : " pages");
  if (options.out) done += " written to " + *options.out;
  if (options.sheet)
    done += std::string(options.out ? " and" : "") + " on the sheet " + *options.sheet;
  // The success line goes to err as well; out is never written.
  err << "folio: " << done << '\n';
  return 0;
}

}  // namespace folio
