// The least program on the desktop host, for what no lesson lets us see. It shows a white page and
// copies its keys to standard output; "p" pauses for an hour, "t" sounds 1000 Hz from then on, and
// "s" silences it.
#include <cstdio>

#include "platform/host.h"

int main() {
  if (HostOpenScreen("probe") != ScreenOpening::Opened) HostExit(1);
  static PagePixels page;
  HostShow(page, {Rgb{255, 255, 255}});
  while (HostWaitForKey()) {
    const char key = HostTakeKey();
    std::putchar(key);
    std::fflush(stdout);
    if (key == 't') HostSetTone(1000);
    if (key == 's') HostSetTone(0);
    if (key == 'p' && HostSleepUntil(HostNow() + 3'600'000'000)) HostExit(2);
  }
  HostExit(0);
}
