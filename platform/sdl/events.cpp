// Waits and sleeps, which serve the window's events meanwhile.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <thread>

#include "platform/host.h"
#include "platform/sdl/keys.h"
#include "platform/sdl/window.h"

namespace {

// Never goes back to false, so once the user has asked to end, every later wait returns false at
// once.
bool askedToEnd = false;

void Serve(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      askedToEnd = true;
      break;
    case SDL_WINDOWEVENT:
      ServeWindowEvent(event.window);
      break;
    case SDL_KEYDOWN:
      KeepControlKey(event.key);
      break;
    case SDL_TEXTINPUT:
      KeepTypedText(event.text.text);
      break;
    default:
      break;
  }
}

// Pumps once and then empties the queue, so a steady stream of new events cannot hold the caller
// here.
void ServePendingEvents() {
  if (!WindowIsOpen()) return;
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Serve(event);
}

constexpr int NoTimeLimit = -1;

void AwaitAndServeEvents(int milliseconds) {
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, milliseconds) != 0) Serve(event);
  ServePendingEvents();
}

}  // namespace

bool HostKeyWaiting() {
  ServePendingEvents();
  return AnyKeyKept();
}

bool HostWaitForKey() {
  ServePendingEvents();
  while (!askedToEnd && !AnyKeyKept()) {
    // Without a window no key can arrive, and the wait would never end.
    if (!WindowIsOpen()) return false;
    AwaitAndServeEvents(NoTimeLimit);
  }
  return !askedToEnd;
}

bool HostSleepUntil(Microseconds deadline) {
  ServePendingEvents();
  while (!askedToEnd) {
    const Microseconds left = deadline - HostNow();
    if (left <= 0) return true;
    // SDL waits in whole milliseconds, and rounding up would stretch a run of short pauses.
    if (left >= 1000 && WindowIsOpen()) {
      // With 2500 microseconds left this waits 2 ms, and the next round sleeps off the rest. An
      // event may end the wait early, so the loop measures again; the cap keeps the cast within
      // int.
      AwaitAndServeEvents(static_cast<int>(std::min<Microseconds>(left / 1000, INT_MAX)));
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(left));
    }
  }
  return false;
}
