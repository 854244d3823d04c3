// The summation sign with its limits centred below and above it; either may be empty.
// The pen ends behind the sign or the wider limit, on the sign's line.
#pragma once

#include "toolkit/prose.h"

// Moves sign and limits to the right so far that no limit starts left of the pen.
void DrawSigmaWithLimits(const Text255& lower, const Text255& upper);

// Puts the sign at the pen, even if a limit then starts further left.
void DrawSigmaWithLimitsEarly(const Text255& lower, const Text255& upper);

// DrawSigmaWithLimits as a piece of prose.
Piece Sum(const Text255& lower, const Text255& upper);

// DrawSigmaWithLimitsEarly as a piece of prose.
Piece EarlySum(const Text255& lower, const Text255& upper);
