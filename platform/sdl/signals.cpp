#include "platform/sdl/signals.h"

#include <SDL.h>
#include <pthread.h>

#include <atomic>
#include <csignal>
#include <ctime>
#include <string>
#include <utility>

#include "platform/sdl/quiet.h"

namespace {

// A display that answers does so within a second, even one forwarded from far away.
constexpr int SecondsBeforeTelling = 3;

// The watcher needs next to no stack, and a thread's usual 8 MiB would count against a limit on
// the address space before the window is open.
constexpr std::size_t WatcherStack = 256 << 10;

std::atomic<bool> lessonRunning = false;

// Made before the watcher starts, and only read by it.
std::string waitingForTheDisplay;

sigset_t EndSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  return signals;
}

// Ends the program as the signal does by default. A shell may have started the program with the
// signal ignored, as it does for a job in the background; the lesson ends on it all the same once
// its window is open, and so it does here, before then.
[[noreturn]] void EndAsTheSignalWould(int signal) {
  std::signal(signal, SIG_DFL);
  sigset_t just;
  sigemptyset(&just);
  sigaddset(&just, signal);
  pthread_sigmask(SIG_UNBLOCK, &just, nullptr);
  raise(signal);
  _exit(128 + signal);
}

void* ServeEndSignals(void*) {
  const sigset_t signals = EndSignals();
  timespec told{};
  clock_gettime(CLOCK_MONOTONIC, &told);
  told.tv_sec += SecondsBeforeTelling;
  for (bool waitingTold = false;;) {
    int received = 0;
    if (waitingTold || lessonRunning) {
      if (sigwait(&signals, &received) != 0) continue;
    } else {
      timespec now{};
      clock_gettime(CLOCK_MONOTONIC, &now);
      timespec left = {told.tv_sec - now.tv_sec, told.tv_nsec - now.tv_nsec};
      if (left.tv_nsec < 0) left = {left.tv_sec - 1, left.tv_nsec + 1'000'000'000};
      if (left.tv_sec < 0) {
        if (!lessonRunning) SayToTheUser(waitingForTheDisplay);
        waitingTold = true;
        continue;
      }
      received = sigtimedwait(&signals, nullptr, &left);
      if (received < 0) continue;
    }
    if (!lessonRunning) EndAsTheSignalWould(received);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
}

bool StartWatcher() {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return false;
  pthread_attr_setstacksize(&attributes, WatcherStack);
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  pthread_t watcher;
  const bool started = pthread_create(&watcher, &attributes, ServeEndSignals, nullptr) == 0;
  pthread_attr_destroy(&attributes);
  return started;
}

}  // namespace

void WatchEndSignalsAndTellOfASlowDisplay(const char* program, const char* display) {
  static bool watched = false;
  if (std::exchange(watched, true)) return;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  waitingForTheDisplay = std::string(program) + ": waiting for the display";
  if (display != nullptr && *display != '\0')
    waitingForTheDisplay += " \"" + std::string(display) + "\"";
  waitingForTheDisplay += " to answer";

  const sigset_t signals = EndSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  if (!StartWatcher()) pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
}

void PostQuitOnEndSignals() {
  lessonRunning = true;
}
