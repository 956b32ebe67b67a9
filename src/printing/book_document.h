#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pc/surface.h"

namespace folio {

// A book laid out as one document for reading away from the viewer: its
// parts in reading order, each a painted picture with the words it drew, or
// a text (a chart). The exporters (a folder of web pages, a PDF) write
// nothing but what is here.

using ScreenPixels = std::array<uint8_t, kScreenWidth * kScreenHeight>;  // colours 0 and 1

// One line of a part's text, in code page 437 as drawn; `link` names the
// part it leads to (its anchor), empty for none.
struct DocumentLine {
  std::string text;
  std::string link;
};

struct DocumentPart {
  enum class Kind { kPage, kIndex, kChart, kHelp };
  Kind kind = Kind::kPage;
  std::string anchor;   // a name of letters and digits only: "12", "goto", "parts"
  std::string heading;  // in code page 437, as the lines: "Page 12", "Index"
  std::optional<ScreenPixels> picture;
  std::vector<DocumentLine> lines;
};

// A chapter of the index, as a bookmark: its title (UTF-8) and the part it
// leads to.
struct DocumentChapter {
  std::string title;
  std::string anchor;
};

struct BookDocument {
  std::string title;  // UTF-8
  std::vector<DocumentPart> parts;
  std::vector<DocumentChapter> chapters;

  // The part named `anchor`, or nullptr.
  const DocumentPart* Find(const std::string& anchor) const {
    for (const DocumentPart& part : parts) {
      if (part.anchor == anchor) return &part;
    }
    return nullptr;
  }
};

}  // namespace folio
