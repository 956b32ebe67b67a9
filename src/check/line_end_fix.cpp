#include "check/line_end_fix.h"

#include <optional>

#include "book_format/book_file_names.h"
#include "check/book_text.h"
#include "pc/dos_names.h"

namespace folio {

LineEndFix FixLineEnds(BookFiles& files) {
  LineEndFix fix;
  const std::vector<std::string> present = files.Names();
  for (const std::string& name : BookFileNames()) {
    std::string bytes;
    if (files.Read(name, bytes).code != 0) continue;
    const std::optional<std::string> fixed = FixedLineEnds(bytes);
    if (!fixed) continue;
    const std::string spelt = FindDosName(name, present).value_or(name);
    // A file rewritten beside a link, a hard link or a read-only mode would
    // leave the author's own copy as it was while saying it was fixed.
    if (const std::string why = files.WhyNotRewritable(name); !why.empty()) {
      fix.failed.push_back(spelt + " (" + why + ")");
      continue;
    }
    if (const int code = files.ReplaceWhole(name, *fixed); code != 0) {
      fix.failed.push_back(spelt + " (DOS error " + std::to_string(code) + ")");
    } else {
      fix.changed.push_back(spelt);
    }
  }
  return fix;
}

}  // namespace folio
