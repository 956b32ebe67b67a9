#include "printing/pdf/printout_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <vector>

#include "printing/pdf/cairo_handles.h"
#include "printing/pdf/cp437_glyphs.h"
#include "printing/pdf/dot_font.h"
#include "printing/pdf/letter_paper.h"

namespace folio {

namespace {

// The 8-inch line sits in the middle of the sheet.
constexpr double kLeftMargin = (kLetterWidth - 8 * kPointsPerInch) / 2;
constexpr double kPrintedLineHeight = kPointsPerInch / kLinesPerInch;
// The fabric ribbon's black, a little short of full black.
constexpr double kInk = 0.13;

// One run at its place on the line.
void ShowRun(cairo_t* cr, const PrintedRun& run) {
  const double width = kPointsPerInch / run.pitch;
  const double baseline = (run.line + 0.75) * kPrintedLineHeight;
  const double left = kLeftMargin + run.x * kPointsPerInch / kDotsPerInch;
  ShowCp437Text(cr, run.text, left, baseline, width, kPrintedLineHeight);
}

}  // namespace

std::optional<std::string> PrintoutPdf(const std::vector<PrintedPage>& pages,
                                       std::string_view title, std::string& error) {
  std::string pdf;
  {
    SurfaceHandle surface(
        cairo_pdf_surface_create_for_stream(AppendToString, &pdf, kLetterWidth, kLetterHeight));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE,
                                   std::string(title).c_str());
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "folio");
    ContextHandle cr(cairo_create(surface.get()));
    FaceHandle face(CreateDotFontFace());
    cairo_set_font_face(cr.get(), face.get());
    cairo_set_source_rgb(cr.get(), kInk, kInk, kInk);
    for (const PrintedPage& page : pages) {
      for (const PrintedRun& run : page.runs) ShowRun(cr.get(), run);
      cairo_show_page(cr.get());
    }
    // Nothing printed still fed a sheet.
    if (pages.empty()) cairo_show_page(cr.get());
    if (!FinishDocument(cr, surface, error)) return std::nullopt;
  }
  return pdf;
}

}  // namespace folio
