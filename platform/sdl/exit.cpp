// The end of the program.
#include <cstdio>
#include <cstdlib>

#include "platform/host.h"
#include "platform/sdl/tone.h"

void HostExit(int code) {
  HostSetTone(0);
  HostCloseScreen();
  if (!ShutDownTone()) {
    // An orderly exit would pull the libraries from under the thread that is stuck in them.
    std::fflush(nullptr);
    std::_Exit(code);
  }
  // No SDL_Quit: SDL wakes its waits by messages to the window, and on a busy machine the last
  // may arrive when the window is gone. SDL_Quit would read X11's complaint and exit with 1.
  std::exit(code);
}
