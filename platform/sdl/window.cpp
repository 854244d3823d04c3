#include "platform/sdl/window.h"

#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "platform/sdl/framebuffer.h"
#include "platform/sdl/quiet.h"
#include "platform/sdl/scaling.h"
#include "platform/sdl/signals.h"
#include "platform/sdl/window_x11.h"

namespace {

SDL_Window* window = nullptr;

// Null until the first page is shown.
SDL_Surface* framebuffer = nullptr;
Scaling scaling;

PagePixels shownPixels;
Palette shownPalette;

bool DriverLeftToUs() {
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  return chosen == nullptr || *chosen == '\0';
}

// The display that the user named, as the user named it; null when it is not X11's.
const char* DisplayToReach() {
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  return DriverLeftToUs() || std::string_view(chosen) == "x11" ? std::getenv("DISPLAY") : nullptr;
}

bool StartVideo() {
  // X11, or XWayland on a Wayland desktop, unless the user names another driver. Without X11 SDL
  // would try its own Wayland driver, which can crash the program while opening the display.
  if (DriverLeftToUs()) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
  }
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;

  // With no display SDL falls back on drivers that succeed and show nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

// Why SDL made no window on a display that it reached, or has no means of drawing on it.
ScreenOpening TroubleDrawing() {
  if (window == nullptr) return ScreenOpening::CannotDraw;
  if (FramebufferLacksMemory(window)) return ScreenOpening::NoMemory;
  // SDL has no pixels for a display of 256 colours or fewer.
  const int bits = ColourBitsOfDisplay(window);
  return bits > 0 && bits < 15 ? ScreenOpening::TooFewColours : ScreenOpening::CannotDraw;
}

ScreenOpening OpenWindow(const char* title) {
  SDL_Rect desktop;
  if (!StartVideo() || SDL_GetDisplayBounds(0, &desktop) != 0) return ScreenOpening::NoDisplay;
  // On Wayland a border, though never seen, would push the first picture off centre, and on X11 a
  // window manager that does not go full screen would frame the window and push it aside.
  window = SDL_CreateWindow(title, desktop.x, desktop.y, desktop.w, desktop.h,
                            SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr || !AttachFramebuffer(window)) return TroubleDrawing();

  // A window that is not X11's is made full screen by SDL, which asks as the window shows.
  if (!AskForFullScreenFromTheStart(window)) {
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  SDL_ShowWindow(window);
  return ScreenOpening::Opened;
}

SDL_Rect Paint(PixelRect area) {
  const Canvas canvas = {static_cast<std::uint32_t*>(framebuffer->pixels), framebuffer->pitch / 4};
  const PixelRect painted = PaintScaled(scaling, shownPixels, shownPalette, area, canvas);
  return {painted.x, painted.y, painted.width, painted.height};
}

bool PresentWholeWindow() {
  const SDL_Rect whole = {0, 0, framebuffer->w, framebuffer->h};
  return PresentFramebuffer({&whole, 1});
}

void PaintAfresh() {
  framebuffer = FreshFramebuffer();
  if (framebuffer == nullptr) return;
  scaling = ScalingFor(framebuffer->w, framebuffer->h);
  Paint(WholePage);
  PresentWholeWindow();
}

}  // namespace

bool WindowIsOpen() {
  return window != nullptr;
}

void ServeWindowEvent(const SDL_WindowEvent& event) {
  if (framebuffer == nullptr) return;
  if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    if (!PresentWholeWindow()) PaintAfresh();
  }
}

ScreenOpening HostOpenScreen(const char* title) {
  if (window != nullptr) {
    SDL_SetWindowTitle(window, title);
    return ScreenOpening::Opened;
  }
  // Where SDL and Xlib lack memory while they reach the display, they may crash, or end the
  // program without a word; the memory they take then is less than this.
  constexpr std::size_t MemoryToReachADisplay = 3 << 19;
  if (HostFreeMemory() < MemoryToReachADisplay) return ScreenOpening::NoMemory;
  WatchEndSignalsAndTellOfASlowDisplay(title, DisplayToReach());
  EndInOneLineWhenX11LacksMemory();
  ScreenOpening opening = ScreenOpening::NoDisplay;
  if (!Quietly([&] { return (opening = OpenWindow(title)) == ScreenOpening::Opened; })) {
    HostCloseScreen();
    return opening;
  }
  PostQuitOnEndSignals();
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  // The first page is painted whole in any case, so it need not be painted again for these.
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_WINDOWEVENT);
  return ScreenOpening::Opened;
}

void HostCloseScreen() {
  if (window == nullptr) return;
  framebuffer = nullptr;
  DetachFramebuffer();
  SDL_DestroyWindow(window);
  window = nullptr;
}

void HostShow(const PagePixels& pixels, const Palette& palette) {
  if (window == nullptr) return;
  if (framebuffer == nullptr || palette != shownPalette) {
    shownPixels = pixels;
    shownPalette = palette;
    PaintAfresh();
    return;
  }

  const std::vector<PixelRect> changes = ChangedAreas(shownPixels, pixels);
  if (changes.empty()) return;
  shownPixels = pixels;
  std::vector<SDL_Rect> painted;
  for (const PixelRect& area : changes) painted.push_back(Paint(area));
  if (!PresentFramebuffer(painted)) PaintAfresh();
}
