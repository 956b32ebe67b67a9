// File URIs from the desktop's file chooser, read back to local paths.

#include "hosts/file_uri.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/folio_test_support.h"

namespace folio {
namespace {

// A path of nullopt means PathOfFileUri must refuse the URI.
struct UriCase {
  const char* name;
  std::string uri;
  std::optional<std::string> path;
};

// "%2f" decodes to '/' and "%25" to '%'. The RawNul case gives the length 14 so that its embedded
// NUL is kept, which a plain C string would cut off. LongerThanAnyPath has 20000 path characters.
const UriCase kUriCases[] = {
    {"PlainPath", "file:///home/me/book.zip", "/home/me/book.zip"},
    {"EscapesAreDecoded", "file:///home/me/My%20Book%25%2fX.zip", "/home/me/My Book%/X.zip"},
    {"UpperAndLowerHex", "file:///a%C3%a9", "/a\xC3\xA9"},
    {"ThisMachineByName", "file://localhost/books/b.iso", "/books/b.iso"},
    {"SchemeInCapitals", "FILE:///b", "/b"},
    {"OtherHost", "file://server/books/b.iso", std::nullopt},
    {"OtherScheme", "sftp:///books/b.zip", std::nullopt},
    {"NoPath", "file://", std::nullopt},
    {"RelativeAfterHost", "file:books/b.zip", std::nullopt},
    {"EscapeCutShort", "file:///b%2", std::nullopt},
    {"EscapeAtTheEnd", "file:///b%", std::nullopt},
    {"EscapeNotHex", "file:///b%zz", std::nullopt},
    {"EscapedNul", "file:///b%00.zip", std::nullopt},
    {"RawNul", std::string("file:///b\0.zip", 14), std::nullopt},
    {"Query", "file:///b.zip?x=1", std::nullopt},
    {"Fragment", "file:///b.zip#page", std::nullopt},
    {"LongerThanAnyPath", "file:///" + std::string(20000, 'a'), std::nullopt},
};

class FileUriTest : public ::testing::TestWithParam<UriCase> {};

TEST_P(FileUriTest, ReadsLocalPathsOnly) {
  const UriCase& c = GetParam();
  const std::optional<std::filesystem::path> path = PathOfFileUri(c.uri);
  if (!c.path) {
    // The streamed path is evaluated only when the check fails, which is exactly when path holds a
    // value, so the dereference is valid.
    EXPECT_FALSE(path.has_value()) << *path;
    return;
  }
  // ASSERT ends the test here, before the dereference below.
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(path->string(), *c.path);
}

// Each entry of kUriCases runs as its own instance of ReadsLocalPathsOnly.
INSTANTIATE_TEST_SUITE_P(Uris, FileUriTest, ::testing::ValuesIn(kUriCases), testing::NameField());

}  // namespace
}  // namespace folio
