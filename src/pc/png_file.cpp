#include "pc/png_file.h"

#include <dlfcn.h>
#include <png.h>

#include <array>
#include <memory>
#include <optional>

namespace folio {

namespace {

// libpng (and zlib with it) is opened the first time a picture is encoded,
// not when folio starts: most headless runs write no picture, and mapping
// the two took a tenth of such a run. Its Debian package is still a
// dependency of folio's own.
static_assert(PNG_LIBPNG_VER_SONUM == 16, "the library's file name below names its ABI");
constexpr const char* kPngLibrary = "libpng16.so.16";

struct PngCalls {
  decltype(&png_image_write_to_memory) write_to_memory;
  decltype(&png_image_free) free;
};

// The library's calls, or why there are none. The loader keeps the library
// once it is opened, so a later call only finds it again.
std::optional<PngCalls> OpenPng(std::string& why) {
  void* library = dlopen(kPngLibrary, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* error = dlerror();
    why = error != nullptr ? error : kPngLibrary;
    return std::nullopt;
  }
  PngCalls calls{
      reinterpret_cast<decltype(&png_image_write_to_memory)>(
          dlsym(library, "png_image_write_to_memory")),
      reinterpret_cast<decltype(&png_image_free)>(dlsym(library, "png_image_free")),
  };
  if (calls.write_to_memory == nullptr || calls.free == nullptr) {
    why = std::string(kPngLibrary) + " lacks the simplified writing calls";
    return std::nullopt;
  }
  return calls;
}

std::string Encode(png_image& image, const PngPixels& picture, const void* colour_map) {
  std::string why;
  const std::optional<PngCalls> png = OpenPng(why);
  if (!png) return {};
  // Room for the largest PNG the picture can make, so it is encoded once.
  // Left unfilled: the pages of it libpng never reaches cost nothing.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  const auto buffer = std::make_unique_for_overwrite<char[]>(size);
  const bool written = png->write_to_memory(&image, buffer.get(), &size, 0, picture.pixels,
                                            picture.width, colour_map) != 0;
  png->free(&image);
  return written ? std::string(buffer.get(), size) : std::string();
}

}  // namespace

std::string PngFailure() {
  std::string why;
  if (OpenPng(why)) return "the picture cannot be encoded";
  return "the picture cannot be encoded: " + why;
}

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
