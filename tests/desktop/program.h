// Starts other programs and watches them from outside.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Polls until a condition holds; false when it takes longer than a busy machine can explain.
bool Eventually(const std::function<bool()>& condition,
                std::chrono::microseconds interval = std::chrono::milliseconds(5),
                std::chrono::seconds patience = std::chrono::seconds(30));

// A child process, which is killed if it outlives this record or its parent.
struct Program {
  // The settings ("NAME=value") are all that it learns of displays and sound systems, so it can
  // reach none of the developer's own. The last argument, if any, is called in the new process
  // just before the command starts, to take something away from it.
  explicit Program(std::vector<std::string> command, std::vector<std::string> settings = {},
                   const std::function<void()>& hardship = {});
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  pid_t pid;
  int outputFile, errorFile;
  bool ended = false;
};

// What the program has written so far to standard output, and to standard error.
std::string OutputOf(const Program& program);
std::string ErrorsOf(const Program& program);

// Waits for the end: the exit code, 128 plus the signal that killed it, or -1 when it runs on.
int ExitCodeOf(Program& program);

// A figure of /proc/PID/status, such as "VmHWM" (in KiB); -1 when there is none.
long StatusFigure(const Program& program, const std::string& name);

// The CPU time that the program has used, in milliseconds; nothing when it cannot be read.
std::optional<double> CpuMilliseconds(const Program& program);

// Waits until the program's main thread has slept this long without waking once.
bool AwaitSleep(const Program& program, std::chrono::milliseconds length);

// The same for every thread of the program.
bool AwaitSleepOfAll(const Program& program, std::chrono::milliseconds length);
