#include "pc/png_file.h"

#include <png.h>

#include <array>
#include <memory>

namespace folio {

namespace {

std::string Encode(png_image& image, const PngPixels& picture, const void* colour_map) {
  // Room for the largest PNG the picture can make, so it is encoded once.
  // Left unfilled: the pages of it libpng never reaches cost nothing.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  const auto buffer = std::make_unique_for_overwrite<char[]>(size);
  const bool written = png_image_write_to_memory(&image, buffer.get(), &size, 0, picture.pixels,
                                                 picture.width, colour_map) != 0;
  png_image_free(&image);
  return written ? std::string(buffer.get(), size) : std::string();
}

}  // namespace

std::string TwoColourPng(const PngPixels& picture, Rgb lit) {
  const std::array<png_byte, 6> colour_map{0, 0, 0, lit.red, lit.green, lit.blue};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = 2;  // two entries: libpng writes one bit a pixel
  return Encode(image, picture, colour_map.data());
}

std::string GreyLevelsPng(const PngPixels& picture, const std::vector<uint8_t>& greys) {
  constexpr std::size_t kMostLevels = 16;
  if (greys.empty() || greys.size() > kMostLevels) return {};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_GRAY | PNG_FORMAT_FLAG_COLORMAP;
  image.colormap_entries = static_cast<png_uint_32>(greys.size());
  return Encode(image, picture, greys.data());
}

}  // namespace folio
