#include "platform/sdl/window_manager.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <algorithm>

bool HasWindowManager(SDL_Window* window) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return true;

  Display* display = system.info.x11.display;
  const Atom mark = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  int count = 0;
  Atom* properties = XListProperties(display, DefaultRootWindow(display), &count);
  const bool marked = std::count(properties, properties + count, mark) > 0;
  XFree(properties);
  return marked;
}
