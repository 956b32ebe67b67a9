#pragma once

#include <SDL.h>

#include "platform/sdl/screen_picture.h"

namespace folio {

// Draws the screen picture into the window: 4:3, as large as fits, centred
// on black. Pixels are first enlarged by whole numbers with hard edges and
// only the last fraction is smoothed, so the picture stays sharp at any
// window size without rows of uneven height.
class WindowRenderer {
 public:
  explicit WindowRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~WindowRenderer();
  WindowRenderer(const WindowRenderer&) = delete;
  WindowRenderer& operator=(const WindowRenderer&) = delete;

  // `changed`: the picture differs from the one drawn last time.
  void Draw(const ScreenPicture& picture, bool changed);
  // The renderer lost its textures' contents (device or targets reset).
  void Forget();

 private:
  SDL_Texture* SourceFor(const ScreenPicture& picture);
  SDL_Texture* EnlargedFor(int width, int height);

  SDL_Renderer* renderer_;
  SDL_Texture* source_ = nullptr;
  int source_width_ = 0;
  int source_height_ = 0;
  SDL_Texture* enlarged_ = nullptr;  // the source at whole multiples, a render target
  int enlarged_width_ = 0;
  int enlarged_height_ = 0;
  bool enlarged_stale_ = true;
};

}  // namespace folio
