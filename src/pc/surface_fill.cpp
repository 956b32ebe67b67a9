// Bars and flood fills in the fill pattern.

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "pc/surface.h"

namespace folio {

namespace {

// The twelve fill patterns, eight rows of eight pixels each, the leftmost
// pixel in the high bit. They are anchored to the screen: the pixel (x, y)
// takes bit x mod 8 of row y mod 8.
constexpr std::array<std::array<uint8_t, 8>, 12> kFillPatterns = {{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // empty
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // solid
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // light slashes
    {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},  // slashes
    {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},  // backslashes
    {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B},  // light backslashes
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // hatch
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // cross-hatch
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // interleave
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // wide dots
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // close dots
}};

// Marks the pixels that are not of the border colour. Pixels hold 0 or 1,
// so for those borders the mark is the pixel or its complement, worked out
// eight pixels at a time.
void MarkJoinable(const uint8_t* pixels, std::size_t count, int border, uint8_t* can_join) {
  if (border != 0 && border != 1) {
    std::memset(can_join, 1, count);
    return;
  }
  if (border == 0) {
    std::memcpy(can_join, pixels, count);
    return;
  }
  constexpr uint64_t kOnes = 0x0101010101010101;
  std::size_t at = 0;
  for (; at + sizeof(uint64_t) <= count; at += sizeof(uint64_t)) {
    uint64_t eight;
    std::memcpy(&eight, pixels + at, sizeof eight);
    eight ^= kOnes;
    std::memcpy(can_join + at, &eight, sizeof eight);
  }
  for (; at < count; ++at) can_join[at] = pixels[at] ^ 1;
}

}  // namespace

int Surface::PatternColour(int x, int y) const {
  const uint8_t row = kFillPatterns[static_cast<size_t>(fill_pattern_)][static_cast<size_t>(y & 7)];
  return ((row >> (7 - (x & 7))) & 1) ? fill_colour_ : 0;
}

void Surface::FillSpan(int y, int x_from, int x_to) {
  const uint8_t bits =
      kFillPatterns[static_cast<size_t>(fill_pattern_)][static_cast<size_t>(y & 7)];
  uint8_t* row = &pixels_[static_cast<size_t>(y * kScreenWidth)];
  word_pixels_.DrawRun(static_cast<size_t>(y * kScreenWidth + x_from),
                       static_cast<size_t>(x_to - x_from + 1));
  if (bits == 0x00 || (bits == 0xFF && fill_colour_ == 1) || fill_colour_ == 0) {
    const uint8_t colour = (bits == 0xFF && fill_colour_ == 1) ? 1 : 0;
    std::fill(row + x_from, row + x_to + 1, colour);
    return;
  }
  std::array<uint8_t, 8> colours{};
  for (int bit = 0; bit < 8; ++bit) colours[static_cast<size_t>(bit)] = (bits >> (7 - bit)) & 1;
  // The pattern repeats every eight pixels from x = 0: whole repeats are
  // stored at once, the ends pixel by pixel.
  int x = x_from;
  for (; x <= x_to && (x & 7) != 0; ++x) row[x] = colours[static_cast<size_t>(x & 7)];
  for (; x + 7 <= x_to; x += 8) std::memcpy(row + x, colours.data(), colours.size());
  for (; x <= x_to; ++x) row[x] = colours[static_cast<size_t>(x & 7)];
}

void Surface::Bar(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  const int left = std::max<int>(std::min(x1, x2), 0);
  const int right = std::min<int>(std::max(x1, x2), kScreenWidth - 1);
  const int top = std::max<int>(std::min(y1, y2), 0);
  const int bottom = std::min<int>(std::max(y1, y2), kScreenHeight - 1);
  for (int y = top; y <= bottom; ++y) {
    if (left <= right) FillSpan(y, left, right);
  }
}

// The region is found whole before anything is painted: the fill colour is
// also the border colour here, and a pattern's painted pixels must not wall
// off the rest of the region. Spans on an explicit stack keep the work
// proportional to the area and the stack off the call stack.
void Surface::FloodFill(int16_t seed_x, int16_t seed_y, int border) {
  if (seed_x < 0 || seed_x >= kScreenWidth || seed_y < 0 || seed_y >= kScreenHeight) return;
  // A pixel can join the region when it is not of the border colour and is
  // not in the region yet. Rows are marked when the fill first reaches them,
  // so a small region costs little however large the screen.
  // Left uncleared, as make_unique_for_overwrite would, which the web
  // build's C++ library lacks.
  if (!fill_space_.can_join) fill_space_.can_join.reset(new uint8_t[pixels_.size()]);
  uint8_t* can_join = fill_space_.can_join.get();
  std::array<bool, kScreenHeight> row_marked{};
  auto joinable_row = [&](int y) {
    uint8_t* row = &can_join[static_cast<size_t>(y * kScreenWidth)];
    if (!row_marked[static_cast<size_t>(y)]) {
      MarkJoinable(&pixels_[static_cast<size_t>(y * kScreenWidth)], kScreenWidth, border, row);
      row_marked[static_cast<size_t>(y)] = true;
    }
    return row;
  };
  if (!joinable_row(seed_y)[seed_x]) return;

  std::vector<FillSpace::Span>& region = fill_space_.region;
  std::vector<std::pair<int, int>>& seeds = fill_space_.seeds;
  region.clear();
  seeds.assign(1, {seed_x, seed_y});
  while (!seeds.empty()) {
    const auto [x, y] = seeds.back();
    seeds.pop_back();
    uint8_t* row = joinable_row(y);
    if (!row[x]) continue;
    int from = x;
    while (from > 0 && row[from - 1]) --from;
    const void* stop = std::memchr(row + x, 0, static_cast<size_t>(kScreenWidth - x));
    const int to =
        stop ? static_cast<int>(static_cast<const uint8_t*>(stop) - row) - 1 : kScreenWidth - 1;
    std::fill(row + from, row + to + 1, uint8_t{0});
    region.push_back({y, from, to});
    for (int next_y : {y - 1, y + 1}) {
      if (next_y < 0 || next_y >= kScreenHeight) continue;
      // One seed for each run of joinable pixels next to the span.
      const uint8_t* next = joinable_row(next_y);
      int run_x = from;
      while (run_x <= to) {
        const size_t left = static_cast<size_t>(to - run_x + 1);
        const void* start = std::memchr(next + run_x, 1, left);
        if (start == nullptr) break;
        run_x = static_cast<int>(static_cast<const uint8_t*>(start) - next);
        seeds.emplace_back(run_x, next_y);
        const void* end = std::memchr(next + run_x, 0, static_cast<size_t>(to - run_x + 1));
        if (end == nullptr) break;
        run_x = static_cast<int>(static_cast<const uint8_t*>(end) - next) + 1;
      }
    }
  }
  for (const FillSpace::Span& span : region) FillSpan(span.y, span.x_from, span.x_to);
}

}  // namespace folio
