/*
 * Passes keys, delays and tones on to the host, showing the visual page before a wait and calling
 * the quit handler when the host reports that the program must end.
 */
#include "platform/console.h"

#include "platform/screen.h"

namespace {

void (*quitHandler)() = [] { HostExit(0); };

}  // namespace

void SetQuitHandler(void (*handler)()) {
  quitHandler = handler;
}

bool KeyPressed() {
  return HostKeyWaiting();
}

char ReadKey() {
  ShowVisualPage();
  // A handler that returned would let HostTakeKey run with no key waiting.
  if (!HostWaitForKey()) quitHandler();
  return HostTakeKey();
}

void Delay(int milliseconds) {
  DelayUntil(HostNow() + Microseconds{1000} * milliseconds);
}

void DelayUntil(Microseconds deadline) {
  ShowVisualPage();
  if (!HostSleepUntil(deadline)) quitHandler();
}

void Sound(int hertz) {
  HostSetTone(hertz);
}

void NoSound() {
  HostSetTone(0);
}
