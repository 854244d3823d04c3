// What the benchmark's measurements share: their verdicts, and the CPU time of a program.
#pragma once

#include <optional>

#include "tests/desktop/program.h"

// "ok" or "MISSED", for a figure beside its limit; a miss is remembered.
const char* Verdict(bool withinLimit);

// Whether every figure given a verdict so far was within its limit.
bool AllWithinLimits();

// The CPU time that the program has used, in milliseconds; nothing when it cannot be read.
std::optional<double> CpuMilliseconds(const Program& program);
