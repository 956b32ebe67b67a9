#pragma once

#include <SDL.h>

#include <optional>

#include "hosts/window/screen_picture.h"
#include "hosts/window_look.h"

namespace folio {

// Draws the screen picture into the window: 4:3, as large as fits, centred
// on black. Pixels are first enlarged by whole numbers with hard edges and
// only the last step is filtered (see ScalingFor), so the picture has no
// rows of uneven height at any window size.
class WindowRenderer {
 public:
  WindowRenderer(SDL_Renderer* renderer, Scaling scaling);
  ~WindowRenderer();
  WindowRenderer(const WindowRenderer&) = delete;
  WindowRenderer& operator=(const WindowRenderer&) = delete;

  // `changed`: the picture differs from the one drawn last time (in its
  // ChangedArea). `whole_window`: the window lost what it showed (exposed,
  // resized), so everything is drawn again.
  void Draw(const ScreenPicture& picture, bool changed, bool whole_window);
  // The renderer lost its textures' contents (device or targets reset).
  void Forget();

 private:
  SDL_Texture* SourceFor(const ScreenPicture& picture);
  SDL_Texture* EnlargedFor(int source_width, int source_height, int scale_x, int scale_y);
  void MarkStale(const SDL_Rect& area);
  bool PresentPart(const PictureRect& area, int width, int height, const PictureRect& fit);

  SDL_Renderer* renderer_;
  Scaling scaling_;
  int largest_texture_ = 0;  // the renderer's limit on a side of a texture, 0 when unknown
  Uint32 texture_format_ = SDL_PIXELFORMAT_ARGB8888;  // the picture's 0xAARRGGBB words
  SDL_Texture* source_ = nullptr;
  int source_width_ = 0;
  int source_height_ = 0;
  SDL_Texture* enlarged_ = nullptr;  // the source at whole multiples, a render target
  int enlarged_width_ = 0;
  int enlarged_height_ = 0;
  // The software renderer draws into the window's own pixels, which keep
  // what was drawn; renderers with swapped buffers must draw it all.
  bool keeps_window_pixels_ = false;
  std::optional<SDL_Rect> last_target_;     // where the picture went last time
  std::optional<SDL_Rect> enlarged_stale_;  // the part of the source not yet enlarged
};

}  // namespace folio
