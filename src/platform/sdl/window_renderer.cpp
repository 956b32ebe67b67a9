/*
 * Draws the screen's picture into the window at 4:3, keeping two textures across frames: a
 * streaming source the picture's size and, when the fitted area is no whole multiple of it, an
 * enlarged target filled by integer nearest-neighbour scaling and then stretched smoothly to fit.
 * Draw uploads the source only when the picture changed or the texture is new, and refills the
 * enlarged texture only when enlarged_stale_ is set. After Forget, the next Draw makes both again.
 */
#include "platform/sdl/window_renderer.h"

#include <algorithm>

namespace folio {

WindowRenderer::~WindowRenderer() {
  if (enlarged_ != nullptr) SDL_DestroyTexture(enlarged_);
  if (source_ != nullptr) SDL_DestroyTexture(source_);
}

void WindowRenderer::Forget() {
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
  source_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                              picture.Width(), picture.Height());
  // A failed create leaves source_ null, so the next Draw tries again.
  if (source_ == nullptr) return nullptr;
  source_width_ = picture.Width();
  source_height_ = picture.Height();
  SDL_SetTextureScaleMode(source_, SDL_ScaleModeNearest);
  return source_;
}

SDL_Texture* WindowRenderer::EnlargedFor(int width, int height) {
  if (enlarged_ != nullptr && enlarged_width_ == width && enlarged_height_ == height) {
    return enlarged_;
  }
  if (enlarged_ != nullptr) SDL_DestroyTexture(enlarged_);
  // A new target holds nothing drawn yet.
  enlarged_stale_ = true;
  enlarged_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                width, height);
  if (enlarged_ == nullptr) return nullptr;
  enlarged_width_ = width;
  enlarged_height_ = height;
  SDL_SetTextureScaleMode(enlarged_, SDL_ScaleModeLinear);
  return enlarged_;
}

void WindowRenderer::Draw(const ScreenPicture& picture, bool changed) {
  // An empty picture draws nothing, which also keeps the scale divisions below from dividing by
  // zero.
  if (picture.Width() == 0) return;
  // Asked before SourceFor, which makes the sizes match: a new texture holds nothing until
  // uploaded, changed or not.
  const bool new_source =
      source_ == nullptr || source_width_ != picture.Width() || source_height_ != picture.Height();
  SDL_Texture* source = SourceFor(picture);
  if (source == nullptr) return;
  if (changed || new_source) {
    SDL_UpdateTexture(source, nullptr, picture.Pixels().data(),
                      picture.Width() * static_cast<int>(sizeof(uint32_t)));
    enlarged_stale_ = true;
  }

  int output_width = 0;
  int output_height = 0;
  SDL_GetRendererOutputSize(renderer_, &output_width, &output_height);
  const PictureRect fit = FitFourByThree(output_width, output_height);
  const SDL_Rect target{fit.x, fit.y, fit.width, fit.height};

  // With a 640 × 350 picture fit into 1000 × 750, the scales are 1 and 2; 640 ≠ 1000, so a 640 ×
  // 700 enlarged texture is stretched to the target.
  const int scale_x = std::max(1, fit.width / picture.Width());
  const int scale_y = std::max(1, fit.height / picture.Height());
  const bool whole =
      scale_x * picture.Width() == fit.width && scale_y * picture.Height() == fit.height;
  SDL_Texture* enlarged = nullptr;
  // A whole multiple, or a renderer without targets, draws the source straight with nearest
  // scaling.
  if (!whole && SDL_RenderTargetSupported(renderer_)) {
    enlarged = EnlargedFor(picture.Width() * scale_x, picture.Height() * scale_y);
  }
  if (enlarged != nullptr && enlarged_stale_) {
    SDL_SetRenderTarget(renderer_, enlarged);
    SDL_RenderCopy(renderer_, source, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    enlarged_stale_ = false;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, enlarged != nullptr ? enlarged : source, nullptr, &target);
  SDL_RenderPresent(renderer_);
}

}  // namespace folio
