#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "book_format/book_pages.h"
#include "pc/book_files.h"
#include "pc/surface.h"

namespace folio {

// The pages render paints, in book order: 0 to 77, then help.
inline constexpr int kHelpPicture = kLastPage + 1;
inline constexpr int kPictureCount = kHelpPicture + 1;

// The picture number of a PAGE argument ("0" to "77", "help" in any case).
std::optional<int> PictureNumber(std::string_view name);
// Its name: the book file the viewer reads for it, and the label and file
// name of its picture ("12", "help", "goto").
std::string PictureName(int number);

// The PAGE arguments as picture numbers in book order, each once; the
// first that names no picture in `bad`, with nothing returned.
std::vector<int> WantedPictures(const std::vector<std::string>& names, std::string& bad);

// What is said of a PAGE argument `bad` that names no picture.
std::string UnknownPage(const std::string& bad);

// Every picture the book has a file for, in book order.
std::vector<int> BookPictures(const BookFiles& files);

// "page 5 is not in the book in `where` (no file "5")" for the first of
// `wanted` whose file the book lacks; nothing when it has them all.
std::optional<std::string> MissingPicture(const BookFiles& files, const std::vector<int>& wanted,
                                          const std::string& where);

struct RenderedPage {
  int number = 0;
  std::array<uint8_t, kScreenWidth * kScreenHeight> pixels{};  // colour numbers 0 and 1
  // The lines its text commands drew, code page 437, as far as they still
  // show: erased characters blank, lines wholly erased or drawn over left out.
  std::vector<std::string> words;
};

// Paints the pictures `wanted` (numbers, each once, in book order) as a
// reader paging on from page 0 with NEXT sees them while the viewer waits for
// a key: the bar and its highlight included, the fill pattern and remembered
// box carried over from every page before, help after page 77 with no bar.
// Every page of the book before the last one wanted is painted, in memory
// only; pages the book lacks are passed over. A page whose script ends in
// a run-time error throws it.
std::vector<RenderedPage> PaintPictures(BookFiles& files, const std::vector<int>& wanted);

// The index as a reader who opens it from the first page at the start sees
// it while it waits for an entry: page 0 painted (when the book has it),
// then GOTO. Its `number` is kIndexPicture. Throws as PaintPictures does.
inline constexpr int kIndexPicture = kPictureCount;
RenderedPage PaintIndexPicture(BookFiles& files);

}  // namespace folio
