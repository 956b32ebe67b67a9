#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "pc/text_output.h"

namespace folio {

// Standard output or standard error, as a stream only once something asks
// for one. Setting up the C++ library's streams (its locale above all) took
// a tenth of a headless run, which writes at most a line: Write sends its
// text straight to the file descriptor while no stream has been made.
// Like std::cout, output is buffered (not on a terminal) and written out
// when flushed, when the buffer is full and when the object goes; like
// std::cerr, an error stream (`flushed_first` its output) writes the
// output's pending text first, then its own at once.
class StandardStream final : public TextOutput {
 public:
  explicit StandardStream(int fd, StandardStream* flushed_first = nullptr);
  ~StandardStream() override;
  StandardStream(const StandardStream&) = delete;
  StandardStream& operator=(const StandardStream&) = delete;

  void Write(std::string_view text) override;
  // The stream, made the first time it is asked for.
  std::ostream& Stream();
  // Writes out what the stream holds, if there is a stream.
  void Flush();
  // Flushes, then says why some of what was written could not be (a full
  // disk, a closed descriptor), or nothing when all of it went out.
  std::optional<std::string> Finish();

 private:
  class Buffer;

  int fd_;
  StandardStream* flushed_first_;
  int write_error_ = 0;  // errno of the first write that failed
  std::unique_ptr<Buffer> buffer_;
  std::unique_ptr<std::ostream> stream_;
};

}  // namespace folio
