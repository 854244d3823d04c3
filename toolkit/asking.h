// Questions as records, and replies that are not judged.
#pragma once

#include <functional>
#include <vector>

#include "runtime/lesson_runtime.h"

// A text pattern, and what the lesson says to an answer that matches it.
struct Expected {
  Text255 pattern;
  Text255 feedback;
};

struct Question {
  Text255 id;
  int tries;
  Expected right;
  std::vector<Expected> wrong = {};
  Text255 unrecognized = {};  // said to any other answer
  Text255 afterLastTry = {};
};

// Asks the question at the pen. Judging switches and feedback settings are the caller's.
void Ask(const Question& question);

// Repeats whole passes of questions until `target` more have been right at the first try.
void RepeatUntilMastered(int target, const std::function<void()>& pass);

// Reads a line and returns its first character as a capital; a blank for an empty line.
char ReadReplyLetter();

// Calls `prompt` and reads a reply at the pen until one begins with Y or N; true for Y.
// Any other reply is answered by `refuse`, and is for `prompt` to wipe.
bool AskUntilYesOrNo(const std::function<void()>& prompt, const std::function<void()>& refuse);
