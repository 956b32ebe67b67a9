#pragma once

#include <ostream>
#include <string_view>

namespace folio {

// The door for words meant for a person: the process's standard output or
// error, or a stream that keeps them (a window's run hands its own on).
// Each Write is out of folio when it returns.
class TextOutput {
 public:
  virtual ~TextOutput() = default;
  virtual void Write(std::string_view text) = 0;
};

// A stream as a TextOutput; the stream is flushed after each Write.
class StreamOutput final : public TextOutput {
 public:
  explicit StreamOutput(std::ostream& stream) : stream_(stream) {}
  void Write(std::string_view text) override;

 private:
  std::ostream& stream_;
};

}  // namespace folio
