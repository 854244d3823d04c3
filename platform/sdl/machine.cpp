// The memory and the end of the program.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/host.h"
#include "platform/sdl/tone.h"

std::size_t HostFreeMemory() {
  return static_cast<std::size_t>(sysconf(_SC_AVPHYS_PAGES)) *
         static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

std::size_t HostLargestFreeBlock() {
  // With virtual memory, free pages need not be neighbours to make one block.
  return HostFreeMemory();
}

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
