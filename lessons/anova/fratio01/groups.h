// The class, its split into two groups, and their scores on the reading test.
#pragma once

#include <array>

#include "platform/numbers.h"

inline constexpr int StudentCount = 40;
inline constexpr int GroupSize = StudentCount / 2;

// For each student, true for the red group and false for the blue.
using ClassSplit = std::array<bool, StudentCount>;

// Two equal groups that look well mixed: no more than three students in a row go to the same one,
// unless the other is full.
ClassSplit SplitClass();

struct GroupScores {
  std::array<int, GroupSize> scores;  // 0 to 9
  Real6 mean;
};

struct TestResults {
  GroupScores red, blue;
};

// Scores whose means are less than 0.5 from their targets and differ from each other.
TestResults GenerateTwoGroups(Real6 redTarget, Real6 blueTarget);
