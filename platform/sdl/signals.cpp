#include "platform/sdl/signals.h"

#include <SDL.h>
#include <pthread.h>

#include <csignal>
#include <thread>

namespace {

sigset_t EndSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  return signals;
}

void PostQuitOnSignals() {
  const sigset_t signals = EndSignals();
  for (int received = 0; sigwait(&signals, &received) == 0;) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
}

}  // namespace

void HoldEndSignals() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const sigset_t signals = EndSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void StartWatchingEndSignals() {
  std::thread(PostQuitOnSignals).detach();
}
