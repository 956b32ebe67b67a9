// The desktop entry, the AppStream metadata and the icon: each passes its
// validator, they name one another by the application's id, and they agree
// with the binary (the version, the books it opens).
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "books/archive_book.h"
#include "docs/docs_files.h"

namespace folio::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kDesktopEntry = SourcePath("docs/desktop/" + std::string(kAppId) + ".desktop");
const fs::path kMetainfo = SourcePath("docs/metainfo/" + std::string(kAppId) + ".metainfo.xml");
const fs::path kIconSvg = SourcePath("docs/icons/folio.svg");
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

fs::path IconPng(int size) {
  return SourcePath("docs/icons/folio-" + std::to_string(size) + ".png");
}

// The keys of one group of the desktop entry, its main group by default.
std::map<std::string, std::string> DesktopKeys(const std::string& text,
                                               const std::string& group = "Desktop Entry") {
  std::map<std::string, std::string> keys;
  std::istringstream lines(text);
  std::string line;
  bool in_group = false;
  while (std::getline(lines, line)) {
    if (line.starts_with("[")) {
      in_group = line == "[" + group + "]";
      continue;
    }
    if (!in_group) continue;
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos && line[0] != '#')
      keys[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return keys;
}

// Lines of an appstreamcli report that are errors or warnings.
std::string ErrorsAndWarnings(const std::string& report) {
  std::string found;
  std::istringstream lines(report);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("E:", 0) == 0 || line.rfind("W:", 0) == 0) found += line + "\n";
  }
  return found;
}

TEST(DesktopEntryTest, PassesDesktopFileValidate) {
  ASSERT_TRUE(ToolInstalled("desktop-file-validate", "desktop-file-utils"));
  const RunResult result = RunProgram({"desktop-file-validate", kDesktopEntry.string()});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out + result.err, "");
}

TEST(DesktopEntryTest, OpensTheFileOrFolderWithFolioUnderItsIcon) {
  const auto keys = DesktopKeys(ReadFileBytes(kDesktopEntry));
  // Started by the desktop, where nobody looks for lpt1.prn.
  EXPECT_EQ(keys.at("Exec"), "folio --desktop %f");
  EXPECT_EQ(keys.at("Icon"), kAppId);
  EXPECT_EQ(keys.at("Terminal"), "false");
}

// Each kind of book folio opens, by a name it accepts, and the MIME type that
// shared-mime-info gives such a name.
struct BookKind {
  const char* name;
  const char* file;
  const char* mime_type;
};

const BookKind kBookKinds[] = {
    {"zip", "book.zip", "application/zip"},
    {"lzh", "book.lzh", "application/x-lha"},
    {"lha", "book.lha", "application/x-lha"},
    {"seven_zip", "book.7z", "application/x-7z-compressed"},
    {"tar", "book.tar", "application/x-tar"},
    {"tar_gz", "book.tar.gz", "application/x-compressed-tar"},
    {"tgz", "book.tgz", "application/x-compressed-tar"},
    {"iso", "book.iso", "application/x-cd-image"},
    {"disk_image", "book.img", "application/x-raw-disk-image"},
};

class DesktopEntryBookKindTest : public ::testing::TestWithParam<BookKind> {};

TEST_P(DesktopEntryBookKindTest, ListsTheMimeTypeOfABookFolioOpens) {
  const BookKind& kind = GetParam();
  EXPECT_TRUE(HasArchiveSuffix(kind.file) || HasDiskImageSuffix(kind.file)) << kind.file;
  const std::string listed = ";" + DesktopKeys(ReadFileBytes(kDesktopEntry)).at("MimeType");
  EXPECT_NE(listed.find(";" + std::string(kind.mime_type) + ";"), std::string::npos)
      << kind.mime_type;
  // The type is the one the desktop gives such a file.
  const fs::path globs = "/usr/share/mime/globs2";
  ASSERT_TRUE(fs::exists(globs)) << "shared-mime-info is not installed: scripts/install-deps.sh "
                                    "installs it (Debian package shared-mime-info)";
  const std::string suffix = std::string(kind.file).substr(4);
  EXPECT_NE(ReadFileBytes(globs).find(":" + std::string(kind.mime_type) + ":*" + suffix + "\n"),
            std::string::npos)
      << suffix;
}

INSTANTIATE_TEST_SUITE_P(Books, DesktopEntryBookKindTest, ::testing::ValuesIn(kBookKinds),
                         NameField());

// Folders are opened from the launcher's action, never as their default
// opener: where nothing else claims folders, xdg-open of the home folder
// would otherwise start folio.
TEST(DesktopEntryTest, ClaimsNoFoldersButOffersToOpenOne) {
  const std::string text = ReadFileBytes(kDesktopEntry);
  const auto keys = DesktopKeys(text);
  const std::string listed = ";" + keys.at("MimeType");
  EXPECT_EQ(listed.find(";inode/"), std::string::npos) << listed;
  EXPECT_EQ(keys.at("Actions"), "open-folder;");
  const auto action = DesktopKeys(text, "Desktop Action open-folder");
  EXPECT_EQ(action.at("Name"), "Open a folder");
  EXPECT_EQ(action.at("Exec"), "folio --desktop --choose");
}

TEST(MetainfoTest, PassesAppstreamValidation) {
  ASSERT_TRUE(ToolInstalled("appstreamcli", "appstream"));
  const RunResult result = RunProgram({"appstreamcli", "validate", "--no-net", kMetainfo.string()});
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(ErrorsAndWarnings(result.out + result.err), "");
}

TEST(MetainfoTest, TheInstalledFilesValidateTogether) {
  ASSERT_TRUE(ToolInstalled("appstreamcli", "appstream"));
  // The tree as the install puts it, so that the metadata finds its desktop
  // entry and the entry its icon.
  const TempDir root;
  const fs::path share = root / "usr/share";
  const std::string id(kAppId);
  fs::create_directories(share / "applications");
  fs::create_directories(share / "metainfo");
  fs::create_directories(share / "icons/hicolor/scalable/apps");
  fs::copy_file(kDesktopEntry, share / "applications" / (id + ".desktop"));
  fs::copy_file(kMetainfo, share / "metainfo" / (id + ".metainfo.xml"));
  fs::copy_file(kIconSvg, share / "icons/hicolor/scalable/apps" / (id + ".svg"));
  for (int size : kIconSizes) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    fs::create_directories(share / "icons/hicolor" / folder / "apps");
    fs::copy_file(IconPng(size), share / "icons/hicolor" / folder / "apps" / (id + ".png"));
  }
  const RunResult result =
      RunProgram({"appstreamcli", "validate-tree", "--no-net", root.Path().string()});
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_EQ(ErrorsAndWarnings(result.out + result.err), "");
}

TEST(MetainfoTest, NamesTheDesktopEntryTheBinaryAndItsVersion) {
  const std::string xml = ReadFileBytes(kMetainfo);
  const std::string id(kAppId);
  EXPECT_NE(xml.find("<id>" + id + "</id>"), std::string::npos);
  EXPECT_NE(xml.find("<launchable type=\"desktop-id\">" + id + ".desktop</launchable>"),
            std::string::npos);
  EXPECT_NE(xml.find("<binary>folio</binary>"), std::string::npos);
  EXPECT_NE(xml.find("<release version=\"" + FolioVersion() + "\""), std::string::npos)
      << "no release for folio " << FolioVersion();
  const std::string licence = ReadFileBytes(SourcePath("LICENSE"));
  ASSERT_EQ(licence.rfind("MIT License", 0), 0u) << "LICENSE changed: update project_license";
  EXPECT_NE(xml.find("<project_license>MIT</project_license>"), std::string::npos);
}

// A PNG as 8-bit RGBA.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<png_byte> pixels;
};

RgbaImage ReadRgba(const fs::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    throw std::runtime_error("cannot read PNG " + path.string() + ": " + image.message);
  }
  image.format = PNG_FORMAT_RGBA;
  RgbaImage rgba{static_cast<int>(image.width), static_cast<int>(image.height), {}};
  rgba.pixels.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.pixels.data(), 0, nullptr)) {
    throw std::runtime_error("cannot decode PNG " + path.string() + ": " + image.message);
  }
  return rgba;
}

class IconSizeTest : public ::testing::TestWithParam<int> {};

TEST_P(IconSizeTest, PngIsTheSvgAtItsSize) {
  const int size = GetParam();
  ASSERT_TRUE(ToolInstalled("rsvg-convert", "librsvg2-bin"));
  const RgbaImage committed = ReadRgba(IconPng(size));
  ASSERT_EQ(committed.width, size);
  ASSERT_EQ(committed.height, size);
  // Rendered again from the SVG: a PNG left behind by a change to the SVG
  // differs by far more than two renderers' rounding.
  const TempDir scratch;
  const std::string rendered_path = (scratch / "icon.png").string();
  const RunResult render =
      RunProgram({"rsvg-convert", "--width", std::to_string(size), "--height", std::to_string(size),
                  kIconSvg.string(), "--output", rendered_path});
  ASSERT_EQ(render.status, 0) << render.err;
  const RgbaImage rendered = ReadRgba(rendered_path);
  ASSERT_EQ(rendered.pixels.size(), committed.pixels.size());
  double difference = 0;
  for (std::size_t i = 0; i < rendered.pixels.size(); ++i) {
    difference += std::abs(int{rendered.pixels[i]} - int{committed.pixels[i]});
  }
  EXPECT_LT(difference / static_cast<double>(rendered.pixels.size()), 2.0)
      << "docs/icons/make-pngs.sh makes the PNGs again";
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconSizeTest, ::testing::ValuesIn(kIconSizes),
                         [](const auto& info) { return "px" + std::to_string(info.param); });

}  // namespace
}  // namespace folio::testing
