#include "pc/standard_stream.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <streambuf>

namespace folio {

namespace {

// Writes all of `text` unless the descriptor refuses it; false then, with
// the first refusal's errno kept in `error`.
bool WriteAll(int fd, std::string_view text, int& error) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      if (error == 0) error = errno;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

// A put area in front of the descriptor.
class StandardStream::Buffer final : public std::streambuf {
 public:
  Buffer(int fd, StandardStream* flushed_first, int& error)
      : fd_(fd), flushed_first_(flushed_first), error_(error) {
    setp(bytes_.data(), bytes_.data() + bytes_.size());
  }

 protected:
  int_type overflow(int_type c) override {
    if (WriteOut() != 0) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
  }

  int sync() override { return WriteOut(); }

 private:
  int WriteOut() {
    if (flushed_first_ != nullptr) flushed_first_->Flush();
    const std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    setp(bytes_.data(), bytes_.data() + bytes_.size());
    return WriteAll(fd_, pending, error_) ? 0 : -1;
  }

  int fd_;
  StandardStream* flushed_first_;
  int& error_;
  std::array<char, 4096> bytes_;
};

StandardStream::StandardStream(int fd, StandardStream* flushed_first)
    : fd_(fd), flushed_first_(flushed_first) {}

StandardStream::~StandardStream() { Flush(); }

void StandardStream::Write(std::string_view text) {
  if (stream_) {
    *stream_ << text << std::flush;
    return;
  }
  if (flushed_first_ != nullptr) flushed_first_->Flush();
  WriteAll(fd_, text, write_error_);
}

std::ostream& StandardStream::Stream() {
  if (!stream_) {
    buffer_ = std::make_unique<Buffer>(fd_, flushed_first_, write_error_);
    stream_ = std::make_unique<std::ostream>(buffer_.get());
    // An error stream writes at once, and so does a terminal's output (a
    // line at a time would do, but the words are few).
    if (flushed_first_ != nullptr || ::isatty(fd_) == 1) stream_->setf(std::ios::unitbuf);
  }
  return *stream_;
}

void StandardStream::Flush() {
  if (stream_) stream_->flush();
}

std::optional<std::string> StandardStream::Finish() {
  Flush();
  if (write_error_ == 0) return std::nullopt;
  return std::strerror(write_error_);
}

}  // namespace folio
