#include "platform/sdl/quiet.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// A program started with a standard stream closed would give that number to the next file it
// opened, such as its connection to the display, which silencing standard error would then cut.
// So any that is closed is opened on /dev/null before the program opens anything else.
bool OpenClosedStandardStreams() {
  for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
    if (fcntl(stream, F_GETFD) < 0 && open("/dev/null", O_RDWR) != stream) return false;
  }
  return true;
}

// Whether descriptor 2 is standard error, and not whatever file came by that number.
const bool standardErrorIsOurs = OpenClosedStandardStreams();

}  // namespace

bool Quietly(const std::function<bool()>& attempt) {
  if (!standardErrorIsOurs) return attempt();
  const int terminal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  if (terminal < 0) return attempt();

  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere >= 0) {
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  const bool succeeded = attempt();
  dup2(terminal, STDERR_FILENO);
  close(terminal);
  return succeeded;
}
