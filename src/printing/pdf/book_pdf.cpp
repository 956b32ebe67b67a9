#include "printing/pdf/book_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "printing/pdf/cairo_handles.h"
#include "printing/pdf/cp437_glyphs.h"
#include "printing/pdf/dot_font.h"
#include "printing/pdf/letter_paper.h"

namespace folio {

namespace {

constexpr double kMargin = 36;
constexpr double kTextWidth = kLetterWidth - 2 * kMargin;
// A line of 80 characters fills the width; a character is twice as tall
// as wide, as the 8x16 font is.
constexpr std::size_t kColumns = 80;
constexpr double kCellWidth = kTextWidth / kColumns;
constexpr double kLineHeight = 2 * kCellWidth;
constexpr double kHeadingHeight = 2 * kLineHeight;
constexpr double kGap = kLineHeight;
constexpr double kPictureHeight = kTextWidth * 3 / 4;
// The tallest a part is laid out before it is scaled to a letter page;
// lines past it are counted, not shown.
constexpr double kLargestPage = 14400;
constexpr double kBaselineInCell = 0.75;
constexpr double kLinkBlue = 0xAA / 255.0;

// A line as laid out: a part's line cut into rows of the width.
struct Row {
  std::string text;
  std::string link;
};

std::vector<Row> Rows(const DocumentPart& part) {
  std::vector<Row> rows;
  for (const DocumentLine& line : part.lines) {
    // A blank for byte 0, which draws nothing and has no text.
    std::string text = line.text;
    std::replace(text.begin(), text.end(), '\0', ' ');
    std::size_t start = 0;
    do {
      rows.push_back({text.substr(start, kColumns), line.link});
      start += kColumns;
    } while (start < text.size());
  }
  return rows;
}

double TextTop(const DocumentPart& part) {
  double top = kMargin + kHeadingHeight + kGap;
  if (part.picture) top += kPictureHeight + kGap;
  return top;
}

std::size_t RowsThatFit(double top) {
  return static_cast<std::size_t>((kLargestPage - kMargin - top) / kLineHeight) - 1;
}

void DrawPicture(cairo_t* cr, const ScreenPixels& pixels, double top) {
  SurfaceHandle image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kScreenWidth, kScreenHeight));
  cairo_surface_flush(image.get());
  unsigned char* data = cairo_image_surface_get_data(image.get());
  const int stride = cairo_image_surface_get_stride(image.get());
  if (data == nullptr) return;  // cairo's error stays on the surface and the page
  for (int y = 0; y < kScreenHeight; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < kScreenWidth; ++x)
      row[x] = pixels[static_cast<std::size_t>(y) * kScreenWidth + x] != 0 ? 0xFFFFFF : 0;
  }
  cairo_surface_mark_dirty(image.get());
  cairo_save(cr);
  cairo_translate(cr, kMargin, top);
  cairo_scale(cr, kTextWidth / kScreenWidth, kPictureHeight / kScreenHeight);
  cairo_set_source_surface(cr, image.get(), 0, 0);
  // Sharp pixels, as the screen shows them.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
}

// A link to a part's page, by the name of its destination: a link by
// page number to a page not made yet leads nowhere.
std::string LinkTo(const BookDocument& book, const std::string& anchor) {
  return book.Find(anchor) != nullptr ? "dest='" + anchor + "'" : std::string();
}

// The part's outline item goes to its page by number, as every page is
// made by then.
std::string OutlineLinkTo(const BookDocument& book, const std::string& anchor) {
  for (std::size_t i = 0; i < book.parts.size(); ++i) {
    if (book.parts[i].anchor == anchor) return "page=" + std::to_string(i + 1);
  }
  return {};
}

void DrawRow(cairo_t* cr, const BookDocument& book, const Row& row, double top) {
  const double baseline = top + kBaselineInCell * kLineHeight;
  const std::string link = row.link.empty() ? std::string() : LinkTo(book, row.link);
  if (link.empty()) {
    ShowCp437Text(cr, row.text, kMargin, baseline, kCellWidth, kLineHeight);
    return;
  }
  // A link shows in the CGA's blue, as links do.
  cairo_set_source_rgb(cr, 0, 0, kLinkBlue);
  cairo_tag_begin(cr, CAIRO_TAG_LINK, link.c_str());
  ShowCp437Text(cr, row.text, kMargin, baseline, kCellWidth, kLineHeight);
  cairo_tag_end(cr, CAIRO_TAG_LINK);
  cairo_set_source_rgb(cr, 0, 0, 0);
}

// The heading is the destination of the links to its part (anchors are
// letters and digits only).
void DrawHeading(cairo_t* cr, const DocumentPart& part) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  const std::string destination = "name='" + part.anchor + "'";
  cairo_tag_begin(cr, CAIRO_TAG_DEST, destination.c_str());
  ShowCp437Text(cr, part.heading, kMargin, kMargin + kBaselineInCell * kHeadingHeight,
                2 * kCellWidth, kHeadingHeight);
  cairo_tag_end(cr, CAIRO_TAG_DEST);
}

void DrawPart(cairo_t* cr, cairo_surface_t* surface, const BookDocument& book,
              const DocumentPart& part) {
  const double text_top = TextTop(part);
  std::vector<Row> rows = Rows(part);
  const std::size_t fit = RowsThatFit(text_top);
  if (rows.size() > fit) {
    const std::size_t left_out = rows.size() - (fit - 1);
    rows.resize(fit - 1);
    rows.push_back({"(" + std::to_string(left_out) + " more lines are left out)", {}});
  }
  // Every page is a letter page: a part taller than one is scaled down to
  // fit it, centred, as a print dialog's "fit to page" does.
  const double height = text_top + static_cast<double>(rows.size()) * kLineHeight + kMargin;
  const double scale = std::min(1.0, kLetterHeight / height);
  cairo_pdf_surface_set_size(surface, kLetterWidth, kLetterHeight);
  cairo_save(cr);
  cairo_translate(cr, (kLetterWidth - kLetterWidth * scale) / 2, 0);
  cairo_scale(cr, scale, scale);

  DrawHeading(cr, part);
  if (part.picture) DrawPicture(cr, *part.picture, kMargin + kHeadingHeight + kGap);
  cairo_set_source_rgb(cr, 0, 0, 0);
  for (std::size_t i = 0; i < rows.size(); ++i)
    DrawRow(cr, book, rows[i], text_top + static_cast<double>(i) * kLineHeight);
  cairo_restore(cr);
  cairo_show_page(cr);
}

void AddOutline(cairo_surface_t* surface, const BookDocument& book) {
  for (const DocumentChapter& chapter : book.chapters) {
    const std::string link = OutlineLinkTo(book, chapter.anchor);
    if (link.empty()) continue;
    cairo_pdf_surface_add_outline(surface, CAIRO_PDF_OUTLINE_ROOT, chapter.title.c_str(),
                                  link.c_str(), cairo_pdf_outline_flags_t{});
  }
}

}  // namespace

std::optional<std::string> BookPdf(const BookDocument& book, std::string& error) {
  std::string pdf;
  {
    SurfaceHandle surface(
        cairo_pdf_surface_create_for_stream(AppendToString, &pdf, kLetterWidth, kLetterHeight));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, book.title.c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "folio");
    ContextHandle cr(cairo_create(surface.get()));
    FaceHandle face(CreateScreenFontFace());
    cairo_set_font_face(cr.get(), face.get());
    for (const DocumentPart& part : book.parts) DrawPart(cr.get(), surface.get(), book, part);
    // A book with nothing in it is still a document of one page.
    if (book.parts.empty()) cairo_show_page(cr.get());
    AddOutline(surface.get(), book);
    if (!FinishDocument(cr, surface, error)) return std::nullopt;
  }
  return pdf;
}

}  // namespace folio
