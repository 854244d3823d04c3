// What the benchmark's measurements share: their verdicts.
#pragma once

// "ok" or "MISSED", for a figure beside its limit; a miss is remembered.
const char* Verdict(bool withinLimit);

// Whether every figure given a verdict so far was within its limit.
bool AllWithinLimits();
