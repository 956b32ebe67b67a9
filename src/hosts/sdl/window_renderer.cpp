#include "hosts/sdl/window_renderer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "hosts/sdl/picture_scaling.h"

namespace folio {

namespace {

// The picture has no transparent pixel: copied, not blended (a texture
// with alpha is blended unless told), it looks the same, and the software
// renderer spares a blend, and a scaled copy the size of the window made
// and thrown away, on every present.
void Opaque(SDL_Texture* texture) { SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE); }

}  // namespace

WindowRenderer::~WindowRenderer() {
  if (enlarged_ != nullptr) SDL_DestroyTexture(enlarged_);
  if (source_ != nullptr) SDL_DestroyTexture(source_);
}

WindowRenderer::WindowRenderer(SDL_Renderer* renderer, Scaling scaling)
    : renderer_(renderer), scaling_(scaling) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    keeps_window_pixels_ = std::string_view(info.name) == "software";
    largest_texture_ = std::min(info.max_texture_width, info.max_texture_height);
  }
  // The software renderer copies a texture of another format than the
  // window's through a picture it makes, converts and frees on every
  // present. The picture's words are the window's own when the window's
  // pixels are 32-bit RGB with an unused top byte (as on X11), which reads
  // them as it reads ARGB with every pixel opaque.
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  if (keeps_window_pixels_ && window != nullptr &&
      SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888) {
    texture_format_ = SDL_PIXELFORMAT_RGB888;
  }
}

void WindowRenderer::Forget() {
  last_target_.reset();
  if (enlarged_ != nullptr) SDL_DestroyTexture(enlarged_);
  if (source_ != nullptr) SDL_DestroyTexture(source_);
  enlarged_ = nullptr;
  source_ = nullptr;
  enlarged_width_ = enlarged_height_ = source_width_ = source_height_ = 0;
}

SDL_Texture* WindowRenderer::SourceFor(const ScreenPicture& picture) {
  if (source_ != nullptr && source_width_ == picture.Width() &&
      source_height_ == picture.Height()) {
    return source_;
  }
  if (source_ != nullptr) SDL_DestroyTexture(source_);
  source_ = SDL_CreateTexture(renderer_, texture_format_, SDL_TEXTUREACCESS_STREAMING,
                              picture.Width(), picture.Height());
  if (source_ == nullptr) return nullptr;
  source_width_ = picture.Width();
  source_height_ = picture.Height();
  SDL_SetTextureScaleMode(source_, SDL_ScaleModeNearest);
  Opaque(source_);
  return source_;
}

SDL_Texture* WindowRenderer::EnlargedFor(int source_width, int source_height, int scale_x,
                                         int scale_y) {
  const int width = source_width * scale_x;
  const int height = source_height * scale_y;
  if (enlarged_ != nullptr && enlarged_width_ == width && enlarged_height_ == height) {
    return enlarged_;
  }
  if (enlarged_ != nullptr) SDL_DestroyTexture(enlarged_);
  enlarged_stale_ = SDL_Rect{0, 0, source_width, source_height};
  enlarged_ =
      SDL_CreateTexture(renderer_, texture_format_, SDL_TEXTUREACCESS_TARGET, width, height);
  if (enlarged_ == nullptr) return nullptr;
  enlarged_width_ = width;
  enlarged_height_ = height;
  SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear);
  Opaque(enlarged_);
  return enlarged_;
}

void WindowRenderer::MarkStale(const SDL_Rect& area) {
  if (!enlarged_stale_) {
    enlarged_stale_ = area;
    return;
  }
  SDL_UnionRect(&*enlarged_stale_, &area, &*enlarged_stale_);
}

void WindowRenderer::Draw(const ScreenPicture& picture, bool changed, bool whole_window) {
  if (picture.Width() == 0) return;
  const int width = picture.Width();
  const int height = picture.Height();
  const bool new_source = source_ == nullptr || source_width_ != width || source_height_ != height;
  SDL_Texture* source = SourceFor(picture);
  if (source == nullptr) return;
  if (new_source) {
    SDL_UpdateTexture(source, nullptr, picture.Pixels().data(),
                      width * static_cast<int>(sizeof(uint32_t)));
    MarkStale({0, 0, width, height});
  } else if (changed) {
    // A blinking cursor changes one cell, a page turned a few rows: only
    // those go to the texture.
    const PictureRect& area = picture.ChangedArea();
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    SDL_UpdateTexture(source, &rect,
                      &picture.Pixels()[static_cast<std::size_t>(area.y) * width + area.x],
                      width * static_cast<int>(sizeof(uint32_t)));
    MarkStale(rect);
  }

  int output_width = 0;
  int output_height = 0;
  SDL_GetRendererOutputSize(renderer_, &output_width, &output_height);
  const PictureRect fit = FitFourByThree(output_width, output_height);
  const SDL_Rect target{fit.x, fit.y, fit.width, fit.height};

  const PictureScaling scaling = ScalingFor(width, height, fit, scaling_, largest_texture_);
  const int scale_x = scaling.scale_x;
  const int scale_y = scaling.scale_y;
  SDL_Texture* enlarged = nullptr;
  if (scaling.filtered && SDL_RenderTargetSupported(renderer_)) {
    enlarged = EnlargedFor(width, height, scale_x, scale_y);
  }
  if (enlarged != nullptr && enlarged_stale_) {
    const SDL_Rect from = *enlarged_stale_;
    const SDL_Rect to{from.x * scale_x, from.y * scale_y, from.w * scale_x, from.h * scale_y};
    SDL_SetRenderTarget(renderer_, enlarged);
    SDL_RenderCopy(renderer_, source, &from, &to);
    SDL_SetRenderTarget(renderer_, nullptr);
    enlarged_stale_.reset();
  }
  SDL_Texture* shown = enlarged != nullptr ? enlarged : source;
  const bool same_place = last_target_.has_value() && SDL_RectEquals(&*last_target_, &target);
  const bool part_changed =
      keeps_window_pixels_ && same_place && changed && !new_source && !whole_window;
  // Black shows only beside the picture: a picture that fills the window
  // covers all of it, and one in the same place covers what it covered.
  if (!part_changed && (target.w != output_width || target.h != output_height)) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  // Always the whole picture: a part smoothed on its own would be sampled
  // differently from the whole and show its edges.
  SDL_RenderCopy(renderer_, shown, nullptr, &target);
  last_target_ = target;
  if (part_changed && PresentPart(picture.ChangedArea(), width, height, fit)) return;
  SDL_RenderPresent(renderer_);
}

// The software renderer draws into the window's own pixels, which stay from
// one present to the next: only the part of the window that the picture's
// changed area reaches goes to the screen (a page turned or a letter typed
// changes a few rows; the whole window is megabytes for the display server
// to copy). False when the window took none of it: the whole window is
// presented then.
bool WindowRenderer::PresentPart(const PictureRect& area, int width, int height,
                                 const PictureRect& fit) {
  constexpr int kFilterSpread = 2;  // smoothing reaches into the pixels around
  const auto left = static_cast<int64_t>(area.x) * fit.width / width;
  const auto top = static_cast<int64_t>(area.y) * fit.height / height;
  const auto right = (static_cast<int64_t>(area.x + area.width) * fit.width + width - 1) / width;
  const auto bottom =
      (static_cast<int64_t>(area.y + area.height) * fit.height + height - 1) / height;
  SDL_Rect part{fit.x + static_cast<int>(left) - kFilterSpread,
                fit.y + static_cast<int>(top) - kFilterSpread,
                static_cast<int>(right - left) + 2 * kFilterSpread,
                static_cast<int>(bottom - top) + 2 * kFilterSpread};
  const SDL_Rect target{fit.x, fit.y, fit.width, fit.height};
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  if (window == nullptr || !SDL_IntersectRect(&part, &target, &part) ||
      SDL_RenderFlush(renderer_) != 0) {
    return false;
  }
  return SDL_UpdateWindowSurfaceRects(window, &part, 1) == 0;
}

}  // namespace folio
