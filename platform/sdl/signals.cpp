#include "platform/sdl/signals.h"

#include <SDL.h>
#include <pthread.h>

#include <csignal>

namespace {

sigset_t EndSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  return signals;
}

void* PostQuitOnSignals(void*) {
  const sigset_t signals = EndSignals();
  for (int received = 0; sigwait(&signals, &received) == 0;) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
  return nullptr;
}

}  // namespace

void HoldEndSignals() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const sigset_t signals = EndSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void StartWatchingEndSignals() {
  pthread_t watcher;
  if (pthread_create(&watcher, nullptr, PostQuitOnSignals, nullptr) == 0) {
    pthread_detach(watcher);
    return;
  }
  // With no thread to be had, the two signals end the program as they end any other.
  const sigset_t signals = EndSignals();
  pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
}
