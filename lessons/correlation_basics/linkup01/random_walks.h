// Where two cars are, step by step, that take no notice of each other.
#pragma once

#include <array>

inline constexpr int WalkSteps = 750;

// The greatest x of a walk; the least is 0.
inline constexpr int WalkLimit = 560;

using Walk = std::array<int, WalkSteps>;

struct CarWalks {
  Walk red, blue;
};

// Both cars change speed from run to run, at 1 to 4 pixels a step. The red one turns only at the
// ends of the road; the blue one also chooses its direction afresh every third run.
CarWalks RandomCarWalks();
