#include "pc/standard_stream.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "pc/file_descriptor.h"

namespace folio {
namespace {

// Standard output and error both on one pipe, as `2>&1` has them, so that
// the order of what each wrote shows.
class OnePipe : public ::testing::Test {
 protected:
  void SetUp() override {
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_NONBLOCK | O_CLOEXEC), 0);
    read_end_ = std::make_unique<FileDescriptor>(ends[0]);
    write_end_ = std::make_unique<FileDescriptor>(ends[1]);
  }

  int WriteEnd() const { return write_end_->Get(); }

  // What has come through so far.
  std::string Drain() const {
    std::string got;
    char bytes[4096];
    for (ssize_t n; (n = ::read(read_end_->Get(), bytes, sizeof bytes)) > 0;) got.append(bytes, n);
    return got;
  }

 private:
  std::unique_ptr<FileDescriptor> read_end_;
  std::unique_ptr<FileDescriptor> write_end_;
};

TEST_F(OnePipe, WordsWrittenWithoutAStreamGoOutAtOnceInOrder) {
  StandardStream out(WriteEnd());
  StandardStream err(WriteEnd(), &out);
  out.Write("Runtime error 2 at 0000:0000.\r\n");
  err.Write("folio: cannot read 7\n");
  EXPECT_EQ(Drain(), "Runtime error 2 at 0000:0000.\r\nfolio: cannot read 7\n");
}

TEST_F(OnePipe, OutputWaitsForAFlushButNeverForTheErrorStream) {
  StandardStream out(WriteEnd());
  StandardStream err(WriteEnd(), &out);
  out.Stream() << "book/0:1:1: error";
  EXPECT_EQ(Drain(), "");
  // The error stream writes the output's text first, then its own at once,
  // whether through its stream or not.
  err.Stream() << "folio: 1 error\n";
  EXPECT_EQ(Drain(), "book/0:1:1: errorfolio: 1 error\n");
  out.Stream() << "more";
  err.Write("last\n");
  EXPECT_EQ(Drain(), "morelast\n");
  out.Write("written through the stream once there is one\n");
  EXPECT_EQ(Drain(), "written through the stream once there is one\n");
}

TEST_F(OnePipe, WhatIsLeftGoesOutWithTheObjectAndNothingIsLostPastTheBuffer) {
  const std::string long_text(10000, 'x');
  {
    StandardStream out(WriteEnd());
    out.Stream() << long_text << "end";
  }
  EXPECT_EQ(Drain(), long_text + "end");
}

}  // namespace
}  // namespace folio
