// On X11 we paint on the window's own surface: a renderer would load OpenGL, which without a GPU
// triples the start-up and costs 100 MiB. On Wayland SDL needs OpenGL in any case, and only a
// renderer reaches all the pixels of a scaled desktop.
#include "platform/sdl/framebuffer.h"

#include <string_view>

namespace {

constexpr Uint32 OurFormat = SDL_PIXELFORMAT_XRGB8888;

SDL_Window* window = nullptr;
SDL_Surface* windowSurface = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;

// The pixels, when they are bound for a texture or for a display with 16 bits of colour.
SDL_Surface* staging = nullptr;

void ReleasePixels() {
  if (texture != nullptr) SDL_DestroyTexture(texture);
  SDL_FreeSurface(staging);
  texture = nullptr;
  staging = nullptr;
  windowSurface = nullptr;
}

SDL_Surface* FreshStaging(int width, int height) {
  staging = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, OurFormat);
  return staging;
}

bool PresentThroughRenderer(std::span<const SDL_Rect> areas) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  if (width != staging->w || height != staging->h) return false;

  for (const SDL_Rect& area : areas) {
    const Uint8* row = static_cast<const Uint8*>(staging->pixels) + area.y * staging->pitch;
    SDL_UpdateTexture(texture, &area, row + area.x * sizeof(Uint32), staging->pitch);
  }
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  return true;
}

}  // namespace

bool AttachFramebuffer(SDL_Window* to) {
  window = to;
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL has no surface for a display with 30 bits of colour.
    if (SDL_GetWindowSurface(window) != nullptr) return true;
    // Short of memory, OpenGL would fail too, and the X11 error would end the program.
    if (FramebufferLacksMemory(window)) return false;
  }
  renderer = SDL_CreateRenderer(window, -1, 0);
  return renderer != nullptr;
}

bool FramebufferLacksMemory(SDL_Window* of) {
  // SDL's word for a failure is that of its last way out, so the memory is tried directly.
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(of, &width, &height);
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, OurFormat);
  SDL_FreeSurface(pixels);
  return pixels == nullptr;
}

void DetachFramebuffer() {
  ReleasePixels();
  if (renderer != nullptr) SDL_DestroyRenderer(renderer);
  renderer = nullptr;
  window = nullptr;
}

SDL_Surface* FreshFramebuffer() {
  ReleasePixels();
  if (renderer != nullptr) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    texture = SDL_CreateTexture(renderer, OurFormat, SDL_TEXTUREACCESS_STATIC, width, height);
    return texture != nullptr ? FreshStaging(width, height) : nullptr;
  }

  windowSurface = SDL_GetWindowSurface(window);
  if (windowSurface == nullptr) return nullptr;
  if (windowSurface->format->format != OurFormat) {
    return FreshStaging(windowSurface->w, windowSurface->h);
  }
  SDL_FillRect(windowSurface, nullptr, 0);
  return windowSurface;
}

bool PresentFramebuffer(std::span<const SDL_Rect> areas) {
  if (renderer != nullptr) return PresentThroughRenderer(areas);
  if (staging != nullptr) {
    for (SDL_Rect area : areas) SDL_LowerBlit(staging, &area, windowSurface, &area);
  }
  return SDL_UpdateWindowSurfaceRects(window, areas.data(), static_cast<int>(areas.size())) == 0;
}
