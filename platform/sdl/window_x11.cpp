#include "platform/sdl/window_x11.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "platform/sdl/quiet.h"

namespace {

// The window's own X11 window and display; nothing when it is not an X11 window.
std::optional<SDL_SysWMinfo> X11Of(SDL_Window* window) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return {};
  return system;
}

std::string notEnoughMemory;
XIOErrorHandler xlibsOwn = nullptr;

int EndOnLackOfMemory(Display* display) {
  if (errno != ENOMEM) return xlibsOwn(display);
  SayToTheUser(notEnoughMemory);
  _exit(1);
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

void EndInOneLineWhenX11LacksMemory(const char* program) {
  if (xlibsOwn != nullptr) return;
  notEnoughMemory = std::string(program) + ": there is not enough memory to go on";
  xlibsOwn = XSetIOErrorHandler(EndOnLackOfMemory);
}
