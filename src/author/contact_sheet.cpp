/*
 * Builds a grey contact sheet from painted pages. MakeContactSheet sizes sheet.levels for the
 * grid, then for each page in order PutThumbnail writes its thumbnail and PutLabel its name into
 * that buffer. Both index the buffer by sheet.width, so the sheet's size must be set before either
 * is called.
 */
#include "author/contact_sheet.h"

#include <algorithm>
#include <array>
#include <string>

#include "hosts/picture_area.h"
#include "pc/fonts.h"

namespace folio {

namespace {

// Twice the thumbnail size, 640 by 480, so each thumbnail pixel covers a two by two block of this
// monitor grid.
constexpr int kMonitorWidth = 2 * ContactSheet::kThumbWidth;
constexpr int kMonitorHeight = 2 * ContactSheet::kThumbHeight;
constexpr int kGlyphSize = 8;

// Each thumbnail pixel counts the lit pixels of the two by two at 640x480
// behind it, read straight from the screen.
void PutThumbnail(const RenderedPage& page, int left, int top, ContactSheet& sheet) {
  // The screen column behind each of the 640 monitor columns, worked out once per page rather than
  // once per row.
  std::array<int, 2 * ContactSheet::kThumbWidth> columns{};
  for (int x = 0; x < kMonitorWidth; ++x)
    columns[static_cast<std::size_t>(x)] = SharpSource(x, kMonitorWidth, kScreenWidth);
  for (int y = 0; y < ContactSheet::kThumbHeight; ++y) {
    const uint8_t* upper =
        &page.pixels[static_cast<std::size_t>(SharpSource(2 * y, kMonitorHeight, kScreenHeight)) *
                     kScreenWidth];
    const uint8_t* lower = &page.pixels[static_cast<std::size_t>(
                                            SharpSource(2 * y + 1, kMonitorHeight, kScreenHeight)) *
                                        kScreenWidth];
    uint8_t* to = &sheet.levels[static_cast<std::size_t>(top + y) * sheet.width + left];
    for (int x = 0; x < ContactSheet::kThumbWidth; ++x) {
      const int left_column = columns[static_cast<std::size_t>(2 * x)];
      const int right_column = columns[static_cast<std::size_t>(2 * x + 1)];
      // Four lit-or-not tests summed give 0 to 4, the index into kGreys.
      to[x] = static_cast<uint8_t>((upper[left_column] != 0) + (upper[right_column] != 0) +
                                   (lower[left_column] != 0) + (lower[right_column] != 0));
    }
  }
}

// The name in the 8x8 font, centred under the thumbnail.
void PutLabel(const std::string& name, int left, int top, ContactSheet& sheet) {
  const int text_width = static_cast<int>(name.size()) * kGlyphSize;
  // A name narrower than the thumbnail is centred: "help", 32 pixels wide, starts 144 pixels in. A
  // wider name starts at the thumbnail's left edge.
  const int start = left + std::max(0, (ContactSheet::kThumbWidth - text_width) / 2);
  for (std::size_t k = 0; k < name.size(); ++k) {
    const Glyph8& glyph = Vga8Glyph(static_cast<uint8_t>(name[k]));
    for (int row = 0; row < kGlyphSize; ++row) {
      uint8_t* to = &sheet.levels[static_cast<std::size_t>(top + row) * sheet.width + start +
                                  static_cast<int>(k) * kGlyphSize];
      for (int bit = 0; bit < kGlyphSize; ++bit) {
        // The glyph row's top bit is its leftmost pixel.
        if (glyph[static_cast<std::size_t>(row)] & (0x80 >> bit))
          to[bit] = ContactSheet::kLabelLevel;
      }
    }
  }
}

}  // namespace

ContactSheet MakeContactSheet(const std::vector<RenderedPage>& pages) {
  ContactSheet sheet;
  const int count = static_cast<int>(pages.size());
  const int columns = std::min(count, ContactSheet::kColumns);
  // Rows round up. Eight pages give 6 columns and 2 rows, a sheet 8 + 6*328 = 1976 wide and 8 +
  // 2*259 = 526 high; no pages give an 8 by 8 sheet of level 0.
  const int rows = (count + ContactSheet::kColumns - 1) / ContactSheet::kColumns;
  sheet.width = ContactSheet::kGap + columns * ContactSheet::kCellWidth;
  sheet.height = ContactSheet::kGap + rows * ContactSheet::kCellHeight;
  sheet.levels.assign(static_cast<std::size_t>(sheet.width) * sheet.height, 0);
  for (int k = 0; k < count; ++k) {
    const int left = ContactSheet::kGap + (k % ContactSheet::kColumns) * ContactSheet::kCellWidth;
    const int top = ContactSheet::kGap + (k / ContactSheet::kColumns) * ContactSheet::kCellHeight;
    const RenderedPage& page = pages[static_cast<std::size_t>(k)];
    PutThumbnail(page, left, top, sheet);
    PutLabel(PictureName(page.number), left,
             top + ContactSheet::kThumbHeight + ContactSheet::kLabelSpace, sheet);
  }
  return sheet;
}

}  // namespace folio
