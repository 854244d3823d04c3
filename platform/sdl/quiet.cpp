#include "platform/sdl/quiet.h"

#include <fcntl.h>
#include <unistd.h>

bool Quietly(const std::function<bool()>& attempt) {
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
