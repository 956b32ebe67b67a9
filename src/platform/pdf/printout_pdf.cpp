/*
 * Lays printed pages out as a US Letter PDF with cairo, each run of code page 437 bytes drawn in
 * the dot font at its line and dot position. PrintoutPdf streams the document into a string, one
 * PDF page for each printed page, and ShowRun places each run's glyphs with their UTF-8 text so
 * the PDF's text can be copied. A cairo error comes back as nullopt with its message in `error`.
 */
#include "platform/pdf/printout_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <memory>
#include <vector>

#include "platform/cp437.h"
#include "platform/cp437_text.h"
#include "platform/pdf/dot_font.h"

namespace folio {

namespace {

constexpr double kPointsPerInch = 72;
// 8.5 × 72 = 612 points wide and 11 × 72 = 792 high; the margin then comes to (612 − 576) / 2 = 18
// points.
constexpr double kPaperWidth = 8.5 * kPointsPerInch;
constexpr double kPaperHeight = 11 * kPointsPerInch;
// The 8-inch line sits in the middle of the sheet.
constexpr double kLeftMargin = (kPaperWidth - 8 * kPointsPerInch) / 2;
constexpr double kLineHeight = kPointsPerInch / kLinesPerInch;
// The fabric ribbon's black, a little short of full black.
constexpr double kInk = 0.13;

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
struct FaceDeleter {
  void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
};

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// One run as glyphs at their places, with its text as UTF-8, one cluster a
// character, so that the PDF's text reads back as what was printed.
void ShowRun(cairo_t* cr, const PrintedRun& run) {
  const double width = kPointsPerInch / run.pitch;
  cairo_matrix_t cell;
  // x scales the font's advance to one character cell and y to one line, so each glyph fills its
  // cell: at pitch 10 a cell is 72 / 10 = 7.2 points wide.
  cairo_matrix_init_scale(&cell, width / kDotFontAdvance, kLineHeight);
  cairo_set_font_matrix(cr, &cell);

  const double baseline = (run.line + 0.75) * kLineHeight;
  // run.x counts printer dots from the line's left and becomes points past the margin.
  const double left = kLeftMargin + run.x * kPointsPerInch / kDotsPerInch;
  std::string utf8;
  std::vector<cairo_glyph_t> glyphs;
  std::vector<cairo_text_cluster_t> clusters;
  for (std::size_t i = 0; i < run.text.size(); ++i) {
    const auto byte = static_cast<uint8_t>(run.text[i]);
    const std::size_t before = utf8.size();
    AppendUtf8(utf8, Cp437ToUnicode(byte));
    // The glyph index is the code page 437 byte itself, so the dot font's glyphs must lie at those
    // indices.
    glyphs.push_back({byte, left + static_cast<double>(i) * width, baseline});
    // Each cluster pairs the one to three UTF-8 bytes just appended with its one glyph.
    clusters.push_back({static_cast<int>(utf8.size() - before), 1});
  }
  cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs.data(),
                         static_cast<int>(glyphs.size()), clusters.data(),
                         static_cast<int>(clusters.size()), cairo_text_cluster_flags_t{});
}

}  // namespace

std::optional<std::string> PrintoutPdf(const std::vector<PrintedPage>& pages,
                                       std::string_view title, std::string& error) {
  std::string pdf;
  {
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_pdf_surface_create_for_stream(AppendToString, &pdf, kPaperWidth, kPaperHeight));
    // The copy gives cairo the NUL-terminated title a string_view cannot promise.
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE,
                                   std::string(title).c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "folio");
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));
    std::unique_ptr<cairo_font_face_t, FaceDeleter> face(CreateDotFontFace());
    cairo_set_font_face(cr.get(), face.get());
    cairo_set_source_rgb(cr.get(), kInk, kInk, kInk);
    for (const PrintedPage& page : pages) {
      for (const PrintedRun& run : page.runs) ShowRun(cr.get(), run);
      cairo_show_page(cr.get());
    }
    // Nothing printed still fed a sheet.
    if (pages.empty()) cairo_show_page(cr.get());
    // The context's status is read before it goes; finishing the surface then flushes the rest of
    // the document through AppendToString, and the surface's own status covers failures there.
    cairo_status_t status = cairo_status(cr.get());
    cr.reset();
    cairo_surface_finish(surface.get());
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS) {
      error = cairo_status_to_string(status);
      return std::nullopt;
    }
  }
  return pdf;
}

}  // namespace folio
