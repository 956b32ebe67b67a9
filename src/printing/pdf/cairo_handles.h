#pragma once

#include <cairo.h>

#include <memory>
#include <string>

namespace folio {

// Cairo's objects, each given back when its owner goes.
struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
struct FaceDeleter {
  void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
};
using SurfaceHandle = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using ContextHandle = std::unique_ptr<cairo_t, ContextDeleter>;
using FaceHandle = std::unique_ptr<cairo_font_face_t, FaceDeleter>;

// A stream for cairo_pdf_surface_create_for_stream that appends to the
// std::string `closure` points at.
cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length);

// Ends the drawing and the document, which goes to its stream; false, with
// cairo's words in `error`, when either went wrong on the way.
bool FinishDocument(ContextHandle& cr, SurfaceHandle& surface, std::string& error);

}  // namespace folio
