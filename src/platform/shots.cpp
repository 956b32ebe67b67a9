/*
 * Writes snapshots of the display into one folder: a graphics screen becomes a two-colour PNG and
 * a text screen becomes a UTF-8 text file. The ShotWriter constructor creates the folder, or
 * throws OutputFailure if it cannot. WriteKeyShot names a shot after a key number and
 * WriteFinalShot uses the name "final". Both go through Write, which picks the format from the
 * display's mode. TextShot turns each row's code page 437 bytes into UTF-8 and drops the blanks at
 * the end of the line.
 */
#include "platform/shots.h"

#include <png.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/cga_palette.h"
#include "platform/output_failure.h"

namespace folio {

namespace {

// What the text screen shows for the bytes outside 32..126: code page 437.
// Byte 0 shows as a blank cell.
constexpr std::array<char16_t, 32> kCp437Low{
    u' ',      u'\u263A', u'\u263B', u'\u2665', u'\u2666', u'\u2663', u'\u2660', u'\u2022',
    u'\u25D8', u'\u25CB', u'\u25D9', u'\u2642', u'\u2640', u'\u266A', u'\u266B', u'\u263C',
    u'\u25BA', u'\u25C4', u'\u2195', u'\u203C', u'\u00B6', u'\u00A7', u'\u25AC', u'\u21A8',
    u'\u2191', u'\u2193', u'\u2192', u'\u2190', u'\u221F', u'\u2194', u'\u25B2', u'\u25BC',
};
// Byte 127 lies past the printable range 32..126 but below the high table, so it gets a constant
// of its own.
constexpr char16_t kCp437Delete = u'\u2302';
// Indexed by byte - 128, so its 128 entries cover bytes 128..255.
constexpr std::array<char16_t, 128> kCp437High{
    u'\u00C7', u'\u00FC', u'\u00E9', u'\u00E2', u'\u00E4', u'\u00E0', u'\u00E5', u'\u00E7',
    u'\u00EA', u'\u00EB', u'\u00E8', u'\u00EF', u'\u00EE', u'\u00EC', u'\u00C4', u'\u00C5',
    u'\u00C9', u'\u00E6', u'\u00C6', u'\u00F4', u'\u00F6', u'\u00F2', u'\u00FB', u'\u00F9',
    u'\u00FF', u'\u00D6', u'\u00DC', u'\u00A2', u'\u00A3', u'\u00A5', u'\u20A7', u'\u0192',
    u'\u00E1', u'\u00ED', u'\u00F3', u'\u00FA', u'\u00F1', u'\u00D1', u'\u00AA', u'\u00BA',
    u'\u00BF', u'\u2310', u'\u00AC', u'\u00BD', u'\u00BC', u'\u00A1', u'\u00AB', u'\u00BB',
    u'\u2591', u'\u2592', u'\u2593', u'\u2502', u'\u2524', u'\u2561', u'\u2562', u'\u2556',
    u'\u2555', u'\u2563', u'\u2551', u'\u2557', u'\u255D', u'\u255C', u'\u255B', u'\u2510',
    u'\u2514', u'\u2534', u'\u252C', u'\u251C', u'\u2500', u'\u253C', u'\u255E', u'\u255F',
    u'\u255A', u'\u2554', u'\u2569', u'\u2566', u'\u2560', u'\u2550', u'\u256C', u'\u2567',
    u'\u2568', u'\u2564', u'\u2565', u'\u2559', u'\u2558', u'\u2552', u'\u2553', u'\u256B',
    u'\u256A', u'\u2518', u'\u250C', u'\u2588', u'\u2584', u'\u258C', u'\u2590', u'\u2580',
    u'\u03B1', u'\u00DF', u'\u0393', u'\u03C0', u'\u03A3', u'\u03C3', u'\u00B5', u'\u03C4',
    u'\u03A6', u'\u0398', u'\u03A9', u'\u03B4', u'\u221E', u'\u03C6', u'\u03B5', u'\u2229',
    u'\u2261', u'\u00B1', u'\u2265', u'\u2264', u'\u2320', u'\u2321', u'\u00F7', u'\u2248',
    u'\u00B0', u'\u2219', u'\u00B7', u'\u221A', u'\u207F', u'\u00B2', u'\u25A0', u'\u00A0',
};

// The tests run from low to high and every byte 0..255 lands in exactly one branch. For example,
// byte 65 is returned unchanged and byte 200 reads kCp437High[72].
char16_t Cp437ToUnicode(uint8_t byte) {
  if (byte < 32) return kCp437Low[byte];
  if (byte < 127) return byte;
  if (byte == 127) return kCp437Delete;
  return kCp437High[byte - 128];
}

// Encodes a 16-bit code unit as one to three UTF-8 bytes. For example, 0xE9 is below 0x800 and
// becomes 0xC3 0xA9.
void AppendUtf8(std::string& out, char16_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    // For code 0x800 and above, the top four bits go into the lead byte. For example, 0x2591
    // becomes 0xE2 0x96 0x91.
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

// Zero-pads to at least four digits, so 7 becomes "0007" and names up to 9999 sort in key order. A
// larger number only gets longer, and 16 bytes hold any int.
std::string FourDigits(int number) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", number);
  return digits;
}

}  // namespace

// Throws both when the folder cannot be made and when the path already exists as something other
// than a folder.
ShotWriter::ShotWriter(std::filesystem::path dir) : dir_(std::move(dir)) {
  std::error_code error;
  std::filesystem::create_directories(dir_, error);
  if (error || !std::filesystem::is_directory(dir_)) {
    throw OutputFailure("cannot create the shots folder " + dir_.string());
  }
}

void ShotWriter::WriteKeyShot(int key_number, const Display& display) {
  Write(FourDigits(key_number), display);
}

void ShotWriter::WriteFinalShot(const Display& display) { Write("final", display); }

// The stream is binary and truncating, so the '\n' bytes and UTF-8 text are written unchanged and
// an earlier shot of the same name is replaced. The state is checked after close, so a failure
// while flushing at close also throws.
void ShotWriter::Write(const std::string& stem, const Display& display) {
  if (display.mode == VideoMode::kGraphics) {
    WriteGraphicsPng(display.graphics, dir_ / (stem + ".png"));
    return;
  }
  const std::filesystem::path path = dir_ / (stem + ".txt");
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << TextShot(display.text);
  out.close();
  if (!out) throw OutputFailure("cannot write the shot " + path.string());
}

void WriteGraphicsPng(const Surface& surface, const std::filesystem::path& path) {
  // Masking with 15 keeps any lit colour inside the 16-entry CGA table. Colour map entry 0 is
  // black and entry 1 is that colour.
  const Rgb lit = kCgaColours[static_cast<std::size_t>(surface.LitColour()) & 15];
  const std::array<png_byte, 6> colour_map{0, 0, 0, lit.red, lit.green, lit.blue};

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = kScreenWidth;
  image.height = kScreenHeight;
  image.format = PNG_FORMAT_RGB_COLORMAP;
  image.colormap_entries = 2;  // two entries: libpng writes one bit a pixel
  // The pixels are one byte per pixel, each byte an index into the colour map, with a row stride
  // of kScreenWidth bytes.
  const bool written = png_image_write_to_file(&image, path.c_str(), 0, surface.Pixels().data(),
                                               kScreenWidth, colour_map.data()) != 0;
  // Frees libpng's internal state whether or not the write succeeded.
  png_image_free(&image);
  if (!written) throw OutputFailure("cannot write the shot " + path.string());
}

// Rows are numbered from 1. The reserve assumes one byte per cell plus a newline, and non-ASCII
// cells make the string grow past it.
std::string TextShot(const TextConsole& console) {
  std::string shot;
  shot.reserve(TextConsole::kRows * (TextConsole::kColumns + 1));
  for (int row = 1; row <= TextConsole::kRows; ++row) {
    const std::size_t line_start = shot.size();
    for (char c : console.RowText(row)) AppendUtf8(shot, Cp437ToUnicode(static_cast<uint8_t>(c)));
    // A byte 0 shows as a blank too, so it ends no line either.
    while (shot.size() > line_start && shot.back() == ' ') shot.pop_back();
    // Every row ends with a newline, so the shot always has kRows lines, even when they are empty.
    shot.push_back('\n');
  }
  return shot;
}

}  // namespace folio
