// What tally03's version of the runtime offers beyond lesson_runtime.h, and what it asks.
#pragma once

#include <cstdint>

#include "runtime/lesson_runtime.h"

// Expects a right answer whose whole part is this value.
void AddRightInteger(std::int16_t value, const Text255& feedback);

// Expects a wrong answer whose whole part is this value.
void AddWrongInteger(std::int16_t value, const Text255& feedback);

// Clears `count` character cells from (x, y), with their underline while that is on.
void ClearChars(int x, int y, int count);

// Whether the text has at most `count` characters.
bool FitsChars(const Text255& text, int count);

// The F5 screen. The lesson defines it.
void RulesSummaryOnF5();
