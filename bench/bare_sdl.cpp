// The yardstick: the least that SDL needs to show a 640 by 350 picture on the whole display. The
// picture has the colour of the "Press ENTER" box, and loses it at ENTER. The second F10 ends it.
//
// bare_sdl [fullscreen]: with the word the window asks for full screen, as any program does under
// a window manager. Without it the window is merely as large as the display, since on a desktop
// with no window manager that request would add a tenth of a second of waiting and so flatter
// the lessons.
#include <SDL.h>

#include <string_view>

int main(int argc, char** argv) {
  const bool fullScreen = argc > 1 && std::string_view(argv[1]) == "fullscreen";
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Rect desktop;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayBounds(0, &desktop) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("bare", 0, 0, desktop.w, desktop.h,
                       fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_BORDERLESS);
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 640, 350, 32, SDL_PIXELFORMAT_XRGB8888);
  if (window == nullptr || page == nullptr) return 1;

  const auto show = [&](Uint32 colour) {
    SDL_FillRect(page, nullptr, colour);
    SDL_BlitScaled(page, nullptr, SDL_GetWindowSurface(window), nullptr);
    SDL_UpdateWindowSurface(window);
  };
  show(0xFF5555);
  int stops = 0;
  for (SDL_Event event; stops < 2 && SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
    if (event.type != SDL_KEYDOWN) continue;
    if (event.key.keysym.sym == SDLK_RETURN) show(0x0000AA);
    if (event.key.keysym.sym == SDLK_F10) ++stops;
  }
  SDL_Quit();
}
