#include "author/html_export.h"

#include <cstddef>
#include <string_view>

#include "book_format/book_index.h"
#include "pc/cga_palette.h"
#include "pc/cp437_text.h"
#include "pc/png_file.h"

namespace folio {

namespace {

constexpr int kWhiteColour = 15;
constexpr std::string_view kIndexFile = "index.html";

// The screen's look: light on black, the picture as wide as the text, at
// 4:3, each pixel a hard-edged block.
constexpr std::string_view kStyle =
    "body{background:#000;color:#ccc;font-family:monospace;max-width:60rem;"
    "margin:1rem auto;padding:0 1rem}"
    "h1{font-size:1.2rem;color:#fff}"
    "img{display:block;width:100%;height:auto;aspect-ratio:4/3;"
    "image-rendering:crisp-edges;image-rendering:pixelated}"
    "nav{margin:.5rem 0}nav a{margin-right:1.5rem}"
    "a{color:#5ff}pre{white-space:pre-wrap}";

// The viewer's keys, each following the link of its kind on the page:
// the menu's Down/N/P, Up/B, H/F1/; and G, and the keys that leave a chart
// or help. Help goes back where the reader was, as the viewer does.
constexpr std::string_view kKeys =
    "document.addEventListener('keydown',function(e){"
    "if(e.altKey||e.ctrlKey||e.metaKey)return;"
    "var k={ArrowDown:'next',n:'next',N:'next',p:'next',P:'next',"
    "ArrowUp:'prev',b:'prev',B:'prev',h:'help',H:'help',F1:'help',';':'help',"
    "g:'index',G:'index',Escape:'leave',Enter:'leave',q:'leave',Q:'leave'}[e.key];"
    "var a=k&&document.querySelector('a[data-key=\"'+k+'\"]');"
    "if(!a)return;e.preventDefault();"
    "if(a.dataset.back&&history.length>1)history.back();else location.href=a.href;});";

std::string Escaped(std::string_view utf8) {
  std::string out;
  for (const char c : utf8) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Text(std::string_view cp437) { return Escaped(Cp437ToUtf8(cp437)); }

std::string PageFile(const std::string& anchor) {
  return anchor == kGotoFileName ? std::string(kIndexFile) : anchor + ".html";
}

struct NavLink {
  std::string key;  // the data-key the script looks for
  std::string label;
  std::string anchor;
  bool back = false;  // the key goes back in the browser's history when it can
};

std::string Nav(const std::vector<NavLink>& links) {
  std::string nav = "<nav>";
  for (const NavLink& link : links) {
    nav += "<a href=\"" + PageFile(link.anchor) + "\" data-key=\"" + link.key + "\"";
    if (link.back) nav += " data-back=\"1\"";
    nav += ">" + link.label + "</a>";
  }
  return nav + "</nav>\n";
}

// The parts around `at` that its links lead to.
std::vector<NavLink> NavLinks(const BookDocument& book, std::size_t at) {
  const DocumentPart& part = book.parts[at];
  const bool has_index = book.Find(std::string(kGotoFileName)) != nullptr;
  const bool has_help = book.Find(std::string(kHelpFileName)) != nullptr;
  std::vector<NavLink> links;
  if (part.kind == DocumentPart::Kind::kPage) {
    for (std::size_t i = at; i-- > 0;) {
      if (book.parts[i].kind != DocumentPart::Kind::kPage) continue;
      links.push_back({"prev", "Previous page", book.parts[i].anchor});
      break;
    }
    for (std::size_t i = at + 1; i < book.parts.size(); ++i) {
      if (book.parts[i].kind != DocumentPart::Kind::kPage) continue;
      links.push_back({"next", "Next page", book.parts[i].anchor});
      break;
    }
  } else if (!book.parts.empty() && book.parts.front().kind == DocumentPart::Kind::kPage) {
    links.push_back({"first", "First page", book.parts.front().anchor});
  }
  // Without an index part, index.html is the list of parts.
  const std::string index_anchor(kGotoFileName);
  if (part.kind != DocumentPart::Kind::kIndex) {
    const bool leaves = part.kind == DocumentPart::Kind::kChart;
    links.push_back({leaves ? "leave" : "index", has_index ? "Index" : "Contents", index_anchor});
  }
  if (has_help && part.kind != DocumentPart::Kind::kHelp)
    links.push_back({"help", "Help", std::string(kHelpFileName)});
  if (part.kind == DocumentPart::Kind::kHelp) {
    // Leaving help returns to the page before; with no page before, the index.
    links.push_back({"leave", "Back", index_anchor, true});
  }
  return links;
}

// A line end right after <pre> is dropped by every reader of HTML, so one
// is given there: a first line that is empty (a chart's) still shows.
std::string Lines(const std::vector<DocumentLine>& lines) {
  std::string pre = "<pre>\n";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) pre += '\n';
    const DocumentLine& line = lines[i];
    if (line.link.empty()) {
      pre += Text(line.text);
    } else {
      pre += "<a href=\"" + PageFile(line.link) + "\">" + Text(line.text) + "</a>";
    }
  }
  return pre + "</pre>\n";
}

std::string Html(const std::string& title, const std::string& heading, const std::string& body) {
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
         Escaped(title) + " - " + heading + "</title>\n<style>" + std::string(kStyle) +
         "</style>\n</head>\n<body>\n<h1>" + heading + "</h1>\n" + body + "<script>" +
         std::string(kKeys) + "</script>\n</body>\n</html>\n";
}

// A list of the parts, for a book without an index.
ExportFile ContentsFile(const BookDocument& book) {
  std::vector<DocumentLine> lines;
  for (const DocumentPart& part : book.parts) lines.push_back({part.heading, part.anchor});
  return {std::string(kIndexFile), Html(book.title, "Contents", Lines(lines))};
}

}  // namespace

std::vector<ExportFile> HtmlFiles(const BookDocument& book) {
  std::vector<ExportFile> files;
  const Rgb white = kCgaColours[kWhiteColour];
  for (std::size_t i = 0; i < book.parts.size(); ++i) {
    const DocumentPart& part = book.parts[i];
    const std::string heading = Text(part.heading);
    std::string body = Nav(NavLinks(book, i));
    if (part.picture) {
      const std::string picture = part.anchor + ".png";
      std::string png = TwoColourPng({part.picture->data(), kScreenWidth, kScreenHeight}, white);
      if (png.empty()) return {};
      files.push_back({picture, std::move(png)});
      body += "<img src=\"" + picture + "\" width=\"640\" height=\"480\" alt=\"The screen of " +
              heading + "\">\n";
    }
    body += Lines(part.lines);
    files.push_back({PageFile(part.anchor), Html(book.title, heading, body)});
  }
  if (book.Find(std::string(kGotoFileName)) == nullptr) files.push_back(ContentsFile(book));
  return files;
}

}  // namespace folio
