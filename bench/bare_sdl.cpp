// The yardstick: the least that SDL needs to show a 640 by 350 picture on the whole display. The
// picture has the colour of the "Press ENTER" box, and loses it at ENTER.
#include <SDL.h>

int main() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Rect desktop;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayBounds(0, &desktop) != 0) return 1;
  // Asking for full screen would add a tenth of a second of waiting for a window manager that the
  // benchmark's desktop does not have, and so flatter the lessons.
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, desktop.w, desktop.h, SDL_WINDOW_BORDERLESS);
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 640, 350, 32, SDL_PIXELFORMAT_XRGB8888);
  if (window == nullptr || page == nullptr) return 1;

  const auto show = [&](Uint32 colour) {
    SDL_FillRect(page, nullptr, colour);
    SDL_BlitScaled(page, nullptr, SDL_GetWindowSurface(window), nullptr);
    SDL_UpdateWindowSurface(window);
  };
  show(0xFF5555);
  for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_RETURN) show(0x0000AA);
  }
  SDL_Quit();
}
