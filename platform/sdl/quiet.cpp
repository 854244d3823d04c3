#include "platform/sdl/quiet.h"

#include <fcntl.h>
#include <sys/uio.h>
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

// A copy of standard error that silencing leaves alone. It is -1 before the program's files are
// put in order, when descriptor 2 is still the one the user gave, and when no copy can be had.
int userErrors = -1;
bool filesInOrder = false;

const bool standardErrorIsOurs = [] {
  const bool ours = OpenClosedStandardStreams();
  if (ours) userErrors = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  filesInOrder = true;
  return ours && userErrors >= 0;
}();

}  // namespace

bool Quietly(const std::function<bool()>& attempt) {
  if (!standardErrorIsOurs) return attempt();
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere >= 0) {
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  const bool succeeded = attempt();
  dup2(userErrors, STDERR_FILENO);
  return succeeded;
}

void SayToTheUser(std::string_view line) {
  // Once the files are in order, descriptor 2 may be a file that came by that number.
  const int stream = filesInOrder ? userErrors : STDERR_FILENO;
  if (stream < 0) return;
  char end = '\n';
  iovec parts[] = {{const_cast<char*>(line.data()), line.size()}, {&end, 1}};
  [[maybe_unused]] const ssize_t written = writev(stream, parts, 2);
}
