// Random numbers. Until it is seeded, the generator gives the same sequence on every machine.
#pragma once

#include <cstdint>

#include "platform/numbers.h"

// Starts the sequence that belongs to the seed; 0 is the one a program starts with.
void SeedRandom(std::uint64_t seed);

// Seeds the generator from the clock.
void Randomize();

// A uniform real in [0, 1).
Real6 Random();

// A uniform integer from 0 to bound - 1.
int Random(int bound);
