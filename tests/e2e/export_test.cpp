// folio export through the binary: the PDF read back with poppler's tools
// (its pages, their text, its outline and links), the web pages parsed and
// every link followed, their pictures against render's and the headless
// shots, and the errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/folio_test_support.h"
#include "support/headless_command.h"
#include "support/pdf_tools.h"
#include "support/sample_book_copies.h"

namespace folio::testing {
namespace {

namespace fs = std::filesystem;

void WriteBook(const fs::path& dir) {
  fs::create_directories(dir);
  WriteTestBook(dir);
}

// The parts of a whole book, in the document's order: pages 0 to 77, the
// index, the charts "parts" and "spokes", help.
constexpr int kIndexPart = 78;
constexpr int kPartsPart = 79;
constexpr int kSpokesPart = 80;
constexpr int kHelpPart = 81;
constexpr int kWholeBookParts = 82;

// Reads every .html file of a folder with Python's HTML parser: for each,
// the tags left open or closed out of turn, every href and src, the links
// of the keys (data-key) and the text of its <pre>, with the targets of
// the links in it.
constexpr const char* kHtmlReader = R"(
import html.parser, json, os, sys
VOID = {'meta', 'img', 'br', 'link', 'input', 'hr', 'source', 'wbr'}
class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.open, self.errors, self.refs, self.keys = [], [], [], {}
        self.tags, self.pre, self.pre_links, self.in_pre = [], '', [], False
    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        self.tags.append(tag)
        if tag not in VOID: self.open.append(tag)
        for k in ('href', 'src'):
            if k in a: self.refs.append(a[k])
        if 'data-key' in a: self.keys[a['data-key']] = a.get('href', '')
        if tag == 'pre': self.in_pre = True
        if tag == 'a' and self.in_pre: self.pre_links.append([a.get('href', ''), ''])
    def handle_endtag(self, tag):
        if not self.open or self.open[-1] != tag: self.errors.append('</%s> out of turn' % tag)
        else: self.open.pop()
        if tag == 'pre': self.in_pre = False
    def handle_data(self, data):
        if self.in_pre:
            self.pre += data
            if self.open and self.open[-1] == 'a' and self.pre_links: self.pre_links[-1][1] += data
out = {}
for name in sorted(os.listdir(sys.argv[1])):
    if not name.endswith('.html'): continue
    p = Page()
    p.feed(open(os.path.join(sys.argv[1], name), encoding='utf-8').read())
    p.close()
    # As browsers do, the line end right after <pre> is not the text's.
    pre = p.pre[1:] if p.pre.startswith('\n') else p.pre
    out[name] = {'errors': p.errors + ['<%s> left open' % t for t in p.open], 'refs': p.refs,
                 'keys': p.keys, 'tags': p.tags, 'pre': pre, 'pre_links': p.pre_links}
print(json.dumps(out))
)";

nlohmann::json ReadHtmlFolder(const fs::path& dir) {
  const RunResult run = RunProgram({"python3", "-c", kHtmlReader, dir.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  return nlohmann::json::parse(run.out);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (const char c : text) {
    if (c != '\n') {
      line += c;
      continue;
    }
    lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

void ExpectSamePicture(const PngShot& expected, const PngShot& actual, const std::string& what) {
  ASSERT_EQ(actual.width, expected.width) << what;
  ASSERT_EQ(actual.height, expected.height) << what;
  EXPECT_EQ(actual.lit, expected.lit) << what;
  EXPECT_TRUE(actual.index == expected.index) << what << " differs";
}

// One export of a book, as a PDF and as web pages, made once for a suite.
class Exported {
 public:
  explicit Exported(const fs::path& book) {
    const RunResult run = RunFolio({"export", book.string(), "--pdf", (dir_ / "book.pdf").string(),
                                    "--html", (dir_ / "html").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    err_ = run.err;
    pages_ = PageTexts(dir_ / "book.pdf");
    html_ = ReadHtmlFolder(dir_ / "html");
  }
  fs::path Pdf() const { return dir_ / "book.pdf"; }
  fs::path Html() const { return dir_ / "html"; }
  const std::string& Err() const { return err_; }
  // The text of the PDF's page of part `part`, lines squeezed.
  const std::vector<std::string>& PdfPage(int part) const {
    return pages_.at(static_cast<std::size_t>(part));
  }
  int PdfPages() const { return static_cast<int>(pages_.size()); }
  const nlohmann::json& HtmlFiles() const { return html_; }
  const nlohmann::json& HtmlFile(const std::string& name) const { return html_.at(name); }

 private:
  TempDir dir_;
  std::string err_;
  std::vector<std::vector<std::string>> pages_;
  nlohmann::json html_;
};

// The test book: every page, help and the index each draw one line of
// text ("PAGE 12", "HELP", "GOTO"), and list no entry; "parts" has 60
// numbered lines, "spokes" 25.
class ExportOfTestBook : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    book_ = new TempDir;
    WriteTestBook(book_->Path());
    exported_ = new Exported(book_->Path());
  }
  static void TearDownTestSuite() {
    delete exported_;
    delete book_;
  }
  static TempDir* book_;
  static Exported* exported_;
};
TempDir* ExportOfTestBook::book_ = nullptr;
Exported* ExportOfTestBook::exported_ = nullptr;

TEST_F(ExportOfTestBook, SaysWhatItWrote) {
  EXPECT_EQ(exported_->Err(), "folio: 78 pages, the index, 2 charts and help written to " +
                                  exported_->Pdf().string() + " and " + exported_->Html().string() +
                                  "\n");
}

TEST_F(ExportOfTestBook, ThePdfHasAPageForEachPartWithItsWords) {
  EXPECT_EQ(ReadPdfInfo(exported_->Pdf()).pages, kWholeBookParts);
  ASSERT_EQ(exported_->PdfPages(), kWholeBookParts);
  for (int page = 0; page <= 77; ++page) {
    const std::vector<std::string>& text = exported_->PdfPage(page);
    EXPECT_TRUE(Has(text, "Page " + std::to_string(page))) << page;
    EXPECT_TRUE(Has(text, "PAGE " + std::to_string(page))) << "the words of page " << page;
  }
  EXPECT_TRUE(Has(exported_->PdfPage(kIndexPart), "GOTO"));
  EXPECT_TRUE(Has(exported_->PdfPage(kHelpPart), "HELP"));
  for (int line = 1; line <= 60; ++line)
    EXPECT_TRUE(Has(exported_->PdfPage(kPartsPart), "parts line " + std::to_string(line)));
  for (int line = 1; line <= 25; ++line)
    EXPECT_TRUE(Has(exported_->PdfPage(kSpokesPart), "spokes line " + std::to_string(line)));
}

TEST_F(ExportOfTestBook, EachWebPageHoldsItsWords) {
  for (int page = 0; page <= 77; ++page) {
    const std::string pre = exported_->HtmlFile(std::to_string(page) + ".html")["pre"];
    EXPECT_EQ(pre, "PAGE " + std::to_string(page));
  }
  EXPECT_EQ(exported_->HtmlFile("help.html")["pre"], "HELP");
  const std::vector<std::string> chart = Lines(exported_->HtmlFile("parts.html")["pre"]);
  ASSERT_EQ(chart.size(), 60u);
  EXPECT_EQ(chart.front(), "parts line 1");
  EXPECT_EQ(chart.back(), "parts line 60");
}

// Without an index page, index.html lists the parts, and the PDF has no
// index page; the entries still have no titles to give chapters.
TEST(Export, ABookWithoutAnIndexGetsAListOfItsParts) {
  TempDir work;
  WriteBook(work / "book");
  fs::remove(work / "book" / "goto");
  const RunResult run =
      RunFolio({"export", "book", "--pdf", "book.pdf", "--html", "html"}, work.Path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "folio: 78 pages, 2 charts and help written to book.pdf and html\n");
  EXPECT_EQ(ReadPdfInfo(work / "book.pdf").pages, 81);
  const nlohmann::json pages = ReadHtmlFolder(work / "html");
  const nlohmann::json& links = pages["index.html"]["pre_links"];
  ASSERT_EQ(links.size(), 81u);
  EXPECT_EQ(links[0][0], "0.html");
  EXPECT_EQ(links[0][1], "Page 0");
  EXPECT_EQ(links[78][0], "parts.html");
  EXPECT_EQ(links[80][0], "help.html");
  EXPECT_EQ(pages["12.html"]["keys"].value("index", ""), "index.html");
}

// A chart that begins with an empty line keeps it.
TEST(Export, AChartsFirstEmptyLineStays) {
  TempDir work;
  WriteBook(work / "book");
  work.Write("book/spokes", Dos("\nsecond\n"));
  ASSERT_EQ(RunFolio({"export", "book", "--html", "html"}, work.Path()).status, 0);
  EXPECT_EQ(ReadHtmlFolder(work / "html")["spokes.html"]["pre"], "\nsecond");
}

// An index page that lists no entry still leads to each: the entries follow
// its words, each a link to where the viewer takes it.
TEST_F(ExportOfTestBook, EntriesTheIndexDoesNotListFollowItsWordsAsLinks) {
  const nlohmann::json& links = exported_->HtmlFile("index.html")["pre_links"];
  std::map<std::string, std::string> target_of;
  for (const auto& link : links) target_of[link[1]] = link[0];
  EXPECT_EQ(target_of["2  leads to page 5"], "5.html");
  EXPECT_EQ(target_of["14  leads to the chart parts"], "parts.html");
  EXPECT_EQ(target_of["16  leads to page 58"], "58.html");
  EXPECT_EQ(links.size(), 16u);
}

// Every link of every page leads to a file of the folder, and nothing is
// fetched from anywhere else.
TEST_F(ExportOfTestBook, EveryLinkLeadsToAFileOfTheFolder) {
  ASSERT_EQ(exported_->HtmlFiles().size(), 82u);
  for (const auto& [name, page] : exported_->HtmlFiles().items()) {
    EXPECT_EQ(page["errors"], nlohmann::json::array()) << name;
    for (const std::string ref : page["refs"]) {
      EXPECT_EQ(ref.find(':'), std::string::npos) << name << ": " << ref;
      EXPECT_NE(ref.front(), '/') << name << ": " << ref;
      EXPECT_TRUE(fs::is_regular_file(exported_->Html() / ref)) << name << ": " << ref;
    }
    for (const std::string tag : page["tags"]) EXPECT_NE(tag, "link") << name;
  }
}

struct KeyCase {
  const char* name;
  const char* file;
  const char* key;     // data-key
  const char* target;  // its link; empty: none
};

// The links the viewer's keys follow: Down/N the next page, Up/B the one
// before, G the index, H help; Esc leaves a chart for the index.
TEST_F(ExportOfTestBook, KeysLeadWhereTheViewerGoes) {
  for (const KeyCase& link : {
           KeyCase{"next_from_the_first_page", "0.html", "next", "1.html"},
           KeyCase{"no_back_from_the_first_page", "0.html", "prev", ""},
           KeyCase{"back_from_a_page", "12.html", "prev", "11.html"},
           KeyCase{"next_from_a_page", "12.html", "next", "13.html"},
           KeyCase{"no_next_from_the_last_page", "77.html", "next", ""},
           KeyCase{"index_from_a_page", "40.html", "index", "index.html"},
           KeyCase{"help_from_a_page", "40.html", "help", "help.html"},
           KeyCase{"a_chart_leaves_for_the_index", "spokes.html", "leave", "index.html"},
           KeyCase{"help_from_the_index", "index.html", "help", "help.html"},
       }) {
    SCOPED_TRACE(link.name);
    const nlohmann::json& keys = exported_->HtmlFile(link.file)["keys"];
    if (std::string(link.target).empty()) {
      EXPECT_FALSE(keys.contains(link.key)) << keys;
    } else {
      EXPECT_EQ(keys.value(link.key, ""), link.target) << keys;
    }
  }
}

TEST_F(ExportOfTestBook, TheScriptMapsTheViewersKeys) {
  const std::string page = ReadFileBytes(exported_->Html() / "12.html");
  for (const char* key : {"ArrowDown:'next'", "ArrowUp:'prev'", "n:'next'", "b:'prev'", "g:'index'",
                          "h:'help'", "F1:'help'", "Escape:'leave'"})
    EXPECT_NE(page.find(key), std::string::npos) << key;
}

// The sample book: its pictures against render's and the headless shots,
// the index's titles as the PDF's outline and its entries as links.
class ExportOfSampleBook : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { exported_ = new Exported(SampleBookDir()); }
  static void TearDownTestSuite() { delete exported_; }
  static Exported* exported_;
};
Exported* ExportOfSampleBook::exported_ = nullptr;

TEST_F(ExportOfSampleBook, EveryPictureIsRendersPicture) {
  TempDir render;
  const RunResult run =
      RunFolio({"render", SampleBookDir().string(), "--out", render.Path().string()});
  ASSERT_EQ(run.status, 0) << run.err;
  for (int page = 0; page <= 78; ++page) {
    const std::string name = (page == 78 ? "help" : std::to_string(page)) + ".png";
    EXPECT_EQ(ReadFileBytes(exported_->Html() / name), ReadFileBytes(render / name)) << name;
  }
}

// A picture as pdfimages writes a one-bit image: PBM, 1 for black.
std::vector<uint8_t> LitPixelsOfPbm(const fs::path& path, int& width, int& height) {
  const std::string bytes = ReadFileBytes(path);
  std::smatch header;
  if (!std::regex_search(bytes, header, std::regex("^P4\\s+(\\d+)\\s+(\\d+)\\s"))) return {};
  width = std::stoi(header[1]);
  height = std::stoi(header[2]);
  const std::size_t row_bytes = static_cast<std::size_t>((width + 7) / 8);
  const std::size_t start = static_cast<std::size_t>(header.length(0));
  if (bytes.size() < start + row_bytes * static_cast<std::size_t>(height)) return {};
  std::vector<uint8_t> lit;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto byte = static_cast<uint8_t>(bytes[start + y * row_bytes + x / 8]);
      lit.push_back((byte & (0x80 >> (x % 8))) == 0 ? 1 : 0);
    }
  }
  return lit;
}

// The PDF holds each picture as the screen's own 640x200 pixels, white on
// black, the same as the web pages' (render's) picture.
TEST_F(ExportOfSampleBook, ThePdfsPicturesAreTheScreens) {
  TempDir images;
  ToolOutput("pdfimages " + Quoted(exported_->Pdf()) + " " + Quoted(images / "image"));
  std::vector<std::string> pictures;
  for (int page = 0; page <= 77; ++page) pictures.push_back(std::to_string(page));
  pictures.push_back("goto");
  pictures.push_back("help");
  for (std::size_t k = 0; k < pictures.size(); ++k) {
    char name[32];
    std::snprintf(name, sizeof name, "image-%03zu.pbm", k);
    int width = 0;
    int height = 0;
    const std::vector<uint8_t> lit = LitPixelsOfPbm(images / name, width, height);
    const PngShot screen = ReadPngShot(exported_->Html() / (pictures[k] + ".png"));
    ASSERT_EQ(width, 640) << pictures[k];
    ASSERT_EQ(height, 200) << pictures[k];
    EXPECT_TRUE(lit == screen.index) << "the PDF's picture of " << pictures[k];
  }
}

TEST_F(ExportOfSampleBook, TheIndexIsWhatGotoShowsFromTheFirstPage) {
  TempDir shots;
  const RunResult run =
      HeadlessRun{.book = SampleBookDir(), .keys = "g1", .shots = shots.Path()}.Run(shots.Path());
  ASSERT_EQ(run.status, 0) << run.err;
  ExpectSamePicture(ReadPngShot(ShotPath(shots.Path(), 2, "png")),
                    ReadPngShot(exported_->Html() / "goto.png"), "the index");
  const PngShot picture = ReadPngShot(exported_->Html() / "goto.png");
  EXPECT_EQ(picture.width, 640);
  EXPECT_EQ(picture.height, 200);
}

// The PDF's page of a part and its web page carry the same words.
TEST_F(ExportOfSampleBook, ThePdfAndTheWebPagesHoldTheSameWords) {
  ASSERT_EQ(exported_->PdfPages(), kWholeBookParts);
  for (int page = 0; page <= 77; ++page) {
    const std::vector<std::string>& text = exported_->PdfPage(page);
    for (const std::string& line :
         Lines(exported_->HtmlFile(std::to_string(page) + ".html")["pre"]))
      EXPECT_TRUE(Squeezed(line).empty() || Has(text, Squeezed(line)))
          << "page " << page << ": " << line;
  }
  EXPECT_TRUE(Has(exported_->PdfPage(5), "Anatomy of a book"));
  EXPECT_TRUE(Has(exported_->PdfPage(5), "A book is a folder of text files:"));
}

struct ChapterCase {
  const char* title;  // as the outline shows it
  int pdf_page;       // from 1
  const char* words;  // of the entry's line on the index page
  const char* file;   // where that line links to on the web page
};

// pdftohtml's XML shows the outline's items and the links of the text. One
// test for the table: each case of its own would export the book again.
TEST_F(ExportOfSampleBook, ChaptersAreInTheOutlineAndLinkedFromTheIndex) {
  const std::string xml = ToolOutput("pdftohtml -xml -i -stdout " + Quoted(exported_->Pdf()));
  for (const ChapterCase& chapter : {
           ChapterCase{"1. Welcome", 1, " 1  Welcome", "0.html"},
           ChapterCase{"2. Anatomy of a book", 6, " 2  Anatomy", "5.html"},
           ChapterCase{"5. Pictures", 27, " 5  Pictures", "26.html"},
           ChapterCase{"6. How a picture grows", 27, " 6  How a", "26.html"},
           ChapterCase{"13. Publishing checklist", 56, "13  Publishing", "55.html"},
           ChapterCase{"14. Chart of commands (text)", 80, "14  Chart", "parts.html"},
           ChapterCase{"15. Chart of keys (text)", 81, "15  Chart", "spokes.html"},
           ChapterCase{"16. Reference cards", 59, "16  Reference", "58.html"},
           ChapterCase{"Index", 79, "", ""},
           ChapterCase{"Help", 82, "", ""},
       }) {
    SCOPED_TRACE(chapter.title);
    const std::string item =
        "<item page=\"" + std::to_string(chapter.pdf_page) + "\">" + chapter.title + "</item>";
    EXPECT_NE(xml.find(item), std::string::npos) << item;
    // Only the entries are links.
    if (std::string(chapter.words).empty()) continue;
    const std::string link = "#" + std::to_string(chapter.pdf_page) + "\">" + chapter.words;
    EXPECT_NE(xml.find(link), std::string::npos) << link;

    bool linked = false;
    for (const auto& pre_link : exported_->HtmlFile("index.html")["pre_links"]) {
      const std::string text = pre_link[1];
      if (text.find(chapter.words) == std::string::npos) continue;
      EXPECT_EQ(pre_link[0], chapter.file) << text;
      linked = true;
    }
    EXPECT_TRUE(linked) << chapter.words;
  }
}

TEST(Export, ABookWithoutAChartOrAPageLeavesThemOutAndUnlinked) {
  TempDir work;
  WriteBook(work / "book");
  fs::remove(work / "book" / "spokes");
  fs::remove(work / "book" / "5");
  const RunResult run =
      RunFolio({"export", "book", "--pdf", "book.pdf", "--html", "html", "--partial"}, work.Path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "folio: 77 pages, the index, 1 chart and help written to book.pdf and html\n");
  EXPECT_EQ(ReadPdfInfo(work / "book.pdf").pages, 80);
  EXPECT_FALSE(work.Exists("html/spokes.html"));
  EXPECT_FALSE(work.Exists("html/5.html"));
  const nlohmann::json pages = ReadHtmlFolder(work / "html");
  EXPECT_EQ(pages["4.html"]["keys"].value("next", ""), "6.html");
  const std::vector<std::string> index = Lines(pages["index.html"]["pre"]);
  EXPECT_TRUE(Has(index, "2  leads to page 5"));
  for (const auto& link : pages["index.html"]["pre_links"]) {
    EXPECT_NE(link[0], "5.html");
    EXPECT_NE(link[0], "spokes.html");
  }
}

// Without --partial, a book that lacks what its index leads to is named
// on standard error and nothing is written.
TEST(Export, ABookThatLacksPagesOrChartsIsRefusedUnlessPartial) {
  TempDir work;
  WriteBook(work / "book");
  fs::remove(work / "book" / "spokes");
  for (int page = 6; page <= 77; ++page) fs::remove(work / "book" / std::to_string(page));
  const RunResult run =
      RunFolio({"export", "book", "--pdf", "book.pdf", "--html", "html"}, work.Path());
  EXPECT_EQ(run.status, 65);
  EXPECT_NE(run.err.find("lacks pages 6 to 77 and the chart \"spokes\""), std::string::npos)
      << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_FALSE(work.Exists("book.pdf"));
  EXPECT_FALSE(work.Exists("html"));
}

// The words of a page are those the reader sees when it is done: a word a
// cleared box covers is gone, the rest of its line stays; a word or a big
// title drawn twice in one place is there once; a word moved with KV is
// still there; a word crossed by a line still shows; a word a fill of its
// own colour floods around is gone.
TEST(Export, TheWordsAreThoseThePageShowsWhenDone) {
  TempDir work;
  WriteBook(work / "book");
  work.Write("book/3", Dos("te   10/10\n"
                           "KEPT ERASED\n"
                           "~\n"
                           "KB 55/10/108/17\n"
                           "KY\n"
                           "te   10/30\n"
                           "TWICE\n"
                           "~\n"
                           "te   10/30\n"
                           "TWICE\n"
                           "~\n"
                           "bi 2C 320/60\n"
                           "TITLE\n"
                           "bi 2C 320/60\n"
                           "TITLE\n"
                           "te   10/100\n"
                           "MOVED\n"
                           "~\n"
                           "KV 10/100/54/107/300/150\n"
                           "te   10/120\n"
                           "CROSSED\n"
                           "~\n"
                           "lines\n"
                           "0/123/639/123\n"
                           "\n"
                           "te   10/140\n"
                           "FILL\n"
                           "~\n"
                           "rectangle 0/138/200/149\n"
                           "choose fill: 1\n"
                           "flood 5/143\n"));
  const RunResult run =
      RunFolio({"export", "book", "--pdf", "book.pdf", "--html", "html", "3"}, work.Path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadHtmlFolder(work / "html")["3.html"]["pre"], "KEPT\nTWICE\nTITLE\nMOVED\nCROSSED");
  const RunResult pdf =
      RunProgram({"pdftotext", "-f", "1", "-l", "1", "book.pdf", "-"}, work.Path());
  ASSERT_EQ(pdf.status, 0) << pdf.err;
  const auto count = [&](const std::string& word) {
    std::size_t found = 0;
    for (std::size_t at = pdf.out.find(word); at != std::string::npos;
         at = pdf.out.find(word, at + 1))
      ++found;
    return found;
  };
  for (const char* word : {"KEPT", "TWICE", "TITLE", "MOVED", "CROSSED"})
    EXPECT_EQ(count(word), 1u) << word << " in\n" << pdf.out;
  for (const char* word : {"ERASED", "FILL"}) EXPECT_EQ(count(word), 0u) << word;
}

// Every page of the PDF is a letter page, the tall charts and pages scaled
// to fit it; the outline holds only what the index page lists.
TEST_F(ExportOfSampleBook, EveryPdfPageIsLetterAndTheOutlineIsTheIndexs) {
  const std::string sizes = ToolOutput("pdfinfo -f 1 -l 200 " + Quoted(exported_->Pdf()));
  int pages = 0;
  std::istringstream lines(sizes);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(" size: ") == std::string::npos || line.starts_with("File")) continue;
    ++pages;
    EXPECT_NE(line.find("612 x 792 pts"), std::string::npos) << line;
  }
  EXPECT_EQ(pages, 82);
  const std::string xml = ToolOutput("pdftohtml -xml -i -stdout " + Quoted(exported_->Pdf()));
  EXPECT_EQ(xml.find(">Entry "), std::string::npos);
}

TEST(Export, AnArchivedBookGivesTheFolderExport) {
  TempDir work;
  CopySampleBook(work / "book");
  Shell(work / "book", "zip -q -r ../book.zip .");
  ASSERT_EQ(RunFolio({"export", "book", "--html", "from-folder"}, work.Path()).status, 0);
  ASSERT_EQ(RunFolio({"export", "book.zip", "--html", "from-zip"}, work.Path()).status, 0);
  // The same but for the book's name in the titles.
  for (const char* name : {"3.png", "3.html", "index.html", "parts.html", "help.png"}) {
    std::string from_zip = work.Read(std::string("from-zip/") + name);
    from_zip = std::regex_replace(from_zip, std::regex("<title>book\\.zip - "), "<title>book - ");
    EXPECT_EQ(from_zip, work.Read(std::string("from-folder/") + name)) << name;
  }
}

// Pages named on the command line are the only pages; the index, the
// charts and help (when named) come with them, and the index links only to
// the pages that are there.
TEST(Export, OnlyThePagesNamed) {
  TempDir work;
  const RunResult run = RunFolio(
      {"export", SampleBookDir().string(), "--pdf", "book.pdf", "--html", "html", "0", "5", "help"},
      work.Path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "folio: 2 pages, the index, 2 charts and help written to book.pdf and html\n");
  EXPECT_EQ(ReadPdfInfo(work / "book.pdf").pages, 6);
  const nlohmann::json pages = ReadHtmlFolder(work / "html");
  EXPECT_EQ(pages.size(), 6u);
  EXPECT_EQ(pages["0.html"]["keys"].value("next", ""), "5.html");
  std::vector<std::string> targets;
  for (const auto& link : pages["index.html"]["pre_links"]) targets.push_back(link[0]);
  EXPECT_EQ(targets, (std::vector<std::string>{"0.html", "5.html", "parts.html", "spokes.html"}));
  // Page 5 is painted after the pages before it, as render paints it.
  TempDir render;
  ASSERT_EQ(
      RunFolio({"render", SampleBookDir().string(), "--out", render.Path().string(), "5"}).status,
      0);
  EXPECT_EQ(work.Read("html/5.png"), ReadFileBytes(render / "5.png"));
}

struct BrowserKeyCase {
  const char* file;
  const char* key;      // KeyboardEvent.key
  const char* heading;  // of the page the browser shows then
};

// A headless browser presses the key on a copy of the page and shows where it
// went.
TEST_F(ExportOfTestBook, KeysInABrowserGoWhereTheViewerGoes) {
  ASSERT_TRUE(OnPath("chromium"))
      << "chromium is not installed: scripts/install-deps.sh installs it";
  TempDir copy;
  fs::copy(exported_->Html(), copy.Path(), fs::copy_options::recursive);
  for (const BrowserKeyCase& press : {
           BrowserKeyCase{"5.html", "ArrowDown", "Page 6"},
           BrowserKeyCase{"5.html", "ArrowUp", "Page 4"},
           BrowserKeyCase{"5.html", "b", "Page 4"},
           BrowserKeyCase{"5.html", "g", "Index"},
           BrowserKeyCase{"5.html", "F1", "Help"},
           BrowserKeyCase{"5.html", "ArrowRight", "Page 5"},
           BrowserKeyCase{"parts.html", "Escape", "Index"},
       }) {
    SCOPED_TRACE(std::string(press.key) + " on " + press.file);
    std::string page = ReadFileBytes(exported_->Html() / press.file);
    const std::string script = std::string("<script>document.dispatchEvent(new KeyboardEvent(") +
                               "'keydown',{key:'" + press.key + "'}))</script></body>";
    page.replace(page.find("</body>"), 7, script);
    copy.Write("pressed.html", page);
    const RunResult run =
        RunProgram({"chromium", "--headless", "--no-sandbox", "--disable-gpu", "--dump-dom",
                    "--virtual-time-budget=3000", "file://" + (copy / "pressed.html").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(std::string("<h1>") + press.heading + "</h1>"), std::string::npos);
  }
}

struct ErrorCase {
  const char* name;
  std::vector<std::string> args;  // after "export"
  int status;
  const char* words;  // in the one line on standard error
};

class ExportErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ExportErrors, OneLineAStatusAndNothingWritten) {
  TempDir work;
  WriteBook(work / "book");
  WriteBook(work / "unreadable");
  // A page that cannot be read: one past the bound on a book file (a link
  // out of the book, which once served here, is now a missing file).
  fs::resize_file(work / "unreadable" / "3", std::uintmax_t{65} << 20);
  WriteBook(work / "lacking");
  fs::remove(work / "lacking" / "5");
  fs::create_directories(work / "empty");
  work.Write("a-file", "x");
  std::vector<std::string> args{"export"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const RunResult run = RunFolio(args, work.Path());
  EXPECT_EQ(run.status, GetParam().status) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(GetParam().words), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
  EXPECT_FALSE(work.Exists("out.pdf")) << "nothing written";
  EXPECT_FALSE(work.Exists("html")) << "nothing written";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExportErrors,
    ::testing::Values(
        ErrorCase{"neither_pdf_nor_html", {"book"}, 64, "needs --pdf FILE or --html DIR"},
        ErrorCase{"pdf_without_value", {"book", "--pdf"}, 64, "--pdf needs a value"},
        ErrorCase{"a_render_option",
                  {"book", "--html", "html", "--out", "x"},
                  64,
                  "--out is not an option of folio export"},
        ErrorCase{
            "page_past_the_last", {"book", "--html", "html", "78"}, 64, "unknown page \"78\""},
        ErrorCase{"page_the_book_lacks",
                  {"lacking", "--html", "html", "4", "5"},
                  64,
                  "page 5 is not in the book"},
        ErrorCase{"no_such_book", {"nowhere", "--pdf", "out.pdf"}, 64, "nowhere"},
        ErrorCase{"not_a_book", {"empty", "--pdf", "out.pdf", "--html", "html"}, 66, "empty"},
        ErrorCase{"a_page_that_cannot_be_read",
                  {"unreadable", "--pdf", "out.pdf", "--html", "html"},
                  65,
                  "run-time error 5"},
        ErrorCase{"pdf_in_no_folder", {"book", "--pdf", "missing/out.pdf"}, 73, "missing/out.pdf"},
        ErrorCase{"pdf_in_no_folder_beside_pages",
                  {"book", "--html", "html", "--pdf", "missing/out.pdf"},
                  73,
                  "missing/out.pdf"},
        ErrorCase{"html_under_a_file", {"book", "--html", "a-file/html"}, 73, "a-file/html"}),
    NameField{});

// A PDF that cannot take the place of what is there leaves it as it was.
TEST(ExportErrors, APdfThatCannotBeWrittenEndsWithStatus73) {
  TempDir work;
  WriteBook(work / "book");
  fs::create_directories(work / "out.pdf");
  const RunResult run = RunFolio({"export", "book", "--pdf", "out.pdf"}, work.Path());
  EXPECT_EQ(run.status, 73);
  EXPECT_EQ(run.err, "folio: cannot write out.pdf: is a folder\n");
  EXPECT_TRUE(fs::is_directory(work / "out.pdf"));
}

TEST(ExportErrors, TheViewerTakesNoExportOption) {
  TempDir work;
  WriteBook(work / "book");
  const RunResult run = RunFolio({"--headless", "book", "--pdf", "out.pdf"}, work.Path());
  EXPECT_EQ(run.status, 64);
  EXPECT_NE(run.err.find("--pdf goes with folio export"), std::string::npos) << run.err;
  EXPECT_FALSE(work.Exists("out.pdf"));
}

}  // namespace
}  // namespace folio::testing
