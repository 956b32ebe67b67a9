/*
 * Splits a DOS text held whole in memory into lines. The constructor fixes the end at the first
 * Ctrl-Z. Each ReadLine scans from the current position to the next CR, keeps at most
 * kMaxStringLength of those bytes, and steps past the CR and a LF right after it.
 */
#include "pc/text_file.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace folio {

namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';

}  // namespace

TextReader::TextReader(std::string bytes) : bytes_(std::move(bytes)) {
  const std::size_t ctrl_z = bytes_.find(kDosTextEnd);
  end_ = ctrl_z == std::string::npos ? bytes_.size() : ctrl_z;
}

bool TextReader::Eof() const { return position_ >= end_; }

std::string TextReader::ReadLine() {
  std::string line;
  ReadLine(line);
  return line;
}

void TextReader::ReadLine(std::string& line) {
  // end_ already stops at the first Ctrl-Z, so only a CR can end the line
  // before it.
  const char* const start = bytes_.data() + position_;
  const std::size_t left = end_ - position_;
  const void* const carriage_return = std::memchr(start, kCarriageReturn, left);
  const std::size_t length =
      carriage_return == nullptr
          ? left
          : static_cast<std::size_t>(static_cast<const char*>(carriage_return) - start);
  // The position still moves on by the whole length, so a cut-off tail is skipped rather than read
  // as the next line.
  line.assign(start, std::min(length, kMaxStringLength));
  position_ += length;
  if (position_ < end_) {
    ++position_;  // the CR
    if (position_ < end_ && bytes_[position_] == kLineFeed) ++position_;
  }
}

}  // namespace folio
