// The clocks, the memory and the end of the program.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/host.h"
#include "platform/sdl/tone.h"

Microseconds HostNow() {
  const auto reading = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(reading).count();
}

DateTime HostDateTime() {
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  return {.year = local.tm_year + 1900,
          .month = local.tm_mon + 1,
          .day = local.tm_mday,
          .hour = local.tm_hour,
          .minute = local.tm_min,
          .second = local.tm_sec,
          .hundredths = static_cast<int>(now.tv_nsec / 10'000'000)};
}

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
