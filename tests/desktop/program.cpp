/*
 * Runs a program as a child process with its output and errors caught in memory files, and watches
 * it through /proc, its CPU clock and waitpid. Waiting is done by polling in Eventually, on which
 * the sleep checks, the exit code and the destructor all rest. ExitCodeOf reaps the child and
 * records that in the program's ended flag, which tells the destructor whether there is still a
 * process to stop.
 */
#include "tests/desktop/program.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// The pointers lead into the strings themselves, so the vector must outlive them and stay
// unchanged.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::string ContentsOf(int file) {
  std::string contents;
  char block[4096];
  ssize_t count = 0;
  // The child's descriptor shares its file position with ours. Reading at an explicit offset
  // leaves that position alone, so the child's next write still lands at the end.
  while ((count = pread(file, block, sizeof block, static_cast<off_t>(contents.size()))) > 0) {
    contents.append(block, count);
  }
  return contents;
}

std::string ProcessFolder(const Program& program) {
  return "/proc/" + std::to_string(program.pid);
}

// A field of a status file in /proc, such as the process's or one of its threads'.
std::string StatusField(const std::string& folder, const std::string& name) {
  std::ifstream status(folder + "/status");
  for (std::string line; std::getline(status, line);) {
    // The line "State:\tS (sleeping)" gives "S (sleeping)": the 2 skips the colon and the tab.
    if (line.starts_with(name + ":\t")) return line.substr(name.size() + 2);
  }
  return "";
}

// The folders of the threads to watch: the main thread's, which is the process's, or every one.
std::vector<std::string> ThreadFolders(const Program& program, bool everyThread) {
  if (!everyThread) return {ProcessFolder(program)};
  std::vector<std::string> folders;
  std::error_code unreadable;
  for (const auto& thread :
       std::filesystem::directory_iterator(ProcessFolder(program) + "/task", unreadable)) {
    folders.push_back(thread.path().string());
  }
  return folders;
}

// Seeing a thread asleep at two looks does not prove that it slept in between, so the voluntary
// context switches are summed as well. If the sum goes from 40 to 41, something woke and slept
// again, and the time starts anew. The -1 matches no sum, so the first look asleep starts it too.
bool AwaitSleepOf(const Program& program, std::chrono::milliseconds length, bool everyThread) {
  long sleeps = -1;
  Clock::time_point asleepSince;
  return Eventually([&] {
    // Taken before the threads are read, while asleepSince is taken after, so the sleep is never
    // measured too long.
    const auto now = Clock::now();
    const std::vector<std::string> threads = ThreadFolders(program, everyThread);
    bool asleep = !threads.empty();
    long sleepsNow = 0;
    for (const std::string& thread : threads) {
      asleep = asleep && StatusField(thread, "State").starts_with('S');
      const std::string switches = StatusField(thread, "voluntary_ctxt_switches");
      sleepsNow += switches.empty() ? 0 : std::stol(switches);
    }
    if (!asleep || sleepsNow != sleeps) {
      sleeps = asleep ? sleepsNow : -1;
      asleepSince = Clock::now();
    }
    return asleep && now - asleepSince >= length;
  });
}

}  // namespace

bool Eventually(const std::function<bool()>& condition, std::chrono::microseconds interval,
                std::chrono::seconds patience) {
  const auto deadline = Clock::now() + patience;
  while (!condition()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(interval);
  }
  return true;
}

Program::Program(std::vector<std::string> command, std::vector<std::string> settings,
                 const std::function<void()>& hardship)
    : outputFile(memfd_create("output", MFD_CLOEXEC)),
      errorFile(memfd_create("errors", MFD_CLOEXEC)) {
  for (const std::string name : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name.c_str())) settings.push_back(name + "=" + value);
  }
  settings.push_back("LSAN_OPTIONS=print_suppressions=0:suppressions='" LEAK_SUPPRESSIONS "'");
  const std::vector<char*> arguments = NullTerminated(command);
  // Taken after the last push_back, which could move the strings. The child gets these settings
  // and nothing else of the test's environment.
  const std::vector<char*> environment = NullTerminated(settings);
  pid = fork();
  if (pid < 0) std::abort();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A test started in the background would have the program ignore these.
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    dup2(outputFile, STDOUT_FILENO);
    dup2(errorFile, STDERR_FILENO);
    // Runs after the redirection, so that its messages are caught, and before the exec, so that
    // its limits hold for the program.
    if (hardship) hardship();
    execvpe(arguments[0], arguments.data(), environment.data());
    std::perror(arguments[0]);
    // Reached only when the exec fails. Unlike exit, this does not run the test's own exit
    // handlers in the child.
    _exit(127);
  }
}

Program::~Program() {
  // A reaped child's number may already belong to another process, so it must not be signalled.
  if (!ended) {
    // Asked first, so that a server removes its socket.
    kill(pid, SIGTERM);
    const auto gone = [&] { return waitpid(pid, nullptr, WNOHANG) != 0; };
    if (!Eventually(gone, std::chrono::milliseconds(2), std::chrono::seconds(5))) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
  close(outputFile);
  close(errorFile);
}

std::string OutputOf(const Program& program) {
  return ContentsOf(program.outputFile);
}

std::string ErrorsOf(const Program& program) {
  return ContentsOf(program.errorFile);
}

// Gives -1 if the program outlasts the patience, and 128 plus the number for a signal, so 143 for
// SIGTERM (15). Once it has returned a code, do not call it again: the child is reaped and there
// is none left to wait for.
int ExitCodeOf(Program& program) {
  int status = 0;
  program.ended = Eventually([&] { return waitpid(program.pid, &status, WNOHANG) > 0; });
  if (!program.ended) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

long StatusFigure(const Program& program, const std::string& name) {
  const std::string field = StatusField(ProcessFolder(program), name);
  // The conversion stops after the number, so a unit such as "kB" is ignored.
  return field.empty() ? -1 : std::stol(field);
}

std::optional<double> CpuMilliseconds(const Program& program) {
  clockid_t clock{};
  std::timespec used{};
  if (clock_getcpuclockid(program.pid, &clock) != 0 || clock_gettime(clock, &used) != 0) {
    return std::nullopt;
  }
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

bool AwaitSleep(const Program& program, std::chrono::milliseconds length) {
  return AwaitSleepOf(program, length, false);
}

bool AwaitSleepOfAll(const Program& program, std::chrono::milliseconds length) {
  return AwaitSleepOf(program, length, true);
}
