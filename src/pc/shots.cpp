/*
 * Writes one shot for each scripted key and one at the end: a graphics screen becomes a two-colour
 * PNG and a text screen becomes 25 UTF-8 lines, each named by its stem inside the folder the
 * constructor makes. Every failure, from making the folder to encoding or writing, throws
 * OutputFailure with the path and the reason.
 */
#include "pc/shots.h"

#include <array>
#include <cstdio>
#include <system_error>
#include <utility>
#include <vector>

#include "pc/cga_palette.h"
#include "pc/cp437.h"
#include "pc/cp437_text.h"
#include "pc/output_failure.h"
#include "pc/output_file.h"
#include "pc/png_file.h"

namespace folio {

namespace {

// What a text screen cell shows: its code page 437 character, with byte 0
// as a blank cell.
char16_t ShownAs(uint8_t byte) { return byte == 0 ? u' ' : Cp437ToUnicode(byte); }

// Pads with zeros to at least four digits, so key 7 gives "0007", while a larger number such as
// 12345 keeps all its digits.
std::string FourDigits(int number) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", number);
  return digits;
}

}  // namespace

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

void ShotWriter::Write(const std::string& stem, const Display& display) {
  // Any mode other than graphics is shot as text.
  if (display.mode == VideoMode::kGraphics) {
    WriteGraphicsPng(display.graphics, dir_ / (stem + ".png"));
    return;
  }
  const std::filesystem::path path = dir_ / (stem + ".txt");
  if (const OutputWrite written = WriteOutputFile(path, TextShot(display.text)); !written.Ok())
    throw OutputFailure("cannot write the shot " + path.string() + ": " + written.why);
}

void WriteGraphicsPng(const Surface& surface, const std::filesystem::path& path) {
  // Only the low four bits index the 16-entry CGA colour table.
  const Rgb lit = kCgaColours[static_cast<std::size_t>(surface.LitColour()) & 15];
  const std::string png = TwoColourPng({surface.Pixels().data(), kScreenWidth, kScreenHeight}, lit);
  // Written whole or not at all: a full disk leaves no empty picture behind.
  if (png.empty())
    throw OutputFailure("cannot write the shot " + path.string() + ": " + PngFailure());
  if (const OutputWrite written = WriteOutputFile(path, png); !written.Ok())
    throw OutputFailure("cannot write the shot " + path.string() + ": " + written.why);
}

std::string TextShot(const TextConsole& console) {
  std::string shot;
  // Reserves one byte per cell plus one newline per row; characters above 127 take more UTF-8
  // bytes, so this is only a starting size.
  shot.reserve(TextConsole::kRows * (TextConsole::kColumns + 1));
  for (int row = 1; row <= TextConsole::kRows; ++row) {
    const std::size_t line_start = shot.size();
    for (char c : console.RowText(row)) AppendUtf8(shot, ShownAs(static_cast<uint8_t>(c)));
    // A byte 0 shows as a blank too, so it ends no line either.
    while (shot.size() > line_start && shot.back() == ' ') shot.pop_back();
    shot.push_back('\n');
  }
  return shot;
}

}  // namespace folio
