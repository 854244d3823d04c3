#include "platform/sdl/signals.h"

#include <SDL.h>
#include <pthread.h>

#include <csignal>

namespace {

pthread_t watcher;
bool watching = false;

sigset_t EndSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  return signals;
}

void* PostQuitOnSignal(void*) {
  const sigset_t signals = EndSignals();
  int received = 0;
  sigwait(&signals, &received);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  return nullptr;
}

}  // namespace

void HoldEndSignals() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const sigset_t signals = EndSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void StartWatchingEndSignals() {
  if (!watching) watching = pthread_create(&watcher, nullptr, PostQuitOnSignal, nullptr) == 0;
}

void StopWatchingEndSignals() {
  if (!watching) return;
  pthread_kill(watcher, SIGTERM);
  pthread_join(watcher, nullptr);
  watching = false;
}
