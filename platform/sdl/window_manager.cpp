/*
 * Goes through SDL to the Xlib display beneath a window, to put a state property on the window and
 * to read the screen's colour depth. For a window that is not X11's the two functions return false
 * and 0.
 */
#include "platform/sdl/window_manager.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

bool AskForFullScreenFromTheStart(SDL_Window* window) {
  SDL_SysWMinfo system;
  // SDL checks this version before it fills in the structure, so it must be set first.
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return false;

  // A window manager reads the state of a window as the window is first shown.
  Display* display = system.info.x11.display;
  Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  XChangeProperty(display, system.info.x11.window, XInternAtom(display, "_NET_WM_STATE", False),
                  XA_ATOM, 32, PropModeAppend, reinterpret_cast<unsigned char*>(&fullScreen), 1);
  return true;
}

int ColourBitsOfDisplay(SDL_Window* window) {
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return 0;
  Display* display = system.info.x11.display;
  return DefaultDepth(display, DefaultScreen(display));
}
