// The line that the student types, and its value.
#pragma once

#include <optional>

#include "platform/numbers.h"
#include "platform/text255.h"

inline constexpr int AnswerNotNumber = -2147483646;
inline constexpr int AnswerTooLarge = 2147483647;

// The last line exactly as it was typed, or the last key echoed.
inline Text255 AnswerText;

// Whether the last line is a number.
inline bool AnswerIsNumber = false;

// Its value, whole and real. For a line that is no number both are AnswerNotNumber in the common
// version and 0 in tally03's.
inline int AnswerInt = 0;
inline Real6 AnswerReal = 0;

// Lets the student type a line at the pen, up to ENTER. A line too long for the window scrolls.
void EditLine(Text255& line);

// Discards typed-ahead keys, reads a line and sets the answer values from it.
void ReadAnswer();

// The value of a line as ReadAnswer reads it: blanks do not count, nor a plus sign before it.
std::optional<Real6> ValueOfLine(Text255 line);
