#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "pc/printer.h"

namespace folio {

// The reader's documents folder, as `xdg-user-dir DOCUMENTS` names it; the
// home folder when it names none, and the current folder without a home.
std::filesystem::path DocumentsFolder();

// The PDF a book's print-outs go to: the book's name without an archive's
// suffix, with ".pdf" ("bike.zip" gives "bike.pdf").
std::string PdfNameForBook(std::string_view book_name);

// The printer of a desktop launch: each book's print-outs go to a PDF of its
// own name in `folder`, made by `make` (the PDF printer, which opens its
// file at the first byte printed).
class PrinterPerBook final : public Printer {
 public:
  using Maker = std::function<std::unique_ptr<Printer>(const std::filesystem::path& file)>;
  PrinterPerBook(std::filesystem::path folder, Maker make)
      : folder_(std::move(folder)), make_(std::move(make)) {}

  // What is printed from now on goes to `book_name`'s PDF. False when its
  // printer cannot be made.
  bool ForBook(std::string_view book_name);
  const std::filesystem::path& File() const { return file_; }

  void Write(std::string_view bytes) override;
  void EndJob() override;

 private:
  std::filesystem::path folder_;
  Maker make_;
  std::filesystem::path file_;
  std::unique_ptr<Printer> printer_;
};

}  // namespace folio
