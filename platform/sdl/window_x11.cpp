#include "platform/sdl/window_x11.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cerrno>
#include <optional>

#include "platform/sdl/memory.h"

namespace {

// The window's own X11 window and display; nothing when it is not an X11 window.
std::optional<SDL_SysWMinfo> X11Of(SDL_Window* window) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return {};
  return system;
}

XIOErrorHandler xlibsOwn = nullptr;

int EndOnLackOfMemory(Display* display) {
  if (errno != ENOMEM) return xlibsOwn(display);
  EndForWantOfMemory();
}

}  // namespace

bool AskForFullScreenFromTheStart(SDL_Window* window) {
  const std::optional<SDL_SysWMinfo> system = X11Of(window);
  if (!system) return false;

  // A window manager reads the state of a window as the window is first shown.
  Display* display = system->info.x11.display;
  Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  XChangeProperty(display, system->info.x11.window, XInternAtom(display, "_NET_WM_STATE", False),
                  XA_ATOM, 32, PropModeAppend, reinterpret_cast<unsigned char*>(&fullScreen), 1);
  return true;
}

int ColourBitsOfDisplay(SDL_Window* window) {
  const std::optional<SDL_SysWMinfo> system = X11Of(window);
  if (!system) return 0;
  Display* display = system->info.x11.display;
  return DefaultDepth(display, DefaultScreen(display));
}

void EndInOneLineWhenX11LacksMemory() {
  if (xlibsOwn != nullptr) return;
  xlibsOwn = XSetIOErrorHandler(EndOnLackOfMemory);
}
