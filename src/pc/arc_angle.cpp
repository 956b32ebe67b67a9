#include "pc/arc_angle.h"

#include <dlfcn.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace folio {

namespace {

// libm's name from glibc 2.0 on; its package is the C library's own.
constexpr const char* kMathLibrary = "libm.so.6";

}  // namespace

double ArcAngle::operator()(double y, double x) {
  if (const std::optional<double> fixed = AngleOnAnAxis(y, x)) return *fixed;
#if defined(__EMSCRIPTEN__)
  // The browser's build carries its mathematics in the program.
  return std::atan2(y, x);
#else
  if (atan2_ == nullptr) {
    // The loader keeps the library once it is opened: a later arc only
    // finds it again.
    void* library = dlopen(kMathLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library != nullptr) {
      atan2_ = reinterpret_cast<double (*)(double, double)>(dlsym(library, "atan2"));
    }
    if (atan2_ == nullptr) {
      const char* why = dlerror();
      throw std::runtime_error(std::string("the mathematics library cannot be opened: ") +
                               (why != nullptr ? why : kMathLibrary));
    }
  }
  return atan2_(y, x);
#endif
}

std::optional<double> AngleOnAnAxis(double y, double x) {
  if (y == 0 && x == 0) return std::nullopt;
  if (y == 0) return std::signbit(x) ? std::copysign(std::numbers::pi, y) : y;
  if (x == 0) return std::copysign(std::numbers::pi / 2, y);
  return std::nullopt;
}

}  // namespace folio
