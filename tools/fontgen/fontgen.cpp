// Turns the system's font files into C++ tables that folio compiles in:
//   folio_fontgen <8x8.psf.gz> <8x16.psf.gz> <triplex.jhf> <out.cpp>
// The bitmap fonts are PSF1 files with a Unicode table; their glyphs are put
// in code page 437 order. The stroked font is a Hershey .jhf file whose
// glyphs are the printable ASCII characters in order from the blank on.

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "pc/cp437.h"

namespace {

// Code points a font may hold under another name: the same shape drawn for
// a neighbouring character (the blank for the no-break space, the middle dot
// for the bullet operator, and so on).
const std::multimap<uint16_t, uint16_t> kStandIns = {
    {0x00A0, 0x0020}, {0x2219, 0x00B7}, {0x00B7, 0x2219}, {0x03B2, 0x00DF}, {0x00DF, 0x03B2},
    {0x00B5, 0x03BC}, {0x03A9, 0x2126}, {0x2126, 0x03A9}, {0x03B5, 0x2208}, {0x2208, 0x03B5},
};

// Glyphs drawn here for the few code page 437 characters that the 8x8 font
// lacks, in its style: seven columns wide, the eighth left blank.
const std::map<std::pair<uint16_t, int>, std::vector<uint8_t>> kDrawnGlyphs = {
    {{0x25BA, 8}, {0x80, 0xE0, 0xF8, 0xFE, 0xF8, 0xE0, 0x80, 0x00}},  // right-pointing triangle
    {{0x25C4, 8}, {0x02, 0x0E, 0x3E, 0xFE, 0x3E, 0x0E, 0x02, 0x00}},  // left-pointing triangle
    {{0x20A7, 8}, {0xF8, 0xCC, 0xCC, 0xFA, 0xC6, 0xCF, 0xC6, 0xC7}},  // peseta sign
    {{0x2310, 8}, {0x00, 0x00, 0x00, 0xFE, 0xC0, 0xC0, 0x00, 0x00}},  // reversed not sign
    {{0x221E, 8}, {0x00, 0x00, 0x6C, 0x92, 0x92, 0x6C, 0x00, 0x00}},  // infinity
    {{0x2229, 8}, {0x00, 0x78, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0x00}},  // intersection
    {{0x2261, 8}, {0x00, 0xFC, 0x00, 0xFC, 0x00, 0xFC, 0x00, 0x00}},  // identical to
};

struct BitmapFont {
  int height = 0;
  std::vector<std::vector<uint8_t>> glyphs;
  std::map<uint32_t, size_t> glyph_of_code_point;
};

std::vector<uint8_t> ReadGzip(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) throw std::runtime_error("cannot open " + path);
  std::vector<uint8_t> data;
  std::array<uint8_t, 65536> chunk{};
  for (;;) {
    const int got = gzread(file, chunk.data(), static_cast<unsigned>(chunk.size()));
    if (got < 0) {
      gzclose(file);
      throw std::runtime_error("cannot read " + path);
    }
    if (got == 0) break;
    data.insert(data.end(), chunk.begin(), chunk.begin() + got);
  }
  gzclose(file);
  return data;
}

// PSF1: magic 36 04, mode, glyph height; 256 or 512 glyphs of one byte a row;
// with mode bit 1 a Unicode table follows: for each glyph 16-bit code points
// up to FFFF, FFFE starting sequences that this generator does not need.
BitmapFont ReadPsf1(const std::string& path) {
  const std::vector<uint8_t> data = ReadGzip(path);
  if (data.size() < 4 || data[0] != 0x36 || data[1] != 0x04) {
    throw std::runtime_error(path + ": not a PSF1 font");
  }
  const int mode = data[2];
  BitmapFont font;
  font.height = data[3];
  const size_t count = (mode & 1) ? 512 : 256;
  const size_t glyph_bytes = static_cast<size_t>(font.height);
  size_t at = 4;
  if (data.size() < at + count * glyph_bytes) throw std::runtime_error(path + ": truncated");
  for (size_t g = 0; g < count; ++g, at += glyph_bytes) {
    font.glyphs.emplace_back(data.begin() + static_cast<std::ptrdiff_t>(at),
                             data.begin() + static_cast<std::ptrdiff_t>(at + glyph_bytes));
  }
  if ((mode & 2) == 0) throw std::runtime_error(path + ": no Unicode table");
  size_t glyph = 0;
  bool in_sequence = false;
  while (glyph < count && at + 1 < data.size()) {
    const uint16_t value = static_cast<uint16_t>(data[at] | (data[at + 1] << 8));
    at += 2;
    if (value == 0xFFFF) {
      ++glyph;
      in_sequence = false;
    } else if (value == 0xFFFE) {
      in_sequence = true;
    } else if (!in_sequence) {
      font.glyph_of_code_point.emplace(value, glyph);
    }
  }
  return font;
}

std::optional<size_t> FindGlyph(const BitmapFont& font, uint16_t code_point) {
  if (auto it = font.glyph_of_code_point.find(code_point); it != font.glyph_of_code_point.end()) {
    return it->second;
  }
  auto [first, last] = kStandIns.equal_range(code_point);
  for (auto it = first; it != last; ++it) {
    if (auto found = font.glyph_of_code_point.find(it->second);
        found != font.glyph_of_code_point.end()) {
      return found->second;
    }
  }
  return std::nullopt;
}

// The glyphs in code page 437 order. Character 0 is blank, as on the PC.
// A character the font lacks is taken from the drawn glyphs, or, for a font
// twice as high as the 8x8 glyphs given as `shorter`, made from the 8x8 glyph
// with every row doubled (the 8x16 font lacks most of the PC's symbols and
// the block elements). One missing everywhere is an error, so that a changed
// font file cannot quietly lose glyphs.
std::vector<std::vector<uint8_t>> Cp437Glyphs(const BitmapFont& font, const std::string& path,
                                              const std::vector<std::vector<uint8_t>>* shorter) {
  std::vector<std::vector<uint8_t>> glyphs;
  std::string missing;
  for (int c = 0; c < 256; ++c) {
    if (c == 0) {
      glyphs.emplace_back(static_cast<size_t>(font.height), uint8_t{0});
      continue;
    }
    const uint16_t code_point = folio::Cp437ToUnicode(static_cast<uint8_t>(c));
    const std::optional<size_t> glyph = FindGlyph(font, code_point);
    if (!glyph) {
      if (auto drawn = kDrawnGlyphs.find({code_point, font.height}); drawn != kDrawnGlyphs.end()) {
        glyphs.push_back(drawn->second);
        continue;
      }
      if (shorter != nullptr && font.height == 16) {
        std::vector<uint8_t> doubled;
        for (uint8_t row : (*shorter)[static_cast<size_t>(c)])
          doubled.insert(doubled.end(), 2, row);
        glyphs.push_back(std::move(doubled));
        continue;
      }
      missing += ' ';
      missing += std::to_string(c);
      glyphs.emplace_back(static_cast<size_t>(font.height), uint8_t{0});
      continue;
    }
    glyphs.push_back(font.glyphs[*glyph]);
  }
  if (!missing.empty()) throw std::runtime_error(path + ": no glyph for code page 437" + missing);
  return glyphs;
}

struct StrokeGlyph {
  int left = 0;
  int right = 0;
  std::vector<std::pair<int, int>> points;  // x == -128: pen up
};

// A glyph with strokes but no width (the triplex "J" comes with its right
// bearing equal to its left one, so that it would overprint the next letter)
// gets a right bearing as far past its strokes as the left one lies before
// them.
void RepairBearings(StrokeGlyph& glyph) {
  if (glyph.right > glyph.left) return;
  int min_x = 127, max_x = -127;
  for (auto [x, y] : glyph.points) {
    if (x == -128) continue;
    min_x = std::min(min_x, x);
    max_x = std::max(max_x, x);
  }
  if (min_x > max_x) return;
  glyph.right = max_x + std::max(min_x - glyph.left, 1);
}

// A .jhf record: glyph number (5 columns), vertex count (3 columns), then
// that many pairs of letters, each coordinate the letter's distance from
// "R"; the first pair holds the left and right bearings and " R" lifts the
// pen. Long records may be wrapped over several lines.
std::vector<StrokeGlyph> ReadJhf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<StrokeGlyph> glyphs;
  size_t at = 0;
  auto skip_line_ends = [&] {
    while (at < text.size() && (text[at] == '\n' || text[at] == '\r')) ++at;
  };
  auto take = [&]() -> char {
    skip_line_ends();
    if (at >= text.size()) throw std::runtime_error(path + ": truncated glyph");
    return text[at++];
  };
  for (;;) {
    skip_line_ends();
    if (at >= text.size()) break;
    if (at + 8 > text.size()) throw std::runtime_error(path + ": truncated header");
    const int vertices = std::stoi(text.substr(at + 5, 3));
    at += 8;
    if (vertices < 1) throw std::runtime_error(path + ": glyph without bearings");
    StrokeGlyph glyph;
    glyph.left = take() - 'R';
    glyph.right = take() - 'R';
    for (int v = 1; v < vertices; ++v) {
      const char x = take();
      const char y = take();
      if (x == ' ' && y == 'R') {
        glyph.points.emplace_back(-128, 0);
      } else {
        glyph.points.emplace_back(x - 'R', y - 'R');
      }
    }
    RepairBearings(glyph);
    glyphs.push_back(std::move(glyph));
  }
  if (glyphs.size() < 95) throw std::runtime_error(path + ": fewer than 95 glyphs");
  return glyphs;
}

std::string Hex(uint8_t byte) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", byte);
  return text;
}

void EmitBitmapTable(std::ostream& out, const char* name, const char* type,
                     const std::vector<std::vector<uint8_t>>& glyphs) {
  out << "const std::array<" << type << ", 256> " << name << " = {{\n";
  for (size_t c = 0; c < glyphs.size(); ++c) {
    out << "    {{";
    for (size_t row = 0; row < glyphs[c].size(); ++row) {
      out << (row ? ", " : "") << Hex(glyphs[c][row]);
    }
    out << "}},  // " << c << "\n";
  }
  out << "}};\n\n";
}

void EmitTriplex(std::ostream& out, const std::vector<StrokeGlyph>& glyphs) {
  out << "namespace {\nconstexpr StrokeGlyph kGlyphs[] = {\n";
  size_t first = 0;
  for (size_t g = 0; g < glyphs.size(); ++g) {
    out << "    {" << glyphs[g].left << ", " << glyphs[g].right << ", " << first << ", "
        << glyphs[g].points.size() << "},  // " << (32 + g) << "\n";
    first += glyphs[g].points.size();
  }
  out << "};\nconstexpr StrokePoint kPoints[] = {\n";
  for (const StrokeGlyph& glyph : glyphs) {
    out << "   ";
    for (auto [x, y] : glyph.points) out << " {" << x << ", " << y << "},";
    out << "\n";
  }
  out << "};\n}  // namespace\n\n";
  out << "const std::span<const StrokeGlyph> kTriplexGlyphs(kGlyphs);\n";
  out << "const std::span<const StrokePoint> kTriplexPoints(kPoints);\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: folio_fontgen <8x8.psf.gz> <8x16.psf.gz> <triplex.jhf> <out.cpp>\n";
    return 2;
  }
  try {
    const BitmapFont vga8 = ReadPsf1(argv[1]);
    const BitmapFont vga16 = ReadPsf1(argv[2]);
    if (vga8.height != 8) throw std::runtime_error(std::string(argv[1]) + ": not 8 rows high");
    if (vga16.height != 16) throw std::runtime_error(std::string(argv[2]) + ": not 16 rows high");
    const std::vector<StrokeGlyph> triplex = ReadJhf(argv[3]);

    std::ostringstream out;
    out << "// Generated by folio_fontgen from " << argv[1] << ", " << argv[2] << " and " << argv[3]
        << ". Do not edit.\n\n";
    out << "#include \"pc/fonts.h\"\n\nnamespace folio::font_data {\n\n";
    const std::vector<std::vector<uint8_t>> glyphs8 = Cp437Glyphs(vga8, argv[1], nullptr);
    EmitBitmapTable(out, "kVga8", "Glyph8", glyphs8);
    EmitBitmapTable(out, "kVga16", "Glyph16", Cp437Glyphs(vga16, argv[2], &glyphs8));
    EmitTriplex(out, triplex);
    out << "\n}  // namespace folio::font_data\n";

    // Written whole or not at all, so a failed run leaves no half file.
    const std::string path = argv[4];
    const std::string temporary = path + ".tmp";
    {
      std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
      file << out.str();
      if (!file.flush()) throw std::runtime_error("cannot write " + temporary);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
      throw std::runtime_error("cannot write " + path);
    }
  } catch (const std::exception& error) {
    std::cerr << "folio_fontgen: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
