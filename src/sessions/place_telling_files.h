#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/book_files.h"
#include "pc/host.h"

namespace folio {

// Where in the book a file shows the reader: "page 12 of 77", "help",
// "index" or "chart parts", and whether on the text screen; none for a file
// that shows nothing ("resume").
struct BookPlace {
  std::string words;
  bool text_screen = false;
};
std::optional<BookPlace> PlaceOfFile(std::string_view name);

// The book's files as the viewer reads them, telling the host where the
// reader is each time the viewer opens a file that it shows: what the
// window's title says is taken from what the viewer does, never asked of it.
class PlaceTellingFiles final : public BookFiles {
 public:
  PlaceTellingFiles(BookFiles& files, Host& host) : files_(files), host_(host) {}

  FileReadOutcome Read(std::string_view name, std::string& bytes) const override;
  FileReadOutcome ReadStart(std::string_view name, std::string& bytes,
                            std::size_t most) const override;
  int ReplaceWhole(std::string_view name, std::string_view bytes) override {
    return files_.ReplaceWhole(name, bytes);
  }
  bool Exists(std::string_view name) const override { return files_.Exists(name); }
  std::string WhyNotRewritable(std::string_view name) const override {
    return files_.WhyNotRewritable(name);
  }
  std::vector<std::string> Names() const override { return files_.Names(); }
  std::string Where() const override { return files_.Where(); }

 private:
  void Tell(std::string_view name) const;

  BookFiles& files_;
  Host& host_;
};

}  // namespace folio
