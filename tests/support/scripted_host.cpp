/*
 * Stands in for the machine: each host call reads or changes the global Machine, so a test sets
 * the conditions there and reads the effects back. Keys go from onWait to toPress and then to
 * typedAhead, from which the program takes them. Time moves on only when the program sleeps or a
 * test sets the clock.
 */
#include "tests/support/scripted_host.h"

#include <algorithm>

namespace {

char Pop(std::deque<char>& keys) {
  const char key = keys.at(0);
  keys.pop_front();
  return key;
}

}  // namespace

ScreenOpening HostOpenScreen(const char*) {
  Machine.screenOpen = Machine.screenOpening == ScreenOpening::Opened;
  return Machine.screenOpening;
}

void HostCloseScreen() {
  Machine.screenOpen = false;
}

void HostShow(const PagePixels& pixels, const Palette& palette) {
  Machine.shown = &pixels;
  Machine.palette = palette;
}

bool HostKeyWaiting() {
  return !Machine.typedAhead.empty();
}

bool HostWaitForKey() {
  while (!Machine.askedToEnd && !HostKeyWaiting()) {
    if (Machine.toPress.empty()) {
      // An empty reply is allowed if onWait has put keys into typedAhead itself or has set
      // askedToEnd; otherwise it is asked again.
      for (const char key : Machine.onWait()) Machine.toPress.push_back(key);
    } else {
      Machine.typedAhead.push_back(Pop(Machine.toPress));
      // The two characters of an extended key arrive together, so the program does not find half a
      // key.
      if (Machine.typedAhead.back() == KeyExtended) {
        Machine.typedAhead.push_back(Pop(Machine.toPress));
      }
    }
  }
  return !Machine.askedToEnd;
}

char HostTakeKey() {
  return Pop(Machine.typedAhead);
}

Microseconds HostNow() {
  return Machine.now;
}

bool HostSleepUntil(Microseconds deadline) {
  // The callback sees the clock as it was before the delay, and may set askedToEnd to break the
  // delay off.
  if (Machine.onSleep) Machine.onSleep(deadline - Machine.now);
  if (Machine.askedToEnd) return false;
  // A deadline that has passed does not turn the clock back.
  Machine.now = std::max(Machine.now, deadline);
  return true;
}

DateTime HostDateTime() {
  // Wraps at midnight, after 8,640,000 hundredths. A clock of 7,130,000 gives 713, so 7 seconds
  // and 13 hundredths.
  const int hundredths = static_cast<int>(Machine.now / 10'000 % 8'640'000);
  const int seconds = hundredths / 100;
  return {2001, 3, 5, seconds / 3600, seconds / 60 % 60, seconds % 60, hundredths % 100};
}

void HostSetTone(int hertz) {
  Machine.tones.push_back(hertz);
}

std::size_t HostFreeMemory() {
  return Machine.freeMemory;
}

std::size_t HostLargestFreeBlock() {
  return Machine.freeMemory;
}

bool HostTryToAllocate(const std::function<void()>& allocations) {
  if (Machine.refusesMemory) return false;
  allocations();
  return true;
}

void HostExit(int code) {
  HostCloseScreen();
  throw ProgramEnded{code};
}
