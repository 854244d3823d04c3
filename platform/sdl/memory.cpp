#include "platform/sdl/memory.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>

#include "platform/host.h"
#include "platform/sdl/quiet.h"

namespace {

// Enough for the start of a lesson, with its text and fills, once the F1 view has been made.
constexpr std::size_t KeptForDrawing = 1 << 20;

// Set while the program makes allocations that it can do without.
thread_local bool maySoonDoWithout = false;

// A program that has run out of memory where it cannot do without says so in a line of its own,
// and not, as the standard library would, in two of the library's, or with none before main.
void WhenNewFails() {
  if (maySoonDoWithout) throw std::bad_alloc();
  EndForWantOfMemory();
}

// Before every other object that is made as the program starts.
[[gnu::constructor(101)]] void SayWhenMemoryRunsOut() {
  std::set_new_handler(WhenNewFails);
}

// What a limit on the address space leaves to the program: its own figure, which the machine's
// free pages know nothing of.
std::size_t AddressSpaceLeft() {
  constexpr std::size_t Unlimited = std::numeric_limits<std::size_t>::max();
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return Unlimited;
  // Read without the C library's buffers, which would take memory of their own.
  char figures[64] = {};
  const int status = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
  if (status < 0) return Unlimited;
  const bool read = ::read(status, figures, sizeof figures - 1) > 0;
  close(status);
  if (!read) return Unlimited;
  const std::size_t used =
      std::strtoul(figures, nullptr, 10) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return used < limit.rlim_cur ? limit.rlim_cur - used : 0;
}

// The bytes of the machine's free pages.
std::size_t FreePages() {
  return static_cast<std::size_t>(sysconf(_SC_AVPHYS_PAGES)) *
         static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

void EndForWantOfMemory() {
  char line[128];
  std::snprintf(line, sizeof line, "%s: there is not enough memory to go on",
                program_invocation_short_name);
  SayToTheUser(line);
  _exit(1);
}

std::size_t HostFreeMemory() {
  return std::min(FreePages(), AddressSpaceLeft());
}

std::size_t HostLargestFreeBlock() {
  // With virtual memory, free pages need not be neighbours to make one block. Under a limit of
  // its own the program keeps some back, so that memory runs short first for what the lesson
  // asks this of, the F1 view and the log, and not for the drawing that follows.
  const std::size_t left = AddressSpaceLeft();
  return std::min(FreePages(), left > KeptForDrawing ? left - KeptForDrawing : 0);
}

bool HostTryToAllocate(const std::function<void()>& allocations) {
  maySoonDoWithout = true;
  bool made = true;
  try {
    allocations();
  } catch (const std::bad_alloc&) {
    made = false;
  }
  maySoonDoWithout = false;
  return made;
}
