/*
 * Collects cairo's PDF output in a string and finishes a document, keeping the first error cairo
 * recorded.
 */
#include "printing/pdf/cairo_handles.h"

namespace folio {

cairo_status_t AppendToString(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

bool FinishDocument(ContextHandle& cr, SurfaceHandle& surface, std::string& error) {
  // The context's status is read before it is destroyed, and it takes precedence over the
  // surface's.
  cairo_status_t status = cairo_status(cr.get());
  cr.reset();
  cairo_surface_finish(surface.get());
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface.get());
  if (status == CAIRO_STATUS_SUCCESS) return true;
  error = cairo_status_to_string(status);
  return false;
}

}  // namespace folio
