// Screen images: GetImage, PutImage and their size.
//
// An image is a 4-byte header, the width − 1 and the height − 1 as
// little-endian 16-bit numbers, then the rows top to bottom, (width + 7) / 8
// bytes a row, the leftmost pixel in the high bit of the first byte.
//
// PutImage never draws a row below the screen, nor an image wider than the
// screen, so those are not stored: an image keeps at most the screen's
// height in rows, and none at all when it is wider than the screen. The
// header still holds the full size, so an image behaves as if it were
// whole, and a copy of any rectangle takes at most 16 kB.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "pc/surface.h"

namespace folio {

namespace {

constexpr size_t kHeaderBytes = 4;

struct ImageShape {
  int width = 0;
  int height = 0;

  int BytesPerRow() const { return (width + 7) / 8; }
  int StoredRows() const { return width > kScreenWidth ? 0 : std::min(height, kScreenHeight); }
  uint32_t Size() const {
    return static_cast<uint32_t>(kHeaderBytes) +
           static_cast<uint32_t>(StoredRows()) * static_cast<uint32_t>(BytesPerRow());
  }
};

// Eight pixels (bytes of 0 or 1, the leftmost first) as one byte of an
// image row, the leftmost in the high bit, and back.
uint8_t PackEight(const uint8_t* pixels) {
  uint64_t eight;
  std::memcpy(&eight, pixels, sizeof eight);
  return static_cast<uint8_t>((eight * 0x8040201008040201) >> 56);
}

void UnpackEight(uint8_t bits, uint8_t* pixels) {
  const uint64_t spread = (bits * uint64_t{0x0101010101010101}) & 0x0102040810204080;
  const uint64_t eight = ((spread + 0x7F7F7F7F7F7F7F7F) >> 7) & 0x0101010101010101;
  std::memcpy(pixels, &eight, sizeof eight);
}

// The rectangle's corners may come in either order.
ImageShape ShapeOf(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  return {std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1};
}

}  // namespace

uint32_t Surface::ImageSize(int16_t x1, int16_t y1, int16_t x2, int16_t y2) const {
  return ShapeOf(x1, y1, x2, y2).Size();
}

void Surface::GetImage(int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                       std::vector<uint8_t>& buffer) const {
  const ImageShape shape = ShapeOf(x1, y1, x2, y2);
  const int left = std::min(x1, x2);
  const int top = std::min(y1, y2);
  word_pixels_.TakeImage(left, top, shape.width, shape.height);
  buffer.assign(shape.Size(), 0);
  buffer[0] = static_cast<uint8_t>((shape.width - 1) & 0xFF);
  buffer[1] = static_cast<uint8_t>((shape.width - 1) >> 8);
  buffer[2] = static_cast<uint8_t>((shape.height - 1) & 0xFF);
  buffer[3] = static_cast<uint8_t>((shape.height - 1) >> 8);
  const size_t row_bytes = static_cast<size_t>(shape.BytesPerRow());
  for (int row = 0; row < shape.StoredRows(); ++row) {
    const int y = top + row;
    if (y < 0 || y >= kScreenHeight) continue;  // off the screen: reads as 0
    uint8_t* out = &buffer[kHeaderBytes + static_cast<size_t>(row) * row_bytes];
    const int from = std::max(left, 0);
    const int to = std::min(left + shape.width - 1, kScreenWidth - 1);
    const uint8_t* in = &pixels_[static_cast<size_t>(y * kScreenWidth)];
    // Whole bytes of the row eight pixels at a time, the ends pixel by pixel.
    int column = from - left;
    const int last = to - left;
    for (; column <= last && column % 8 != 0; ++column) {
      out[column / 8] |= static_cast<uint8_t>(in[left + column] << (7 - column % 8));
    }
    for (; column + 7 <= last; column += 8) out[column / 8] = PackEight(in + left + column);
    for (; column <= last; ++column) {
      out[column / 8] |= static_cast<uint8_t>(in[left + column] << (7 - column % 8));
    }
  }
}

void Surface::PutImage(int16_t x, int16_t y, const std::vector<uint8_t>& buffer, int op) {
  if (op < 0 || op > 4) return;
  if (buffer.size() < kHeaderBytes) return;
  const ImageShape shape{(buffer[0] | (buffer[1] << 8)) + 1, (buffer[2] | (buffer[3] << 8)) + 1};
  if (buffer.size() < shape.Size()) return;  // not an image this surface made
  if (x < 0 || y < 0 || x + shape.width > kScreenWidth) return;
  const int rows = std::min(shape.StoredRows(), kScreenHeight - y);
  const size_t row_bytes = static_cast<size_t>(shape.BytesPerRow());
  std::array<uint8_t, kScreenWidth> bits{};
  for (int row = 0; row < rows; ++row) {
    const uint8_t* in = &buffer[kHeaderBytes + static_cast<size_t>(row) * row_bytes];
    int column = 0;
    for (; column + 7 < shape.width; column += 8)
      UnpackEight(in[column / 8], &bits[static_cast<size_t>(column)]);
    for (; column < shape.width; ++column) {
      bits[static_cast<size_t>(column)] = (in[column / 8] >> (7 - column % 8)) & 1;
    }
    uint8_t* out = &pixels_[static_cast<size_t>((y + row) * kScreenWidth + x)];
    const int width = shape.width;
    word_pixels_.PutImageRow(op, x, y + row, row, width, shape.height, bits.data());
    switch (op) {
      case 0:  // copy
        std::copy(bits.begin(), bits.begin() + width, out);
        break;
      case 1:  // xor
        for (int i = 0; i < width; ++i) out[i] ^= bits[static_cast<size_t>(i)];
        break;
      case 2:  // or
        for (int i = 0; i < width; ++i) out[i] |= bits[static_cast<size_t>(i)];
        break;
      case 3:  // and
        for (int i = 0; i < width; ++i) out[i] &= bits[static_cast<size_t>(i)];
        break;
      default:  // not: the image inverted
        for (int i = 0; i < width; ++i) out[i] = bits[static_cast<size_t>(i)] ^ 1;
        break;
    }
  }
}

}  // namespace folio
