/*
 * The functions here turn page names into picture numbers and back, check which pictures a book
 * has, and paint pictures with a headless PC held entirely in memory. PaintPictures walks every
 * existing picture in number order on a single MemoryPc, so each page is shown on the state the
 * earlier pages leave, and it keeps only the wanted ones. PaintIndexPicture shows the first page,
 * when it exists, before the index. Shown captures the pixels and the words a reader would see.
 */
#include "author/rendered_pages.h"

#include <algorithm>
#include <cctype>

#include "book_format/book_index.h"
#include "book_format/book_pages.h"
#include "page/page_memory.h"
#include "pc/headless_host.h"
#include "pc/memory_printer.h"
#include "pc/pc.h"
#include "shell/menu_buttons.h"
#include "shell/page_view.h"

namespace folio {

namespace {

// The PC with its screen in graphics mode, as start-up leaves it, and
// nothing of it outside memory.
struct MemoryPc {
  // host and printer are declared before pc, so they are built first, before pc's constructor uses
  // them.
  explicit MemoryPc(BookFiles& files) : pc(host, files, printer, PcSetup{}) {
    pc.video.InitGraph(kCgaDriver, kCgaHighResMode);
    pc.display.graphics.ClearDevice();
    // The words are those the reader sees, not every one drawn.
    pc.display.graphics.KeepWordPixels();
  }
  HeadlessHost host;
  MemoryPrinter printer;
  Pc pc;
  PageMemory memory;
};

RenderedPage Shown(const Pc& pc, int number) {
  RenderedPage picture;
  picture.number = number;
  picture.pixels = pc.display.graphics.Pixels();
  picture.words = pc.display.graphics.VisibleWords();
  return picture;
}

}  // namespace

std::optional<int> PictureNumber(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Only help is matched case-insensitively; page names are parsed from the name exactly as given.
  if (lower == kHelpFileName) return kHelpPicture;
  // Named as the page's file is: "+5", " 5" and "05" name no page.
  if (const std::optional<int16_t> page = PageNamed(name)) return *page;
  return {};
}

std::string PictureName(int number) {
  if (number == kHelpPicture) return std::string(kHelpFileName);
  if (number == kIndexPicture) return std::string(kGotoFileName);
  return PageFileName(static_cast<int16_t>(number));
}

// Duplicates are dropped after sorting, so ["7", "3", "7"] gives [3, 7]; the first unknown name
// stops parsing and returns an empty list.
std::vector<int> WantedPictures(const std::vector<std::string>& names, std::string& bad) {
  std::vector<int> wanted;
  for (const std::string& name : names) {
    const std::optional<int> number = PictureNumber(name);
    if (!number) {
      bad = name;
      return {};
    }
    wanted.push_back(*number);
  }
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  return wanted;
}

std::string UnknownPage(const std::string& bad) {
  return "unknown page \"" + bad + "\": the pages are " + PictureName(kFirstPage) + " to " +
         PictureName(kLastPage) + " and " + PictureName(kHelpPicture);
}

// Collects every number from 0 up to kPictureCount minus one whose picture file exists, in
// ascending order.
std::vector<int> BookPictures(const BookFiles& files) {
  std::vector<int> pictures;
  for (int number = 0; number < kPictureCount; ++number) {
    if (files.Exists(PictureName(number))) pictures.push_back(number);
  }
  return pictures;
}

std::optional<std::string> MissingPicture(const BookFiles& files, const std::vector<int>& wanted,
                                          const std::string& where) {
  for (const int number : wanted) {
    if (!files.Exists(PictureName(number)))
      return "page " + PictureName(number) + " is not in the book in " + where + " (no file \"" +
             PictureName(number) + "\")";
  }
  return std::nullopt;
}

std::vector<RenderedPage> PaintPictures(BookFiles& files, const std::vector<int>& wanted) {
  std::vector<RenderedPage> pictures;
  if (wanted.empty()) return pictures;
  // Painting runs only up to the largest wanted number; pictures after it are never painted.
  const int last = *std::max_element(wanted.begin(), wanted.end());
  MemoryPc screen(files);
  for (int number = kFirstPage; number <= last; ++number) {
    // A missing file is skipped rather than painted, so it leaves no state for the pages after it.
    if (!files.Exists(PictureName(number))) continue;
    if (number == kHelpPicture) {
      ShowHelpAwaitingKey(screen.pc, screen.memory);
    } else {
      // Paging with N keeps the button selected at start-up.
      ShowPageAwaitingKey(screen.pc, screen.memory, static_cast<int16_t>(number), kStartingButton);
    }
    // Unwanted pictures are still painted so that later pages start from the same state; only
    // their capture is skipped.
    if (std::find(wanted.begin(), wanted.end(), number) == wanted.end()) continue;
    pictures.push_back(Shown(screen.pc, number));
  }
  return pictures;
}

RenderedPage PaintIndexPicture(BookFiles& files) {
  MemoryPc screen(files);
  if (files.Exists(PictureName(kFirstPage)))
    ShowPageAwaitingKey(screen.pc, screen.memory, kFirstPage, kStartingButton);
  // The index is always painted, even when no first page exists; callers check that the index file
  // exists first.
  ShowIndexAwaitingKey(screen.pc, screen.memory);
  return Shown(screen.pc, kIndexPicture);
}

}  // namespace folio
