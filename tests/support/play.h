// Plays the lesson that is linked from start to end, unattended.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/support/screen_reader.h"
#include "tests/support/students.h"

struct PlayOptions {
  // Sets the clock and the random generator; with 0 they are as a real program finds them.
  int seed = 0;
  std::size_t freeMemory = 1 << 30;
  // Called as a delay begins, with its length.
  std::function<void(Microseconds)> onSleep = {};
};

// Returns what went wrong, so nothing for a good run: an exit code but 0, text cut off, a fill
// that escapes, arithmetic without a value, a tone left sounding, or a lesson that never ends.
// A lesson is played many times in one process, so its main block must set up its own state.
std::vector<std::string> Play(const Student& student, const PlayOptions& options = {});

// The student, who also adds the text of every screen that is waited on to `screens`.
Student Recording(const Student& student, std::vector<std::string>& screens);
